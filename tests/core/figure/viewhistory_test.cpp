/*
 * Checks the zoom history. record saves a figure's view before it changes, and back and forward
 * write saved views into a figure and return false at either end. Recording after going back drops
 * the views ahead. Restoring a view zeroes rotation and continueflag, and the history keeps at
 * most kLimit views, dropping the oldest.
 */
#include "figure/viewhistory.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

// Builds a view starting at left on the real axis, with an imaginary half-height of 0.375 × width.
// For example, at(-2, 4) spans -2 to 2 by -1.5 to 1.5.
Figure at(double left, double width) {
    Figure f;
    f.rmin = left;
    f.rtl = left + width;
    f.rmax = left + width;
    f.imax = width * 0.375;
    f.itl = f.imax;
    f.imin = -f.imax;
    return f;
}

TEST(ViewHistory, BackAndForwardAcrossThreeZooms) {
    ViewHistory h;
    Figure f = at(-2, 4);
    const Figure v0 = f;
    std::vector<Figure> views{v0};
    for (double w : {2.0, 1.0, 0.5}) {
        h.record(f);
        PlaneView::of(at(-1, w)).applyto(f);
        views.push_back(f);
    }
    EXPECT_FALSE(h.canforward());
    // views[i] is the view before zoom i, so stepping back three times yields views 2, 1 and 0 in
    // turn.
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(h.back(f));
        EXPECT_EQ(PlaneView::of(f), PlaneView::of(views[i]));
    }
    EXPECT_FALSE(h.canback());
    EXPECT_FALSE(h.back(f));
    EXPECT_EQ(PlaneView::of(f), PlaneView::of(v0));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(h.forward(f));
        EXPECT_EQ(PlaneView::of(f), PlaneView::of(views[i]));
    }
    EXPECT_FALSE(h.forward(f));
}

TEST(ViewHistory, NewZoomAfterBackDropsTheViewsAhead) {
    ViewHistory h;
    Figure f = at(-2, 4);
    h.record(f);
    PlaneView::of(at(-1, 2)).applyto(f);
    ASSERT_TRUE(h.back(f));
    EXPECT_TRUE(h.canforward());
    h.record(f);
    PlaneView::of(at(0, 1)).applyto(f);
    EXPECT_FALSE(h.canforward());
    ASSERT_TRUE(h.back(f));
    EXPECT_EQ(PlaneView::of(f), PlaneView::of(at(-2, 4)));
}

TEST(ViewHistory, RestoringClearsTurnAndContinueAndKeepsOtherParameters) {
    ViewHistory h;
    Figure f = at(-2, 4);
    f.julia = 13;
    f.cx = 0.5;
    h.record(f);
    f.cx = 0.25;
    f.iterations = 999;
    f.rotation = 30;
    f.continueflag = 1;
    // back restores the recorded cx of 0.5 but keeps the current iterations of 999, and it zeroes
    // rotation and continueflag.
    ASSERT_TRUE(h.back(f));
    EXPECT_EQ(f.cx, 0.5);
    EXPECT_EQ(f.iterations, 999);
    EXPECT_EQ(f.rotation, 0);
    EXPECT_EQ(f.continueflag, 0);
}

TEST(ViewHistory, KeepsAtMostTheLimit) {
    ViewHistory h;
    Figure f = at(0, 1);
    // rmin of each recorded view is its index, so after kLimit + 10 records only kLimit back steps
    // remain, and the earliest view left has rmin 10.
    for (std::size_t i = 0; i < ViewHistory::kLimit + 10; ++i) {
        h.record(at(static_cast<double>(i), 1));
    }
    std::size_t steps = 0;
    while (h.back(f)) ++steps;
    EXPECT_EQ(steps, ViewHistory::kLimit);
    EXPECT_EQ(f.rmin, 10.0);  // the ten oldest were dropped
}

}  // namespace
}  // namespace fylex
