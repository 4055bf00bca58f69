// Converting Fractint entries into the current figure: the types, the plane, the options
// and the colours, the formula files, the refusals, and the real entries of the files
// that came with Fractint.
#include "files/fractintimport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../fixtures.h"
#include "engine/typecode.h"
#include "figure/figureops.h"
#include "files/fractintcolors.h"
#include "files/fractinttypes.h"
#include "files/parfile.h"
#include "filetestutil.h"
#include "platform/headlesshost.h"
#include "userformula/compiler.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

// kData holds the sample file kept with the tests. kFixtures points at the real files that came
// with Fractint, and each test that reads them first passes it to FYLEX_NEED_FIXTURES.
const fs::path kData = fs::path(FYLEX_TEST_DATA) / "fractint";
const fs::path kFixtures = testing::fractintfixtures();

// Wraps the items in a one-entry text titled E and parses it. Failures are non-fatal expectations,
// so the caller still receives an entry and the test goes on to report its own checks.
ParEntry parsed(const std::string& items) {
    ParText t("E { " + items + " }");
    ParEntry e;
    EXPECT_TRUE(findparentry(t, "E"));
    EXPECT_TRUE(parseparentry(t, e)) << items;
    return e;
}

// Converts "E { items }" into the current figure of `s`.
ParStatus convert(Session& s, const std::string& items, const fs::path& basedir = {}) {
    // basedir is where a formulafile named in the entry is looked for; the default empty path
    // serves entries that name none.
    return convertpar(s, parsed(items), basedir);
}

// The figure as its slot holds it, for checking that a conversion packed what it set.
Figure unpacked(Session& s) {
    // Unpacking into a separate session of the same size leaves s untouched. Comparing the result
    // with s.fig shows that the conversion packed the figure it set into the current slot.
    Session copy(s.horzx, s.verty);
    FigureRecord r = s.figures[s.curfigure];
    unpackfigure(copy, r);
    return copy.fig;
}

// A session whose current figure differs from a reset one almost everywhere.
void makebusy(Session& s) {
    // Startup defaults are overwritten with values that differ from a reset figure, then packed
    // into the slot. A later check can then tell a reset figure, after a conversion, from an
    // untouched one, after a refusal.
    setstartupdefaults(s);
    s.fig.z = "p5";
    s.fig.cr = 0.3;
    s.fig.iterations = 999;
    s.fig.formula = "z=z*z";
    s.fig.colorflag = 1;
    packfigure(s, s.figures[s.curfigure]);
}

// Compiles a text as the plot would; true when it compiles (to a program or to a
// reference to a built-in type).
bool compiles(const std::string& text, const Figure& f, bool* reference = nullptr) {
    // Uses a fresh formula table and the figure's four function numbers. A text that compiles to a
    // reference to a built-in type counts as compiling. Otherwise the program must hold at least
    // one instruction, so a program with none fails. The reference flag is reported only when
    // asked for.
    UserFormulas uf;
    FormulaProgram out;
    const CompileResult r = formulacompile(uf, text, false, {f.fn1, f.fn2, f.fn3, f.fn4}, out);
    if (reference) *reference = r.reference != 0;
    return r.ok && (r.reference != 0 || r.count > 0);
}

TEST(FractintImport, MandelbrotEntry) {
    Session s(320, 240);
    makebusy(s);
    // type=mandel becomes julia 12 with fun #1 p0. Four corners give rmin/rmax/imin/imax, and the
    // top-right corner rtl/itl is then just rmax/imax. zlimit 2, solidflag 1 and converge 2 are
    // what an entry without bailout, passes or periodicity gets.
    ASSERT_TRUE(convert(s, "type=mandel corners=-2.5/1.5/-1.5/1.5 params=0/0 maxiter=256"));
    const Figure& f = s.fig;
    EXPECT_EQ(f.julia, 12);
    EXPECT_EQ(f.z, "p0");
    EXPECT_EQ(f.rmin, -2.5);
    EXPECT_EQ(f.rmax, 1.5);
    EXPECT_EQ(f.imin, -1.5);
    EXPECT_EQ(f.imax, 1.5);
    EXPECT_EQ(f.rtl, 1.5);
    EXPECT_EQ(f.itl, 1.5);
    EXPECT_EQ(f.iterations, 256);
    EXPECT_EQ(f.zlimit, 2);
    EXPECT_EQ(f.solidflag, 1);
    EXPECT_EQ(f.converge, 2);
    // What the conversion did not set is reset.
    EXPECT_EQ(f.formula, "");
    EXPECT_EQ(f.colorflag, 0);
    EXPECT_EQ(f.cr, 0);
    EXPECT_EQ(unpacked(s), f);
}

TEST(FractintImport, EscapeRadius) {
    // zlimit is the whole part of the square root of the bailout: 100 gives 10, 9 gives 3, and
    // 999999999 is capped at 9999. With a bailout of 0 or none, the type's own radius applies (2
    // for mandel, 64 for mandelfn), or 10 when a biomorph is set. A potential's third value r
    // gives trunc(sqrt(r) + 0.75) and overrides the bailout unless it is 0. The Newton types get
    // 50 even with bailout=4.
    const struct {
        const char* items;
        int zlimit;
    } cases[] = {
        {"type=mandel bailout=100", 10},
        {"type=mandel bailout=4", 2},
        {"type=mandel biomorph=5", 10},
        {"type=mandel biomorph=5 bailout=9", 3},
        {"type=mandel", 2},
        {"type=mandel bailout=0", 2},
        {"type=mandel bailout=999999999", 9999},
        {"type=mandel potential=255/820/500", 23},  // trunc(sqrt(500) + 0.75)
        {"type=mandel potential=255/820/0 bailout=100", 10},
        {"type=mandel potential=255/820/1e30", 9999},
        {"type=mandelfn", 64},
        {"type=mandelfn bailout=16", 16},  // stored as 4, squared again
        {"type=magnet1j", 10},
        {"type=magnet1j bailout=25", 5},
        {"type=sierpinski", 11},
        {"type=fn*fn", 8},
        {"type=newton bailout=4", 50},
        {"type=complexnewton", 50},
    };
    for (const auto& c : cases) {
        Session s(64, 48);
        ASSERT_TRUE(convert(s, c.items)) << c.items;
        EXPECT_EQ(s.fig.zlimit, c.zlimit) << c.items;
    }
}

