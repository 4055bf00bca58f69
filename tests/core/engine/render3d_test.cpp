// Whole 3D plots and 3D backgrounds, headless: what they draw, stopping and continuing,
// thread counts, and the function file with the horizon.
#include <gtest/gtest.h>

#include <filesystem>

#include "../files/filetestutil.h"
#include "engine/horizon.h"
#include "engine/plot3d.h"
#include "enginetestutil.h"
#include "files/functionfile.h"

namespace fylex {
namespace {

using testing::smallsession;

// A small relief of the Mandelbrot set: 160 x 120 image, Size 160 (an 80 x 60 window),
// Log High scaling.
Session reliefsession() {
    Session s = smallsession(160, 120);
    Figure& f = s.fig;
    f.plot3d = 1;
    f.rsteps = 160;
    f.isteps = 120;
    f.iterations = 60;
    f.scale3d = 2;
    f.magnify = 40;
    f.rise = 20;
    f.cutoff = 1.2;
    return s;
}

PlotOutcome plot(Session& s, HeadlessHost& host, bool fresh = true) {
    plotcommand(s, fresh);
    return newplot(s, host);
}

TEST(Render3d, DrawsTheReliefInTheUpperPaletteInsideItsWindow) {
    Session s = reliefsession();
    s.image.fill(0, 0, 160, 120, 3);
    HeadlessHost host;
    const PlotOutcome out = plot(s, host);
    ASSERT_TRUE(out.ran);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_EQ(s.fig.resumecol, 0);
    // Window: columns 40..119, rows 30..89. Outside it the old picture stays.
    int drawn = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const int k = s.image.index(x, y);
            const bool inside = x >= 40 && x < 120 && y >= 30 && y < 90;
            if (!inside) {
                ASSERT_EQ(k, 3) << x << "," << y;
            } else if (k != 3) {
                ++drawn;
                ASSERT_GE(k, 59) << x << "," << y;  // 236 / 4
                ASSERT_LE(k, 235) << x << "," << y;
            }
        }
    }
    EXPECT_GT(drawn, 1000);
    // The horizon of every column that the surface reaches lies inside the image.
    int reached = 0;
    for (int x = 40; x < 120; ++x)
        if (s.horizon[x] < 120) ++reached;
    EXPECT_GT(reached, 60);
    EXPECT_TRUE(s.changed);
}

TEST(Render3d, EveryScalingDrawsAndTheFlatCaseIsFlat) {
    for (int scale = 0; scale < 4; ++scale) {
        SCOPED_TRACE(scale);
        Session s = reliefsession();
        s.fig.scale3d = static_cast<int16_t>(scale);
        s.fig.iterations = 30;
        HeadlessHost host;
        ASSERT_TRUE(plot(s, host).complete);
        const Session& relief3d = s;
        // Without magnification every escaped point has the same height: the surface is
        // a flat sheet whose top edge is the same in neighbouring columns.
        Session flat = reliefsession();
        flat.fig.scale3d = static_cast<int16_t>(scale);
        flat.fig.iterations = 30;
        flat.fig.magnify = 0;
        flat.fig.rise = 0;
        ASSERT_TRUE(plot(flat, host).complete);
        EXPECT_NE(flat.horizon, relief3d.horizon);
        int differ = 0;
        for (int x = 50; x < 110; ++x)
            if (std::abs(flat.horizon[x] - flat.horizon[x + 1]) > 1) ++differ;
        EXPECT_LE(differ, 2);
    }
}

