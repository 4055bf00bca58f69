#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::render;
using testing::smallsession;

TEST(Plot, DefaultMandelbrot) {
    Session s = smallsession(64, 48);
    const Image8 img = render(s);
    // c = 0 lies inside the set and never escapes; c = -2 + 1.5i escapes at once.
    const int cx = 32, cy = 24;  // the pixel of c = 0
    EXPECT_EQ(img.index(cx, cy), 235);
    EXPECT_EQ(img.index(0, 0), 0);
    // Every byte is a palette byte.
    for (uint8_t b : img.bytes()) EXPECT_TRUE(b >= 10 && b <= 245);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_EQ(s.fig.resumecol, 64);
    EXPECT_TRUE(s.changed);
}

TEST(Plot, NewPlotWithEmptyTextsDoesNothing) {
    Session s = smallsession();
    s.fig.z.clear();
    s.image.fill(0, 0, 64, 48, 7);
    EXPECT_FALSE(plotcommand(s, true));
    EXPECT_EQ(s.image.index(5, 5), 7);
    s.fig.code1 = 9;
    EXPECT_TRUE(plotcommand(s, true));
    EXPECT_EQ(s.image.index(5, 5), 0);
}

TEST(Plot, IterationsZeroGivesCountZero) {
    // Count 0 is not below 0 iterations: every pixel counts as not escaped.
    Session s = smallsession(16, 12);
    s.fig.iterations = 0;
    const Image8 img = render(s);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(img.index(x, y), 235);
    HeadlessHost host;
    Plotter p(s, host);
    s.fig.iterations = -5;
    ASSERT_TRUE(prepareplot(p));
    mappixel(p, 3, 3);
    EXPECT_EQ(iterate(p, 3, 3), 0);
}

// On the general loop (which polls at every pixel and every 100 iterations) and on the
// kernels (which poll between pieces of work, so the stops are placed by the polls of a
// whole plot).
TEST(Plot, ContinueAfterStopGivesTheSamePicture) {
    Session whole = smallsession(40, 30);
    const Image8 want = render(whole);

    for (const PlotKernel kernel : {PlotKernel::general, PlotKernel::automatic})
        for (const int stop : {0, 1, 2}) {
            HeadlessHost probe;
            Session t = smallsession(40, 30);
            t.kernel = kernel;
            plotcommand(t, true);
            newplot(t, probe);
            const long general[] = {1L, 137L, 700L};
            const long kernelstops[] = {1L, probe.polls() / 3, probe.polls() * 2 / 3};
            const long polls = kernel == PlotKernel::general ? general[stop] : kernelstops[stop];
            SCOPED_TRACE(polls);
            SCOPED_TRACE(static_cast<int>(kernel));
            Session s = smallsession(40, 30);
            s.kernel = kernel;
            HeadlessHost host;
            host.stopafter(polls);
            plotcommand(s, true);
            PlotOutcome a = newplot(s, host);
            ASSERT_TRUE(a.ran);
            ASSERT_FALSE(a.complete);
            EXPECT_EQ(s.fig.continueflag, 1);
            // The stopped column and the one before it are computed again.
            EXPECT_EQ(s.fig.resumecol, a.column - 1);
            host.clearstop();
            plotcommand(s, false);
            PlotOutcome b = newplot(s, host);
            EXPECT_TRUE(b.complete);
            EXPECT_EQ(s.fig.continueflag, 0);
            EXPECT_EQ(s.image, want);
        }
}

// The engine writes no autosave file itself: it asks its host, with the session as it
// stands, every thirty autosave ticks and at the end of the plot, only with Auto Save on.
TEST(Plot, AutosaveIsAskedOfTheHost) {
    struct TickingHost : HeadlessHost {
        bool autosavedue() override { return true; }  // a tick at every poll
        bool autosave(Session& s, AutosaveKind kind) override {
            EXPECT_EQ(kind, AutosaveKind::Plot);
            HeadlessHost::autosave(s, kind);
            saved.push_back(s.image);
            return true;
        }
        std::vector<Image8> saved;
    };
    Session whole = smallsession(40, 30);
    const Image8 want = render(whole);
    for (int16_t on : {0, 1}) {
        SCOPED_TRACE(on);
        Session s = smallsession(40, 30);
        s.fig.autosaveflag = on;
        s.threads = 1;
        // The general loop polls at every pixel; a kernel polls between batches, and
        // this small plot is a single batch.
        s.kernel = PlotKernel::general;
        TickingHost host;
        plotcommand(s, true);
        ASSERT_TRUE(newplot(s, host).complete);
        EXPECT_EQ(s.image, want);
        if (!on) {
            EXPECT_EQ(host.autosaves(), 0);
            continue;
        }
        // 1200 pixels poll 1200 times at least: dozens of saves on the way, one at the end.
        ASSERT_GE(host.autosaves(), 3);
        EXPECT_NE(host.saved.front(), want);  // the picture as far as it had got
        EXPECT_EQ(host.saved.back(), want);
    }
}