TEST(FractintImport, Plane) {
    Session s(64, 48);
    // With center-mag x/y/mag the half-height is 1/mag and the half-width 4/3 of it. So 0/0/2 on
    // this 64x48 session gives ±0.5 for imin/imax and ±0.6667 for rmin/rmax. As with four corners,
    // the top-right corner equals rmax/imax.
    ASSERT_TRUE(convert(s, "type=mandel center-mag=0/0/2"));
    EXPECT_NEAR(s.fig.rmin, -0.6667, 5e-5);
    EXPECT_NEAR(s.fig.rmax, 0.6667, 5e-5);
    EXPECT_EQ(s.fig.imin, -0.5);
    EXPECT_EQ(s.fig.imax, 0.5);
    EXPECT_EQ(s.fig.rtl, s.fig.rmax);
    EXPECT_EQ(s.fig.itl, s.fig.imax);

    // Magnification 0 and factor 0 count as 1; rotation is the negated fifth value, and
    // the skew (sixth) is not used.
    ASSERT_TRUE(convert(s, "type=mandel center-mag=1/2/0/0/-7.499/30"));
    EXPECT_DOUBLE_EQ(s.fig.rmin, 1 - 4.0 / 3);
    EXPECT_DOUBLE_EQ(s.fig.rmax, 1 + 4.0 / 3);
    // Centre (1, 2) with the magnification taken as 1 gives imin 1, imax 3 and rmin/rmax at 1 ∓
    // 4/3. The rotation -(-7.499) comes out as 7.
    EXPECT_EQ(s.fig.imax, 3);
    EXPECT_EQ(s.fig.imin, 1);
    EXPECT_EQ(s.fig.rotation, 7);
    // A factor of 2 halves the width, so rmax is (4/3)/2. The rotation -725 comes out as -5, two
    // whole turns away.
    ASSERT_TRUE(convert(s, "type=mandel center-mag=0/0/1/2/725"));
    EXPECT_DOUBLE_EQ(s.fig.rmax, 2.0 / 3);
    EXPECT_EQ(s.fig.rotation, -5);

    // Six corners: the third (bottom-left) corner gives the top-right one.
    ASSERT_TRUE(convert(s,
                        "type=mandel corners=0.706238/0.321106/0.622375/0.792267/"
                        "0.487701/0.915131"));
    EXPECT_EQ(s.fig.rmin, 0.706238);
    EXPECT_EQ(s.fig.rmax, 0.321106);
    EXPECT_EQ(s.fig.imin, 0.622375);
    EXPECT_EQ(s.fig.imax, 0.792267);
    // The top-right corner is the third corner reflected through the centre of the first two: rtl
    // = rmin + rmax - x3 and itl = imin + imax - y3.
    EXPECT_DOUBLE_EQ(s.fig.rtl, 0.706238 - 0.487701 + 0.321106);
    EXPECT_DOUBLE_EQ(s.fig.itl, 0.792267 - 0.915131 + 0.622375);

    // No plane given, or one outside the doubles: the reset plane.
    for (const char* items : {"type=mandel", "type=mandel center-mag=1.7e308/0/3e-308"}) {
        // 1/3e-308 overflows the doubles, so that entry gets the same reset plane and zero
        // rotation as an entry with no plane at all.
        ASSERT_TRUE(convert(s, items));
        EXPECT_EQ(s.fig.rmin, -2.0) << items;
        EXPECT_EQ(s.fig.rtl, 2.0) << items;
        EXPECT_EQ(s.fig.imin, -1.5) << items;
        EXPECT_EQ(s.fig.rotation, 0) << items;
    }
}

