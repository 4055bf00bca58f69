// Presets of the polynomial and rational types p0..p9 and r0..r9.
//
// Each preset assigns only what differs from a reset figure (or what must be set
// whatever the reset gives); fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

namespace {

// p0 has a small off-centre frame, 1.170707 by 0.87803 (4:3). It uses 200 iterations, qfactor 65
// and limitflag 3, the only limitflag 3 in these files.
void p0(Figure& f) {
    f.cr = -0.758688;
    f.ci = -0.107818;
    f.rmax = 0.719448;
    f.rmin = -0.451259;
    f.imax = 0.810509;
    f.imin = -0.067521;
    // hj, hk, cj and ck form a group here as well, with the same values as b5 and p5.
    f.hj = 0.35;
    f.hk = 0.35;
    f.cj = 0.01;
    f.ck = 0.01;
    f.rtl = 0.719448;
    f.itl = 0.810509;
    f.solidflag = 1;
    f.iterations = 200;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 3;
    f.colorflag = 1;
    f.qfactor = 65;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void p1(Figure& f) {
    f.cr = 2.553;
    f.ci = -0.96;
    // The frame runs -0.15 to 1.15 by ±0.4875, giving 1.3 by 0.975.
    f.rmax = 1.15;
    f.rmin = -0.15;
    f.imax = 0.4875;
    f.imin = -0.4875;
    f.rtl = 1.15;
    f.itl = 0.4875;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.boundflag);
}

void p2(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.9;
    f.rmax = 2.5;
    f.rmin = -2.5;
    f.imax = 1.875;
    f.imin = -1.875;
    f.rtl = 2.5;
    f.itl = 1.875;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "7");
    setupflag(f.phflag);
}

void p3(Figure& f) {
    // p3 is the only preset that sets cy, and like c0 it omits solidflag. Its frame is 3.631902 by
    // 2.723926, with the imaginary range not centred.
    f.cr = 0.024141;
    f.ci = 0.793073;
    f.rmax = 1.815951;
    f.rmin = -1.815951;
    f.imax = 1.148848;
    f.imin = -1.575078;
    f.cx = -0.009656;
    f.cy = -0.317229;
    f.rtl = 1.815951;
    f.itl = 1.148848;
    f.iterations = 100;
    f.zlimit = 10;
    f.julia = 13;
    f.limitflag = 2;
    // levelflag 1, 100 iterations, zlimit 10 and qfactor 100 are all particular to p3.
    f.levelflag = 1;
    f.colorflag = 1;
    f.qfactor = 100;
    f.gradflag = 1;
}

void p4(Figure& f) {
    f.rmax = 1.3;
    f.rmin = -1.7;
    f.imax = 1.125;
    f.imin = -1.125;
    f.rtl = 1.3;
    f.itl = 1.125;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.angleflag);
}

void p5(Figure& f) {
    f.cr = 0.457018;
    f.ci = -0.535875;
    f.rmax = 1.258589;
    f.rmin = -1.505958;
    f.imax = 0.25103;
    f.imin = -0.425645;
    f.hj = 0.3;
    f.hk = 0.3;
    f.cj = 0.01;
    f.ck = 0.01;
    f.rtl = 0.578461;
    f.itl = 1.135813;
    f.solidflag = 1;
    // p5 omits colorflag, qfactor and gradflag, and it uses zlimit 64 with 200 iterations.
    f.iterations = 200;
    f.zlimit = 64;
    f.julia = 11;
    f.limitflag = 2;
    setupflag(f.phflag);
}

void p6(Figure& f) {
    // This frame is shifted right. It runs -1.5 to 4.5 on the real axis and ±2.25 on the imaginary
    // axis, giving 6 by 4.5.
    f.rmax = 4.5;
    f.rmin = -1.5;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 4.5;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "3");
}