TEST(Plot, SectorsAndWidePlots) {
    Session s = smallsession(64, 48);
    s.fig.rsteps = 32;
    s.fig.isteps = 24;
    s.fig.sector = 4;
    EXPECT_EQ(plotleft(s), 32);
    EXPECT_EQ(plottop(s), 24);
    const Rect r = sectorarea(s);
    EXPECT_EQ(r.x0, 32);
    EXPECT_EQ(r.y1, 48);
    s.fig.rsteps = 33;  // wider than half the image: centred in the whole image
    s.fig.isteps = 24;
    EXPECT_EQ(plotleft(s), (64 - 33) / 2);
    EXPECT_EQ(sectorarea(s).x0, 0);

    // A quarter plot leaves the rest of the image alone.
    Session q = smallsession(64, 48);
    q.fig.rsteps = 32;
    q.fig.isteps = 24;
    q.fig.sector = 1;
    q.image.fill(0, 0, 64, 48, 9);
    const Image8 img = render(q);
    EXPECT_EQ(img.index(40, 30), 9);
    EXPECT_EQ(img.index(16, 12), 235);  // the centre of quarter 1 is c = 0
}

TEST(Plot, Symmetry) {
    // Horizontal: rows 0..5 of 10 are computed and mirrored onto rows 9..4.
    Session s = smallsession(20, 10);
    s.fig.symmetry = 1;
    s.fig.rmin = -2;
    s.fig.rtl = 1;
    s.fig.rmax = 1;
    s.fig.imax = 1.2;
    s.fig.itl = 1.2;
    s.fig.imin = -1.2;
    Image8 img = render(s);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 10; ++y) EXPECT_EQ(img.byte(x, y), img.byte(x, 9 - y));
        EXPECT_EQ(img.byte(x, 4), img.byte(x, 5));
    }
    // Vertical with 10 columns: columns 0..4 computed, the plot is complete.
    Session v = smallsession(10, 10);
    v.fig.symmetry = 2;
    v.fig.julia = 11;
    HeadlessHost host;
    plotcommand(v, true);
    PlotOutcome out = newplot(v, host);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(host.columnsshown(), 5 + 10);  // five columns, then the whole image once
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) EXPECT_EQ(v.image.byte(x, y), v.image.byte(9 - x, y));
}

TEST(Plot, RotationByNinetyDegrees) {
    Figure f;
    f.rmin = -2;
    f.imax = 1;  // top left
    f.rtl = 2;
    f.itl = 1;  // top right
    f.rmax = 2;
    f.imin = -1;  // bottom right
    f.rotation = 90;
    rotateplane(f);
    // The plane turns clockwise about its centre (0, 0).
    EXPECT_NEAR(f.rtl, 1, 1e-6);
    EXPECT_NEAR(f.itl, -2, 1e-6);
    EXPECT_NEAR(f.rmax, -1, 1e-6);
    EXPECT_NEAR(f.imin, -2, 1e-6);
    EXPECT_NEAR(f.rmin, 1, 1e-6);
    EXPECT_NEAR(f.imax, 2, 1e-6);

    // A mirrored plane (top right left of top left) turns the other way.
    Figure m;
    m.rmin = 2;
    m.imax = 1;
    m.rtl = -2;
    m.itl = 1;
    m.rmax = -2;
    m.imin = -1;
    m.rotation = 90;
    rotateplane(m);
    EXPECT_EQ(m.rotation, -90);
    EXPECT_NEAR(m.rtl, -1, 1e-6);
    EXPECT_NEAR(m.itl, -2, 1e-6);
}

