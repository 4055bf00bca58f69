// The floating horizon on a 20 x 20 image: which points hide, what the span below a
// point gets, and how far-away points are remembered. Expected colours are worked out
// by hand: index = 59 + colour with 236 colours (maxcolor 176), byte = index + 10.
#include "engine/horizon.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

constexpr uint8_t kUntouched = 1;

struct HorizonTest : ::testing::Test {
    Image8 bits{20, 20, kUntouched};
    HorizonArray horizon{};
    HorizonArray horizoncolor{};
    HorizonView v;
    HorizonTest() {
        v.frame = frame3d(0, 20, 20, 40, 40);  // the window is the whole image
        v.H = 20;
        v.numcolors = 236;
        v.maxcolor = 176;
        starthorizon(v.frame, v.H, horizon, horizoncolor);
    }
    void draw(int x, double y, int c) { horizonline(v, horizon, horizoncolor, bits, x, y, c); }
    int at(int x, int y) const { return bits.byte(x, y) == kUntouched ? -1 : bits.index(x, y); }
};

TEST(StartHorizon, OnlyTheSectorsColumns) {
    HorizonArray h{}, hc{};
    h.fill(7);
    hc.fill(7);
    starthorizon(frame3d(2, 1024, 768, 512, 384), 768, h, hc);
    EXPECT_EQ(h[511], 7);
    EXPECT_EQ(h[512], 384 + 768);
    EXPECT_EQ(hc[512], 0);
    EXPECT_EQ(h[1023], 1152);
    starthorizon(frame3d(0, 1024, 768, 1024, 768), 768, h, hc);
    EXPECT_EQ(h[0], 1536);
    EXPECT_EQ(h[1023], 1536);
}

TEST_F(HorizonTest, FirstPointOfAColumnHasNoSkirtWithoutMagnify) {
    draw(3, 10.7, 5);  // truncated to row 10
    EXPECT_EQ(at(3, 10), 64);
    EXPECT_EQ(at(3, 11), -1);
    EXPECT_EQ(at(3, 19), -1);
    EXPECT_EQ(at(3, 9), -1);
    EXPECT_EQ(horizon[3], 10);
    EXPECT_EQ(horizoncolor[3], 5);
}

TEST_F(HorizonTest, MagnifiedFirstPointBlendsDownToTheSectorBottom) {
    v.magnified = true;
    draw(3, 10, 5);
    // From 5 below the point to 0 at the old horizon (row 40): t = 5 (40 - s) / 30.
    EXPECT_EQ(at(3, 10), 64);
    EXPECT_EQ(at(3, 11), 59 + 4);  // 4.83
    EXPECT_EQ(at(3, 16), 59 + 4);  // 4.0
    EXPECT_EQ(at(3, 17), 59 + 3);  // 3.83
    EXPECT_EQ(at(3, 19), 59 + 3);  // 3.5
}

TEST_F(HorizonTest, FarPeakHidesBehindNearRidgeAndTallerOneBlends) {
    draw(5, 8, 10);
    draw(5, 9, 50);  // behind the ridge
    draw(5, 8, 50);  // level with it: hidden as well
    EXPECT_EQ(at(5, 8), 69);
    EXPECT_EQ(at(5, 9), -1);
    EXPECT_EQ(horizon[5], 8);
    EXPECT_EQ(horizoncolor[5], 10);
    // A taller peak: the span from row 5 to 7 blends from 30 to the ridge's 10:
    // t = 10 + 20 (8 - s) / 4.
    draw(5, 4, 30);
    EXPECT_EQ(at(5, 4), 89);
    EXPECT_EQ(at(5, 5), 59 + 25);
    EXPECT_EQ(at(5, 6), 59 + 20);
    EXPECT_EQ(at(5, 7), 59 + 15);
    EXPECT_EQ(at(5, 8), 69);
    // Right on top of it: no span.
    draw(5, 3, 0);
    EXPECT_EQ(at(5, 3), 59);
    EXPECT_EQ(at(5, 4), 89);
}

