/*
 * Checks mouse-wheel zoom on the default plane: wheelframe builds a frame about a pointer pixel
 * for a zoom factor, and applyzoomframe maps that frame onto the Figure's three corners. A factor
 * of 2.0 zooms in by halving the plane, and 0.5 zooms out. The tests cover four things: one notch
 * in keeps the plane point under the pointer, in then out about the same pixel restores the plane,
 * a whole-pixel frame gives exactly what applyzoombox gives, and a zoom out that leaves the
 * allowed range is refused with the corners untouched.
 */
#include <gtest/gtest.h>

#include "engine/zoomrect.h"

namespace fylex {
namespace {

// The default plane -2..2 x -1.5..1.5 over an 801 x 601 area at (10, 20): pixel
// (10 + 200k, 20 + 150m) lies on the plane's quarter lines.
Figure plane() {
    Figure f;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.rmax = 2.0;
    f.imin = -1.5;
    return f;
}
// The area is 801 by 601 pixels, so the last pixel lies 800 and 600 steps from the first. Pixel
// fractions are therefore (x - 10) / 800 and (y - 20) / 600.
constexpr PlotArea kArea{10, 20, 801, 601};
struct Point {
    double x, y;
};

// Take the quarter point (210, 170) as an example. Its fractions 0.25, 0.25 give plane point (-1,
// 0.75). Halving the 4 by 3 plane about it gives rmin -1 - 0.25 * 2 = -1.5, rmax -1 + 0.75 * 2 =
// 0.5, imax 0.75 + 0.25 * 1.5 = 1.125 and imin 0.75 - 0.75 * 1.5 = -0.375.
TEST(WheelZoom, OneNotchInHalvesThePlaneAboutThePointer) {
    struct Case {
        const char* name;
        double x, y;
        double rmin, imax, rmax, imin;
    } cases[] = {
        {"centre", 410, 320, -1, 0.75, 1, -0.75},
        {"top left corner", 10, 20, -2, 1.5, 0, 0},
        {"quarter point", 210, 170, -1.5, 1.125, 0.5, -0.375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f = plane();
        ASSERT_EQ(applyzoomframe(f, kArea, wheelframe(kArea, c.x, c.y, 2.0)), ZoomResult::Applied);
        EXPECT_DOUBLE_EQ(f.rmin, c.rmin);
        EXPECT_DOUBLE_EQ(f.imax, c.imax);
        // The plane is not turned, so the top-right corner keeps rtl equal to rmax and itl equal
        // to imax.
        EXPECT_DOUBLE_EQ(f.rtl, c.rmax);
        EXPECT_DOUBLE_EQ(f.itl, c.imax);
        EXPECT_DOUBLE_EQ(f.rmax, c.rmax);
        EXPECT_DOUBLE_EQ(f.imin, c.imin);
    }
}

TEST(WheelZoom, InThenOutAboutOnePixelReturnsThePlane) {
    // (37, 601) and (800, 25) lie off the quarter lines, so the round trip is checked with a
    // tolerance rather than exact equality.
    for (Point p : {Point{410, 320}, Point{37, 601}, Point{800, 25}}) {
        Figure f = plane();
        // The plane point under the pointer stays under it.
        const Complex before = planeat(f, (p.x - 10) / 800.0, (p.y - 20) / 600.0);
        ASSERT_EQ(applyzoomframe(f, kArea, wheelframe(kArea, p.x, p.y, 2.0)), ZoomResult::Applied);
        const Complex mid = planeat(f, (p.x - 10) / 800.0, (p.y - 20) / 600.0);
        EXPECT_NEAR(mid.re, before.re, 1e-12);
        EXPECT_NEAR(mid.im, before.im, 1e-12);
        // Factor 0.5 about the same pixel doubles the plane back about the fixed point, which
        // undoes the first notch.
        ASSERT_EQ(applyzoomframe(f, kArea, wheelframe(kArea, p.x, p.y, 0.5)), ZoomResult::Applied);
        const Figure start = plane();
        EXPECT_NEAR(f.rmin, start.rmin, 1e-12);
        EXPECT_NEAR(f.imax, start.imax, 1e-12);
        EXPECT_NEAR(f.rtl, start.rtl, 1e-12);
        EXPECT_NEAR(f.itl, start.itl, 1e-12);
        EXPECT_NEAR(f.rmax, start.rmax, 1e-12);
        EXPECT_NEAR(f.imin, start.imin, 1e-12);
    }
}

TEST(WheelZoom, FrameOfWholePixelsMatchesTheZoomBox) {
    // The wheel and the zoom box share one conversion: a whole-pixel frame gives the
    // corners the box gives.
    Figure a = plane(), b = plane();
    // This box spans fractions 0.25 to 0.75 on both axes, the same central half that one notch in
    // about the centre pixel (410, 320) selects.
    ASSERT_EQ(applyzoombox(a, kArea, {210, 170, 610, 470}), ZoomResult::Applied);
    ASSERT_EQ(applyzoomframe(b, kArea, wheelframe(kArea, 410, 320, 2.0)), ZoomResult::Applied);
    EXPECT_EQ(a, b);
}

TEST(WheelZoom, ZoomingOutPastTheRangeIsRefused) {
    Figure f = plane();
    // Widening the real range to -900..900 means a zoom out by 0.5 about the centre would put rmin
    // at -1800 and rmax at 1800.
    f.rmin = -900;
    f.rtl = 900;
    f.rmax = 900;
    const Figure before = f;
    EXPECT_EQ(applyzoomframe(f, kArea, wheelframe(kArea, 410, 320, 0.5)), ZoomResult::OutOfRange);
    EXPECT_EQ(f.rmin, before.rmin);
    EXPECT_EQ(f.rmax, before.rmax);
}

}  // namespace
}  // namespace fylex