TEST(Plot, MappingByPlotType) {
    Session s = smallsession(40, 30);
    s.fig.cr = 0.25;
    s.fig.ci = -0.5;
    HeadlessHost host;
    struct Case {
        int16_t julia;
        double zr, zi, cr, ci;
    } cases[] = {
        {10, 0.25, -0.5, -2, 1.5},
        {12, -1.75, 1.0, -2, 1.5},
        {11, -2, 1.5, 0.25, -0.5},
    };
    for (const Case& c : cases) {
        s.fig.julia = c.julia;
        Plotter p(s, host);
        ASSERT_TRUE(prepareplot(p));
        if (c.julia == 11) {
            p.o.creal = s.fig.cr;
            p.o.cimag = s.fig.ci;
        }
        mappixel(p, 0, 0);
        EXPECT_EQ(p.o.zreal, c.zr);
        EXPECT_EQ(p.o.zimag, c.zi);
        EXPECT_EQ(p.o.creal, c.cr);
        EXPECT_EQ(p.o.cimag, c.ci);
    }
    // Phoenix exchanges the parts of the pixel value.
    s.fig.julia = 11;
    s.fig.phflag = 1;
    Plotter p(s, host);
    ASSERT_TRUE(prepareplot(p));
    mappixel(p, 0, 0);
    EXPECT_EQ(p.o.zreal, 1.5);
    EXPECT_EQ(p.o.zimag, -2);
}

TEST(Plot, InversionAutoCoordsAndTheCentre) {
    Session s = smallsession(40, 30);
    HeadlessHost host;
    s.fig.invert = 1;
    Plotter p(s, host);
    ASSERT_TRUE(prepareplot(p));
    p.autocoords = true;
    double re = 1, im = 0;
    invertpoint(p, re, im);
    // The circle comes from the plane -2..2 x -1.5..1.5 at the first point and stays.
    EXPECT_EQ(s.fig.radius, 0.5);
    EXPECT_EQ(s.fig.Ox, 0);
    EXPECT_EQ(s.fig.Oy, 0);
    EXPECT_FALSE(p.autocoords);
    EXPECT_EQ(re, 0.25);
    EXPECT_EQ(im, 0);
    // The centre itself: the distance is raised to the smallest float, nothing divides
    // by zero, and the zero offset keeps the point at the centre.
    re = 0;
    im = 0;
    invertpoint(p, re, im);
    EXPECT_EQ(re, 0);
    EXPECT_EQ(im, 0);
    re = 1e-30;
    invertpoint(p, re, im);
    EXPECT_TRUE(std::isfinite(re));
    EXPECT_GT(re, 1e6);
}

TEST(Plot, SphereAndRandomTypesPlotAndATypeFourBackgroundIsRefused) {
    struct Case {
        const char* what;
        void (*set)(Figure&);
        bool refused;
    } cases[] = {
        {"random fractal",
         [](Figure& f) {
             f.code1 = 5;
             f.seed = 99;
         },
         false},
        {"random fractal in 3D",
         [](Figure& f) {
             f.code1 = 5;
             f.seed = 99;
             f.plot3d = 1;
         },
         false},
        {"sphere", [](Figure& f) { f.code1 = 4; }, false},
        {"sphere over a 3D background",
         [](Figure& f) {
             f.code1 = 4;
             f.plot3d = 2;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s = smallsession(16, 12);
        c.set(s.fig);
        s.image.fill(0, 0, 16, 12, 3);
        HeadlessHost host;
        PlotOutcome out = newplot(s, host);
        EXPECT_EQ(out.ran, !c.refused);
        EXPECT_EQ(host.messages().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(s.image.index(3, 3), 3);
        }
    }
}

}  // namespace
}  // namespace fylex

namespace fylex {
namespace {

TEST(Plot, AutoCoordsIsTakenByTheNextPlot) {
    Session s = testing::smallsession(40, 30);
    s.fig.invert = 1;
    s.fig.radius = 7;
    s.autocoords = true;
    testing::render(s);
    EXPECT_FALSE(s.autocoords);
    EXPECT_EQ(s.fig.radius, 0.5);  // (imax - imin) / 6 of the plane -2..2 x -1.5..1.5
    EXPECT_EQ(s.fig.Ox, 0);
    s.fig.radius = 7;
    testing::render(s);
    EXPECT_EQ(s.fig.radius, 7);  // a one-shot request
}

}  // namespace
}  // namespace fylex
