// Presets of the types b0..b9 and c0..c9: phoenix curves, Newton maps and derivatives.
//
// Each preset assigns only what differs from a reset figure (or what must be set
// whatever the reset gives); fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

namespace {

// The frame is 8 wide (rmin -4 to rmax 4) and 6 tall (imin -3 to imax 3), a 4:3 width to height
// ratio. Nearly every frame in these files keeps that ratio. rtl and itl copy rmax and imax, as
// they do in the presets whose frame is not turned.
void b0(Figure& f) {
    f.cr = 1.0;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    // Several fields recur with the same values in most presets of these files: solidflag 1,
    // iterations 150, zlimit 4, limitflag 2, colorflag 1, qfactor 60 and gradflag 1. A value that
    // differs from that block, such as b3's zlimit 50 or b5's zlimit 2, therefore marks a real
    // difference for that type.
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    // In this file each preset that sets newflag to 1 also writes a z3 text, so the two should be
    // added or removed together.
    settext(f.z3, "1n");
    setupflag(f.phflag);
}

void b1(Figure& f) {
    f.cr = 1.0;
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
    settext(f.z3, "3h");
}

void b2(Figure& f) {
    f.cr = 0.56667;
    f.ci = -0.5;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    // In these files, Ox, Oy and radius are written explicitly in every preset that calls
    // setupflag(f.invert). Set all three whenever invert is turned on.
    f.limit = 0.8;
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
    settext(f.z3, "3nr");
    setupflag(f.invert);
}

void b3(Figure& f) {
    f.cr = 0.5;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    // zlimit 50 replaces the usual 4 here. The same value appears in s1, s7, p9, r5, r6 and r7.
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void b4(Figure& f) {
    f.cr = 0.56667;
    f.ci = -0.5;
    f.rmax = 1.7;
    f.rmin = -1.7;
    f.imax = 1.275;
    f.imin = -1.275;
    f.rtl = 1.7;
    f.itl = 1.275;
    f.solidflag = 1;
    f.fn1 = 11;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void b5(Figure& f) {
    f.cr = 1.014874;
    f.ci = -0.239042;
    f.rmax = 8.801238;
    f.rmin = -5.957765;
    // In this frame imax (-3.421053) is numerically below imin (7.648199), and itl still copies
    // imax. The frame is 8.801238 + 5.957765 = 14.759003 wide and 7.648199 + 3.421053 = 11.069252
    // tall, which is again 4:3.
    f.imax = -3.421053;
    f.imin = 7.648199;
    f.cutoff = 0.1;
    f.arglimit = 8.0;
    // hj, hk, cj and ck are always set as a group in these files (b5, p0, p5, r1, d9).
    // presets_bcd.cpp passes the same four numbers, in this order, to hyper(0.3, 0.3, 0.01, 0.01).
    f.hj = 0.3;
    f.hk = 0.3;
    f.cj = 0.01;
    f.ck = 0.01;
    f.Ox = 0.0;
    f.Oy = 0.0;
    f.radius = 1.333333;
    f.rtl = 8.801238;
    f.itl = -3.421053;
    f.solidflag = 1;
    // A code1 of 3 is paired with a z2 text here and in d6. A code1 of 6 is paired with z2 in c8,
    // c9 and r5.
    f.code1 = 3;
    f.fn3 = 7;
    f.iterations = 150;
    f.zlimit = 2;
    f.julia = 11;
    f.limitflag = 2;
    // presets_bcd.cpp gives b5 levelmap::IndexedLog and mapoption(mapcode::AbsZ) in the places
    // where this file writes levelflag 3 and addflag 3.
    f.levelflag = 3;
    f.addflag = 3;
    f.qflag = 1;
    settext(f.z2, "b4; fn(z)+kzn+j -- generalized phoenix curve");
    settext(f.z3, "3n");
    setupflag(f.invert);
    setupflag(f.phflag);
}

void b6(Figure& f) {
    f.cr = 0.3;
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

void b7(Figure& f) {
    f.cr = 1.0;
    f.ci = 0.4;
    // This frame is turned. The points (rmin, imax) = (-3.723076, 0.448557), (rtl, itl) =
    // (1.473076, 3.448557) and (rmax, imin) = (3.723076, -0.448557) are three corners of a
    // rectangle. Its edges are (5.196152, 3.0), of length 6, and (2.25, -3.897114), of length 4.5.
    // The dot product of the edges is zero, so the corners meet at a right angle and the rectangle
    // is turned 30 degrees. Change all six numbers together.
    f.rmax = 3.723076;
    f.rmin = -3.723076;
    f.imax = 0.448557;
    f.imin = -0.448557;
    f.rtl = 1.473076;
    f.itl = 3.448557;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "1h");
}

void b8(Figure& f) {
    f.cr = 0.3;
    // This frame uses the same three-corner scheme. The first edge is (5.795555, 1.552914), whose
    // squared length is 33.588 + 2.412 = 36, giving 6. The second edge gives 4.5.
    f.rmax = 3.48012;
    f.rmin = -3.48012;
    f.imax = 1.396876;
    f.imin = -1.396876;
    f.rtl = 2.315435;
    f.itl = 2.94979;
    f.solidflag = 1;
    f.fn1 = 0;
    f.fn2 = 2;
    // b8 sets no zlimit and leaves it to the reset, as c2 does.
    f.iterations = 150;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.phflag);
}

void b9(Figure& f) {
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
    settext(f.z3, "3n");
}

// c0 is the only preset in this file that does not set solidflag.
void c0(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "5h");
}

void c1(Figure& f) {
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
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "2h");
    setupflag(f.phflag);
}

