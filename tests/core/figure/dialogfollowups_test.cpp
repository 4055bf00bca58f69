// What the commands that open a dialog do to the figure after the dialog's OK.
#include <gtest/gtest.h>

#include "figure/optiontable.h"

namespace fylex {
namespace {

// Level sets colorflag 1 and Continuous Potential sets 3; either one clears addflag, multflag and
// angleflag, checked through their sum.
TEST(DialogFollowups, ColourScalingsEndTheOtherScalings) {
    for (bool level : {true, false}) {
        Session s(8, 8);
        Figure& f = s.fig;
        f.addflag = 3;
        f.multflag = 2;
        f.angleflag = 1;
        ASSERT_TRUE(afterdialog(s, level ? cmd::Level : cmd::ContPotential));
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
        Session s(8, 8);
        Figure& f = s.fig;
        // invert starts at the opposite of the expected value, so each case shows a change.
        f.invert = 1 - c.invert;
        f.radius = c.radius;
        s.autocoords = c.autocoords;
        ASSERT_TRUE(afterdialog(s, cmd::Invert));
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
        Session s(8, 8);
        Figure& f = s.fig;
        f.preflag = static_cast<int16_t>(c.before);
        f.decompangle = static_cast<int16_t>(c.angles);
        ASSERT_TRUE(afterdialog(s, cmd::Decomposition));
        EXPECT_EQ(f.preflag, c.after) << c.before << " " << c.angles;
    }
}

TEST(DialogFollowups, TesseralAndBiomorph) {
    Session s(8, 8);
    Figure& f = s.fig;
    f.continueflag = 1;
    // outline -1 gives solidflag 2 and clears continueflag; outline -2 gives 0.
    f.outline = -1;
    afterdialog(s, cmd::Tesseral);
    EXPECT_EQ(f.solidflag, 2);
    EXPECT_EQ(f.continueflag, 0);
    f.outline = -2;
    afterdialog(s, cmd::Tesseral);
    EXPECT_EQ(f.solidflag, 0);

    Session t(8, 8);
    Figure& g = t.fig;
    g.bioflag = 2;
    g.deffnflag = 1;
    // biomorph 100 sets bioflag to 1 and clears deffnflag; biomorph -1 turns bioflag off.
    g.biomorph = 100;
    afterdialog(t, cmd::Biomorph);
    EXPECT_EQ(g.bioflag, 1);
    EXPECT_EQ(g.deffnflag, 0);
    g.biomorph = -1;
    afterdialog(t, cmd::Biomorph);
    EXPECT_EQ(g.bioflag, 0);
}

TEST(DialogFollowups, OrbitTrapsByCommand) {
    const std::pair<int, int> items[] = {{cmd::EpsilonInside, 2}, {cmd::EpsilonOutside, 3},
                                         {cmd::EpsilonCross, 1},  {cmd::TrapGlobe, 5},
                                         {cmd::TrapRing, 6},      {cmd::TrapFourCircle, 4},
                                         {cmd::TrapSquare, 7}};
    for (const auto& [id, trap] : items) {
        Session s(8, 8);
        s.fig.deffnflag = 1;
        ASSERT_TRUE(afterdialog(s, id));
        EXPECT_EQ(s.fig.epflag, trap) << id;
        EXPECT_EQ(s.fig.deffnflag, 0);
    }
    // Orbit Traps Off has no dialog: nothing happens after one.
    Session s(8, 8);
    s.fig.epflag = 3;
    // afterdialog returns false for a command with no follow-up and leaves epflag as it was.
    EXPECT_FALSE(afterdialog(s, cmd::TrapsOff));
    EXPECT_EQ(s.fig.epflag, 3);
}

TEST(DialogFollowups, NewtonEndsTheOtherConvergenceOptions) {
    Session s(8, 8);
    Figure& f = s.fig;
    f.deffnflag = 1;
    f.converge = 2;
    f.qflag = 1;
    f.boundflag = 1;
    // A convlimit of 0 is replaced by 0.0001, while 0.5 is kept.
    f.convlimit = 0;
    afterdialog(s, cmd::NewtonSet);
    EXPECT_EQ(f.newflag, 1);
    EXPECT_EQ(f.deffnflag + f.converge + f.qflag + f.boundflag, 0);
    EXPECT_EQ(f.convlimit, 0.0001);
    f.convlimit = 0.5;
    afterdialog(s, cmd::NewtonSet);
    EXPECT_EQ(f.convlimit, 0.5);
}

}  // namespace
}  // namespace fylex