TEST(FractintImport, Options) {
    struct Case {
        const char* items;
        void (*check)(const Figure&, const ParEntry&);
    };
    // The limitflag each bailoutest spelling gives. Capitals change the result for some names, as
    // or/OR and manr/MANR show, but not for others such as REAL and And.
    const Case cases[] = {
        {"bailoutest=OR", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 2); }},
        {"bailoutest=or", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 1); }},
        {"bailoutest=Mod", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 2); }},
        {"bailoutest=REAL", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 6); }},
        {"bailoutest=imag", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 7); }},
        {"bailoutest=And", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 5); }},
        {"bailoutest=manh", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 8); }},
        {"bailoutest=manr", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 0); }},
        {"bailoutest=MANR", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.limitflag, 2); }},
        {"inside=maxiter",
         [](const Figure& f, const ParEntry& e) {
             // maxiter and -5 both leave the entry with no inside colour (-1). -100 instead turns
             // on epsilon cross, as the named form EpsilonCross does.
             EXPECT_EQ(e.insidecolor, -1);
             EXPECT_EQ(f.levelflag, 0);
             EXPECT_EQ(f.epflag, 0);
         }},
        {"inside=0", [](const Figure&, const ParEntry& e) { EXPECT_EQ(e.insidecolor, 0); }},
        {"inside=17", [](const Figure&, const ParEntry& e) { EXPECT_EQ(e.insidecolor, 17); }},
        {"inside=-5", [](const Figure&, const ParEntry& e) { EXPECT_EQ(e.insidecolor, -1); }},
        {"inside=zmag",
         [](const Figure& f, const ParEntry&) {
             EXPECT_EQ(f.levelflag, 1);
             EXPECT_EQ(f.converge, 0);  // no period check with a level map
         }},
        {"inside=bof60", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.levelflag, 5); }},
        {"inside=bof61", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.levelflag, 6); }},
        {"inside=EpsilonCross",
         [](const Figure& f, const ParEntry&) {
             EXPECT_EQ(f.epflag, 1);
             EXPECT_EQ(f.epsilon, 0.01);
         }},
        {"inside=-100", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.epflag, 1); }},
        {"outside=real",
         [](const Figure& f, const ParEntry&) {
             // real sets addflag 4 with gradflag 1, imag sets addflag 5, and mult sets multflag 4
             // with gradflag 1. A plain number such as 3 leaves gradflag 0.
             EXPECT_EQ(f.gradflag, 1);
             EXPECT_EQ(f.addflag, 4);
         }},
        {"outside=IMAG", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.addflag, 5); }},
        {"outside=mult",
         [](const Figure& f, const ParEntry&) {
             EXPECT_EQ(f.multflag, 4);
             EXPECT_EQ(f.gradflag, 1);
         }},
        {"outside=summ", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.addflag, 1); }},
        {"outside=atan", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.angleflag, 2); }},
        {"outside=3", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.gradflag, 0); }},
        {"outside=mult biomorph=4 decomp=64 potential=255/820/20",
         [](const Figure& f, const ParEntry& e) {
             // The potential takes over: colorflag 3, qfactor from its second value, and zlimit
             // trunc(sqrt(20) + 0.75) = 5. The mult outside, the biomorph and the decomposition
             // are all dropped.
             EXPECT_EQ(f.colorflag, 3);
             EXPECT_EQ(f.gradflag, 1);
             EXPECT_EQ(f.qfactor, 820);
             EXPECT_EQ(f.zlimit, 5);
             EXPECT_EQ(f.multflag, 0);
             EXPECT_EQ(e.biomorph, -1);
             EXPECT_EQ(f.bioflag, 0);
             EXPECT_EQ(f.preflag, 0);  // the potential dropped the decomposition
         }},
        {"invert=0.97/0.1/-0.2",
         [](const Figure& f, const ParEntry&) {
             // The inversion radius is not kept as written: 0.97 becomes 1 and 0.25 becomes 0.5. A
             // radius of 0 or below turns inversion off.
             EXPECT_EQ(f.invert, 1);
             EXPECT_EQ(f.radius, 1.0);
             EXPECT_EQ(f.Ox, 0.1);
             EXPECT_EQ(f.Oy, -0.2);
         }},
        {"invert=0.25/1/2", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.radius, 0.5); }},
        {"invert=0/1/2", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.invert, 0); }},
        {"invert=-4/1/2", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.invert, 0); }},
        {"biomorph=300",
         [](const Figure& f, const ParEntry&) {
             // Colour numbers above 235 are cut to 235, here for the biomorph and further down for
             // fillcolor.
             EXPECT_EQ(f.bioflag, 1);
             EXPECT_EQ(f.biomorph, 235);
         }},
        {"biomorph=4 decomp=256",
         [](const Figure& f, const ParEntry&) {
             // Decomposition and biomorph exclude each other. With both, the decomposition stays
             // (preflag 2, angleonly) and the biomorph is cleared in both figure and entry. The
             // angle count is capped at 256, as decomp=4000 shows.
             EXPECT_EQ(f.preflag, 2);
             EXPECT_EQ(f.decompangle, 256);
             EXPECT_EQ(f.angleonly, 1);
             EXPECT_EQ(f.bioflag, 0);
             EXPECT_EQ(f.biomorph, -1);
         }},
        {"decomp=4000", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.decompangle, 256); }},
        {"decomp=-3", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.preflag, 0); }},
        {"periodicity=0", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.converge, 0); }},
        {"periodicity=-256", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.converge, 0); }},
        {"maxiter=70000", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.iterations, 32767); }},
        {"maxiter=-5", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.iterations, 150); }},
        {"passes=1", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.solidflag, 0); }},
        {"passes=2", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.solidflag, 0); }},
        {"passes=g", [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.solidflag, 1); }},
        {"passes=t",
         [](const Figure& f, const ParEntry&) {
             // passes 1 and 2 give solidflag 0, g gives 1 and t gives 2. With t the outline is -1
             // unless fillcolor supplies a colour.
             EXPECT_EQ(f.solidflag, 2);
             EXPECT_EQ(f.outline, -1);
         }},
        {"passes=t fillcolor=300",
         [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.outline, 235); }},
        {"passes=t fillcolor=12",
         [](const Figure& f, const ParEntry&) { EXPECT_EQ(f.outline, 12); }},
    };
    // Nothing is converted here: applyparoptions alone works on a reset figure and the parsed
    // entry, so each check sees what the options changed. This is how maxiter=70000 is seen capped
    // at 32767 and maxiter=-5 seen falling back to 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Session s(64, 48);
        resetfigure(s, 0);
        ParEntry e = parsed(std::string("type=mandel ") + c.items);
        applyparoptions(s, e);
        c.check(s.fig, e);
    }
}

