// Presets of the types b0..b9, c0..c9 and d0..d9.
//
// One entry per type: its code, the stored palette its thumbnail is plotted with, and the
// preset in the notation of presets.h. fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

// Every entry builds a Preset around the figure and chains its setters. The type and parameter
// come first, then the frame, then the orbit and colouring calls, and last any plain fields
// through set or on.
void addpresetsbcd(const PresetSink& add) {
    add("b0", 4, [](Figure& f) {
        Preset p(f);
        // plane takes its four numbers in the order rmin, imax, rmax, imin, matching the fields
        // that presets_bc.cpp's b0 writes. Here that is left -4, top 3, right 4 and bottom -3, an
        // 8 by 6 frame.
        p.type(plottype::Julia).cr(1.0).plane(-4.0, 3.0, 4.0, -3.0);
        // Every entry in this file that calls newton() also calls arg() with a text.
        p.orbit(15, 4, mapcode::AbsZ).solid().level(60).newton().arg("1n").on(&Figure::phflag);
    });
    add("b1", 18, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.4, 0.3).plane(-2.5, 2.55, 3.5, -1.95);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(20).newton().arg("3h");
    });
    add("b2", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-0.5, 0.2).plane(-2.0, 1.5, 2.0, -1.5);
        // invert receives the same three numbers that presets_bc.cpp writes to Ox, Oy and radius.
        p.orbit(60, 4, mapcode::AbsZ).solid().level(30).newton().arg("3nr").invert(0.0, 0.0, 1.0);
        // set writes any Figure field through a member pointer. It is used for fields that have no
        // dedicated setter in these entries.
        p.set(&Figure::limit, 1.0);
    });
    add("b3", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).cr(0.5).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(60, 4, mapcode::AbsZ).solid().level(20).fn1(0);
    });
    add("b4", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.56667, -0.5).plane(-1.7, 1.275, 1.7, -1.275);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).fn1(11).on(&Figure::phflag);
    });
    add("b5", 8, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.014874, -0.239042);
        // The second number is below the fourth here, just as b5 in presets_bc.cpp has imax below
        // imin. The frame is still 14.759003 by 11.069252, a 4:3 ratio.
        p.plane(-5.957765, -3.421053, 8.801238, 7.648199);
        p.orbit(150, 2, mapcode::AbsZ).solid().arg("3n").fn3(7);
        p.twofunctions(functiontype::Compose, "b4; fn(z)+kzn+j -- generalized phoenix curve");
        p.invert(0.0, 0.0, 1.333333).hyper(0.3, 0.3, 0.01, 0.01).set(&Figure::cutoff, 0.1);
        // The named constants levelmap::IndexedLog and mapoption(mapcode::AbsZ) stand where
        // presets_bc.cpp writes 3 and 3 for b5.
        p.set(&Figure::arglimit, 8.0).set(&Figure::levelflag, levelmap::IndexedLog);
        p.set(&Figure::addflag, mapoption(mapcode::AbsZ)).set(&Figure::qflag, 1);
        p.on(&Figure::phflag);
    });
    add("b6", 18, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).cr(0.3).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("2n").fn1(0).fn2(2);
        p.invert(0.0, 0.0, 1.0);
    });
    add("b7", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.4);
        // corners takes six numbers in the order rmin, imax, rtl, itl, rmax, imin, as
        // presets_bc.cpp's b7 confirms value for value. These three points bound a 6 by 4.5
        // rectangle turned 30 degrees.
        p.corners(-3.723076, 0.448557, 1.473076, 3.448557, 3.723076, -0.448557);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("1h").fn1(0);
    });
    add("b8", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).cr(0.3);
        p.corners(-3.48012, 1.396876, 2.315435, 2.94979, 3.48012, -1.396876);
        p.iterations(30).map(mapcode::AbsZ).solid().level(10).fn1(0).fn2(2).on(&Figure::phflag);
    });
    add("b9", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(30, 4, mapcode::AbsZ).solid().level(60).newton().arg("3n");
    });
    add("c0", 18, [](Figure& f) {
        Preset p(f);
        // c0 is the one entry here without solid(). This matches presets_bc.cpp, where c0 is the
        // only preset lacking solidflag.
        p.type(plottype::Julia).c(0.6, 1.1).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(60, 4, mapcode::AbsZ).level(10).arg("5h");
    });
    add("c1", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-0.45, 1.4, 1.95, -0.4);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(60).newton().arg("2h").fn1(0);
        p.on(&Figure::phflag);
    });
    add("c2", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.3);
        // The edges are (8.601096, 6.022552) and (4.516914, -6.450824). Their squared lengths are
        // 110.25 and 62.015625, so the frame is 10.5 by 7.875, still 4:3, and their dot product is
        // zero.
        p.corners(-6.559005, 0.214136, 2.042091, 6.236688, 6.559005, -0.214136);
        p.iterations(35).map(mapcode::AbsZ).solid().level(20).fn1(2);
    });
    add("c3", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.3);
        p.corners(-2.049533, 3.140369, 3.588623, 1.088248, 2.049533, -3.140369);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).fn1(2).on(&Figure::angleflag);
    });
    add("c4", 16, [](Figure& f) {
        Preset p(f);
        // The plot types line up with the julia values in the files that write fields directly.
        // MandelbrotP matches 12 (c4, c6, d9), Mandelbrot0 matches 10, JuliaTower matches 13 and
        // Julia matches 11.
        p.type(plottype::MandelbrotP).plane(-3.0, 2.25, 3.0, -2.25);
        p.iterations(20).zlimit(4).solid().level(20).fn1(2);
    });
    add("c5", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).cr(0.5).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(20).fn1(0);
    });
    add("c6", 13, [](Figure& f) {
        Preset p(f);
        // This is a narrow window on the far left. It is 0.7 wide (-3.15 to -2.45) and 0.525 tall,
        // keeping the 4:3 ratio.
        p.type(plottype::MandelbrotP).plane(-3.15, 0.2625, -2.45, -0.2625);
        p.zlimit(3).map(mapcode::AbsZ).solid().level(20).arg("8");
    });
    add("c7", 0, [](Figure& f) {
        Preset p(f);
        // No c() call is made, as presets_bc.cpp's c7 also leaves cr and ci unset. The frame is
        // 0.8 by 0.6.
        p.type(plottype::Julia).plane(-0.4, 1.05, 0.4, 0.45);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).newton().arg("3hr");
        p.set(&Figure::limit, 0.8).on(&Figure::phflag);
    });
    add("c8", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-1.1, 2.275, 1.5, 0.325);
        p.orbit(30, 4, mapcode::AbsZ).solid().level(20).newton().arg("8n");
        // functiontype::NoOverflow appears where presets_bc.cpp sets code1 to 6. Compose, used by
        // b5 and d6, appears where code1 is 3.
        p.twofunctions(functiontype::NoOverflow, "(z^2+e^(-z))/(z+1)");
    });
    add("c9", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.0).plane(-2.7, 1.425, 2.7, -2.625);
        p.orbit(25, 4, mapcode::AbsZ).solid().level(30).newton().arg("7hd").fn1(0);
        p.twofunctions(functiontype::NoOverflow, "Newton/Halley map of fn(z)*fn(z)+c");
        p.invert(0.0, 0.0, 1.0).set(&Figure::limit, 1.3);
    });
    add("d0", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(60, 4, mapcode::AbsZ).solid().level(20).set(&Figure::limit, 2.0);
        p.set(&Figure::arglimit, 2.0);
    });
    add("d1", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(15, 4, mapcode::AbsZ).solid().level(10);
    });
    add("d2", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-1.5, 2.925, 1.5, 0.675);
        p.map(mapcode::AbsZ).solid().level(30).newton().arg("0n").fn1(11);
    });
    add("d3", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::JuliaTower).c(0.3, 0.2).plane(-2.75, 2.0625, 2.75, -2.0625);
        p.orbit(30, 4, mapcode::AbsZ).solid().level(20).fn1(11).set(&Figure::cx, 0.02);
    });
    add("d4", 15, [](Figure& f) {
        Preset p(f);
        // The edges are (0, 3.5) and (2.625, 0), so the frame is 3.5 by 2.625 and turned a quarter
        // turn.
        p.type(plottype::Mandelbrot0).corners(-0.8125, -1.25, -0.8125, 2.25, 1.8125, 2.25);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20);
    });
    add("d5", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.0);
        p.corners(-2.392415, 0.725499, 1.366355, 2.093579, 2.392415, -0.725499);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20);
    });
    add("d6", 9, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).ci(0.3);
        p.corners(-3.120928, 0.914663, 1.754306, 2.698344, 3.186986, -0.986416);
        p.orbit(100, 4, mapcode::AbsZ).solid().fn3(10);
        // d6 is the only entry here that gives fun1 a text of its own in addition to the
        // twofunctions text.
        p.twofunctions(functiontype::Compose, "d6; cfn(z)+c").fun1("p0; z^2+c");
        p.set(&Figure::cutoff, -0.06).set(&Figure::epsilon, 0.05).set(&Figure::splitflag, 7);
        // FourCircle, LinearMap4 and Background stand where presets_d.cpp's d6 writes epflag 4,
        // levelflag 4 and colorflag 5 as plain numbers.
        p.set(&Figure::exclude, 1).set(&Figure::epflag, orbittrap::FourCircle);
        p.set(&Figure::levelflag, levelmap::LinearMap4);
        p.set(&Figure::colorflag, colorscaling::Background).on(&Figure::setflag);
    });
    add("d7", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 1.0).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(40, 4, mapcode::AbsZ).solid().level(30).newton().arg("2n");
    });
    add("d8", 11, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.3).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).newton().arg("3n").fn1(0).fn2(2).fn3(0);
        p.fn4(2).invert(0.0, 0.0, 1.0);
    });
    add("d9", 11, [](Figure& f) {
        Preset p(f);
        p.type(plottype::MandelbrotP).plane(-1.424, 1.068, 1.424, -1.068);
        // The 179 here matches presets_d.cpp's d9, which sets qfactor to 179 and colorflag to 3.
        p.orbit(150, 2, mapcode::AbsZ).solid().graded(colorscaling::ContinuousPotential, 179);
        p.fn1(30).fn2(30).fn3(41).fn4(10).hyper(0.01, 0.01, 0.01, 0.01);
        // PeriodCheck and Vertical take the places of presets_d.cpp's converge 2 and symmetry 2.
        p.set(&Figure::converge, convergence::PeriodCheck);
        p.set(&Figure::symmetry, symmetrymode::Vertical);
    });
}

}  // namespace fylex
