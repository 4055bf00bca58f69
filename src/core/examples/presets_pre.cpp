// Presets of the polynomial, rational and fixed transcendental types p0..p9 and r0..r9,
// and of the Newton and IFS types e0..e9.
//
// One entry per type: its code, the stored palette its thumbnail is plotted with, and the
// preset in the notation of presets.h. fun #1 is set to the type's label by runpreset.
#include "examples/presets.h"

namespace fylex {

// Registers one preset for each p, r and e code through the sink. Each add call passes the code, a
// stored palette number and a captureless lambda. The lambda wraps the Figure it is given in a
// Preset and chains setters onto it. Every lambda first calls type to choose a plottype, then sets
// the view with plane or corners, then the orbit and colouring settings. Any remaining fields
// follow through set, and flags through on. When a chain is split over several statements, each
// statement still acts on the same p, so the calls run in the order written.
void addpresetspre(const PresetSink& add) {
    add("p0", 1, [](Figure& f) {
        Preset p(f);
        // c takes the real and imaginary parts of the constant together; cr and ci, used further
        // down, set one part alone.
        p.type(plottype::Julia).c(-0.758688, -0.107818);
        // plane takes four bounds, the second and fourth being the imaginary ones. Every plane
        // view in this file spans width to height 4:3; here 0.719448 + 0.451259 = 1.170707 wide by
        // 0.810509 + 0.067521 = 0.878030 high.
        p.plane(-0.451259, 0.810509, 0.719448, -0.067521);
        // orbit gives the iteration count, the zlimit and the map code in one call. This preset
        // uses mapcode::Real where most use AbsZ; presets_ta.cpp writes limitflag = 3 for its Real
        // presets and 2 for its AbsZ ones.
        p.orbit(200, 4, mapcode::Real).solid().level(65).hyper(0.35, 0.35, 0.01, 0.01);
        // on takes a flag member where set takes a field and a value; presets_ta.cpp calls
        // setupflag on the same flags.
        p.on(&Figure::phflag);
    });
    add("p1", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.728289, -0.974887).plane(-0.125, 0.46875, 1.125, -0.46875);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60);
    });
    add("p2", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.9).plane(-2.5, 1.875, 2.5, -1.875);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).arg("7").on(&Figure::phflag);
    });
    add("p3", 2, [](Figure& f) {
        Preset p(f);
        // JuliaTower presets usually add a cx value through set as well; here cy and a levelflag
        // of LogMap follow too.
        p.type(plottype::JuliaTower).c(0.024141, 0.793073);
        p.plane(-1.815951, 1.148848, 1.815951, -1.575078);
        // The escape figure 10 here, in place of the usual 4, is the second orbit argument, so it
        // lands in zlimit beside the 100 iterations.
        p.orbit(100, 10, mapcode::AbsZ).level(100).set(&Figure::cx, -0.009656);
        p.set(&Figure::cy, -0.317229).set(&Figure::levelflag, levelmap::LogMap);
    });
    add("p4", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-2.0, 0.875, -1.0, 0.125);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).on(&Figure::angleflag);
    });
    add("p5", 3, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.457018, -0.535875);
        // corners takes three coordinate pairs instead of plane's two corners. In presets_ta.cpp
        // the middle pair lands in rtl and itl, which for a plane view just repeat rmax and imax;
        // here the middle pair is (0.578461, 1.135813).
        p.corners(-1.505958, 0.25103, 0.578461, 1.135813, 1.258589, -0.425645);
        p.orbit(200, 64, mapcode::AbsZ).solid().hyper(0.3, 0.3, 0.01, 0.01).on(&Figure::phflag);
    });
    add("p6", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-1.5, 2.25, 4.5, -2.25);
        // qflag is a plain field written through set with the value 1; no on call is used for it.
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).arg("3").set(&Figure::qflag, 1);
    });
    add("p7", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.56667, -0.5).plane(-1.7, 1.275, 1.7, -1.275);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).on(&Figure::phflag);
    });
    add("p8", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.3);
        // The first and last pairs are negatives of each other, so this frame is centred on the
        // origin.
        p.corners(-1.737436, 0.209327, 0.687436, 1.609327, 1.737436, -0.209327);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).on(&Figure::phflag);
    });
    add("p9", 15, [](Figure& f) {
        Preset p(f);
        // Only the imaginary part of c is given; the real part keeps whatever the figure already
        // holds.
        p.type(plottype::Julia).ci(-0.4).plane(-5.5, 4.125, 5.5, -4.125);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).on(&Figure::boundflag);
    });
    add("r0", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("1n").on(&Figure::phflag);
    });
    add("r1", 4, [](Figure& f) {
        Preset p(f);
        // cr sets only the real part of c.
        p.type(plottype::JuliaTower).cr(0.5).plane(-0.952009, 0.600174, 0.907881, -0.794743);
        // The three numbers of invert match the Ox, Oy and radius triple that presets_ta.cpp
        // writes beside setupflag(f.invert).
        p.orbit(25, 10, mapcode::AbsZ).solid().level(15).invert(0.010017, -0.043388, 0.557967);
        // r1 writes more plain fields than any other preset in this file. Each set call stores one
        // member-pointer and value pair, so another field is one more link in the chain.
        p.hyper(0.3, 0.3, 0.01, 0.01).set(&Figure::limit, 6.0).set(&Figure::cutoff, 0.1);
        p.set(&Figure::epsilon, 0.01).set(&Figure::cx, 0.25).set(&Figure::cz, 0.005);
        p.set(&Figure::cw, 0.005).set(&Figure::exclude, -1);
        // epflag, switchflag and bioflag take enum values rather than numbers; biomorph, right
        // after, is a number.
        p.set(&Figure::epflag, orbittrap::EpsilonCross);
        p.set(&Figure::switchflag, switchmode::RealForImag);
        p.set(&Figure::bioflag, biomode::Biomorph).set(&Figure::biomorph, 235).on(&Figure::phflag);
    });
    add("r2", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-1.5, 1.125, 1.5, -1.125);
        p.orbit(60, 4, mapcode::AbsZ).solid().level(20).set(&Figure::limit, 2.5);
    });
    add("r3", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::JuliaTower).c(-1.0, 0.0).plane(-1.45, 0.8, 0.55, -0.7);
        p.orbit(80, 4, mapcode::AbsZ).solid().level(30).fn1(11).set(&Figure::cx, 0.1);
    });
    add("r4", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.5).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).newton().arg("2h").invert(0.0, 0.0, 1.0);
    });
    add("r5", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(1.0, 0.4).plane(-4.0, 3.0, 4.0, -3.0);
        // twofunctions takes a functiontype and a text. presets_ta.cpp writes the same pair as
        // code1 with the text in z2.
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).twofunctions(functiontype::NoOverflow, "");
        p.on(&Figure::phflag);
    });
    add("r6", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Mandelbrot0).plane(-3.0, 2.25, 3.0, -2.25);
        p.orbit(40, 50, mapcode::AbsZ).solid().level(10);
    });
    add("r7", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.3, 0.2).plane(-4.0, 3.0, 4.0, -3.0);
        // graded gives a colour scaling and a number in one call. s1 and a7 in presets_sta.cpp
        // give the same Escape scaling by setting colorflag directly, with no level call.
        p.orbit(20, 50, mapcode::AbsZ).solid().graded(colorscaling::Escape, 60).arg("4").fn1(0);
    });
    add("r8", 5, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.45, 0.6).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(80, 4, mapcode::AbsZ).solid().level(60).on(&Figure::phflag);
    });
    add("r9", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.6, 0.4).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(20).on(&Figure::phflag);
    });
    add("e0", 5, [](Figure& f) {
        Preset p(f);
        // In this view the second bound, -3.451238, is above the fourth, -6.629287, while both are
        // negative. The span is still 4:3: 4.237399 by 3.178049.
        p.type(plottype::JuliaTower).cr(-0.5).plane(2.468673, -3.451238, 6.706072, -6.629287);
        // newton and arg come together in every e preset except e4 and e5. presets_ta.cpp writes
        // this pair as newflag = 1 and the arg text in z3.
        p.orbit(50, 10, mapcode::AbsZ).solid().level(25).newton().arg("5h").set(&Figure::cx, 0.3);
    });
    add("e1", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::JuliaTower).c(-0.5, 0.5).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("3nr");
        p.set(&Figure::limit, 0.8).set(&Figure::cx, 0.1).on(&Figure::setflag);
    });
    add("e2", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-1.0, 0.2).plane(-1.95, 1.2, 1.25, -1.2);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("1h").invert(0.0, 0.0, 1.0);
        p.on(&Figure::setflag);
    });
    add("e3", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, -1.2).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(30).newton().arg("3hr");
        p.set(&Figure::limit, 0.8).on(&Figure::phflag);
    });
    add("e4", 11, [](Figure& f) {
        Preset p(f);
        // e4 and e5 call no c setter, so c keeps the figure's current value.
        p.type(plottype::Julia).plane(-0.3, 1.1, 1.3, -0.1);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(60).arg("4").on(&Figure::boundflag);
        p.on(&Figure::phflag);
    });
    add("e5", 13, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).plane(-0.15, 2.025, 1.25, 0.975);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).arg("7").on(&Figure::phflag);
    });
    add("e6", 12, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(-1.0, 0.0).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(20).newton().arg("4nm").invert(0.0, 0.0, 1.0);
        p.set(&Figure::limit, 0.5);
    });
    add("e7", 14, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).cr(1.0).plane(-3.0, 2.85, 3.0, -1.65);
        p.orbit(20, 4, mapcode::AbsZ).solid().level(60).newton().arg("3nm").on(&Figure::phflag);
    });
    add("e8", 15, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).c(0.5, 0.5).plane(-1.8, 1.35, 1.8, -1.35);
        p.orbit(24, 4, mapcode::AbsZ).solid().level(60).newton().arg("3np");
    });
    add("e9", 16, [](Figure& f) {
        Preset p(f);
        p.type(plottype::Julia).cr(1.0).plane(-2.0, 1.5, 2.0, -1.5);
        p.orbit(150, 4, mapcode::AbsZ).solid().level(10).newton().arg("6hd").invert(0.0, 0.0, 1.0);
        p.set(&Figure::limit, 1.0);
    });
}

}  // namespace fylex