TEST(FractintImport, Types) {
    // Designated initializers name only the fields a type sets; every other field is compared with
    // the default in this struct. With params 0.25/0.5/3/4/5/6 and functions cos/exp, the table
    // shows where each value lands. Most types take cr and ci from the first two params,
    // hypercomplex takes cj and ck from the next two, and the fn||fn types put the first function
    // in fn3 and the second in fn1.
    struct Case {
        const char* type;
        int julia;
        const char* z;
        const char* z2 = "";
        const char* z3 = "";
        int code1 = 0;
        double cr = 0, ci = 0, cj = 0, ck = 0, limit = 0, si = 0, arglimit = 0;
        int fn1 = 0, fn2 = 0, fn3 = 0;
        int zlimit = 2;
        int iterations = 150;
        int newflag = 0, qflag = 0;
        const char* formula = "";
    };
    // Every entry: params=0.25/0.5/3/4/5/6 function=cos/exp (cos is 2, exp 6).
    // clang-format off
    const Case cases[] = {
        {.type = "lambda", .julia = 11, .z = "p1", .cr = 0.25, .ci = 0.5},
        {.type = "mandellambda", .julia = 10, .z = "p1", .cr = 0.75, .ci = 0.5},
        {.type = "Julia", .julia = 11, .z = "p0", .cr = 0.25, .ci = 0.5},
        {.type = "barnsleym1", .julia = 12, .z = "r8", .cr = 0.25, .ci = 0.5, .arglimit = 0.1},
        {.type = "hypercomplex", .julia = 10, .z = "s7", .cj = 3, .ck = 4, .fn1 = 2, .zlimit = 8},
        {.type = "hypercomplexj", .julia = 11, .z = "s7", .cr = 0.25, .ci = 0.5, .cj = 3,
         .ck = 4, .fn1 = 2, .zlimit = 8},
        {.type = "quat", .julia = 10, .z = "t8", .cr = 0.25, .ci = 0.5, .cj = 3, .ck = 4,
         .zlimit = 8},
        {.type = "newton", .julia = 11, .z = "s5", .z3 = "2n", .arglimit = 0.25, .zlimit = 50,
         .iterations = 50, .newflag = 1},
        {.type = "newtbasin", .julia = 11, .z = "s5", .z3 = "0n", .arglimit = 0.25,
         .zlimit = 50, .iterations = 50, .newflag = 1},
        {.type = "halley", .julia = 11, .z = "s9", .z3 = "3hr", .limit = 0.5, .arglimit = 0.25,
         .zlimit = 50, .iterations = 50, .newflag = 1},
        {.type = "complexbasin", .julia = 11, .z = "b6", .z3 = "2n", .cr = -3, .ci = -4,
         .limit = 0.25, .si = 0.5, .fn1 = 39, .fn2 = 40, .zlimit = 50, .iterations = 50,
         .newflag = 1},
        {.type = "marksmandel", .julia = 12, .z = "b8", .cr = 0.25, .ci = 0.5, .limit = 4,
         .si = 4, .fn1 = 11, .fn2 = 38},
        {.type = "cmplxmarksjul", .julia = 11, .z = "b8", .cr = 0.25, .ci = 0.5, .limit = 2,
         .si = 4, .fn1 = 11, .fn2 = 38},
        {.type = "julia(fn||fn)", .julia = 11, .z = "s7", .z2 = "s7", .z3 = "z=|z|", .code1 = 2,
         .cr = 0.25, .ci = 0.5, .arglimit = 3, .fn1 = 6, .fn3 = 2, .zlimit = 8},
        {.type = "manlam(fn||fn)", .julia = 12, .z = "r5", .z2 = "r5", .z3 = "z=|z|",
         .code1 = 2, .cr = 0.25, .ci = 0.5, .arglimit = 3, .fn1 = 6, .fn3 = 2, .zlimit = 8},
        {.type = "sqr(1/fn)", .julia = 11, .z = "t5", .z2 = "p0", .code1 = 3, .fn1 = 10,
         .fn2 = 2, .zlimit = 8},
        {.type = "sqr(fn)", .julia = 11, .z = "t5", .fn1 = 11, .fn2 = 2, .zlimit = 8},
        {.type = "fn(z*z)", .julia = 11, .z = "t5", .fn1 = 2, .fn2 = 11},
        {.type = "fn*fn", .julia = 11, .z = "b8", .fn1 = 2, .fn2 = 6, .zlimit = 8},
        {.type = "magnet2m", .julia = 10, .z = "s8", .cr = 0.25, .ci = 0.5, .zlimit = 10,
         .qflag = 1},
        {.type = "manzpower", .julia = 12, .z = "d0", .cr = 0.25, .ci = 0.5, .limit = 3,
         .si = 4, .arglimit = 1},
        {.type = "julzzpwr", .julia = 11, .z = "r1", .cr = 0.25, .ci = 0.5, .limit = 3},
        {.type = "mandphoenix", .julia = 12, .z = "p7", .cr = 0.25, .ci = 0.5, .limit = 3},
        {.type = "tetrate", .julia = 12, .z = "a7", .cr = 0.25, .ci = 0.5, .fn1 = 39, .fn2 = 9},
        {.type = "mandel4", .julia = 12, .z = "t5", .cr = 0.25, .ci = 0.5, .fn1 = 11, .fn2 = 11},
        {.type = "manowarj", .julia = 11, .z = "a8", .cr = 0.25, .ci = 0.5, .fn1 = 11},
        {.type = "lambdafn", .julia = 11, .z = "r5", .cr = 0.25, .ci = 0.5, .fn1 = 2,
         .zlimit = 64},
        {.type = "julfn+exp", .julia = 11, .z = "r3", .cr = 0.25, .ci = 0.5, .fn1 = 2},
        {.type = "manfn+zsqrd", .julia = 12, .z = "a4", .cr = 0.25, .ci = 0.5, .fn1 = 2,
         .fn2 = 11},
        {.type = "sierpinski", .julia = 12, .z = "e4", .cr = 0.25, .ci = 0.5, .zlimit = 11},
        {.type = "spider", .julia = 12, .z = "", .code1 = 9, .cr = 0.25, .ci = 0.5,
         .formula = "z=z*z+c#, c#=c#/2+z"},
        {.type = "unity", .julia = 11, .z = "", .code1 = 9,
         .formula = "One=|z|, y#=(2-One)*x#, x#=(2-One)*y#"},
        {.type = "tim's_error", .julia = 12, .z = "", .code1 = 9, .cr = 0.25, .ci = 0.5,
         .fn1 = 2,
         .formula = "c#=z^(z-1): z=fn1(z), x#=x#*j#-y#*k#, y#=x#*k#-y#*j#, z=z+pixel"},
        {.type = "fn(z)+fn(pix)", .julia = 12, .z = "", .code1 = 9, .cr = 0.25, .ci = 0.5,
         .limit = 3, .si = 4, .fn1 = 2, .fn2 = 6, .zlimit = 8,
         .formula = "z=fn1(z)+p2*fn2(c#)"},
        {.type = "fn*z+z", .julia = 11, .z = "", .code1 = 9, .cr = 0.25, .ci = 0.5, .limit = 3,
         .si = 4, .fn1 = 2, .zlimit = 8, .formula = "z=p1*fn1(z)*z+p2*z"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Session s(64, 48);
        ASSERT_TRUE(convert(
            s, std::string("type=") + c.type + " params=0.25/0.5/3/4/5/6 function=cos/exp"));
        const Figure& f = s.fig;
        EXPECT_EQ(f.julia, c.julia);
        EXPECT_EQ(f.z, c.z);
        EXPECT_EQ(f.z2, c.z2);
        EXPECT_EQ(f.z3, c.z3);
        EXPECT_EQ(f.code1, c.code1);
        EXPECT_EQ(f.cr, c.cr);
        EXPECT_EQ(f.ci, c.ci);
        EXPECT_EQ(f.cj, c.cj);
        EXPECT_EQ(f.ck, c.ck);
        EXPECT_EQ(f.limit, c.limit);
        EXPECT_EQ(f.si, c.si);
        EXPECT_EQ(f.arglimit, c.arglimit);
        EXPECT_EQ(f.fn1, c.fn1);
        EXPECT_EQ(f.fn2, c.fn2);
        EXPECT_EQ(f.fn3, c.fn3);
        EXPECT_EQ(f.zlimit, c.zlimit);
        EXPECT_EQ(f.iterations, c.iterations);
        EXPECT_EQ(f.newflag, c.newflag);
        EXPECT_EQ(f.qflag, c.qflag);
        EXPECT_EQ(f.formula, c.formula);
        // Only the types with newflag or qflag are checked for the 1e-6 convergence limit, and
        // only lambdafn for limitflag 5.
        if (c.newflag || c.qflag) {
            EXPECT_EQ(f.convlimit, 1e-6);
        }
        if (std::string(c.type) == "lambdafn") {
            EXPECT_EQ(f.limitflag, 5);
        }
        // The texts compile: fun #1 (and fun #2 where the Type uses it) name built-in
        // types, a formula compiles to a program.
        bool reference = false;
        // A type with code1 9 is a formula and must compile to a real program. Every other type's
        // fun #1, and fun #2 when set, must name a built-in type, so its compile gives a
        // reference.
        if (c.code1 == 9) {
            EXPECT_TRUE(compiles(f.formula, f, &reference));
            EXPECT_FALSE(reference);
        } else {
            EXPECT_TRUE(compiles(f.z, f, &reference));
            EXPECT_TRUE(reference);
            EXPECT_NE(builtintype(f.z), 0);
            if (!f.z2.empty()) {
                EXPECT_NE(builtintype(f.z2), 0);
            }
        }
        // The slot holds the same fun #1 text, which shows the conversion packed it.
        EXPECT_EQ(unpacked(s).z, f.z);
    }
}

TEST(FractintImport, FunctionNames) {
    const struct {
        const char* name;
        int number;
    } known[] = {{"sin", 0},    {"SINH", 1},   {"cos", 2},    {"cosh", 3},    {"tan", 4},
                 {"tanh", 5},   {"exp", 6},    {"log", 7},    {"recip", 10},  {"sqr", 11},
                 {"conj", 16},  {"ident", 15}, {"cotan", 21}, {"cotanh", 22}, {"atan", 29},
                 {"atanh", 30}, {"asin", 25},  {"asinh", 26}, {"acos", 27},   {"acosh", 28},
                 {"sqrt", 14},  {"cabs", 13},  {"zero", 39},  {"Abs", 41},    {"flip", 42}};
    // Known names, capitals included (SINH, Abs), map to their numbers and add no note.
    for (const auto& k : known) {
        std::string z2;
        EXPECT_EQ(mapparfunction(k.name, 1, z2), k.number) << k.name;
        EXPECT_EQ(z2, "") << k.name;
    }
    // Unknown names are 0 and noted in fun #2, while it is shorter than 70 characters.
    std::string z2;
    EXPECT_EQ(mapparfunction("cosxx", 2, z2), 0);
    EXPECT_EQ(z2, "fn2=cosxx  ");
    // At 69 characters the note is still added, and the text ends at its 80-character capacity. At
    // 70 nothing is added.
    z2 = std::string(69, 'x');
    mapparfunction("one", 1, z2);
    EXPECT_EQ(z2.size(), 80u);  // cut to the text's capacity
    z2 = std::string(70, 'x');
    mapparfunction("one", 1, z2);
    EXPECT_EQ(z2, std::string(70, 'x'));
    z2.clear();
    EXPECT_EQ(mapparfunction("", 1, z2), 0);  // a function the entry did not give
    EXPECT_EQ(z2, "");

    Session s(64, 48);
    // For fn*fn, sin gives fn1 0 and the unknown foo also gives fn2 0, so only the note in z2
    // tells them apart.
    ASSERT_TRUE(convert(s, "type=fn*fn function=sin/foo"));
    EXPECT_EQ(s.fig.fn1, 0);
    EXPECT_EQ(s.fig.fn2, 0);
    EXPECT_EQ(s.fig.z2, "fn2=foo  ");
    // Where fun #2 is a built-in type that the plot uses, the note goes behind a comment
    // mark, so that fun #2 still names its type.
    ASSERT_TRUE(convert(s, "type=lambda(fn||fn) function=conj/trunc"));
    EXPECT_EQ(s.fig.z2, "r5; fn2=trunc  ");
    EXPECT_EQ(builtintype(s.fig.z2), builtintype("r5"));
    // In the fn||fn types the first function goes to fn3 and the second to fn1: conj is 16, and
    // trunc, being unknown, is 0.
    EXPECT_EQ(s.fig.fn3, 16);
    EXPECT_EQ(s.fig.fn1, 0);
}

TEST(FractintImport, ColourMaps) {
    auto rgb = [](int v) {
        return Rgb{static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)};
    };
    // Each colour is three characters whose values are multiplied by 4. <3> inserts three colours
    // shaded evenly between its neighbours, here 0 and 252, in steps of 252 / 4 = 63.
    std::optional<std::array<Rgb, 256>> c = decodecolormap("000<3>zzz");
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[0], rgb(0));
    EXPECT_EQ((*c)[1], rgb(63));
    EXPECT_EQ((*c)[2], rgb(126));
    EXPECT_EQ((*c)[3], rgb(189));
    EXPECT_EQ((*c)[4], rgb(252));
    // Every entry past the last decoded colour holds the same value; the loop checks each one up
    // to 255.
    for (int i = 5; i < 256; ++i) ASSERT_EQ((*c)[i], rgb(160)) << i;
    // Character values: "9" 9, "A" 10, "Z" 35, "_" 36, "`" 37, "z" 63; times 4.
    c = decodecolormap("9AZ_`z");
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[0], (Rgb{36, 40, 140}));
    EXPECT_EQ((*c)[1], (Rgb{144, 148, 252}));
    // Shading downwards truncates the step toward zero: 252 + (4 - 252) / 3 is 252 - 82.
    c = decodecolormap("zzz<2>111");
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[1], rgb(170));
    EXPECT_EQ((*c)[2], rgb(87));
    // 2 + 253 + 1 colours.
    EXPECT_TRUE(decodecolormap("000zk0<253>000"));  // exactly 256 colours

    // Each of these is refused: a file reference, a shade with no colour before or after it, shade
    // counts of 0 and 1, two shades in a row, an incomplete triple, a character outside the code,
    // a count that is not a number or is too large, more than 256 colours, and an empty map.
    const char* ignored[] = {
        "@default.map",   "<3>000zzz",           "000<1>zzz", "000<0>zzz", "000<3",
        "000<3>",         "000<3><2>zzz",        "000zz",     "000#00",    "000<x>zzz",
        "000<255>zzz000", "000<99999999999>zzz", ""};
    for (const char* map : ignored) EXPECT_FALSE(decodecolormap(map)) << map;
    // 257 plain colours are one too many, while 256 are accepted.
    EXPECT_FALSE(decodecolormap(std::string(257 * 3, '0')));
    EXPECT_TRUE(decodecolormap(std::string(256 * 3, '0')));
}

