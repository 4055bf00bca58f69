// Presets of the types t0..t9 and a0..a9: Newton maps, quaternions and selectable functions.
//
// Each preset assigns only what differs from a reset figure (or what must be set
// whatever the reset gives); fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

namespace {

// Fills a Figure for each t and a code by writing its fields one at a time. Text fields go through
// settext, into z2 and z3, and flags go through setupflag. addpresetsta at the end registers each
// function under its code, followed by a number. The functions share no state and may be called in
// any order, since each only writes the figure passed in; any field a function skips keeps the
// value the figure already had. The julia values 10, 11 and 13 sit where presets_sta.cpp uses
// Mandelbrot0, Julia and JuliaTower for the same codes.
void t0(Figure& f) {
    // cr and ci are the two parts of c. Functions that skip them, such as t1, t2 and a4, keep the
    // figure's current c.
    f.cr = 1.0;
    f.ci = 0.3;
    // The view is written as rmax, rmin, imax and imin, here 4 by 3. Every view in this file
    // except a2's spans width to height 4:3.
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.arglimit = 3.0;
    // Every function here that calls setupflag(f.invert) also writes Ox, Oy and radius: t0, t2, t6
    // and a5.
    f.Ox = 0.0;
    f.Oy = 0.0;
    f.radius = 1.0;
    // rtl and itl repeat rmax and imax in every function except a2.
    f.rtl = 2.0;
    f.itl = 1.5;
    // solidflag, colorflag and gradflag are set to 1 in every function in this file.
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    // limitflag is 2 everywhere except t7 and a6, which write 3; presets_sta.cpp gives those two
    // mapcode::Real.
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    // newflag is set in each function whose z3 text carries letters, except a6.
    f.newflag = 1;
    f.gradflag = 1;
    // z3 holds the argument text that presets_sta.cpp passes to arg.
    settext(f.z3, "3n");
    setupflag(f.invert);
}

void t1(Figure& f) {
    f.rmax = 1.3;
    f.rmin = -1.3;
    f.imax = 0.975;
    f.imin = -0.975;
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
    settext(f.z3, "6nm");
    setupflag(f.phflag);
}

void t2(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.limit = 0.8;
    f.Ox = 0.0;
    f.Oy = 0.0;
    f.radius = 1.0;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z3, "7nr");
    setupflag(f.invert);
}

void t3(Figure& f) {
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
    settext(f.z3, "8hc");
    setupflag(f.phflag);
}

void t4(Figure& f) {
    f.cr = 2.0;
    f.ci = 0.5;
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
    settext(f.z3, "8hr");
}

void t5(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    // t5 sets fn1 but no z3 text. Its julia is 10, the value that matches a Mandelbrot0 type in
    // presets_sta.cpp.
    f.fn1 = 0;
    f.iterations = 100;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void t6(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -1.0;
    f.imax = 2.5;
    f.imin = -0.5;
    // t6 is the only function here with Ox and Oy not at 0.
    f.Ox = 1.0;
    f.Oy = 1.0;
    f.radius = 1.0;
    f.rtl = 3.0;
    f.itl = 2.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "2");
    setupflag(f.invert);
    setupflag(f.phflag);
}

void t7(Figure& f) {
    // The bounds here enclose a span of 0.011030 by 0.008273.
    f.rmax = -1.008575;
    f.rmin = -1.019605;
    f.imax = 0.018505;
    f.imin = 0.010232;
    f.cutoff = 0.1;
    f.rtl = -1.008575;
    f.itl = 0.018505;
    f.solidflag = 1;
    // code1 = 6 is written in each function that writes z2, namely t7 and a3.
    f.code1 = 6;
    f.iterations = 200;
    f.zlimit = 4;
    f.julia = 10;
    f.limitflag = 3;
    f.colorflag = 1;
    f.qfactor = 100;
    f.gradflag = 1;
    settext(f.z2, "c^z+c");
}

void t8(Figure& f) {
    f.cr = -0.2;
    f.ci = 0.8;
    f.rmax = 1.6;
    f.rmin = -1.6;
    f.imax = 1.2;
    f.imin = -1.2;
    f.rtl = 1.6;
    f.itl = 1.2;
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

void t9(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.5;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.cx = 0.2;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.iterations = 150;
    f.zlimit = 4;
    // julia 13 appears only in t9 and a8, the codes presets_sta.cpp gives JuliaTower; both also
    // set cx = 0.2.
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "4");
    setupflag(f.setflag);
}

