#include "engine/zoomrect.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

// The default plane -2..2 x -1.5..1.5 in an 801 x 601 plot area at (10, 20), so the
// fractions of whole pixels are round numbers.
Figure plane() {
    Figure f;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.rmax = 2.0;
    f.imin = -1.5;
    f.rotation = 30;
    f.continueflag = 1;
    return f;
}
constexpr PlotArea kArea{10, 20, 801, 601};

struct CornerCase {
    const char* name;
    ZoomBox box;
    double rmin, imax, rtl, itl, rmax, imin;
};

TEST(ZoomBox, NewCornersFollowTheBoxFractions) {
    const CornerCase cases[] = {
        {"whole area", {10, 20, 810, 620}, -2, 1.5, 2, 1.5, 2, -1.5},
        {"top left quarter", {10, 20, 410, 320}, -2, 1.5, 0, 1.5, 0, 0},
        {"centre half", {210, 170, 610, 470}, -1, 0.75, 1, 0.75, 1, -0.75},
        {"beyond the area", {-390, 20, 1210, 620}, -4, 1.5, 4, 1.5, 4, -1.5},
        // First click right of the second: the new plane is mirrored left to right.
        {"mirrored", {810, 20, 10, 620}, 2, 1.5, -2, 1.5, -2, -1.5},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f = plane();
        EXPECT_EQ(applyzoombox(f, kArea, c.box), ZoomResult::Applied);
        EXPECT_DOUBLE_EQ(f.rmin, c.rmin);
        EXPECT_DOUBLE_EQ(f.imax, c.imax);
        EXPECT_DOUBLE_EQ(f.rtl, c.rtl);
        EXPECT_DOUBLE_EQ(f.itl, c.itl);
        EXPECT_DOUBLE_EQ(f.rmax, c.rmax);
        EXPECT_DOUBLE_EQ(f.imin, c.imin);
        EXPECT_EQ(f.rotation, 30);     // the box's turn is kept for the next plot
        EXPECT_EQ(f.continueflag, 0);  // a new plane starts a new picture
    }
}

TEST(ZoomBox, RotatedPlaneKeepsItsParallelogram) {
    // A plane turned by 90 degrees: top left (1, 1), top right (1, -1), bottom right
    // (-1, -1). The right half of the picture is its lower half in the plane.
    Figure f = plane();
    f.rmin = 1;
    f.imax = 1;
    f.rtl = 1;
    f.itl = -1;
    f.rmax = -1;
    f.imin = -1;
    ASSERT_EQ(applyzoombox(f, kArea, {410, 20, 810, 620}), ZoomResult::Applied);
    EXPECT_DOUBLE_EQ(f.rmin, 1);
    EXPECT_DOUBLE_EQ(f.imax, 0);
    EXPECT_DOUBLE_EQ(f.rtl, 1);
    EXPECT_DOUBLE_EQ(f.itl, -1);
    EXPECT_DOUBLE_EQ(f.rmax, -1);
    EXPECT_DOUBLE_EQ(f.imin, -1);
}

TEST(ZoomBox, DegenerateAreaChangesNothing) {
    for (PlotArea a : {PlotArea{10, 20, 1, 601}, PlotArea{10, 20, 801, 1}}) {
        Figure f = plane();
        EXPECT_EQ(applyzoombox(f, a, {10, 20, 410, 320}), ZoomResult::Nothing);
        EXPECT_EQ(f, plane());
    }
}

TEST(ZoomBox, CornersBeyondThousandAreRefused) {
    // Each box puts one corner value just outside (-1000, 1000) or exactly on it.
    const ZoomBox boxes[] = {
        {10 - 200000, 20, 810, 620},  // rmin far left
        {10, 20 - 200000, 810, 620},  // imax far up
        {10, 20, 810 + 200000, 620},  // rtl and rmax far right
        {10, 20, 810, 620 + 200000},  // imin far down
        {10 - 199600, 20, 810, 620},  // rmin = -1000 exactly: still refused
    };
    for (const ZoomBox& b : boxes) {
        Figure f = plane();
        EXPECT_EQ(applyzoombox(f, kArea, b), ZoomResult::OutOfRange);
        Figure expect = plane();
        expect.rotation = 0;  // the pending turn is dropped with the box
        EXPECT_EQ(f, expect);
    }
}

