// Presets of the types d0..d9: powers, gamma-like maps, burning-ship folds and real Newton.
//
// Each preset assigns only what differs from a reset figure (or what must be set
// whatever the reset gives); fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

namespace {

// d0 and d1 set no cr or ci and use julia 10. presets_bcd.cpp gives both labels
// plottype::Mandelbrot0.
void d0(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    // limit and arglimit are both 2.0 here. This preset also turns on boundflag below.
    f.limit = 2.0;
    f.arglimit = 2.0;
    f.rtl = 3.0;
    f.itl = 2.25;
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

void d1(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.setflag);
}

// d2 is the only preset in this file that sets neither iterations nor zlimit, so both come from
// the reset.
void d2(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "0n");
}

void d3(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    // Every preset in these files with julia 13 also sets cx, and no other preset does. Keep the
    // two together when changing a type.
    f.cx = 0.2;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void d4(Figure& f) {
    // This frame is turned. rtl equals rmin, not rmax. The edges (0, 3.5) and (2.625, 0) give a
    // 3.5 by 2.625 rectangle rotated a quarter turn.
    f.rmax = 1.8125;
    f.rmin = -0.8125;
    f.imax = -1.25;
    f.imin = 2.25;
    f.rtl = -0.8125;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void d5(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
    // The edges are (3.545308, 0.625133) and (0.46885, -2.658981). Their lengths are 3.6 and 2.7,
    // and their dot product is zero, giving a turned 4:3 frame.
    f.rmax = 2.007079;
    f.rmin = -2.007079;
    f.imax = 1.016924;
    f.imin = -1.016924;
    f.rtl = 1.538229;
    f.itl = 1.642057;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void d6(Figure& f) {
    f.ci = 0.3;
    f.rmax = 3.186986;
    f.rmin = -3.120928;
    f.imax = 0.914663;
    f.imin = -0.986416;
    f.cutoff = -0.06;
    f.epsilon = 0.05;
    f.rtl = 1.754306;
    f.itl = 2.698344;
    f.solidflag = 1;
    f.splitflag = 7;
    // d6 is the only preset in these files that writes f.z, and it pairs that with a z2 text and
    // code1 3.
    f.code1 = 3;
    f.exclude = 1;
    f.fn3 = 10;
    f.iterations = 100;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.epflag = 4;
    f.levelflag = 4;
    // d6 sets colorflag 5 and omits qfactor and gradflag, unlike the common block.
    f.colorflag = 5;
    settext(f.z, "p0; z^2+c");
    settext(f.z2, "d6; cfn(z)+c");
    setupflag(f.setflag);
}

void d7(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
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
    settext(f.z3, "2n");
}

void d8(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.Ox = 0.0;
    f.Oy = 0.0;
    f.radius = 1.0;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.fn2 = 2;
    f.fn3 = 0;
    f.fn4 = 2;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "3n");
    setupflag(f.invert);
}

void d9(Figure& f) {
    // The frame is 2.848 by 2.136, the same 4:3 ratio. hj, hk, cj and ck are all 0.01.
    f.rmax = 1.424;
    f.rmin = -1.424;
    f.imax = 1.068;
    f.imin = -1.068;
    f.hj = 0.01;
    f.hk = 0.01;
    f.cj = 0.01;
    f.ck = 0.01;
    f.rtl = 1.424;
    f.itl = 1.068;
    f.solidflag = 1;
    // All four of fn1 to fn4 are set here, as in d8.
    f.fn1 = 30;
    f.fn2 = 30;
    f.fn3 = 41;
    f.fn4 = 10;
    f.iterations = 150;
    f.zlimit = 2;
    f.julia = 12;
    f.limitflag = 2;
    f.colorflag = 3;
    f.converge = 2;
    f.symmetry = 2;
    f.qfactor = 179;
    f.gradflag = 1;
}

}  // namespace

// The numbers repeat: d6 and d7 are both 9, and d8 and d9 are both 11.
void addpresetsd(const PresetSink& add) {
    add("d0", d0, 3);
    add("d1", d1, 4);
    add("d2", d2, 5);
    add("d3", d3, 6);
    add("d4", d4, 7);
    add("d5", d5, 15);
    add("d6", d6, 9);
    add("d7", d7, 9);
    add("d8", d8, 11);
    add("d9", d9, 11);
}

}  // namespace fylex
