// Figures with values that no dialog produces but a damaged or foreign file can hold:
// the plot must finish without a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::smallsession;

TEST(HostileFigure, NoIterationsWithGradedColouring) {
    // Graded colouring divides by the iteration limit; Renormalize and Angle take the
    // same road. None may fault with a limit of 0 or below.
    for (int16_t iterations : {0, -5}) {
        for (int16_t qflag : {0, 1}) {
            SCOPED_TRACE(std::to_string(iterations) + " q" + std::to_string(qflag));
            Session s = smallsession(8, 6);
            s.fig.iterations = iterations;
            s.fig.gradflag = 1;
            s.fig.qflag = qflag;
            s.fig.colorflag = 0;
            HeadlessHost host;
            ASSERT_TRUE(plotcommand(s, true));
            const PlotOutcome o = newplot(s, host);
            EXPECT_TRUE(o.complete);
            // Count 0 for every pixel: all pixels alike.
            for (uint8_t b : s.image.bytes()) EXPECT_EQ(b, s.image.bytes()[0]);
        }
    }
}

TEST(HostileFigure, NegativeSplitPlotsUnsplit) {
    // A split count of 0 or below divides the palette by zero; the plot takes it as no
    // split, in every colouring that splits and in the 3D relief.
    for (int16_t split : {-1, -2, -32768}) {
        for (int16_t colouring : {0, 3, 4}) {
            for (int16_t plot3d : {0, 1}) {
                SCOPED_TRACE("split " + std::to_string(split) + " colour " +
                             std::to_string(colouring) + " 3d " + std::to_string(plot3d));
                Session unsplit = smallsession(16, 12);
                unsplit.fig.colorflag = colouring;
                unsplit.fig.cutoff = -0.5;
                unsplit.fig.plot3d = plot3d;
                Session s = unsplit;
                s.fig.splitflag = split;
                HeadlessHost host, host0;
                ASSERT_TRUE(plotcommand(s, true));
                ASSERT_TRUE(plotcommand(unsplit, true));
                EXPECT_TRUE(newplot(s, host).complete);
                newplot(unsplit, host0);
                EXPECT_EQ(s.fig.splitflag, 0);
                EXPECT_EQ(s.image, unsplit.image);
            }
        }
    }
}

TEST(HostileFigure, ResumeColumnOfAnyValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {std::nan(""), inf, -inf, 1e300, -1e300, 2147483648.0, -1.5, 3.0};
    Session whole = smallsession(32, 24);
    const Image8 fresh = testing::render(whole);
    for (int16_t solid : {0, 1, 2}) {
        for (int threads : {1, 2}) {
            for (double v : values) {
                SCOPED_TRACE("solid " + std::to_string(solid) + " threads " +
                             std::to_string(threads) + " resumecol " + std::to_string(v));
                Session s = smallsession(32, 24);
                s.fig.solidflag = solid;
                s.threads = threads;
                s.fig.continueflag = 1;
                s.fig.resumecol = v;
                s.fig.resumex = 0;
                HeadlessHost host;
                plotcommand(s, false);
                const PlotOutcome o = newplot(s, host);
                EXPECT_TRUE(o.ran);
                EXPECT_TRUE(o.complete);
                // A column before the first continues from the first, and a value that
                // is no column at all plots anew: the whole picture either way.
                if (solid == 0 && !(v > 0 && v < 32)) {
                    EXPECT_EQ(s.image, fresh);
                }
            }
        }
    }
}

using AttractorColour = testing::ColourFixture;

TEST_F(AttractorColour, OrbitEndingInNotANumberTakesTheFirstSector) {
    // Binary decomposition with one attractor, as in the colouring tests: sector 0 gives
    // band 117. An orbit whose last z is NaN has no angle; it must not fault.
    s.fig.newflag = 1;
    s.fig.attractorcount = 1;
    s.fig.angleonly = 1;
    s.fig.preflag = 1;
    for (double bad : {std::nan(""), -std::nan("")}) {
        p.o.attractor = 1;
        p.o.zreal = bad;
        p.o.zimag = 0.5;
        EXPECT_EQ(colour(5), 117);
        p.o.attractor = 1;
        p.o.zreal = 1;
        p.o.zimag = bad;
        EXPECT_EQ(colour(5), 117);
    }
}

}  // namespace
}  // namespace fylex
