#include <gtest/gtest.h>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::render;
using testing::smallsession;

TEST(SolidGuess, RoundsThePlotToWholeBlocks) {
    for (int16_t symmetry : {0, 1}) {
        Session s(1024, 768);
        setstartupdefaults(s);
        s.fig.alertflag = 0;
        s.fig.solidflag = 1;
        s.fig.rsteps = 600;
        s.fig.isteps = 450;
        s.fig.symmetry = symmetry;
        s.fig.iterations = 0;  // every pixel is the inside colour at once
        render(s);
        EXPECT_EQ(s.fig.rsteps, 608);
        EXPECT_EQ(s.fig.isteps, 456);
        EXPECT_EQ(s.fig.continueflag, 0);
    }
}

TEST(SolidGuess, BorderCosts) {
    // With no iterations every pixel polls once and gets the inside colour.
    Session s = smallsession(16, 12);
    s.fig.solidflag = 1;
    s.fig.iterations = 0;
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);
    EXPECT_EQ(host.polls(), 52);  // one uniform block: its border only
    for (uint8_t b : s.image.bytes()) EXPECT_EQ(b, 245);
}

TEST(SolidGuess, CloseToTheColumnScan) {
    Session a = smallsession(256, 192);
    const Image8 plain = render(a);
    Session b = smallsession(256, 192);
    b.fig.solidflag = 1;
    const Image8 guessed = render(b);
    int differ = 0;
    for (size_t i = 0; i < plain.bytes().size(); ++i)
        differ += plain.bytes()[i] != guessed.bytes()[i];
    EXPECT_LT(differ, static_cast<int>(plain.bytes().size() / 100));
}

// The general loop polls at every pixel (a stop 20 polls into the third strip lands in
// it); the kernels poll before each pass of a strip (1 poll into it).
TEST(SolidGuess, ContinueRestartsTheInterruptedStrip) {
    for (const PlotKernel kernel : {PlotKernel::general, PlotKernel::automatic}) {
        SCOPED_TRACE(static_cast<int>(kernel));
        Session whole = smallsession(64, 48);
        whole.fig.solidflag = 1;
        const Image8 want = render(whole);

        Session s = smallsession(64, 48);
        s.fig.solidflag = 1;
        s.kernel = kernel;
        // Stop inside the third strip: count the polls of the first two.
        struct StripCounter : HeadlessHost {
            std::vector<long> atstrip;
            void showcolumns(const Image8& b, int x0, int x1, int y0, int y1) override {
                atstrip.push_back(polls());
                HeadlessHost::showcolumns(b, x0, x1, y0, y1);
            }
        } probe;
        Session t = smallsession(64, 48);
        t.fig.solidflag = 1;
        t.kernel = kernel;
        plotcommand(t, true);
        newplot(t, probe);
        ASSERT_GE(probe.atstrip.size(), 3u);
        HeadlessHost host;
        host.stopafter(probe.atstrip[1] + (kernel == PlotKernel::general ? 20 : 1));
        plotcommand(s, true);
        PlotOutcome a = newplot(s, host);
        ASSERT_FALSE(a.complete);
        EXPECT_EQ(s.fig.resumecol, 32);
        EXPECT_EQ(s.fig.resumex, 0);
        host.clearstop();
        plotcommand(s, false);
        EXPECT_TRUE(newplot(s, host).complete);
        EXPECT_EQ(s.image, want);
    }
}

TEST(Tesseral, SubdividesTheOuterBorderOnce) {
    Session s = smallsession(32, 24);
    s.fig.solidflag = 2;
    s.fig.iterations = 0;
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);
    // The outer border (2 x 31 + 2 x 23 pixels), then four uniform quarters of
    // 15 x 11 pixels (2 x 14 + 2 x 10 border pixels each).
    EXPECT_EQ(host.polls(), 108 + 4 * 48);
    for (uint8_t b : s.image.bytes()) EXPECT_EQ(b, 245);
}

TEST(Tesseral, OutlineColour) {
    Session s = smallsession(32, 24);
    s.fig.solidflag = 2;
    s.fig.iterations = 0;
    s.fig.outline = 0;
    render(s);
    EXPECT_EQ(s.image.index(2, 2), 0);    // the outline inside a filled quarter
    EXPECT_EQ(s.image.index(5, 5), 235);  // the fill
}

// The general loop, polled at every pixel, walks the recursion depth first.
TEST(Tesseral, ContinueReplaysToTheRememberedRectangle) {
    Session whole = smallsession(64, 48);
    whole.fig.solidflag = 2;
    whole.kernel = PlotKernel::general;
    const Image8 want = render(whole);
    for (long polls : {50L, 400L, 1500L}) {
        SCOPED_TRACE(polls);
        Session s = smallsession(64, 48);
        s.fig.solidflag = 2;
        s.kernel = PlotKernel::general;
        HeadlessHost host;
        host.stopafter(polls);
        plotcommand(s, true);
        ASSERT_FALSE(newplot(s, host).complete);
        host.clearstop();
        plotcommand(s, false);
        EXPECT_TRUE(newplot(s, host).complete);
        EXPECT_EQ(s.image, want);
    }
}

// A fresh tesseral plot on the kernels takes a generation of rectangles at a time; a stop
// remembers the first rectangle not finished, in the order of the recursion, and Continue
// Draw replays the recursion up to it. The plot that runs to the end remembers the last
// rectangle of the recursion, as the general loop does.
TEST(Tesseral, WavesStopWhereTheRecursionGoesOn) {
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        Session whole = smallsession(64, 48);
        whole.fig.solidflag = 2;
        whole.kernel = PlotKernel::general;
        const Image8 want = render(whole);
        Session waves = smallsession(64, 48);
        waves.fig.solidflag = 2;
        waves.threads = threads;
        HeadlessHost probe;
        plotcommand(waves, true);
        ASSERT_TRUE(newplot(waves, probe).complete);
        EXPECT_EQ(waves.image, want);
        EXPECT_EQ(waves.fig, whole.fig);
        ASSERT_GT(probe.polls(), 8);
        for (long polls : {1L, probe.polls() / 4, probe.polls() / 2, probe.polls() * 3 / 4}) {
            SCOPED_TRACE(polls);
            Session s = smallsession(64, 48);
            s.fig.solidflag = 2;
            s.threads = threads;
            HeadlessHost host;
            host.stopafter(polls);
            plotcommand(s, true);
            ASSERT_FALSE(newplot(s, host).complete);
            host.clearstop();
            plotcommand(s, false);
            EXPECT_TRUE(newplot(s, host).complete);
            EXPECT_EQ(s.image, want);
        }
    }
}

}  // namespace
}  // namespace fylex