TEST(Render3d, SameBytesOnAnyThreadCount) {
    struct Case {
        const char* what;
        void (*set)(Figure&);
    };
    const Case cases[] = {
        {"Mandelbrot", [](Figure&) {}},
        {"Julia tower, Level colouring",
         [](Figure& f) {
             f.julia = 13;
             f.cr = -0.75;
             f.ci = 0.1;
             f.cx = 0.3;
             f.colorflag = 1;
             f.scale3d = 1;
         }},
        {"boundary scan, continuous potential",
         [](Figure& f) {
             f.boundflag = 1;
             f.colorflag = 3;
             f.scale3d = 0;
         }},
        {"orbit trap inside",
         [](Figure& f) {
             f.epflag = 2;
             f.epsilon = 0.05;
             f.scale3d = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session one = reliefsession();
        c.set(one.fig);
        one.threads = 1;
        HeadlessHost host;
        ASSERT_TRUE(plot(one, host).complete);
        for (int threads : {2, 4}) {
            Session s = reliefsession();
            c.set(s.fig);
            s.threads = threads;
            ASSERT_TRUE(plot(s, host).complete);
            EXPECT_EQ(s.image, one.image) << threads;
            EXPECT_EQ(s.horizon, one.horizon) << threads;
            EXPECT_EQ(s.horizoncolor, one.horizoncolor) << threads;
        }
    }
}

TEST(Render3d, ContinueDrawFinishesTheSamePicture) {
    Session whole = reliefsession();
    HeadlessHost host;
    plot(whole, host);

    for (long polls : {5L, 800L, 2500L}) {
        SCOPED_TRACE(polls);
        Session s = reliefsession();
        s.threads = polls == 800 ? 2 : 1;
        HeadlessHost h;
        h.stopafter(polls);
        const PlotOutcome first = plot(s, h);
        ASSERT_FALSE(first.complete);
        EXPECT_EQ(s.fig.continueflag, 1);
        // The continue point is 50 x the interrupted row.
        EXPECT_EQ(s.fig.resumecol, 50.0 * (first.row - 1));
        h.clearstop();
        const PlotOutcome rest = plot(s, h, false);
        EXPECT_TRUE(rest.complete);
        EXPECT_EQ(s.image, whole.image);
        EXPECT_EQ(s.horizon, whole.horizon);
        EXPECT_EQ(s.fig.continueflag, 0);
    }
}

TEST(Render3d, StopInTheLastRowCountsAsComplete) {
    // A 1-row grid (isteps 1: rows 0 .. 0.75): the stop comes during row 0, the last.
    Session s = reliefsession();
    s.fig.isteps = 1;
    HeadlessHost h;
    h.stopafter(3);
    const PlotOutcome out = plot(s, h);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(s.fig.continueflag, 0);
}

TEST(Render3d, OneOrNoIterationsGiveAFiniteLevel) {
    // iterations / ln(iterations^2) has no value at 0 and 1 iterations; the Level
    // colouring of such a relief still stays inside the palette.
    for (int it : {0, 1}) {
        for (int scale = 0; scale < 4; ++scale) {
            SCOPED_TRACE(it * 10 + scale);
            Session s = reliefsession();
            s.fig.iterations = static_cast<int16_t>(it);
            s.fig.colorflag = 1;
            s.fig.scale3d = static_cast<int16_t>(scale);
            s.fig.rise = 30;
            s.image.fill(0, 0, 160, 120, 3);
            HeadlessHost h;
            ASSERT_TRUE(plot(s, h).complete);
            int drawn = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) {
                    const int k = s.image.index(x, y);
                    if (k == 3) continue;
                    ++drawn;
                    ASSERT_GE(k, 59);
                    ASSERT_LE(k, 235);
                }
            EXPECT_GT(drawn, 0);
        }
    }
}

TEST(Render3d, BoundaryScanInteriorStandsLikeTheInside) {
    // A plane inside the main cardioid: no point escapes. With the boundary scan every
    // point is classed interior, so it counts 0 with colour count iterations - 1, whose
    // Log height is 0 (counted as an escape at 0 it would stand at 5 ln 20): the same
    // flat inside as a plot without the scan and no rise.
    auto inside = [](Session& s) {
        Figure& f = s.fig;
        f.rmin = -0.3;
        f.imax = 0.2;
        f.rtl = 0.1;
        f.itl = 0.2;
        f.rmax = 0.1;
        f.imin = -0.2;
        f.iterations = 20;
        f.scale3d = 3;
        f.magnify = 5;
        f.rise = 0;
    };
    Session bound = reliefsession();
    inside(bound);
    bound.fig.boundflag = 1;
    bound.fig.rise = 40;  // not used: no point counts as never escaping
    Session plain = reliefsession();
    inside(plain);
    HeadlessHost h;
    ASSERT_TRUE(plot(bound, h).complete);
    ASSERT_TRUE(plot(plain, h).complete);
    EXPECT_EQ(bound.horizon, plain.horizon);  // the same heights (the colours differ)
    // Any other height shows in the horizon.
    Session risen = reliefsession();
    inside(risen);
    risen.fig.rise = 3;
    ASSERT_TRUE(plot(risen, h).complete);
    EXPECT_NE(risen.horizon, plain.horizon);
}

TEST(Render3d, SizeZeroIsRefused) {
    Session s = reliefsession();
    s.fig.rsteps = 0;
    HeadlessHost h;
    EXPECT_FALSE(plot(s, h).ran);
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_NE(h.messages()[0].text.find("size"), std::string::npos);
}

TEST(Render3d, SlopeBelowOneBecomesTwo) {
    Session s = reliefsession();
    s.fig.cutoff = 0;
    HeadlessHost h;
    plot(s, h);
    EXPECT_EQ(s.fig.cutoff, 2.0);
}

TEST(Render3d, PendingRotationTurnsThePlaneFirst) {
    Session s = reliefsession();
    s.fig.rotation = 90;
    HeadlessHost h;
    plot(s, h);
    EXPECT_EQ(s.fig.rotation, 0);
    // The plane kept its centre and turned: the top edge now runs vertically.
    EXPECT_NEAR(s.fig.rtl, s.fig.rmin, 1e-6);
    // The same picture as a plot of the turned plane without a pending rotation.
    const Image8 turned = s.image;
    Session again = reliefsession();
    again.fig.rmin = s.fig.rmin;
    again.fig.imax = s.fig.imax;
    again.fig.rtl = s.fig.rtl;
    again.fig.itl = s.fig.itl;
    again.fig.rmax = s.fig.rmax;
    again.fig.imin = s.fig.imin;
    plot(again, h);
    EXPECT_EQ(again.image, turned);
}

TEST(Render3d, SurvivesSaveAndLoad) {
    testing::TempDir dir;
    Session s = reliefsession();
    HeadlessHost h;
    h.stopafter(1500);
    ASSERT_FALSE(plot(s, h).complete);
    const std::string name = (dir / "relief.fy").string();
    ASSERT_TRUE(savefunction(s, name));
    EXPECT_EQ(std::filesystem::file_size(name), 11664u);

    Session t = smallsession(160, 120);
    ASSERT_TRUE(loadfunction(t, name));
    EXPECT_EQ(t.horizon, s.horizon);
    EXPECT_EQ(t.horizoncolor, s.horizoncolor);
    EXPECT_EQ(t.image, s.image);
    // Continue Draw after the load finishes the picture of an uninterrupted plot.
    HeadlessHost h2;
    t.fig.alertflag = 0;
    ASSERT_TRUE(plot(t, h2, false).complete);
    Session whole = reliefsession();
    plot(whole, h2);
    EXPECT_EQ(t.image, whole.image);
}

TEST(Background3d, StopsEachColumnAtTheHorizon) {
    for (int solid : {0, 1}) {
        SCOPED_TRACE(solid);
        Session s = reliefsession();
        s.fig.rsteps = 320;  // the window is the whole image
        s.fig.isteps = 240;
        // A low relief (continuous potential), so that there is sky above it.
        s.fig.scale3d = 0;
        s.fig.magnify = 10;
        s.fig.rise = 5;
        s.fig.cutoff = 1.02;
        HeadlessHost h;
        ASSERT_TRUE(plot(s, h).complete);
        const Image8 relief = s.image;
        const HorizonArray horizon = s.horizon;

        s.fig.plot3d = 2;
        s.fig.rsteps = 160;
        s.fig.isteps = 120;
        s.fig.solidflag = static_cast<int16_t>(solid);
        ASSERT_TRUE(plot(s, h).complete);
        EXPECT_EQ(s.horizon, horizon);
        int sky = 0;
        for (int x = 0; x < 160; ++x) {
            for (int y = 0; y < 120; ++y) {
                if (y >= horizon[x]) {
                    ASSERT_EQ(s.image.byte(x, y), relief.byte(x, y)) << x << "," << y;
                } else {
                    ASSERT_LE(s.image.index(x, y), 58) << x << "," << y;
                    ++sky;
                }
            }
        }
        EXPECT_GT(sky, 2000);
    }
}

TEST(Background3d, SameBytesOnAnyThreadCount) {
    Session base = reliefsession();
    base.fig.rsteps = 320;
    base.fig.isteps = 240;
    HeadlessHost h;
    plot(base, h);
    base.fig.plot3d = 2;
    base.fig.rsteps = 160;
    base.fig.isteps = 120;
    Session one = base;
    one.threads = 1;
    plot(one, h);
    Session four = base;
    four.threads = 4;
    plot(four, h);
    EXPECT_EQ(four.image, one.image);
}

// The autosave at the end of a relief, in a scratch directory (the names are relative).
class Autosave3d : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(old_); }
    testing::TempDir dir_;
    std::filesystem::path old_;
};