TEST(FractintImport, ColoursGoIntoThePaletteShown) {
    Session s(64, 48);
    ParEntry e = parsed("type=mandel inside=3 colors=000<3>zzz");
    resetfigure(s, 0);
    applyparoptions(s, e);
    EXPECT_EQ(s.palettes.curpalette, 0);  // palette 10 does not exist yet
    const std::vector<PaletteEntry>& live = s.palettes.livepalette[0];
    const PaletteBlock& block = s.palettes.palettedata[0];
    // Entry i takes colour trunc(0.5 + i * 256 / 236): 0, 1, 2, 3, 4, 6, ...
    EXPECT_EQ(live[1].rgb(), (Rgb{63, 63, 63}));
    // Entry 4 is colour trunc(0.5 + 4 * 256 / 236) = trunc(4.84) = 4, the last shaded one. Entry
    // 235 holds the inside colour 3 instead of its mapped colour.
    EXPECT_EQ(live[4].rgb(), (Rgb{252, 252, 252}));
    EXPECT_EQ(live[235].rgb(), (Rgb{189, 189, 189}));  // the inside colour 3
    // Black is nudged away, as every shown palette is.
    EXPECT_NE(live[0].rgb(), (Rgb{0, 0, 0}));
    // The shown palette and its stored block agree on all 236 entries.
    for (int i = 0; i < 236; ++i) ASSERT_EQ(live[i].rgb(), block[i].rgb()) << i;

    // With a palette 10, that one is shown and takes the colours.
    BitmapColors bmp;
    // bitmappalette builds palette 10 from a 16-colour, 8-bit table. After that, decodeparcolors
    // writes into palette 10 and makes it current, while palette 0 keeps its colours.
    bmp.bitcount = 8;
    bmp.colorcount = 16;
    bmp.table.assign(16, Rgb{1, 2, 3});
    ASSERT_TRUE(bitmappalette(s.palettes, bmp));
    const PaletteBlock before0 = s.palettes.palettedata[0];
    ASSERT_TRUE(decodeparcolors(s.palettes, "zzz000", -1));
    EXPECT_EQ(s.palettes.curpalette, kBitmapPalette);
    EXPECT_EQ(s.palettes.livepalette[kBitmapPalette][0].rgb(), (Rgb{252, 252, 252}));
    EXPECT_EQ(s.palettes.palettedata[kBitmapPalette][0].rgb(), (Rgb{252, 252, 252}));
    EXPECT_EQ(s.palettes.palettedata[0], before0);
    // A map that cannot be decoded changes nothing.
    const Palettes saved = s.palettes;
    EXPECT_FALSE(decodeparcolors(s.palettes, "@chroma.map", -1));
    EXPECT_EQ(s.palettes, saved);
}

