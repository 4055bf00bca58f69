// Presets of the types e0..e9 and s0..s9: Newton basins, IFS maps and transcendental sets.
//
// Each preset assigns only what differs from a reset figure (or what must be set
// whatever the reset gives); fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

namespace {

// This frame lies away from the origin. It spans 2.468673 to 6.706072 on the real axis and
// -6.629287 to -3.451238 on the imaginary axis. That is 4.237399 by 3.178049, which is 4:3.
void e0(Figure& f) {
    f.cr = -0.5;
    f.rmax = 6.706072;
    f.rmin = 2.468673;
    f.imax = -3.451238;
    f.imin = -6.629287;
    f.cx = 0.3;
    f.rtl = 6.706072;
    f.itl = -3.451238;
    f.solidflag = 1;
    // 50 iterations, zlimit 10 and qfactor 25 all depart from the common block.
    f.iterations = 50;
    f.zlimit = 10;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 25;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "5h");
}

void e1(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    // In the files that assign fields directly, each z3 text ending in r is paired with limit 0.8
    // (b2, c7, e1, e3, s0).
    f.limit = 0.8;
    f.cx = 0.3;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "3nr");
}

void e2(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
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
    settext(f.z3, "1h");
    setupflag(f.invert);
}

void e3(Figure& f) {
    f.cr = 0.5;
    f.ci = -1.2;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.limit = 0.8;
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
    settext(f.z3, "3hr");
    setupflag(f.phflag);
}

void e4(Figure& f) {
    // This off-centre frame runs -0.3 to 1.3 by -0.1 to 1.1, giving 1.6 by 1.2.
    f.rmax = 1.3;
    f.rmin = -0.3;
    f.imax = 1.1;
    f.imin = -0.1;
    f.rtl = 1.3;
    f.itl = 1.1;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "4");
    setupflag(f.phflag);
}

// e5 sets no cr or ci, and it writes a z3 text without newflag.
void e5(Figure& f) {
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
    settext(f.z3, "7");
    setupflag(f.phflag);
}

void e6(Figure& f) {
    f.cr = 1.0;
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
    settext(f.z3, "4nm");
    setupflag(f.invert);
}

void e7(Figure& f) {
    f.cr = 1.0;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "3nm");
    setupflag(f.phflag);
}

void e8(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.5;
    f.rmax = 1.5;
    f.rmin = -1.5;
    f.imax = 1.125;
    f.imin = -1.125;
    f.rtl = 1.5;
    f.itl = 1.125;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "3np");
}

void e9(Figure& f) {
    f.cr = 1.0;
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
    settext(f.z3, "3h");
    setupflag(f.invert);
}

void s0(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.2;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.limit = 0.8;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "1hr");
    setupflag(f.phflag);
}

void s1(Figure& f) {
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    // s1 sets limit 1.0 with angleflag and zlimit 50, the same zlimit as s7.
    f.limit = 1.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.angleflag);
}

void s2(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    // cx accompanies julia 13 here, as in every julia 13 preset.
    f.cx = 0.2;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "2");
}

void s3(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.5;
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
    settext(f.z3, "6hd");
    setupflag(f.phflag);
}

void s4(Figure& f) {
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.limit = 1.4142;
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
    settext(f.z3, "8");
    setupflag(f.phflag);
}

void s5(Figure& f) {
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    // arglimit is set here together with invert and its Ox, Oy and radius. s9 does the same with
    // arglimit 4.0.
    f.arglimit = 5.0;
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
    settext(f.z3, "0n");
    setupflag(f.invert);
}

void s6(Figure& f) {
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    // s6 keeps only the frame, julia 12 and the common block, and leaves cr and ci to the reset.
    f.julia = 12;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void s7(Figure& f) {
    f.cr = 0.5;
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
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void s8(Figure& f) {
    f.cr = 1.3;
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
    // qflag 1 appears only in s8, b5 and p6.
    f.qflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "2");
    setupflag(f.phflag);
}

void s9(Figure& f) {
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.arglimit = 4.0;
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
    settext(f.z3, "2n");
    setupflag(f.invert);
}

}  // namespace

// The numbers run 5, 7 to 20 for e0 to s3, then restart. 15 is used by both e8 and s4, and 5 by
// both e0 and s9.
void addpresetses(const PresetSink& add) {
    add("e0", e0, 5);
    add("e1", e1, 7);
    add("e2", e2, 8);
    add("e3", e3, 9);
    add("e4", e4, 11);
    add("e5", e5, 12);
    add("e6", e6, 13);
    add("e7", e7, 14);
    add("e8", e8, 15);
    add("e9", e9, 16);
    add("s0", s0, 17);
    add("s1", s1, 18);
    add("s2", s2, 19);
    add("s3", s3, 20);
    add("s4", s4, 15);
    add("s5", s5, 1);
    add("s6", s6, 2);
    add("s7", s7, 3);
    add("s8", s8, 4);
    add("s9", s9, 5);
}

}  // namespace fylex
