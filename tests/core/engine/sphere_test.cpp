// The sphere display of type 4: column coordinates, the projection of a pixel, the line
// drawing and whole plots.
#include "engine/sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::smallsession;
using Points = std::set<std::pair<int, int>>;

// The pixels that differ from the background 0.
Points drawn(const Image8& im) {
    Points out;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.index(x, y) != 0) out.insert({x, y});
    return out;
}

SphereState columns(int rsteps) {
    Session s = smallsession(1024, 768);
    s.fig.rsteps = static_cast<int16_t>(rsteps);
    s.fig.isteps = static_cast<int16_t>(rsteps * 3 / 4);
    HeadlessHost host;
    Plotter p(s, host);
    SphereState sp;
    spheresetup(p, sp);
    return sp;
}

TEST(Sphere, ColumnCoordinatesRunFromMinusThreeToExactlyThree) {
    const SphereState sp = columns(400);
    EXPECT_EQ(sp.edgecols, 20);
    EXPECT_DOUBLE_EQ(sp.ustep, 5.999 / 380);
    EXPECT_EQ(sphereucolumn(sp, 0), -3.0);
    EXPECT_DOUBLE_EQ(sphereucolumn(sp, 1), -3.0 + 5.999 / 380);
    // Column 380 repeats the u of column 379; the last column lies at 3.0 exactly.
    EXPECT_NEAR(sphereucolumn(sp, 380), sphereucolumn(sp, 379), 1e-12);
    EXPECT_NEAR(sphereucolumn(sp, 379), -3.0 + 379 * 5.999 / 380, 1e-12);
    EXPECT_EQ(sphereucolumn(sp, 399), 3.0);
    for (int i = 1; i < 400; ++i) EXPECT_GE(sphereucolumn(sp, i), sphereucolumn(sp, i - 1) - 1e-12);
}

TEST(Sphere, FewColumnsStayFinite) {
    // 20 to 39 columns have a single edge column (its step would divide by zero), fewer
    // than 20 none; Size 1 and 2 leave one or no row step.
    const struct {
        int rsteps, edgecols;
        double last;
    } cases[] = {{20, 1, 3.0},
                 {39, 1, 3.0},
                 {19, 0, -3.0 + 18 * 5.999 / 19},
                 {2, 0, -3.0 + 5.999 / 2},
                 {1, 0, -3.0}};
    for (const auto& c : cases) {
        const SphereState sp = columns(c.rsteps);
        EXPECT_EQ(sp.edgecols, c.edgecols) << c.rsteps;
        EXPECT_DOUBLE_EQ(sphereucolumn(sp, c.rsteps - 1), c.last) << c.rsteps;
        for (int i = 0; i < c.rsteps; ++i)
            EXPECT_TRUE(std::isfinite(sphereucolumn(sp, i))) << c.rsteps << " " << i;
    }
    SphereState one = columns(1);
    one.isteps = 1;
    one.sphereu = 0;
    EXPECT_EQ(spherevrow(one, 0), -3.0);
}

TEST(Sphere, SetupClampsTheYOffsetAndPlacesTheOrigin) {
    const struct {
        double yoffset, kept;
        int originy;
    } cases[] = {{1.7, 1.0, 768}, {-0.3, 0.0, 0}, {0.25, 0.25, 192}};
    for (const auto& c : cases) {
        Session s = smallsession(1024, 768);
        s.yoffset3d[s.curfigure] = c.yoffset;
        HeadlessHost host;
        Plotter p(s, host);
        SphereState sp;
        spheresetup(p, sp);
        EXPECT_EQ(s.yoffset3d[s.curfigure], c.kept);
        EXPECT_EQ(sp.view.originy, c.originy);
        EXPECT_EQ(sp.view.originx, 512);
    }
}