TEST(FractintImport, RefusedTypesLeaveTheFigureAlone) {
    // Each refused type returns the same caption and text. It leaves the figure, the packed slot
    // and the palettes as they were, even though the entry gives colours; mandelbrot is refused as
    // well.
    for (const char* type : {"icons", "icons3d", "lyapunov", "cellular", "popcornjul", "kamtorus",
                             "ifs", "julia_inverse", "frothybasin", "mandelbrot"}) {
        SCOPED_TRACE(type);
        Session s(64, 48);
        makebusy(s);
        const Figure before = s.fig;
        const FigureRecord slot = s.figures[0];
        const Palettes palettes = s.palettes;
        const ParStatus st = convert(s, std::string("type=") + type + " colors=zzz000");
        EXPECT_FALSE(st);
        EXPECT_EQ(st.caption, "Unsupported type/param");
        EXPECT_EQ(st.text, "Can't load function.");
        EXPECT_EQ(s.fig, before);
        EXPECT_EQ(s.figures[0].bytes, slot.bytes);
        EXPECT_EQ(s.palettes, palettes);
    }
}

class FormulaFiles : public ::testing::Test {
  protected:
    // forms.frm holds an entry that is only a comment, a formula with a symmetry in parentheses
    // and a comment on its first line, and an empty entry. sub.frm is a directory, so a lookup
    // must not take it for the file.
    void SetUp() override {
        std::ofstream(dir / "forms.frm") << "comment { not a formula }\n"
                                            "Spiral(XAXIS) {; a comment\n"
                                            "  z = pixel:\n"
                                            "   z = z*z + p1*fn1(z)\n"
                                            "    |z| <= 4\n"
                                            "  }\n"
                                            "Empty { }\n";
        fs::create_directory(dir / "sub.frm");
    }
    testing::TempDir dir;
};

TEST_F(FormulaFiles, FormulaEntry) {
    Session s(64, 48);
    // spiral finds Spiral. The body is everything between the braces, with line ends written as CR
    // LF. The six params fill cr, ci, limit, si, arglimit and convlimit. The functions
    // sqr/sin/cos/exp give fn1 11, fn2 0, fn3 2 and fn4 6.
    ASSERT_TRUE(convert(s,
                        "type=formula formulafile=forms.frm formulaname=spiral "
                        "params=0.25/0.5/3/4/5/6 function=sqr/sin/cos/exp",
                        dir.path()));
    const Figure& f = s.fig;
    EXPECT_EQ(f.formula,
              "; a comment\r\n  z = pixel:\r\n   z = z*z + p1*fn1(z)\r\n"
              "    |z| <= 4\r\n  ");
    EXPECT_EQ(f.code1, 9);
    EXPECT_EQ(f.julia, 12);
    EXPECT_EQ(f.cr, 0.25);
    EXPECT_EQ(f.ci, 0.5);
    EXPECT_EQ(f.limit, 3);
    EXPECT_EQ(f.si, 4);
    EXPECT_EQ(f.arglimit, 5);
    EXPECT_EQ(f.convlimit, 6);
    EXPECT_EQ(f.fn1, 11);
    EXPECT_EQ(f.fn2, 0);
    EXPECT_EQ(f.fn3, 2);
    EXPECT_EQ(f.fn4, 6);
    EXPECT_TRUE(compiles(f.formula, f));
    EXPECT_EQ(unpacked(s).formula, f.formula);
}

