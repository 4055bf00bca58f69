// The Reset commands' effects on a session, without a window.
#include "figure/sessionreset.h"

#include <gtest/gtest.h>

#include "figure/figureops.h"

namespace fylex {
namespace {

// Gives the four figures 777 iterations, and makes `current` current.
void changefigures(Session& s, int current) {
    setstartupdefaults(s);
    for (int k = 0; k < 4; ++k) {
        switchfigure(s, k);
        s.fig.iterations = 777;
    }
    switchfigure(s, current);
}

int iterationsof(Session& s, int slot) {
    const int current = s.curfigure;
    switchfigure(s, slot);
    const int n = s.fig.iterations;
    switchfigure(s, current);
    return n;
}

TEST(SessionReset, AllFiguresAndTheHorizon) {
    Session s(40, 30);
    changefigures(s, 2);
    s.horizon.fill(5);
    s.horizoncolor.fill(9);
    resetallfigures(s);
    EXPECT_EQ(s.curfigure, 2);
    EXPECT_EQ(s.fig.iterations, Figure{}.iterations);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(iterationsof(s, k), Figure{}.iterations) << k;
    // Every column of the image starts below it; the columns past its width are left.
    for (int x = 0; x < s.horzx; ++x) {
        EXPECT_EQ(s.horizon[x], 2 * s.verty) << x;
        EXPECT_EQ(s.horizoncolor[x], 0) << x;
    }
    EXPECT_EQ(s.horizon[s.horzx], 5);
    EXPECT_EQ(s.horizoncolor[s.horzx], 9);
}

TEST(SessionReset, CurrentFigureOnly) {
    Session s(40, 30);
    changefigures(s, 1);
    s.horizon.fill(5);
    s.fig.limitflag = 8;
    resetcurrentfigure(s);
    EXPECT_EQ(s.curfigure, 1);
    EXPECT_EQ(s.fig.iterations, Figure{}.iterations);
    EXPECT_EQ(s.fig.limitflag, Figure{}.limitflag);
    EXPECT_EQ(iterationsof(s, 0), 777);
    EXPECT_EQ(iterationsof(s, 3), 777);
    EXPECT_EQ(iterationsof(s, 1), Figure{}.iterations);
    EXPECT_EQ(s.horizon[0], 5);
}

}  // namespace
}  // namespace fylex