void p7(Figure& f) {
    f.cr = 0.56667;
    f.ci = -0.5;
    f.rmax = 1.7;
    f.rmin = -1.7;
    f.imax = 1.275;
    f.imin = -1.275;
    f.rtl = 1.7;
    f.itl = 1.275;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void p8(Figure& f) {
    f.cr = 0.6;
    f.ci = 1.1;
    // This is a turned frame. Its edges are (3.262708, 1.521425) and (1.14107, -2.447031), with
    // lengths 3.6 and 2.7, and their dot product is zero.
    f.rmax = 2.201889;
    f.rmin = -2.201889;
    f.imax = 0.462803;
    f.imin = -0.462803;
    f.rtl = 1.060819;
    f.itl = 1.984228;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void p9(Figure& f) {
    // p9 sets only ci and leaves cr to the reset.
    f.ci = -0.4;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void r0(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "1n");
    setupflag(f.phflag);
}

void r1(Figure& f) {
    f.cr = 0.5;
    f.rmax = 0.907881;
    f.rmin = -0.952009;
    f.imax = 0.600174;
    f.imin = -0.794743;
    // r1 sets more fields than any other preset here, including limit 6, cutoff, epsilon, cz, cw,
    // exclude -1, epflag 1, switchflag and bioflag. It has only 25 iterations, with zlimit 10 and
    // qfactor 15.
    f.limit = 6.0;
    f.cutoff = 0.1;
    f.epsilon = 0.01;
    f.cx = 0.25;
    f.hj = 0.3;
    f.hk = 0.3;
    f.cj = 0.01;
    f.ck = 0.01;
    // Unlike the other invert presets, the centre here is not the origin and the radius is not 1.
    // Its frame is 1.85989 by 1.394917, which is 4:3.
    f.Ox = 0.010017;
    f.Oy = -0.043388;
    f.radius = 0.557967;
    f.cz = 0.005;
    f.cw = 0.005;
    f.rtl = 0.907881;
    f.itl = 0.600174;
    f.solidflag = 1;
    f.exclude = -1;
    f.iterations = 25;
    f.zlimit = 10;
    f.julia = 13;
    f.limitflag = 2;
    f.epflag = 1;
    f.colorflag = 1;
    f.switchflag = 1;
    f.bioflag = 1;
    f.biomorph = 235;
    f.qfactor = 15;
    f.gradflag = 1;
    setupflag(f.invert);
    setupflag(f.phflag);
}

void r2(Figure& f) {
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    // boundflag comes with limit 3.0 here and with limit 2.0 in d0, while p1 sets it without a
    // limit.
    f.limit = 3.0;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.boundflag);
}

void r3(Figure& f) {
    f.cr = -1.0;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.cx = 0.2;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void r4(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.5;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.Ox = 0.0;
    f.Oy = 0.0;
    f.radius = 1.0;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "2h");
    setupflag(f.invert);
}

void r5(Figure& f) {
    f.cr = 1.0;
    f.ci = 0.4;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    // code1 6 is paired with a z2 assignment, as in c8 and c9.
    f.code1 = 6;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z2, "");
    setupflag(f.phflag);
}

void r6(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void r7(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "4");
}

void r8(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.6;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    // zlimit 16 here replaces the usual 4.
    f.zlimit = 16;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void r9(Figure& f) {
    f.cr = 0.6;
    f.ci = 0.4;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

}  // namespace

// p0, p3, p5 and r1 take the numbers 1 to 4, and r4 to r9 reuse 1 to 6. The numbers are therefore
// shared between labels, as in the other registration functions.
void addpresetspr(const PresetSink& add) {
    add("p0", p0, 1);
    add("p1", p1, 12);
    add("p2", p2, 13);
    add("p3", p3, 2);
    add("p4", p4, 14);
    add("p5", p5, 3);
    add("p6", p6, 15);
    add("p7", p7, 16);
    add("p8", p8, 17);
    add("p9", p9, 18);
    add("r0", r0, 19);
    add("r1", r1, 4);
    add("r2", r2, 20);
    add("r3", r3, 18);
    add("r4", r4, 1);
    add("r5", r5, 2);
    add("r6", r6, 3);
    add("r7", r7, 4);
    add("r8", r8, 5);
    add("r9", r9, 6);
}

}  // namespace fylex
