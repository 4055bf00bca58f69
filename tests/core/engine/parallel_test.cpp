#include "engine/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enginetestutil.h"
#include "figure/codes.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

using testing::render;
using testing::smallsession;

// Figures that may be split among threads must come out the same on any count.
TEST(ParallelPlot, SamePictureOnAnyThreadCount) {
    struct Case {
        const char* name;
        void (*set)(Figure&);
    } cases[] = {
        {"default Mandelbrot", [](Figure&) {}},
        {"Julia, horizontal symmetry",
         [](Figure& f) {
             f.julia = 11;
             f.cr = -0.75;
             f.ci = 0.1;
             f.symmetry = 1;
         }},
        {"vertical symmetry", [](Figure& f) { f.symmetry = 2; }},
        {"boundary scan, Map 6",
         [](Figure& f) {
             f.boundflag = 1;
             f.limitflag = 6;
         }},
        {"two passes",
         [](Figure& f) {
             f.code1 = 7;
             f.z2 = "p5";
         }},
        {"rotated plane", [](Figure& f) { f.rotation = 30; }},
        {"hypercomplex", [](Figure& f) { f.cj = 0.2; }},
        {"solid guessing", [](Figure& f) { f.solidflag = 1; }},
        {"solid guessing, rotated plane, general loop",
         [](Figure& f) {
             f.solidflag = 1;
             f.rotation = 30;
             f.limitflag = 6;
         }},
        {"solid guessing, both symmetries",
         [](Figure& f) {
             f.solidflag = 1;
             f.symmetry = 1;
         }},
        {"solid guessing, vertical symmetry",
         [](Figure& f) {
             f.solidflag = 1;
             f.symmetry = 2;
         }},
        {"tesseral", [](Figure& f) { f.solidflag = scanmode::Tesseral; }},
        {"tesseral with an outline, general loop",
         [](Figure& f) {
             f.solidflag = scanmode::Tesseral;
             f.outline = 3;
             f.limitflag = 6;
         }},
        {"tesseral, two passes",
         [](Figure& f) {
             f.solidflag = scanmode::Tesseral;
             f.code1 = 7;
             f.z2 = "p5";
         }},
        {"Newton (one thread)",
         [](Figure& f) {
             f.z = "e9";
             f.newflag = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image8 want;
        Figure wantfig;
        for (int threads : {1, 2, 3, 4}) {
            Session s = smallsession(61, 45);
            s.fig.iterations = 60;
            c.set(s.fig);
            s.threads = threads;
            const Image8 img = render(s);
            if (threads == 1) {
                want = img;
                wantfig = s.fig;
            } else {
                EXPECT_EQ(img, want) << threads << " threads";
                EXPECT_EQ(s.fig, wantfig) << threads << " threads";
            }
        }
    }
}

// Every built-in type, plain and hypercomplex, comes out the same on one thread and on
// several: the picture, and the figure too (a few steps rewrite a working parameter as
// they run, and the plot of one thread keeps that change). The parameters are chosen so
// that those rewrites change something: S and Limit are not whole numbers, Limit is
// negative and fn1 is beyond the functions that a8 accepts.
TEST(ParallelPlot, EveryTypeGivesTheSamePictureOnOneThreadAndOnSeveral) {
    int split = 0;
    for (int n = 1; n <= kStepCount; ++n) {
        for (bool hyper : {false, true}) {
            if (!stepavailable(n, hyper)) continue;
            SCOPED_TRACE(std::string(stepinfo(n).code) + (hyper ? " hypercomplex" : ""));
            auto plot = [&](int threads, Session& s) {
                s = smallsession(33, 25);
                s.fig.z = stepinfo(n).code;
                s.fig.iterations = 30;
                s.fig.limit = 2.5;
                s.fig.arglimit = -2.5;
                s.fig.fn1 = 20;
                if (hyper) s.fig.cj = 0.2;
                s.threads = threads;
                return render(s);
            };
            Session one(1, 1), three(1, 1);
            const Image8 want = plot(1, one);
            EXPECT_EQ(plot(3, three), want);
            EXPECT_EQ(three.fig, one.fig);
            HeadlessHost host;
            Plotter p(three, host);
            if (prepareplot(p) && parallelsafe(p)) ++split;
        }
    }
    // Most types do run on several threads, so the comparison above means something.
    EXPECT_GT(split, 150);
}

TEST(ParallelPlot, StopAndContinueOnSeveralThreads) {
    // The general loop polls at every pixel and every 100 iterations; the kernels poll
    // between pieces of work, so their stops are placed by the polls of a whole plot.
    for (const PlotKernel kernel : {PlotKernel::general, PlotKernel::automatic})
        for (const int16_t solid : {scanmode::Columns, scanmode::SolidGuessing, scanmode::Tesseral})
            for (const int stop : {0, 1, 2}) {
                Session whole = smallsession(64, 48);
                whole.fig.solidflag = solid;
                whole.threads = 3;
                whole.kernel = kernel;
                HeadlessHost probe;
                plotcommand(whole, true);
                newplot(whole, probe);
                const Image8 want = whole.image;
                const long general[] = {10L, 500L, 2000L};
                const long kernelstops[] = {2L, probe.polls() / 3, probe.polls() * 2 / 3};
                // The tesseral scan fills much of the plot: its stops too are placed by
                // the polls of a whole plot.
                const long polls = kernel == PlotKernel::general && solid != scanmode::Tesseral
                                       ? general[stop]
                                       : kernelstops[stop];
                SCOPED_TRACE(polls);
                SCOPED_TRACE(static_cast<int>(kernel));
                Session s = smallsession(64, 48);
                s.fig.solidflag = solid;
                s.threads = 3;
                s.kernel = kernel;
                HeadlessHost host;
                host.stopafter(polls);
                plotcommand(s, true);
                PlotOutcome a = newplot(s, host);
                ASSERT_FALSE(a.complete);
                if (solid != scanmode::SolidGuessing) {
                    EXPECT_EQ(s.fig.resumecol, a.column - 1);
                } else {
                    EXPECT_EQ(static_cast<int>(s.fig.resumecol) % 16, 0);
                }
                host.clearstop();
                plotcommand(s, false);
                EXPECT_TRUE(newplot(s, host).complete);
                EXPECT_EQ(s.image, want);
            }
}

// The autosave tick of a plot on several threads: the picture it saves is complete up to
// the continue point saved with it, and the plot goes on to the same picture.
TEST(ParallelPlot, AutosaveOnSeveralThreads) {
    struct Ticking : HeadlessHost {
        struct Saved {
            Image8 image;
            double resumecol;
        };
        std::vector<Saved> saved;
        bool autosavedue() override { return true; }  // a minute at every poll
        bool autosave(Session& s, AutosaveKind kind) override {
            saved.push_back({s.image, s.fig.resumecol});
            return HeadlessHost::autosave(s, kind);
        }
    };
    for (const int16_t solid : {scanmode::Columns, scanmode::SolidGuessing, scanmode::Tesseral}) {
        SCOPED_TRACE(solid);
        Session whole = smallsession(1024, 768);
        whole.fig.solidflag = solid;
        whole.fig.iterations = 50;
        const Image8 want = render(whole);
        Session s = smallsession(1024, 768);
        s.fig.solidflag = solid;
        s.fig.iterations = 50;
        s.fig.autosaveflag = 1;
        s.threads = 2;
        Ticking host;
        plotcommand(s, true);
        ASSERT_TRUE(newplot(s, host).complete);
        EXPECT_EQ(s.image, want);
        // The plot's own save at its end, at the least.
        ASSERT_FALSE(host.saved.empty());
        EXPECT_EQ(host.saved.back().image, want);
        if (solid == scanmode::Tesseral) continue;  // its continue point is a rectangle
        for (const Ticking::Saved& k : host.saved) {
            const int columns = std::min(1024, static_cast<int>(k.resumecol) + 1);
            for (int x = 0; x < columns; ++x)
                for (int y = 0; y < 768; ++y)
                    if (k.image.byte(x, y) != want.byte(x, y)) {
                        ADD_FAILURE() << "saved with continue point " << k.resumecol << ": pixel "
                                      << x << ", " << y << " not finished";
                        x = columns;
                        break;
                    }
        }
    }
}

TEST(ParallelPlot, OnlySafeFiguresAreSplit) {
    Session s = smallsession(16, 12);
    HeadlessHost host;
    struct Case {
        const char* name;
        void (*set)(Figure&);
        bool safe;
    } cases[] = {
        {"plain", [](Figure&) {}, true},
        {"Newton", [](Figure& f) { f.newflag = 1; }, false},
        {"Renormalize", [](Figure& f) { f.qflag = 1; }, false},
        {"Default Function", [](Figure& f) { f.deffnflag = 1; }, false},
        {"typed formula", [](Figure& f) { f.z = "z=z*z+c#"; }, false},
        {"Phoenix degree", [](Figure& f) { f.z = "p7"; }, false},
    };
    for (const Case& c : cases) {
        Session t = smallsession(16, 12);
        c.set(t.fig);
        Plotter p(t, host);
        ASSERT_TRUE(prepareplot(p)) << c.name;
        EXPECT_EQ(parallelsafe(p), c.safe) << c.name;
    }
    s.threads = 0;
    EXPECT_GE(plotthreads(s), 1);
}

}  // namespace
}  // namespace fylex
