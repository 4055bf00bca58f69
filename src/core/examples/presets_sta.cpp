// Presets of the types s0..s9, t0..t9 and a0..a9.
//
// One entry per type: its code, the stored palette its thumbnail is plotted with, and the
// preset in the notation of presets.h. fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

// Registers the s, t and a presets with the same sink and Preset chain as addpresetspre: code,
// stored palette number, then a lambda that configures the given Figure. addpresetsta in
// presets_ta.cpp registers the codes t0..t9 and a0..a9 too. It writes the Figure's fields directly
// and passes its number after the function, so which setup a code ends up with depends on what the
// sink keeps.
void addpresetssta(const PresetSink& add) {
    add("s0", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.2).plane(-4.0, 3.0, 4.0, -3.0);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).newton().arg("1hr");
        p.set(&Figure::limit, 0.8).on(&Figure::phflag);
    });
    add("s1", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-3.1, 1.875, 1.9, -1.875);
        // s1 has no level call. Its colouring comes from setting colorflag to Escape, and its 5 by
        // 3.75 view keeps the 4:3 span.
        p.orbit(40, 50, mapcode::AbsZ).solid().set(&Figure::limit, 1.0);
        p.set(&Figure::colorflag, colorscaling::Escape).on(&Figure::angleflag);
    });
    add("s2", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::JuliaTower).c(0.3, 0.2).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).arg("2").set(&Figure::cx, 0.2);
    });
    add("s3", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.0).plane(-2.0, 0.9, 2.0, -2.1);
        p.orbit(25, 4, mapcode::AbsZ).solid().level(10).newton().arg("3h").on(&Figure::phflag);
    });
    add("s4", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-0.5, 0.5).plane(-2.25, 1.6875, 2.25, -1.6875);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).arg("8").set(&Figure::limit, 1.3);
        p.on(&Figure::phflag);
    });
    add("s5", 1, [](Figure& f) {
        Preset p(f);
        // No c is given here, so c stays as the figure holds it. arglimit is written after invert,
        // as a plain field.
        p.type(plottype::Julia).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(16, 4, mapcode::AbsZ).solid().level(60).newton().arg("0n").invert(0.0, 0.0, 1.0);
        p.set(&Figure::arglimit, 5.0);
    });
    add("s6", 15, [](Figure& f) {
        Preset p(f);
        // s6 is the only preset in this file that uses MandelbrotP, and it sets nothing beyond the
        // common chain.
        p.type(plottype::MandelbrotP).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20);
    });
    add("s7", 15, [](Figure& f) {
        Preset p(f);
        // s7 and a6 set cr on a Mandelbrot0 type as well.
        p.type(plottype::Mandelbrot0).cr(0.5).plane(-4.0, 3.0, 4.0, -3.0);
        p.orbit(30, 10, mapcode::AbsZ).solid().level(20).fn1(0);
    });
    add("s8", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.3, 0.4).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).arg("2").set(&Figure::qflag, 1);
        p.on(&Figure::phflag);
    });
    add("s9", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("2n").invert(0.0, 0.0, 1.0);
        p.set(&Figure::arglimit, 4.0);
    });
    add("t0", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.3).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).newton().arg("3n").invert(0.0, 0.0, 1.0);
        p.set(&Figure::arglimit, 3.0);
    });
    add("t1", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).plane(-0.3, 0.775, 0.3, 0.325);
        p.orbit(12, 4, mapcode::AbsZ).solid().level(30).newton().arg("6nm").on(&Figure::phflag);
    });
    add("t2", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).plane(-1.3, 0.975, 1.3, -0.975);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("7nr").invert(0.0, 0.0, 1.0);
        p.set(&Figure::limit, 1.0).on(&Figure::setflag);
    });
    add("t3", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.0).plane(-1.25, 0.4375, 1.25, -1.4375);
        p.orbit(50, 4, mapcode::AbsZ).solid().level(30).newton().arg("8hc").on(&Figure::phflag);
    });
    add("t4", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(2.0, 0.5).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).newton().arg("8hr");
        p.set(&Figure::limit, 1.0);
    });
    add("t5", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(12, 4, mapcode::AbsZ).solid().level(10).fn1(0);
    });
    add("t6", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.8, 0.3).plane(-0.75, 1.7125, 2.75, -0.9125);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).arg("2").invert(1.0, 0.4, 0.5);
        p.on(&Figure::phflag);
    });
    add("t7", 6, [](Figure& f) {
        Preset p(f);
        // For t7, presets_ta.cpp writes this view as rmin -1.019605, imax 0.018505, rmax -1.008575
        // and imin 0.010232, so plane's order is rmin, imax, rmax, imin. The span, 0.011030 by
        // 0.008273, is still about 4:3.
        p.type(plottype::Mandelbrot0).plane(-1.019605, 0.018505, -1.008575, 0.010232);
        // Its Real map code lines up with limitflag = 3 in presets_ta.cpp's t7, where AbsZ presets
        // write 2.
        p.orbit(200, 4, mapcode::Real).solid().level(100);
        // The formula text goes with the NoOverflow kind; presets_ta.cpp stores it in z2 beside
        // code1.
        p.twofunctions(functiontype::NoOverflow, "c^z+c").set(&Figure::cutoff, 0.1);
    });
    add("t8", 14, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-0.2, 0.8).plane(-1.6, 1.2, 1.6, -1.2);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).on(&Figure::phflag);
    });
    add("t9", 18, [](Figure& f) {
        Preset p(f);
        // Like the other JuliaTower presets, t9 adds a small cx value through set.
        p.type(plottype::JuliaTower).c(-0.017108, 0.536957).plane(-2.8, 3.375, 2.2, -0.375);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).arg("4").set(&Figure::cx, 0.02);
        // epsilon is set next to the FourCircle epflag, just as r1 sets epsilon beside
        // EpsilonCross.
        p.set(&Figure::epflag, orbittrap::FourCircle).set(&Figure::epsilon, 0.1);
        p.on(&Figure::setflag);
    });
    add("a0", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-0.8, 0.2).plane(-1.4, 1.05, 1.4, -1.05);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(5).on(&Figure::phflag);
    });
    add("a1", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.4, 0.3).plane(-2.0, 1.5, 2.0, -1.5);
        // a1 calls zlimit and map instead of orbit, so it gives no iteration count.
        // presets_ta.cpp's a1 likewise writes no iterations.
        p.zlimit(4).map(mapcode::AbsZ).solid().level(10).arg("3").on(&Figure::phflag);
    });
    add("a2", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.3);
        // presets_ta.cpp writes these six values for a2 as rmin, imax, rtl, itl, rmax and imin in
        // that order. This makes a2 the one view there where rtl and itl differ from rmax and
        // imax.
        p.corners(-4.784831, 1.450997, 2.73271, 4.187158, 4.784831, -1.450997);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(20).fn1(0).fn2(2);
    });
    add("a3", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.2).plane(-4.0, 3.0, 4.0, -3.0);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).newton().arg("3h");
        // The text is a plain description string handed to twofunctions; nothing else in this
        // preset reads it.
        p.twofunctions(functiontype::NoOverflow, "alternate relaxed Newton/Halley map of sinz-c");
    });
    add("a4", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-2.0, 1.125, 1.0, -1.125);
        // fn1 and fn2 each take a plain number; a4 and a7 use the same pair, 11 then 0.
        p.orbit(40, 50, mapcode::AbsZ).solid().level(10).fn1(11).fn2(0);
    });
    add("a5", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.5).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("2h").invert(0.0, 0.0, 1.0);
    });
    add("a6", 7, [](Figure& f) {
        Preset p(f);
        // Here the first bound exceeds the third and the second is below the fourth. The spans are
        // -2.789524 and -2.092143, still in a 4:3 ratio.
        p.type(plottype::Mandelbrot0).cr(1.0).plane(1.406677, 0.779441, -1.382847, 2.871584);
        // a6 passes arg with no newton call; presets_ta.cpp's a6 likewise sets z3 without newflag.
        p.orbit(40, 50, mapcode::Real).solid().level(40).arg("2n").fn1(3).set(&Figure::cutoff, 0.1);
        p.set(&Figure::qflag, 1).on(&Figure::phflag);
    });
    add("a7", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-5.070796, 2.625, 1.929204, -2.625);
        p.orbit(25, 50, mapcode::AbsZ).solid().fn1(11).fn2(0);
        // As in s1, there is no level call, and colorflag is set to Escape through set.
        p.set(&Figure::colorflag, colorscaling::Escape).on(&Figure::angleflag);
    });
    add("a8", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::JuliaTower).c(0.3, 0.2).plane(-1.7, 1.275, 1.7, -1.275);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).arg("3").fn1(11).set(&Figure::cx, 0.02);
        // boundflag is switched on through on, just as p9 and e4 do.
        p.on(&Figure::boundflag);
    });
    add("a9", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-0.5, 0.5).plane(-1.6, 1.2, 1.6, -1.2);
        p.orbit(60, 4, mapcode::AbsZ).solid().level(20).on(&Figure::phflag);
    });
}

}  // namespace fylex