TEST(ZoomBox, JuliaTowerMovesAndScalesTheTower) {
    Figure f = plane();
    f.julia = 13;
    f.cr = 0.25;
    f.ci = -0.5;
    f.cj = 1;
    f.ck = 2;
    f.cx = 0.8;
    f.cy = -0.4;
    f.cz = 2;
    f.cw = 4;

    // Upper half: the top row is the same, so the constants stay; the steps halve.
    Figure up = f;
    ASSERT_EQ(applyzoombox(up, kArea, {10, 20, 810, 320}), ZoomResult::Applied);
    EXPECT_DOUBLE_EQ(up.cr, 0.25);
    EXPECT_DOUBLE_EQ(up.ci, -0.5);
    EXPECT_DOUBLE_EQ(up.cj, 1);
    EXPECT_DOUBLE_EQ(up.ck, 2);
    EXPECT_DOUBLE_EQ(up.cx, 0.4);
    EXPECT_DOUBLE_EQ(up.cy, -0.2);
    EXPECT_DOUBLE_EQ(up.cz, 1);
    EXPECT_DOUBLE_EQ(up.cw, 2);

    // Lower half: the new top row had c + cx/2 in the old picture.
    Figure down = f;
    ASSERT_EQ(applyzoombox(down, kArea, {10, 320, 810, 620}), ZoomResult::Applied);
    EXPECT_DOUBLE_EQ(down.cr, 0.25 + 0.5 * 0.8);
    EXPECT_DOUBLE_EQ(down.ci, -0.5 + 0.5 * -0.4);
    EXPECT_DOUBLE_EQ(down.cx, 0.4);
}

TEST(ZoomBox, JuliaTowerOutOfRangeKeepsConstantsButNotCorners) {
    Figure f = plane();
    f.julia = 13;
    f.cr = 0.25;
    f.cx = 600;  // a box twice as high doubles it to 1200
    f.rotation = 15;
    EXPECT_EQ(applyzoombox(f, kArea, {10, 20 - 600, 810, 620}), ZoomResult::TowerOutOfRange);
    EXPECT_DOUBLE_EQ(f.cx, 600);
    EXPECT_DOUBLE_EQ(f.cr, 0.25);
    EXPECT_DOUBLE_EQ(f.imax, 4.5);  // the corners are installed all the same
    EXPECT_EQ(f.rotation, 0);
}

TEST(ZoomBox, OtherTypesKeepTheirConstants) {
    Figure f = plane();
    f.julia = 11;
    f.cr = 0.25;
    f.cx = 0.8;
    ASSERT_EQ(applyzoombox(f, kArea, {10, 320, 810, 620}), ZoomResult::Applied);
    EXPECT_DOUBLE_EQ(f.cr, 0.25);
    EXPECT_DOUBLE_EQ(f.cx, 0.8);
}

TEST(PickPoint, MapsLikeThePlot) {
    Figure f = plane();
    Complex c;
    ASSERT_TRUE(pickplanepoint(f, kArea, 10, 20, c));
    EXPECT_DOUBLE_EQ(c.re, -2);
    EXPECT_DOUBLE_EQ(c.im, 1.5);
    ASSERT_TRUE(pickplanepoint(f, {0, 0, 800, 600}, 400, 300, c));
    EXPECT_DOUBLE_EQ(c.re, 0);
    EXPECT_DOUBLE_EQ(c.im, 0);
    ASSERT_TRUE(pickplanepoint(f, {0, 0, 800, 600}, 600, 150, c));
    EXPECT_DOUBLE_EQ(c.re, 1);
    EXPECT_DOUBLE_EQ(c.im, 0.75);

    f.phflag = 1;  // Phoenix exchanges the parts
    ASSERT_TRUE(pickplanepoint(f, {0, 0, 800, 600}, 600, 150, c));
    EXPECT_DOUBLE_EQ(c.re, 0.75);
    EXPECT_DOUBLE_EQ(c.im, 1);
}

TEST(PickPoint, RefusesFarPointsAndEmptyAreas) {
    Figure f = plane();
    Complex c{7, 7};
    EXPECT_FALSE(pickplanepoint(f, {0, 0, 800, 600}, 400 + 200000, 300, c));
    EXPECT_FALSE(pickplanepoint(f, {0, 0, 0, 600}, 0, 0, c));
    EXPECT_EQ(c, (Complex{7, 7}));
}

}  // namespace
}  // namespace fylex
