// What the commands do to the figure after their dialogs' OK.
#include "dialogs/dialogfollowups.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

// Each of the two colour scalings is run on a figure whose three other scaling flags start
// non-zero. afterlevel sets colorflag to 1 and aftercontpot sets it to 3. Either way addflag,
// multflag and angleflag must all end at zero, so checking their sum is enough.
TEST(DialogFollowups, ColourScalingsEndTheOtherScalings) {
    for (bool level : {true, false}) {
        Figure f;
        f.addflag = 3;
        f.multflag = 2;
        f.angleflag = 1;
        level ? afterlevel(f) : aftercontpot(f);
        EXPECT_EQ(f.colorflag, level ? 1 : 3);
        EXPECT_EQ(f.addflag + f.multflag + f.angleflag, 0);
    }
}

TEST(DialogFollowups, InvertNeedsARadiusOrAutoCoords) {
    const struct {
        double radius;
        bool autocoords;
        int invert;
    } cases[] = {{0, false, 0}, {0, true, 1}, {0.5, false, 1}, {-1, false, 0}};
    for (const auto& c : cases) {
        Figure f;
        // Starting invert at the opposite of the expected value makes every case prove a change
        // rather than pass on a leftover value.
        f.invert = 1 - c.invert;
        f.radius = c.radius;
        afterinvert(f, c.autocoords);
        EXPECT_EQ(f.invert, c.invert) << c.radius << " " << c.autocoords;
    }
}

TEST(DialogFollowups, ContinuousDecompositionKeepsInternalOrExternal) {
    const struct {
        int before, angles, after;
    } cases[] = {
        {0, 256, 2}, {1, 64, 2}, {2, 8, 2}, {3, 256, 4}, {4, 16, 4}, {5, 256, 4},
        {0, 0, 0},   {2, 0, 0},  {3, 0, 5}, {4, 0, 5},   {5, 0, 0},
    };
    for (const auto& c : cases) {
        Figure f;
        f.preflag = static_cast<int16_t>(c.before);
        f.decompangle = static_cast<int16_t>(c.angles);
        // afterdecomp gets the old preflag as its second argument and also finds it inside the
        // figure it changes.
        afterdecomp(f, f.preflag);
        EXPECT_EQ(f.preflag, c.after) << c.before << " " << c.angles;
    }
}

// In aftertesseral, outline -1 gives solidflag 2, outline -2 gives 0, and continueflag is cleared.
// In afterbiomorph, a biomorph value of 100 sets bioflag 1 and clears deffnflag, while -1 gives
// bioflag 0.
TEST(DialogFollowups, TesseralAndBiomorph) {
    Figure f;
    f.continueflag = 1;
    f.outline = -1;
    aftertesseral(f);
    EXPECT_EQ(f.solidflag, 2);
    EXPECT_EQ(f.continueflag, 0);
    f.outline = -2;
    aftertesseral(f);
    EXPECT_EQ(f.solidflag, 0);

    Figure g;
    g.bioflag = 2;
    g.deffnflag = 1;
    g.biomorph = 100;
    afterbiomorph(g);
    EXPECT_EQ(g.bioflag, 1);
    EXPECT_EQ(g.deffnflag, 0);
    g.biomorph = -1;
    afterbiomorph(g);
    EXPECT_EQ(g.bioflag, 0);
}

TEST(DialogFollowups, OrbitTrapsByCommand) {
    // Each command id maps to its trap number in epflag and clears deffnflag. Id 191 is not a
    // trap: the call returns false and leaves epflag at 0.
    const std::pair<int, int> items[] = {{190, 2}, {192, 3}, {120, 1}, {262, 5},
                                         {263, 6}, {212, 4}, {264, 7}};
    for (const auto& [id, trap] : items) {
        Figure f;
        f.deffnflag = 1;
        ASSERT_TRUE(afterorbittrap(f, id));
        EXPECT_EQ(f.epflag, trap) << id;
        EXPECT_EQ(f.deffnflag, 0);
    }
    Figure f;
    EXPECT_FALSE(afterorbittrap(f, 191));
    EXPECT_EQ(f.epflag, 0);
}

// afternewton turns on newflag and clears the four other convergence options. A zero convlimit
// becomes 0.0001, while a set one such as 0.5 is kept.
TEST(DialogFollowups, NewtonEndsTheOtherConvergenceOptions) {
    Figure f;
    f.deffnflag = 1;
    f.converge = 2;
    f.qflag = 1;
    f.boundflag = 1;
    f.convlimit = 0;
    afternewton(f);
    EXPECT_EQ(f.newflag, 1);
    EXPECT_EQ(f.deffnflag + f.converge + f.qflag + f.boundflag, 0);
    EXPECT_EQ(f.convlimit, 0.0001);
    f.convlimit = 0.5;
    afternewton(f);
    EXPECT_EQ(f.convlimit, 0.5);
}

}  // namespace
}  // namespace fylex
