// The ten presets that are given in full: every value they assign, and nothing else
// (a value given in parentheses is not assigned and keeps its reset value).
#include <gtest/gtest.h>

#include <functional>

#include "engine/typecode.h"
#include "examples/examples.h"
#include "unsetfigure.h"

namespace fylex {
namespace {

// Corners are given in the order top left (rmin, imax), top right (rtl, itl) and bottom right
// (rmax, imin). A plane is turned when the top-right pair differs from (rmax, imax).
void corners(Figure& f, double x0, double y0, double x1, double y1, double x2, double y2) {
    f.rmin = x0;
    f.imax = y0;
    f.rtl = x1;
    f.itl = y1;
    f.rmax = x2;
    f.imin = y2;
}

// Each value is cast to int16_t, so the expected figure holds the same narrowed values that the
// preset stores.
void limits(Figure& f, int iterations, int zlimit, int limitflag) {
    f.iterations = static_cast<int16_t>(iterations);
    f.zlimit = static_cast<int16_t>(zlimit);
    f.limitflag = static_cast<int16_t>(limitflag);
}

TEST(ExampleTable, TheTenGivenPresetsAssignExactlyTheirValues) {
    // The lambdas all have different types, so std::function lets them share one array of cases.
    const struct {
        const char* code;
        std::function<void(Figure&)> expect;
    } cases[] = {
        {"p0",
         [](Figure& f) {
             f.julia = 11;
             f.cr = -0.758688, f.ci = -0.107818;
             corners(f, -0.451259, 0.810509, 0.719448, 0.810509, 0.719448, -0.067521);
             limits(f, 200, 4, 3);
             // Chained assignment sets both hj and hk to 0.35 and both cj and ck to 0.01.
             f.hj = f.hk = 0.35, f.cj = f.ck = 0.01;
             f.solidflag = 1, f.colorflag = 1, f.qfactor = 65, f.gradflag = 1, f.phflag = 1;
         }},
        {"p3",
         [](Figure& f) {
             f.julia = 13;
             f.cr = 0.024141, f.ci = 0.793073;
             corners(f, -1.815951, 1.148848, 1.815951, 1.148848, 1.815951, -1.575078);
             limits(f, 100, 10, 2);
             f.cx = -0.009656, f.cy = -0.317229;
             f.qfactor = 100, f.levelflag = 1, f.colorflag = 1, f.gradflag = 1;
         }},
        {"p5",
         [](Figure& f) {
             f.julia = 11;
             f.cr = 0.457018, f.ci = -0.535875;
             // Here rtl and itl differ from rmax and imax, so this is one of the turned planes.
             corners(f, -1.505958, 0.25103, 0.578461, 1.135813, 1.258589, -0.425645);
             limits(f, 200, 64, 2);
             f.hj = f.hk = 0.3, f.cj = f.ck = 0.01;
             f.solidflag = 1, f.phflag = 1;
         }},
        {"r1",
         [](Figure& f) {
             f.julia = 13;
             f.cr = 0.5;
             corners(f, -0.952009, 0.600174, 0.907881, 0.600174, 0.907881, -0.794743);
             limits(f, 25, 10, 2);
             f.limit = 6, f.cutoff = 0.1, f.epsilon = 0.01, f.cx = 0.25;
             f.hj = f.hk = 0.3, f.cj = f.ck = 0.01;
             f.Ox = 0.010017, f.Oy = -0.043388, f.radius = 0.557967;
             f.cz = f.cw = 0.005;
             f.exclude = -1, f.solidflag = 1, f.epflag = 1, f.colorflag = 1;
             f.switchflag = 1, f.bioflag = 1, f.biomorph = 235, f.qfactor = 15;
             f.gradflag = 1, f.invert = 1, f.phflag = 1;
         }},
        {"e0",
         [](Figure& f) {
             f.julia = 13;
             f.cr = -0.5;
             corners(f, 2.468673, -3.451238, 6.706072, -3.451238, 6.706072, -6.629287);
             limits(f, 50, 10, 2);
             f.cx = 0.3, f.qfactor = 25, f.solidflag = 1, f.colorflag = 1, f.newflag = 1;
             f.gradflag = 1, f.z3 = "5h";
         }},
        {"t7",
         [](Figure& f) {
             f.julia = 10;
             // t7 assigns neither cr nor ci, so both keep their unset values and the equality
             // check requires them to stay that way.
             corners(f, -1.019605, 0.018505, -1.008575, 0.018505, -1.008575, 0.010232);
             limits(f, 200, 4, 3);
             f.cutoff = 0.1, f.code1 = 6, f.qfactor = 100, f.solidflag = 1;
             f.colorflag = 1, f.gradflag = 1, f.z2 = "c^z+c";
         }},
        {"a6",
         [](Figure& f) {
             f.julia = 10;
             f.cr = 1;
             // rmin is greater than rmax and imin is greater than imax, so the plane is mirrored
             // on both axes. It is still not turned, because the top-right pair equals (rmax,
             // imax).
             corners(f, 1.406677, 0.779441, -1.382847, 0.779441, -1.382847, 2.871584);
             limits(f, 40, 50, 3);
             f.cutoff = 0.1, f.fn1 = 3, f.solidflag = 1, f.colorflag = 1, f.qfactor = 40;
             f.qflag = 1, f.gradflag = 1, f.z3 = "2n", f.phflag = 1;
         }},
        {"b5",
         [](Figure& f) {
             f.julia = 11;
             f.cr = 1.014874, f.ci = -0.239042;
             corners(f, -5.957765, -3.421053, 8.801238, -3.421053, 8.801238, 7.648199);
             limits(f, 150, 2, 2);
             f.cutoff = 0.1, f.arglimit = 8, f.hj = f.hk = 0.3, f.cj = f.ck = 0.01;
             f.Ox = f.Oy = 0, f.radius = 1.333333;
             f.solidflag = 1, f.code1 = 3, f.fn3 = 7, f.levelflag = 3, f.addflag = 3;
             f.qflag = 1, f.invert = 1, f.phflag = 1;
             f.z2 = "b4; fn(z)+kzn+j -- generalized phoenix curve", f.z3 = "3n";
         }},
        {"d6",
         [](Figure& f) {
             f.julia = 11;
             f.ci = 0.3;
             corners(f, -3.120928, 0.914663, 1.754306, 2.698344, 3.186986, -0.986416);
             limits(f, 100, 4, 2);
             f.cutoff = -0.06, f.epsilon = 0.05, f.splitflag = 7, f.code1 = 3;
             f.solidflag = 1, f.exclude = 1, f.fn3 = 10, f.epflag = 4, f.levelflag = 4;
             f.colorflag = 5, f.setflag = 1;
             // d6 is the only preset shown assigning fun #1 itself, and its label names a
             // different type from its own code.
             f.z = "p0; z^2+c", f.z2 = "d6; cfn(z)+c";
         }},
        {"d9",
         [](Figure& f) {
             f.julia = 12;
             corners(f, -1.424, 1.068, 1.424, 1.068, 1.424, -1.068);
             limits(f, 150, 2, 2);
             f.hj = f.hk = f.cj = f.ck = 0.01;
             f.fn1 = 30, f.fn2 = 30, f.fn3 = 41, f.fn4 = 10;
             f.colorflag = 3, f.converge = 2, f.symmetry = 2, f.qfactor = 179;
             f.solidflag = 1, f.gradflag = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The two characters of the code, such as 'p' and '0', are turned into the entry number
        // used by the example table.
        const int n = typenumber(c.code[0], c.code[1]);
        ASSERT_TRUE(haspreset(n));
        // Both figures start from the unset figure, so the comparison at the end fails if the
        // preset assigns any field the lambda leaves alone, or misses any field the lambda sets.
        Figure expected = unsetfigure();
        c.expect(expected);
        Figure got = unsetfigure();
        examplepreset(n).apply(got);
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace fylex
