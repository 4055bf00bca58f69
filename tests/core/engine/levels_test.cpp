/*
 * Checks the level-curve and decomposition colourings in two ways. The fixture tests set figure
 * flags and orbit results by hand, then compare the colour returned for one count with a value
 * worked out in each case's name, such as 236 ln(3 + 1) = 327.2, which wraps at 235 to 92. The
 * later tests render a small Mandelbrot and compare it pixel by pixel with the plain picture:
 * level curves may recolour only the bounded pixels (colour 235), and decomposition must keep each
 * pixel within its band. The last test requires the same bytes from one thread and from two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::colourat;
using testing::render;
using testing::smallsession;

// The colouring fixture with a way to set z by its angle.
struct LevelFixture : testing::ColourFixture {
    // z = r e^(i angle), the angle in degrees.
    void setz(double degrees, double r = 1) {
        // Degrees become radians here. setz(100, 3) puts z at modulus 3 and 100 degrees, which the
        // eight-sector decomposition below places in sector 2, since 100 / 45 = 2.2.
        p.o.zreal = r * std::cos(degrees * kPi / 180);
        p.o.zimag = r * std::sin(degrees * kPi / 180);
    }
};

TEST_F(LevelFixture, LevelCurvesByFlag) {
    // A case sets four figure flags and four orbit values, then expects a colour for its count.
    // The escaped case with count 300 keeps its escape colour of 300 - 235 = 65, while count 1000
    // takes the level colour.
    struct Case {
        const char* what;
        int16_t levelflag, colorflag, newflag, qflag;
        double mapvalue, levelmin, levelmin2;
        int leveliter, count, colour;
    } cases[] = {
        {"1: 236 ln(3 + 1) = 327.2", 1, 0, 0, 0, 3, 100, 100, 0, 1000, 92},
        {"1: the size of a signed map value", 1, 0, 0, 0, -3, 100, 100, 0, 1000, 92},
        {"2: 236 ln(1 + 0.5) = 95.7", 2, 0, 0, 0, 0, 0.5, 100, 0, 1000, 95},
        {"2 with Newton: levelmin2, 236 ln 1.25", 2, 0, 1, 0, 0, 0.5, 0.25, 0, 1000, 52},
        {"3: ln(9 + 1) 236 = 543.4", 3, 0, 0, 0, 0, 100, 100, 9, 1000, 73},
        {"4: |-0.5| 236", 4, 0, 0, 0, -0.5, 100, 100, 0, 1000, 118},
        {"5: sqrt(0.25) 75 = 37.5", 5, 0, 0, 0, 0, 0.25, 100, 0, 1000, 37},
        {"5: a zero minimum", 5, 0, 0, 0, 0, 0, 100, 0, 1000, 0},
        {"5 with Renormalize: sqrt(4) 75", 5, 0, 0, 1, 0, 0.25, 4, 0, 1000, 150},
        {"6: the iteration itself", 6, 0, 0, 0, 0, 100, 100, 42, 1000, 42},
        {"6: wrapped at maxcolor", 6, 0, 0, 0, 0, 100, 100, 300, 1000, 65},
        {"escaped pixels keep escape time", 6, 0, 0, 0, 0, 100, 100, 42, 300, 65},
        {"Use Level Curve on an escaped pixel", 6, 6, 0, 0, 0, 100, 100, 7, 50, 7},
        {"Use Level Curve without a level curve", 0, 6, 0, 0, 0, 100, 100, 7, 50, 0},
    };
    // Each pass sets every field that a case reads, so values from one case do not carry into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.levelflag = c.levelflag;
        s.fig.colorflag = c.colorflag;
        s.fig.newflag = c.newflag;
        s.fig.qflag = c.qflag;
        // Level 1 takes the size of the map value, so 3 and -3 both give 92.
        p.o.mapvalue = c.mapvalue;
        p.o.levelmin = c.levelmin;
        // With newflag set, level 2 reads levelmin2 instead of levelmin: 236 ln(1 + 0.25) = 52.7
        // gives 52. With qflag set, level 5 takes sqrt(4) 75 = 150.
        p.o.levelmin2 = c.levelmin2;
        p.o.leveliter = c.leveliter;
        EXPECT_EQ(colour(c.count), c.colour);
    }
}

TEST_F(LevelFixture, LevelCurvesWithCutoffAndSplitPalette) {
    // The expected colours trace the cutoff's sign. A negative cutoff divides before the wrap
    // (327.2 / 2 = 163). A positive one divides the wrapped value (92 / 2 = 46).
    struct Case {
        const char* what;
        double cutoff;
        int16_t levelflag, splitflag;
        double mapvalue;
        int leveliter, iterations, colour;
    } cases[] = {
        // A negative cutoff divides the raw value, before it wraps, and only once.
        {"negative cutoff: 327.2 / 2", -2, 1, 0, 3, 0, 1000, 163},
        {"positive cutoff: the wrapped 92, halved when stored", 2, 1, 0, 3, 0, 1000, 46},
        {"negative cutoff: a quarter becomes 1", -4, 6, 0, 0, 1, 1000, 1},
        {"negative cutoff: zero stays zero", -2, 6, 0, 0, 0, 1000, 0},
        // Halves: 40 / 2 = 20, upper half (20 / 2 + 117 + 1) on an even count.
        {"split in two after a negative cutoff, even count", -2, 6, 1, 0, 40, 1000, 128},
        {"split in two after a negative cutoff, odd count", -2, 6, 1, 0, 40, 999, 10},
        {"split in two by storecolor without one", 0, 6, 1, 0, 40, 1000, 137},
        {"split in four, count 1000", -2, 6, 3, 0, 40, 1000, 5},
        {"split in four, count 999", -2, 6, 3, 0, 40, 999, 5 + 3 * 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.cutoff = c.cutoff;
        s.fig.levelflag = c.levelflag;
        s.fig.splitflag = c.splitflag;
        // The count passed to colour equals this iteration limit, and in the split cases its
        // parity picks the half or quarter.
        s.fig.iterations = static_cast<int16_t>(c.iterations);
        // Sets the split palette by hand as splitflag + 1 parts of 235 / parts colours each. With
        // four parts of 58, an odd count gives 40 / 2 / 4 + 3 * 58 = 179.
        p.splitcount = c.splitflag + 1;
        p.partsize = 235 / (c.splitflag + 1);
        p.o.mapvalue = c.mapvalue;
        p.o.leveliter = c.leveliter;
        EXPECT_EQ(colour(c.iterations), c.colour);
    }
}

TEST_F(LevelFixture, ConvergedAndInteriorPixelsAddTheirScaledColour) {
    s.fig.levelflag = 6;
    p.o.leveliter = 10;
    // With a converged orbit, the level iteration is added to the count: 10 + 50 = 60.
    p.o.converged = true;
    EXPECT_EQ(colour(50), 10 + 50);
    p.o.converged = false;
    p.o.interior = true;
    // For an interior pixel, the count wraps first: 1000 % 235 = 60, so the colour is 70.
    EXPECT_EQ(colour(1000), (10 + 1000 % 235) % 235);
}

TEST_F(LevelFixture, ContinuousDecomposition) {
    // Preflag 2 decomposes escaped pixels and preflag 4 bounded ones. With angleonly 0, the escape
    // colour is added to the sector: 65 + 2 = 67, and 234 + 2 wraps at 235 to 1.
    struct Case {
        const char* what;
        int16_t preflag, decompangle, angleonly;
        double degrees;
        int count, colour;
    } cases[] = {
        {"100 degrees lies in sector 2 of 8", 2, 8, 1, 100, 300, 2},
        {"0 degrees: sector 0", 2, 8, 1, 0, 300, 0},
        {"-10 degrees counts as 350: sector 7", 2, 8, 1, -10, 300, 7},
        {"190 degrees: sector 4", 2, 8, 1, 190, 300, 4},
        {"with the escape colour 65", 2, 8, 0, 100, 300, 67},
        {"with the escape colour, wrapped", 2, 8, 0, 100, 234, 1},
        {"more sectors than colours: 255 of 256 scaled", 2, 256, 1, 359.5, 300, 234},
        {"no sectors", 2, 0, 1, 100, 300, 0},
        {"internal: bounded pixels", 4, 8, 1, 100, 1000, 2},
        {"internal: escaped pixels keep escape time", 4, 8, 1, 100, 300, 65},
        {"external: bounded pixels keep the inside colour", 2, 8, 1, 100, 1000, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.preflag = c.preflag;
        s.fig.decompangle = c.decompangle;
        s.fig.angleonly = c.angleonly;
        // A modulus of 3 keeps the angle well defined. Only the angle changes between cases.
        setz(c.degrees, 3);
        EXPECT_EQ(colour(c.count), c.colour);
    }
}

TEST_F(LevelFixture, BinaryDecomposition) {
    // Binary decomposition gives 0 for the upper half-plane and 118 for the lower. With angleonly
    // 0, the escape colour joins the half, as in 200 mod 118 = 82 or 65 + 118 = 183. Preflag 3
    // works inside, and preflag 5 alone leaves escaped pixels at their escape colour.
    struct Case {
        const char* what;
        int16_t preflag, angleonly;
        double re, im;
        int count, colour;
    } cases[] = {
        {"upper half-plane", 1, 1, 1, 0.5, 300, 0},
        {"lower half-plane", 1, 1, 1, -0.5, 300, 118},
        {"positive real axis", 1, 1, 1, 0, 300, 0},
        // The argument lies in (-pi, pi]: the negative real axis is pi whatever the
        // sign of its zero.
        {"negative real axis", 1, 1, -1, 0, 300, 0},
        {"negative real axis, negative zero", 1, 1, -1, -0.0, 300, 0},
        {"zero", 1, 1, 0, 0, 300, 0},
        {"upper, escape colour 200 mod 118", 1, 0, 1, 0.5, 200, 82},
        {"lower, escape colour 65", 1, 0, 1, -0.5, 300, 65 + 118},
        {"internal: bounded pixels", 3, 1, 1, -0.5, 1000, 118},
        {"internal: escaped pixels keep escape time", 3, 1, 1, -0.5, 300, 65},
        {"external alone decomposes nothing", 5, 1, 1, -0.5, 300, 65},
        {"external alone, bounded", 5, 1, 1, -0.5, 1000, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.preflag = c.preflag;
        s.fig.angleonly = c.angleonly;
        p.o.zreal = c.re;
        p.o.zimag = c.im;
        EXPECT_EQ(colour(c.count), c.colour);
    }
}

TEST_F(LevelFixture, BinaryHalfOfBiomorphs) {
    // Biomorph pixels with a part within the limit take maxcolor / 2 or / 4 by the
    // half-plane of z, with the same argument as the decomposition.
    s.fig.bioflag = 1;
    s.fig.zlimit = 4;
    s.fig.preflag = 1;
    // The upper half gives 117 and the lower gives 58. The negative real axis and zero fall in the
    // upper half, as in the decomposition.
    struct Case {
        double re, im;
        int colour;
    } cases[] = {{1, 0.5, 117}, {1, -0.5, 58}, {-1, 0, 117}, {-1, -0.0, 117}, {0, 0, 117}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.re);
        SCOPED_TRACE(c.im);
        p.o.zreal = c.re;
        p.o.zimag = c.im;
        EXPECT_EQ(colour(300), c.colour);
    }
}

TEST(Levels, TheIterationOfTheClosestApproachPlusOne) {
    // c = -1: z goes 0, -1, 0, -1, ...; the first 0 is z after the step of count 1.
    struct Case {
        int16_t levelflag;
        int colour;
    } cases[] = {
        {0, 235},  // bounded: the inside colour
        {6, 2},    // count 1, plus one
        {3, 24},   // ln(2 + 1) 236 = 259.3, wrapped at 235
        {2, 0},    // ln(1 + 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelflag);
        // This is a single pixel at c = -1. Cutoff 0 leaves the level value undivided, so level 3
        // wraps 259.3 to 24.
        Session s = smallsession(1, 1);
        s.fig.iterations = 50;
        s.fig.cutoff = 0;
        s.fig.levelflag = c.levelflag;
        EXPECT_EQ(colourat(s, -1, 0), c.colour);
    }
}

// The Mandelbrot set at 64 x 48 with 50 iterations, so that escape counts are colours.
Session smallmandel() {
    Session s = smallsession(64, 48);
    s.fig.iterations = 50;
    // Cutoff 0 keeps the escape counts undivided, so the plain picture's colours can be read as
    // counts below 50.
    s.fig.cutoff = 0;
    return s;
}

TEST(Levels, LevelPicturesRecolourOnlyTheBoundedPixels) {
    Session plain = smallmandel();
    const Image8 want = render(plain);
    for (int16_t levelflag = 1; levelflag <= 6; ++levelflag) {
        SCOPED_TRACE(levelflag);
        Session s = smallmandel();
        s.fig.levelflag = levelflag;
        const Image8 got = render(s);
        std::set<int> inside;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Pixels below colour 235 escaped and must be unchanged. The colours of pixels at
                // 235 are gathered to show they were recoloured.
                const int c = want.index(x, y);
                if (c == 235)
                    inside.insert(got.index(x, y));
                else
                    ASSERT_EQ(got.index(x, y), c) << x << "," << y;
            }
        }
        // More than two distinct colours among the formerly bounded pixels shows the level value
        // varies across the set.
        EXPECT_GT(inside.size(), 2u);
    }
}

TEST(Levels, DecompositionPicturesStayWithinTheirBands) {
    Session plain = smallmandel();
    const Image8 want = render(plain);
    struct Case {
        int16_t preflag, decompangle;
    } cases[] = {{1, 0}, {2, 8}, {3, 0}, {4, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preflag);
        Session s = smallmandel();
        s.fig.preflag = c.preflag;
        s.fig.decompangle = c.decompangle;
        const Image8 got = render(s);
        const bool external = c.preflag <= 2;
        const bool binary = c.preflag == 1 || c.preflag == 3;
        std::set<int> seen;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int c0 = want.index(x, y);
                const int g = got.index(x, y);
                // External modes leave bounded pixels alone, and internal modes leave escaped ones
                // alone.
                if ((c0 == 235) == external) {
                    ASSERT_EQ(g, c0) << x << "," << y;  // not decomposed
                    continue;
                }
                // Bounded pixels decompose the escape-time colour of 50 iterations.
                const int base = external ? c0 : 50;
                if (binary) {
                    // Binary decomposition keeps the base colour mod 118, either in the lower band
                    // or shifted up by 118.
                    ASSERT_TRUE(g == base % 118 || g == base % 118 + 118) << x << "," << y;
                    seen.insert(g >= 118);
                } else {
                    // With eight sectors, the continuous result is the base plus a sector from 0
                    // to 7.
                    ASSERT_GE(g, base) << x << "," << y;
                    ASSERT_LE(g, base + 7) << x << "," << y;
                    seen.insert(g - base);
                }
            }
        }
        // Both halves, or several sectors, show up.
        EXPECT_GE(seen.size(), binary ? 2u : 4u);
    }
}

TEST(Levels, PicturesDoNotDependOnTheThreadCount) {
    for (int16_t k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        Session one = smallmandel();
        one.fig.levelflag = k;
        // Each pass mixes level curve k with decomposition k where one exists, using 16 sectors,
        // so that both colourings are checked across threads.
        one.fig.preflag = static_cast<int16_t>(k <= 4 ? k : 0);
        one.fig.decompangle = 16;
        Session two = one;
        two.threads = 2;
        EXPECT_EQ(render(one).bytes(), render(two).bytes());
    }
}

}  // namespace
}  // namespace fylex
