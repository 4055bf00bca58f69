#include <gtest/gtest.h>

#include <cmath>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::ColourFixture;

TEST_F(ColourFixture, EscapeTimeAndGraded) {
    EXPECT_EQ(colour(300), 65);
    EXPECT_EQ(colour(235), 0);
    EXPECT_EQ(colour(1000), 235);  // never escaped: the inside colour
    s.fig.gradflag = 1;
    EXPECT_EQ(colour(500), 117);
}

TEST_F(ColourFixture, IterationPlusAndTimes) {
    s.fig.addflag = 4;  // Z-Real
    p.o.zreal = -12.5;
    EXPECT_EQ(colour(10), 2);
    s.fig.gradflag = 1;
    EXPECT_EQ(colour(10), 0);
    s.fig.gradflag = 0;
    s.fig.addflag = 0;
    s.fig.multflag = 4;  // Z-Real/Z-Imag
    p.o.zimag = 0;
    EXPECT_EQ(colour(10), 0);
    p.o.zimag = -0.5;
    p.o.zreal = 2;
    EXPECT_EQ(colour(10), 40);  // |10 / -0.5 * 2| = 40
}

// Angle-Iteration gives |a| * M * 2/pi - N, negative for a long orbit with a small last
// turn: the plain palette folds it into 0..M-1, the graded one has no colour below 0.
TEST_F(ColourFixture, AngleIterationNeverLeavesThePalette) {
    s.fig.angleflag = 1;
    p.o.oldreal = 0;
    p.o.oldimag = 0;
    p.o.zreal = 1;
    p.o.zimag = 0.1;  // a = atan(0.1): c = 0.0996687 * 235 * 2/pi - 100 = -85.09...
    EXPECT_EQ(colour(100), 85);
    s.fig.gradflag = 1;
    EXPECT_EQ(colour(100), 0);
    p.o.zimag = 10;  // a = atan(10): c = 1.4711 * 235 * 2/pi - 100 = 120.09...
    EXPECT_EQ(colour(100), 120);
}

TEST_F(ColourFixture, Cutoffs) {
    s.fig.iterations = 150;
    s.fig.cutoff = 2;
    EXPECT_EQ(colour(100), 50);
    EXPECT_EQ(colour(150), 235);  // the inside colour is never divided
    // A negative cutoff divides the scaled colourings only, and only once.
    s.fig.cutoff = -2;
    EXPECT_EQ(colour(100), 100);
    s.fig.addflag = 4;
    p.o.zreal = 20;
    EXPECT_EQ(colour(100), 60);
}

TEST_F(ColourFixture, SplitPalette) {
    s.fig.splitflag = 1;
    p.partsize = 235 / 2;
    p.splitcount = 2;
    EXPECT_EQ(colour(40), 137);  // index 40 on an even count: the upper half
    EXPECT_EQ(colour(275), 20);  // 275 mod 235 = 40 on an odd count: the lower half
    s.fig.splitflag = 3;         // four ways: index / 4 + (count mod 4) * partsize
    p.partsize = 235 / 4;
    p.splitcount = 4;
    EXPECT_EQ(colour(42), 10 + 2 * 58);
}

TEST_F(ColourFixture, BackgroundSkipsTheSplit) {
    s.fig.iterations = 150;
    s.fig.colorflag = 5;
    s.fig.splitflag = 1;
    p.partsize = 117;
    p.splitcount = 2;
    EXPECT_EQ(colour(40), 0);
    EXPECT_EQ(colour(41), 0);
}

TEST_F(ColourFixture, AttractorBands) {
    s.fig.newflag = 1;
    s.fig.attractorcount = 3;
    s.fig.angleonly = 1;
    p.o.attractor = 2;
    p.ncolors = 256;
    p.maxcolor = 255;
    EXPECT_EQ(colour(5), 84);  // bands of 256/3 - 1 = 84 entries
    p.ncolors = 236;
    p.maxcolor = 235;
    EXPECT_EQ(colour(5), 77);
    // Binary decomposition with one attractor: upper and lower half-planes.
    s.fig.attractorcount = 1;
    s.fig.angleonly = 1;
    s.fig.preflag = 1;
    p.o.attractor = 1;
    p.o.zreal = 1;
    p.o.zimag = 0.5;
    EXPECT_EQ(colour(5), 117);  // sector 0: attractor 2, band 236/2 - 1 = 117
    p.o.attractor = 1;
    p.o.zimag = -0.5;
    EXPECT_EQ(colour(5), 234);  // sector 1: attractor 3 -> 234
    // The angle is carg's: 0 for z = -0 + 0i (atan2 would say pi).
    p.o.attractor = 1;
    p.o.zreal = -0.0;
    p.o.zimag = 0;
    EXPECT_EQ(colour(5), 117);
}

}  // namespace
}  // namespace fylex