TEST_F(FormulaFiles, FormulaFileNames) {
    // The name as written in the entry, in capitals, or with a directory: each is the
    // file beside the parameter file.
    for (const char* name : {"forms.frm", "FORMS.FRM", "C:FORMS.FRM", "../elsewhere/forms.frm",
                             "/usr/share/forms.frm"}) {
        Session s(64, 48);
        EXPECT_TRUE(convert(s, std::string("type=formula formulaname=Spiral formulafile=") + name,
                            dir.path()))
            << name;
        // Only the last name of the path counts, after a drive prefix, slashes or backslashes. It
        // is matched, ignoring case, against the files in the parameter file's directory.
        EXPECT_EQ(findformulafile(dir.path(), name), dir / "forms.frm") << name;
    }
    EXPECT_EQ(findformulafile(dir.path(), "C:\\FRACTINT\\FORMS.FRM"), dir / "forms.frm");
    // A name with nothing after its last slash, a bare .., and a directory with a matching name
    // all give an empty path.
    EXPECT_TRUE(findformulafile(dir.path(), "/etc/").empty());
    EXPECT_TRUE(findformulafile(dir.path(), "..").empty());
    EXPECT_TRUE(findformulafile(dir.path(), "sub.frm").empty());
}

TEST_F(FormulaFiles, FailingFormulaLeavesTheFigureAlone) {
    const char* failing[] = {
        "type=formula formulaname=Spiral",                       // no formula file
        "type=formula formulafile=none.frm formulaname=Spiral",  // missing file
        "type=formula formulafile=sub.frm formulaname=Spiral",   // a directory
        "type=formula formulafile=forms.frm formulaname=Nope",   // no such formula
        "type=formula formulafile=forms.frm",                    // no formula name
        "type=formula formulafile=forms.frm formulaname=Empty",  // an empty body
    };
    // Every case fails with the same text and a detail saying why, and leaves the busy figure
    // unchanged.
    for (const char* items : failing) {
        SCOPED_TRACE(items);
        Session s(64, 48);
        makebusy(s);
        const Figure before = s.fig;
        const ParStatus st = convert(s, items, dir.path());
        EXPECT_FALSE(st);
        EXPECT_EQ(st.text, "Can't load function.");
        EXPECT_FALSE(st.detail.empty());
        EXPECT_EQ(s.fig, before);
    }
}

TEST(FractintImport, FileLevelFailures) {
    testing::TempDir dir;
    Session s(64, 48);
    std::vector<std::string> titles;
    // A missing parameter file gives the caption I/O Error both when listing and when importing.
    ParStatus st = listparfile(dir / "none.par", titles);
    EXPECT_FALSE(st);
    EXPECT_EQ(st.caption, "I/O Error");
    EXPECT_EQ(st.text, "Can't locate file.");
    st = importparentry(s, dir / "none.par", "x");
    EXPECT_EQ(st.text, "Can't locate file.");
    EXPECT_EQ(st.caption, "I/O Error");

    // The last entry has no closing brace. A missing title, an entry without a type and the
    // unclosed entry are all refused as unsupported, while the title plain still finds Plain.
    std::ofstream(dir / "a.par") << "Plain { type=mandel }\nNoType { maxiter=5 }\n"
                                    "Open { type=mandel ";
    for (const char* title : {"Missing", "NoType", "Open"}) {
        st = importparentry(s, dir / "a.par", title);
        EXPECT_FALSE(st) << title;
        EXPECT_EQ(st.caption, "Unsupported type/param") << title;
        EXPECT_EQ(st.text, "Can't load function.") << title;
    }
    EXPECT_TRUE(importparentry(s, dir / "a.par", "plain"));

    // Load Palette: an entry without colours is an information, not an error.
    st = loadparpalette(s, dir / "a.par", "Plain");
    EXPECT_FALSE(st);
    EXPECT_TRUE(st.information);
    EXPECT_EQ(st.caption, "Par File:");
    EXPECT_EQ(st.text, "No palette in file");
    // showparstatus shows the information as one message with the status caption.
    HeadlessHost host;
    showparstatus(host, st);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].caption, "Par File:");
}

TEST(FractintImport, LoadPaletteLeavesTheFigureAlone) {
    Session s(64, 48);
    makebusy(s);
    const Figure before = s.fig;
    // Loading a palette changes only the palettes.
    const ParStatus st = loadparpalette(s, kData / "sample.par", "Reach");
    ASSERT_TRUE(st);
    EXPECT_EQ(s.fig, before);
    // The entry is parsed again here to get its own colour map for comparison.
    std::string bytes;
    ASSERT_EQ(readparfile(kData / "sample.par", bytes), ParFileResult::ok);
    ParText t(bytes);
    ParEntry e;
    ASSERT_TRUE(findparentry(t, "Reach") && parseparentry(t, e));
    const std::optional<std::array<Rgb, 256>> colours = decodecolormap(e.colors);
    ASSERT_TRUE(colours);
    EXPECT_EQ((*colours)[255], (Rgb{240, 240, 240}));  // the last colour, "www"
    // Without a conversion there is no inside colour: entry 235 is colour 255.
    EXPECT_EQ(s.palettes.livepalette[0][235].rgb(), (*colours)[255]);
    // Entry 100 takes colour trunc(0.5 + 100 * 256 / 236) = trunc(108.97) = 108.
    EXPECT_EQ(s.palettes.livepalette[0][100].rgb(), (*colours)[108]);
}