TEST(Sphere, DrawlineExamples) {
    const struct {
        int x1, y1, x2, y2;
        Points want;
    } cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // On a diagonal the minor coordinate steps before the first point.
        {0, 0, 4, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {2, 2, 2, 2, {{2, 2}}},
        {3, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    };
    for (const auto& c : cases) {
        Image8 im(8, 8, 10);
        drawline(im, c.x1, c.y1, c.x2, c.y2, 5);
        EXPECT_EQ(drawn(im), c.want) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        for (const auto& [x, y] : c.want) EXPECT_EQ(im.index(x, y), 5);
    }
    // Points outside the image are left out.
    Image8 im(4, 4, 10);
    drawline(im, -2, 0, 5, 0, 3);
    EXPECT_EQ(drawn(im), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// A sphere of 3 rows at u = 0, magnified 10 about (100, 100) in a 200 x 200 sector.
SphereState centrecolumn() {
    SphereState sp;
    sp.view = view3d(0.7853981633974483, 0.3490658503988659, 0.0, 100, 100);
    sp.frame = frame3d(0, 200, 200, 200, 150);
    sp.magnify = 10;
    sp.rsteps = 200;
    sp.isteps = 3;
    sp.sphereu = 0;
    return sp;
}

TEST(Sphere, PointsOfAColumnAreJoinedIntoALine) {
    // Row 0: v = -3, h = 0: k = -3 sin 45° = -2.1213, g = -3 cos 45° cos 20° = -1.9934:
    // X = trunc(-21.213 + 100) = 78 (not 100 - 21), Y = trunc(100 + 19.934) = 119.
    // Row 1: v = 0, h = 3: k = 0, g = 3 sin 20° = 1.0261: (100, trunc(89.74) = 89).
    SphereState sp = centrecolumn();
    Image8 im(200, 200, 10);
    spherepoint(sp, im, 0, 0, 7);
    EXPECT_EQ(drawn(im), (Points{{78, 119}}));
    spherepoint(sp, im, 0, 1, 7);
    Image8 line(200, 200, 10);
    drawline(line, 78, 119, 100, 89, 7);
    EXPECT_EQ(drawn(im), drawn(line));
    EXPECT_EQ(drawn(im).size(), 31u);
    EXPECT_EQ(im.index(100, 89), 7);
}

TEST(Sphere, ALineEndsWhereItLeavesTheSectorAndAtANewColumn) {
    SphereState sp = centrecolumn();
    Image8 im(200, 200, 10);
    spherepoint(sp, im, 0, 0, 7);
    const Frame3d whole = sp.frame;
    sp.frame.sectright = 90;  // (100, 89) lies outside: the line is closed
    spherepoint(sp, im, 0, 1, 7);
    EXPECT_EQ(drawn(im), (Points{{78, 119}}));
    sp.frame = whole;
    spherepoint(sp, im, 0, 1, 7);  // starts a new line: a single pixel
    EXPECT_EQ(drawn(im), (Points{{78, 119}, {100, 89}}));

    // A new column starts without a last point.
    Image8 im2(200, 200, 10);
    SphereState sc = centrecolumn();
    spherepoint(sc, im2, 0, 0, 7);
    spherecolumn(sc, 100);
    sc.sphereu = 0;
    spherepoint(sc, im2, 1, 1, 7);
    EXPECT_EQ(drawn(im2), (Points{{78, 119}, {100, 89}}));
}

Session spheresession() {
    Session s = smallsession(160, 120);
    s.fig.code1 = 4;
    s.fig.rsteps = 80;
    s.fig.isteps = 60;
    s.fig.iterations = 40;
    s.fig.magnify = 15;
    s.yoffset3d[s.curfigure] = 0.5;
    return s;
}

TEST(Sphere, WholePlotDrawsOverTheOldPictureTheSameOnAnyThreadCount) {
    Image8 first;
    for (int threads : {1, 3}) {
        Session s = spheresession();
        s.threads = threads;
        s.image.fill(0, 0, 160, 120, 9);
        HeadlessHost host;
        plotcommand(s, true);
        const PlotOutcome out = newplot(s, host);
        EXPECT_TRUE(out.complete);
        EXPECT_TRUE(host.messages().empty());
        int kept = 0, changed = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) (s.image.index(x, y) == 9 ? kept : changed)++;
        // The sphere (radius 3 x 15 = 45) covers part of the image; the rest is not cleared.
        EXPECT_GT(changed, 2000);
        EXPECT_GT(kept, 2000);
        if (threads == 1)
            first = s.image;
        else
            EXPECT_TRUE(s.image == first);
    }
}

TEST(Sphere, TinySizesAndTheBackgroundModeDoNotCrash) {
    for (int size : {1, 2, 20, 25, 39}) {
        Session s = spheresession();
        s.fig.rsteps = static_cast<int16_t>(size);
        s.fig.isteps = static_cast<int16_t>(size * 3 / 4 > 0 ? size * 3 / 4 : 1);
        HeadlessHost host;
        plotcommand(s, true);
        EXPECT_TRUE(newplot(s, host).ran) << size;
    }
    // A file may ask for a type-4 background, which has no sphere set up: refused.
    Session s = spheresession();
    s.fig.plot3d = 2;
    const Image8 before = s.image;
    HeadlessHost host;
    plotcommand(s, true);
    EXPECT_FALSE(newplot(s, host).ran);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].text.find("3D background"), std::string::npos);
    EXPECT_TRUE(s.image == before);
}

}  // namespace
}  // namespace fylex