void a0(Figure& f) {
    f.cr = 0.3;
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
    f.gradflag = 1;
    setupflag(f.phflag);
}

void a1(Figure& f) {
    f.cr = 0.4;
    f.ci = 0.3;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    // a1 writes no iterations, so the figure keeps its current count.
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "3");
    setupflag(f.phflag);
}

void a2(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.3;
    // This view spans 9.569662 by 2.901994, not 4:3. Its third point (rtl, itl) = (2.73271,
    // 4.187158) differs from (rmax, imax).
    f.rmax = 4.784831;
    f.rmin = -4.784831;
    f.imax = 1.450997;
    f.imin = -1.450997;
    f.rtl = 2.73271;
    f.itl = 4.187158;
    f.solidflag = 1;
    f.fn1 = 0;
    f.fn2 = 2;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
}

void a3(Figure& f) {
    f.cr = 0.5;
    f.ci = 0.2;
    f.rmax = 4.0;
    f.rmin = -4.0;
    f.imax = 3.0;
    f.imin = -3.0;
    f.rtl = 4.0;
    f.itl = 3.0;
    f.solidflag = 1;
    f.code1 = 6;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 11;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.newflag = 1;
    f.gradflag = 1;
    settext(f.z2, "alternate relaxed Newton/Halley map of sinz-c");
    settext(f.z3, "3h");
}

void a4(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.fn2 = 2;
    f.iterations = 150;
    // zlimit 50 is used only by a4, a6 and a7; the rest use 4.
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.setflag);
}

void a5(Figure& f) {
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

void a6(Figure& f) {
    f.cr = 1.0;
    // rmin is above rmax and imin is above imax. Both spans are negative, -2.789524 and -2.092143,
    // and keep the 4:3 ratio.
    f.rmax = -1.382847;
    f.rmin = 1.406677;
    f.imax = 0.779441;
    f.imin = 2.871584;
    f.cutoff = 0.1;
    f.rtl = -1.382847;
    f.itl = 0.779441;
    f.solidflag = 1;
    f.fn1 = 3;
    f.iterations = 40;
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 3;
    f.colorflag = 1;
    // a6 is the only function here that writes qflag.
    f.qflag = 1;
    f.qfactor = 40;
    f.gradflag = 1;
    // The z3 text "2n" is set without newflag, unlike t0..t4, a3 and a5.
    settext(f.z3, "2n");
    setupflag(f.phflag);
}

void a7(Figure& f) {
    f.rmax = 3.0;
    f.rmin = -3.0;
    f.imax = 2.25;
    f.imin = -2.25;
    f.rtl = 3.0;
    f.itl = 2.25;
    f.solidflag = 1;
    f.fn1 = 0;
    f.fn2 = 2;
    f.iterations = 150;
    f.zlimit = 50;
    f.julia = 10;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    setupflag(f.angleflag);
}

void a8(Figure& f) {
    f.cr = 0.3;
    f.ci = 0.2;
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.cx = 0.2;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.solidflag = 1;
    f.fn1 = 11;
    f.iterations = 150;
    f.zlimit = 4;
    f.julia = 13;
    f.limitflag = 2;
    f.colorflag = 1;
    f.qfactor = 60;
    f.gradflag = 1;
    settext(f.z3, "3");
}

void a9(Figure& f) {
    f.cr = -0.5;
    f.ci = 0.5;
    f.rmax = 1.6;
    f.rmin = -1.6;
    f.imax = 1.2;
    f.imin = -1.2;
    f.rtl = 1.6;
    f.itl = 1.2;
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

// Registers every function defined above, each under its own code, and these functions are
// reachable only through this call. The number after each function is not unique: t0 and t7 both
// pass 6, and t1 and a6 both pass 7.
void addpresetsta(const PresetSink& add) {
    add("t0", t0, 6);
    add("t1", t1, 7);
    add("t2", t2, 8);
    add("t3", t3, 9);
    add("t4", t4, 11);
    add("t5", t5, 12);
    add("t6", t6, 13);
    add("t7", t7, 6);
    add("t8", t8, 14);
    add("t9", t9, 15);
    add("a0", a0, 16);
    add("a1", a1, 17);
    add("a2", a2, 18);
    add("a3", a3, 19);
    add("a4", a4, 20);
    add("a5", a5, 0);
    add("a6", a6, 7);
    add("a7", a7, 1);
    add("a8", a8, 2);
    add("a9", a9, 3);
}

}  // namespace fylex