TEST_F(Autosave3d, BackupFirstThenAutoplotUnlessTheBackupFailed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool backup, blockbackup, blockautoplot;
        bool wantautoplot, wantbackup;
        const char* caption;  // of the one message, if any
    };
    const Case cases[] = {
        {"both written", true, false, false, true, true, nullptr},
        {"no backup asked", false, false, false, true, false, nullptr},
        {"backup fails: no autoplot", true, true, false, false, false, "I/O Error: 1"},
        {"autoplot fails", false, false, true, false, false, "I/O Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"autoplot.fy", "autoplot.bmp", "backup.fy", "backup.bmp"})
            fs::remove_all(name);
        if (c.blockbackup) fs::create_directory("backup.fy");
        if (c.blockautoplot) fs::create_directory("autoplot.fy");
        Session s = reliefsession();
        s.fig.iterations = 10;
        s.fig.autosaveflag = 1;
        s.fig.backupflag = c.backup;
        testing::SavingHost h;
        ASSERT_TRUE(plot(s, h).complete);
        EXPECT_EQ(fs::is_regular_file("autoplot.fy"), c.wantautoplot);
        EXPECT_EQ(fs::is_regular_file("backup.fy"), c.wantbackup);
        if (c.caption == nullptr) {
            EXPECT_TRUE(h.messages().empty());
            EXPECT_EQ(h.beeps(), 0);
        } else {
            ASSERT_EQ(h.messages().size(), 1u);
            EXPECT_EQ(h.messages()[0].text, "Problem with disk read/write.");
            EXPECT_EQ(h.messages()[0].caption, c.caption);
            EXPECT_EQ(h.beeps(), 1);
        }
    }
}

}  // namespace
}  // namespace fylex