TEST_F(HorizonTest, InsideColourAndNewtonSpans) {
    v.magnified = true;
    draw(7, 12, 176);  // the inside colour takes the last palette entry, span included
    EXPECT_EQ(at(7, 12), 235);
    EXPECT_EQ(at(7, 13), 235);
    EXPECT_EQ(at(7, 19), 235);

    v.magnified = false;
    v.owncolour = true;  // Newton or Renormalize: the span has the point's own colour
    draw(8, 10, 20);
    draw(8, 6, 40);
    for (int y = 6; y <= 9; ++y) EXPECT_EQ(at(8, y), 99) << y;
}

TEST_F(HorizonTest, PointsOutsideTheSectorOnlyMoveTheHorizon) {
    draw(9, -3, 7);  // above the sector
    EXPECT_EQ(horizon[9], -3);
    EXPECT_EQ(horizoncolor[9], 7);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(at(9, y), -1);

    // Below the image but above the starting horizon (row 40): drawn nowhere, but it is
    // no longer the column's first point, so the next one gets a span.
    draw(10, 25, 9);
    EXPECT_EQ(horizon[10], 25);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(at(10, y), -1);
    draw(10, 15, 9);
    for (int y = 15; y < 20; ++y) EXPECT_EQ(at(10, y), 68) << y;
}

TEST_F(HorizonTest, FarPointsAreClampedNotWrapped) {
    draw(11, 1e7, 3);  // below everything: hidden
    EXPECT_EQ(horizon[11], 40);
    draw(11, -1e7, 3);
    EXPECT_EQ(horizon[11], -32768);
    draw(11, -40000, 4);  // still above the remembered row, still remembered there
    EXPECT_EQ(horizon[11], -32768);
    EXPECT_EQ(horizoncolor[11], 4);
    draw(11, 5, 6);  // below it: hidden
    EXPECT_EQ(at(11, 5), -1);

    // Columns outside the arrays are ignored.
    const HorizonArray before = horizon;
    draw(-1, 5, 6);
    draw(5000, 5, 6);
    EXPECT_EQ(horizon, before);
}

TEST_F(HorizonTest, NegativeColoursStayInTheRange) {
    draw(12, 10, -3);  // 177 + (-3 rem 176) = 174
    EXPECT_EQ(at(12, 10), 59 + 174);
    draw(14, 10, -176);  // a whole turn: 0, not one above the range
    EXPECT_EQ(at(14, 10), 59);

    // A span blending from 2 down to the -10 of the point in front:
    // t = -10 + 3 (10 - s), folded as 177 + (t rem 176).
    draw(13, 10, -10);
    EXPECT_EQ(horizoncolor[13], -10);
    draw(13, 6, 2);
    EXPECT_EQ(at(13, 6), 61);
    EXPECT_EQ(at(13, 7), 59 + 176);  // -1
    EXPECT_EQ(at(13, 8), 59 + 173);  // -4
    EXPECT_EQ(at(13, 9), 59 + 170);  // -7
}

TEST_F(HorizonTest, OnlyTheDrawingWindowIsWritten) {
    v.frame = frame3d(0, 20, 20, 20, 20);  // window columns 5..14, rows 5..14
    v.magnified = true;
    starthorizon(v.frame, v.H, horizon, horizoncolor);
    draw(2, 10, 5);
    EXPECT_EQ(at(2, 10), -1);
    EXPECT_EQ(horizon[2], 10);
    draw(6, 3, 5);
    EXPECT_EQ(at(6, 3), -1);
    EXPECT_EQ(at(6, 4), -1);
    EXPECT_NE(at(6, 5), -1);
    EXPECT_NE(at(6, 14), -1);
    EXPECT_EQ(at(6, 15), -1);
}

TEST(FoldColour, IntoTheRange) {
    struct Case {
        long long t;
        int maxcolor;
        long long want;
    };
    const Case cases[] = {{0, 176, 0},    {175, 176, 175},  {-1, 176, 176}, {-175, 176, 2},
                          {-176, 176, 0}, {-177, 176, 176}, {-5, 0, 0},     {-5, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(foldcolour(c.t, c.maxcolor), c.want) << c.t << " " << c.maxcolor;
}

}  // namespace
}  // namespace fylex