void c2(Figure& f) {
    f.cr = 1.0;
    f.ci = 0.3;
    // This frame is turned 45 degrees. Its edges run (4.242641, 4.242641) from (rmin, imax) to
    // (rtl, itl), and (3.181981, -3.181981) on to (rmax, imin). Their lengths are 6 and 4.5.
    f.rmax = 3.712311;
    f.rmin = -3.712311;
    f.imax = -0.53033;
    f.imin = 0.53033;
    f.rtl = 0.53033;
    f.itl = 3.712311;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void c3(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    // This is another turned frame. Its edges are (5.638156, -2.052121) and (-1.53909, -4.228617).
    // Their squared lengths are 36 and 20.25, so the rectangle is 6 by 4.5.
    f.rmax = 2.049533;
    f.rmin = -2.049533;
    f.imax = 3.140369;
    f.imin = -3.140369;
    f.rtl = 3.588623;
    f.itl = 1.088248;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.angleflag);
}

void c4(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    // c4 and c6 use julia 12 and set no cr or ci. presets_bcd.cpp gives both labels
    // plottype::MandelbrotP.
    f.julia = 12;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void c5(Figure& f) {
    f.cr = 0.5;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.setflag);
}

void c6(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    // c6 sets no iterations and keeps the reset's count.
    f.zlimit = 4;
    f.julia = 12;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "8");
}

void c7(Figure& f) {
    f.rmax = 1.3;
    f.rmin = -1.3;
    f.imax = 0.975;
    f.imin = -0.975;
    f.limit = 0.8;
    f.rtl = 1.3;
    f.itl = 0.975;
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

void c8(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    // Here code1 6 comes with the z2 formula text. presets_bcd.cpp expresses the same pairing as
    // twofunctions(functiontype::NoOverflow, text).
    f.code1 = 6;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z2, "(z^2+e^(-z))/(z+1)");
    settext(f.z3, "8n");
}

void c9(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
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
    f.code1 = 6;
    f.fn1 = 0;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z2, "Newton/Halley map of fn(z)*fn(z)+c");
    settext(f.z3, "7hd");
    setupflag(f.invert);
}

}  // namespace

// Each call registers a label with its setup function and a number. presets_bcd.cpp describes that
// number as the thumbnail's stored palette. The numbers repeat (b4 and b5 both 8, b8 and c4 both
// 18), so they cannot serve as keys. addpresetsbcd registers these same labels again with other
// settings, and the sink alone decides which registration a caller gets.
void addpresetsbc(const PresetSink& add) {
    add("b0", b0, 4);
    add("b1", b1, 5);
    add("b2", b2, 6);
    add("b3", b3, 7);
    add("b4", b4, 8);
    add("b5", b5, 8);
    add("b6", b6, 9);
    add("b7", b7, 11);
    add("b8", b8, 18);
    add("b9", b9, 13);
    add("c0", c0, 14);
    add("c1", c1, 15);
    add("c2", c2, 16);
    add("c3", c3, 17);
    add("c4", c4, 18);
    add("c5", c5, 19);
    add("c6", c6, 20);
    add("c7", c7, 0);
    add("c8", c8, 1);
    add("c9", c9, 2);
}

}  // namespace fylex