// Real entries, field by field.
TEST(FractintImport, SampleEntries) {
    const fs::path par = kData / "sample.par";
    Session s(320, 240);

    ParStatus st = importparentry(s, par, "trunc_demo");
    ASSERT_TRUE(st) << st.detail;
    Figure f = s.fig;
    EXPECT_EQ(f.julia, 11);
    EXPECT_EQ(f.z, "r5");
    // trunc is unknown, so its note goes after the comment mark in fun #2, which keeps naming r5.
    EXPECT_EQ(f.z2, "r5; fn2=trunc  ");
    EXPECT_EQ(f.z3, "z=|z|");
    EXPECT_EQ(f.code1, 2);
    EXPECT_EQ(f.fn3, 16);  // conj
    EXPECT_EQ(f.fn1, 0);   // trunc is unknown
    EXPECT_EQ(f.cr, -0.7398119122257053);
    EXPECT_EQ(f.ci, 1.28140703517588);
    EXPECT_EQ(f.arglimit, 52);
    // From center-mag: rmin is the centre minus 4/3 of 1/mag and imax the centre plus 1/mag, as in
    // the Plane test.
    EXPECT_DOUBLE_EQ(f.rmin, -4.44089e-15 - 4 / (3 * 0.2339956));
    EXPECT_DOUBLE_EQ(f.imax, 3.55271e-15 + 1 / 0.2339956);
    EXPECT_EQ(f.iterations, 255);
    EXPECT_EQ(f.limitflag, 1);  // bailoutest=or
    EXPECT_EQ(f.zlimit, 8);
    EXPECT_EQ(f.preflag, 2);
    EXPECT_EQ(f.decompangle, 256);
    EXPECT_EQ(f.converge, 2);
    // colors=DUH<2>EXJ...: colour 0 is D U H = 13, 30, 17 (times 4), inside=0.
    EXPECT_EQ(s.palettes.livepalette[0][235].rgb(), (Rgb{52, 120, 68}));

    st = importparentry(s, par, "wolf");
    ASSERT_TRUE(st);
    f = s.fig;
    EXPECT_EQ(f.julia, 11);
    EXPECT_EQ(f.z, "p7");
    EXPECT_EQ(f.cr, -0.75078049362069);
    EXPECT_EQ(f.ci, 1.40200999374372);
    EXPECT_EQ(f.limit, 2);
    EXPECT_EQ(f.rmin, -1.557441);
    EXPECT_EQ(f.rmax, 2.234555);
    EXPECT_EQ(f.imin, -1.422003);
    EXPECT_EQ(f.imax, 1.421998);

    st = importparentry(s, par, "AtomicGlow");
    ASSERT_TRUE(st);
    f = s.fig;
    EXPECT_EQ(f.z, "t5");
    EXPECT_EQ(f.fn1, 11);
    EXPECT_EQ(f.fn2, 3);  // cosh
    EXPECT_EQ(f.colorflag, 3);
    EXPECT_EQ(f.qfactor, 820);
    EXPECT_EQ(f.zlimit, 5);  // trunc(sqrt(20) + 0.75)
    // AtomicGlow gives six corners, so its top-right corner comes from the third one, as in the
    // Plane test.
    EXPECT_DOUBLE_EQ(f.rtl, 0.706238 - 0.487701 + 0.321106);

    st = importparentry(s, par, "Newton_6");
    ASSERT_TRUE(st);
    EXPECT_EQ(s.fig.arglimit, 6);
    EXPECT_EQ(s.fig.converge, 0);  // periodicity=-256
    EXPECT_EQ(s.fig.iterations, 50);

    st = importparentry(s, par, "Reach");
    ASSERT_TRUE(st) << st.detail;
    f = s.fig;
    // Reach is a formula entry. Its body is read from a formula file, kept with CR LF line ends,
    // and compiles.
    EXPECT_EQ(f.code1, 9);
    EXPECT_EQ(f.formula,
              "; Pieter Branderhorst\r\n  c = z = pixel:\r\n   z = z * z + c\r\n"
              "   c = (1+flip(imag(c))) * real(c) / 2 + z\r\n    |z| <= 4\r\n  ");
    EXPECT_EQ(f.iterations, 255);
    EXPECT_TRUE(compiles(f.formula, f));

    const Figure kept = s.fig;
    // A refused entry leaves the figure from the last successful import.
    st = importparentry(s, par, "Sand_Dollar");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.text, "Can't load function.");
    EXPECT_EQ(s.fig, kept);
}

// Every entry of every parameter file that came with Fractint either converts or is
// refused with the message, and every formula of its formula file loads and compiles.
TEST(FractintImport, EveryRealEntry) {
    // Each title that listparfile finds is imported into a fresh session. A converted figure must
    // be a formula that compiles or must name a built-in type, and a refusal must carry the usual
    // text.
    FYLEX_NEED_FIXTURES(kFixtures);
    int converted = 0, refused = 0;
    for (const char* file : {"demo.par", "fractint.par", "icons.par", "music.par", "phoenix.par"}) {
        std::vector<std::string> titles;
        ASSERT_TRUE(listparfile(kFixtures / file, titles)) << file;
        for (const std::string& title : titles) {
            SCOPED_TRACE(std::string(file) + " " + title);
            Session s(64, 48);
            const ParStatus st = importparentry(s, kFixtures / file, title);
            if (st) {
                ++converted;
                const Figure& f = s.fig;
                if (f.code1 == 9) {
                    EXPECT_TRUE(compiles(f.formula, f));
                } else {
                    EXPECT_NE(builtintype(f.z), 0);
                }
            } else {
                ++refused;
                EXPECT_EQ(st.text, "Can't load function.");
            }
        }
    }
    // The totals pin down which entries convert: supporting another type, or refusing one, changes
    // them.
    EXPECT_EQ(converted, 51);
    EXPECT_EQ(refused, 53);  // 46 icons, 3 julia_inverse, kamtorus, ifs, frothybasin, popcornjul

    // Every formula of fractint.frm is loaded by name, as an entry would name it, and compiled
    // against a default Figure, so with default function numbers.
    std::string bytes;
    ASSERT_EQ(readparfile(kFixtures / "fractint.frm", bytes), ParFileResult::ok);
    ParText t(bytes);
    const std::vector<std::string> formulas = listparentries(t);
    EXPECT_GT(formulas.size(), 150u);
    for (const std::string& name : formulas) {
        ParEntry e;
        e.formulafile = "fractint.frm";
        e.formulaname = name;
        std::string why;
        const std::optional<std::string> body = loadformulaentry(e, kFixtures, why);
        ASSERT_TRUE(body) << name << ": " << why;
        EXPECT_TRUE(compiles(*body, Figure{})) << name;
    }
}

TEST(FractintImport, RealFormulaEntries) {
    FYLEX_NEED_FIXTURES(kFixtures);
    Session s(64, 48);
    ParStatus st = importparentry(s, kFixtures / "fractint.par", "DinnerPlate");
    ASSERT_TRUE(st) << st.detail;
    // DinnerPlate's body is read from fractint.frm in the fixtures directory, with CR LF line ends
    // and its trailing blanks kept.
    EXPECT_EQ(s.fig.formula,
              "; Kevin Lee\r\n  z=Pixel:\r\n   c=sqr(pixel)/z, c=z+c, "
              "z=sqr(c*pixel)\r\n    |z|<4\r\n   ");
    EXPECT_EQ(s.fig.colorflag, 3);
    EXPECT_EQ(s.fig.zlimit, 23);
    st = importparentry(s, kFixtures / "fractint.par", "Batman");
    ASSERT_TRUE(st);
    EXPECT_EQ(s.fig.z, "a4");
    // Batman names an unknown first function, so the note in fun #2 reads fn1=cosxx.
    EXPECT_EQ(s.fig.z2, "fn1=cosxx  ");
    EXPECT_EQ(s.fig.iterations, 32000);
    EXPECT_EQ(s.fig.preflag, 0);  // potential drops decomp
}

}  // namespace
}  // namespace fylex
