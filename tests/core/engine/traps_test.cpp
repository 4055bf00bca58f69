#include "engine/traps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::colourat;
using testing::render;
using testing::smallsession;

// A plotter whose orbit state is set by hand, for the trap test alone.
struct TrapFixture : ::testing::Test {
    Session s{8, 8};
    HeadlessHost host;
    Plotter p{s, host};
    bool trap(int count, double re, double im) {
        p.o.zreal = re;
        p.o.zimag = im;
        return traptest(p, count);
    }
};

TEST_F(TrapFixture, ShapeTrapsEndTheOrbitAndRecordTheirDepth) {
    struct Case {
        const char* what;
        int16_t epflag;
        double epsilon, re, im;
        bool ends;
        double depth;  // mapvalue = epsilon - distance
    } cases[] = {
        {"square: |0.95 - 1| / 2 = 0.025", 7, 0.1, 0.5, -0.45, true, 0.075},
        {"square: |0.7 - 1| / 2 = 0.15 misses", 7, 0.1, 0.5, 0.2, false, 0},
        {"ring: |0.250025 - 0.25|", 6, 0.01, 0.5, 0.005, true, 0.01 - 0.000025},
        {"ring: inside the circle too", 6, 0.01, 0.0, -0.497, true, 0.01 - 0.002991},
        {"ring: 0.36 - 0.25 misses", 6, 0.01, 0.6, 0, false, 0},
        {"globe: |z|^2 = 0.02", 5, 0.05, 0.1, -0.1, true, 0.03},
        {"globe: |z|^2 = 0.09 misses", 5, 0.05, 0.3, 0, false, 0},
        // Within reach of (0, 0.5) (0.2125) and of (0.5, 0) (0.0625): the first listed
        // circle decides, not the nearest.
        {"four circle: first listed", 4, 0.3, 0.35, 0.2, true, 0.3 - 0.2125},
        {"four circle: third circle", 4, 0.3, 0.5, -0.1, true, 0.3 - 0.01},
        {"four circle: the centre", 4, 0.3, 0, 0, true, 0.05},
        {"four circle: far away", 4, 0.3, 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.epflag = c.epflag;
        s.fig.epsilon = c.epsilon;
        p.o.trapped = false;
        p.o.mapvalue = -7;
        EXPECT_EQ(trap(3, c.re, c.im), c.ends);
        EXPECT_EQ(p.o.trapped, c.ends);
        if (c.ends)
            EXPECT_NEAR(p.o.mapvalue, c.depth, 1e-15);
        else
            EXPECT_EQ(p.o.mapvalue, -7);
        EXPECT_EQ(p.o.trapiter, 0);
    }
}

TEST_F(TrapFixture, EpsilonTrapsWatchBothAxes) {
    // One orbit, step by step: {count, z} and what the trap state is afterwards.
    struct Step {
        int count;
        double re, im;
        bool ends, trapped;
        int trapiter;
    };
    struct Case {
        const char* what;
        int16_t epflag;
        std::vector<Step> steps;
    } cases[] = {
        {"cross ends at the first approach to the imaginary axis",
         1,
         {{0, 0.5, 0.5, false, false, 0}, {1, 0.009, 0.7, true, true, 0}}},
        {"cross ends at the real axis too", 1, {{4, -0.7, -0.0099, true, true, 0}}},
        {"cross: exactly epsilon away is not close enough", 1, {{2, 0.01, 0.5, false, false, 0}}},
        {"inside keeps the first trap iteration",
         2,
         {{0, 0.5, 0.5, false, false, 0},
          {3, 0.5, 0.005, false, true, 3},
          {7, 0.001, 0.001, false, true, 3}}},
        {"outside keeps the first trap iteration",
         3,
         {{5, -0.002, 2, false, true, 5}, {6, 0, 0, false, true, 5}}},
        {"both axes in one iteration record it once", 2, {{4, 0.001, -0.001, false, true, 4}}},
        {"no trap", 0, {{1, 0, 0, false, false, 0}}},
        {"an unknown trap number", 8, {{1, 0, 0, false, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.fig.epflag = c.epflag;
        s.fig.epsilon = 0.01;
        p.o.trapped = false;
        p.o.trapiter = 0;
        for (const Step& st : c.steps) {
            SCOPED_TRACE(st.count);
            EXPECT_EQ(trap(st.count, st.re, st.im), st.ends);
            EXPECT_EQ(p.o.trapped, st.trapped);
            EXPECT_EQ(p.o.trapiter, st.trapiter);
        }
    }
}

// z -> z^2 (the Julia set of p0 at c = 0): the angle of z doubles every step and its
// modulus squares, which makes it easy to say when an orbit reaches an axis. Ten
// iterations keep a shrinking orbit clear of underflow (which would end it as a fault).
Session juliazero(int16_t epflag, double epsilon) {
    Session s = smallsession(1, 1);
    s.fig.julia = 11;
    s.fig.cr = s.fig.ci = 0;
    s.fig.iterations = 10;
    s.fig.zlimit = 2;
    s.fig.cutoff = 0;
    s.fig.epflag = epflag;
    s.fig.epsilon = epsilon;
    return s;
}

struct Polar {
    double r, a;
};
// The plane point r * e^(i pi a).
int colourpolar(Session& s, Polar z) {
    return colourat(s, z.r * std::cos(kPi * z.a), z.r * std::sin(kPi * z.a));
}

TEST(Traps, ExcludeDelaysTheTest) {
    // Globe of reach 2 around 0: z = 0.5 and all its squares are inside at once.
    struct Case {
        int16_t exclude;  // the dialog's Exclude value less one
        int count;
    } cases[] = {{-1, 0}, {0, 1}, {4, 5}, {60, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exclude);
        Session s = juliazero(5, 2.0);
        s.fig.exclude = c.exclude;
        HeadlessHost host;
        Plotter p(s, host);
        ASSERT_TRUE(prepareplot(p));
        p.o.zreal = 0.5;
        p.o.zimag = 0;
        EXPECT_EQ(iterate(p, 0, 0), c.count);
        EXPECT_EQ(p.o.trapped, c.count < 10);
    }
}

TEST(Traps, NewtonAndRenormalizeTestTrapsBeforeTheirOwnTests) {
    // z^2 from 0.5: Newton with one attractor would end the orbit at its first step as
    // attractor 1, Renormalize would go on; the Globe trap comes first and claims it.
    struct Case {
        const char* what;
        int16_t newflag, qflag;
    } cases[] = {{"Newton", 1, 0}, {"Renormalize", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s = juliazero(5, 2.0);
        s.fig.newflag = c.newflag;
        s.fig.qflag = c.qflag;
        s.fig.attractorcount = 1;
        HeadlessHost host;
        Plotter p(s, host);
        ASSERT_TRUE(prepareplot(p));
        p.o.zreal = 0.5;
        p.o.zimag = 0;
        EXPECT_EQ(iterate(p, 0, 0), 0);
        EXPECT_TRUE(p.o.trapped);
        EXPECT_EQ(p.o.attractor, 0);
        EXPECT_DOUBLE_EQ(p.o.mapvalue, 2.0 - 0.0625);
    }
}

TEST(Traps, InsideAndOutsideChooseTheColourCount) {
    // Angle pi/8 reaches the imaginary axis at the second step (trap iteration 1).
    // Modulus 0.95 stays bounded; 1.05 escapes later: |z|^2 = 1.05^32 > 4 at count 3.
    const Polar bounded{0.95, 0.125}, escaping{1.05, 0.125};
    Session plain = juliazero(0, 0.01);
    const int escapecolour = colourpolar(plain, escaping);
    ASSERT_EQ(escapecolour, 3);
    ASSERT_EQ(colourpolar(plain, bounded), 235);
    struct Case {
        const char* what;
        int16_t epflag;
        Polar z;
        int colour;
    } cases[] = {
        {"inside, bounded: the trap iteration", 2, bounded, 1},
        {"inside, escaped: the escape count", 2, escaping, escapecolour},
        {"outside, escaped: the trap iteration", 3, escaping, 1},
        {"outside, bounded: the inside colour", 3, bounded, 235},
        {"cross: the count where the orbit ended", 1, escaping, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s = juliazero(c.epflag, 0.01);
        EXPECT_EQ(colourpolar(s, c.z), c.colour);
    }
}

TEST(Traps, DisplayEvenOnlyBlanksOddEndings) {
    // The Cross trap ends the orbit at the step where z reaches an axis: angle pi/4 at
    // count 0, pi/8 at 1, pi/16 at 2, pi/32 at 3.
    struct Case {
        double angle;
        int count;
    } cases[] = {{0.25, 0}, {0.125, 1}, {0.0625, 2}, {0.03125, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Session s = juliazero(1, 0.01);
        EXPECT_EQ(colourpolar(s, {0.9, c.angle}), c.count);
        s.fig.evenonly = 1;
        EXPECT_EQ(colourpolar(s, {0.9, c.angle}), c.count % 2 == 0 ? c.count : 0);
    }
}

// The Mandelbrot set at 64 x 48 with 50 iterations, so that escape counts are colours.
Session smallmandel() {
    Session s = smallsession(64, 48);
    s.fig.iterations = 50;
    s.fig.cutoff = 0;
    return s;
}

TEST(Traps, UntestedTrapsLeaveThePictureAsItWas) {
    Session plain = smallmandel();
    const Image8 want = render(plain);
    for (int16_t epflag = 1; epflag <= 7; ++epflag) {
        SCOPED_TRACE(epflag);
        Session s = smallmandel();
        s.fig.epflag = epflag;
        s.fig.epsilon = 0.5;
        s.fig.exclude = 98;  // beyond the 50 iterations
        EXPECT_EQ(render(s).bytes(), want.bytes());
        // Tested from the start, the same trap changes it.
        s.fig.exclude = -1;
        EXPECT_NE(render(s).bytes(), want.bytes());
    }
}

TEST(Traps, EvenOnlyPictureKeepsEvenEscapeCounts) {
    Session plain = smallmandel();
    const Image8 want = render(plain);
    Session s = smallmandel();
    s.fig.epflag = 1;
    s.fig.exclude = 98;
    s.fig.evenonly = 1;
    const Image8 got = render(s);
    int kept = 0, blanked = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int c = want.index(x, y);
            // A bounded orbit's last iteration is 49, an odd one.
            const int expect = c == 235 ? 0 : (c % 2 == 0 ? c : 0);
            ASSERT_EQ(got.index(x, y), expect) << x << "," << y;
            (expect == c ? kept : blanked) += 1;
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(blanked, 0);
}

TEST(Traps, PicturesDoNotDependOnTheThreadCount) {
    for (int16_t epflag = 1; epflag <= 7; ++epflag) {
        SCOPED_TRACE(epflag);
        Session one = smallmandel();
        one.fig.epflag = epflag;
        one.fig.epsilon = 0.05;
        one.fig.evenonly = epflag == 2;
        Session two = one;
        two.threads = 2;
        EXPECT_EQ(render(one).bytes(), render(two).bytes());
    }
}

}  // namespace
}  // namespace fylex
