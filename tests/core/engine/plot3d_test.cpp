// The geometry of the 3D plot: sector and window, view, projection, grid, heights.
// Expected values are worked out by hand from the rules.
#include "engine/plot3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enginetestutil.h"

namespace fylex {
namespace {

TEST(Frame3d, SectorAndWindowOfTheSizes) {
    struct Case {
        int sector, rsteps, isteps;
        Frame3d want;
    };
    const Case cases[] = {
        // Size 2048 on 1024 x 768: the window is the whole image.
        {0, 2048, 1536, {0, 1024, 0, 768, 0, 1024, 0, 768}},
        // Size 1024: columns 256..767, rows 192..575.
        {0, 1024, 768, {0, 1024, 0, 768, 256, 768, 192, 576}},
        // Sector 2 is the top right quarter; Size 512 gives a 256 x 192 window in it.
        {2, 512, 384, {512, 1024, 0, 384, 512 + 128, 1024 - 128, 96, 288}},
        {3, 1024, 768, {0, 512, 384, 768, 0, 512, 384, 768}},
        {4, 100, 75, {512, 1024, 384, 768, 512 + 231, 1024 - 231, 384 + 173, 768 - 173}},
        // An odd size: rsteps/2 truncates before the centring halves again.
        {1, 301, 225, {0, 512, 0, 384, 181, 331, 136, 248}},
    };
    for (const Case& c : cases) {
        const Frame3d fr = frame3d(c.sector, 1024, 768, c.rsteps, c.isteps);
        SCOPED_TRACE(c.sector * 10000 + c.rsteps);
        EXPECT_EQ(fr.sectleft, c.want.sectleft);
        EXPECT_EQ(fr.sectright, c.want.sectright);
        EXPECT_EQ(fr.secttop, c.want.secttop);
        EXPECT_EQ(fr.sectbottom, c.want.sectbottom);
        EXPECT_EQ(fr.winleft, c.want.winleft);
        EXPECT_EQ(fr.winright, c.want.winright);
        EXPECT_EQ(fr.wintop, c.want.wintop);
        EXPECT_EQ(fr.winbottom, c.want.winbottom);
    }
}

TEST(View3d, LibrarySinesOfTheGivenAngles) {
    const View3d v = view3d(0, 0);
    // sin of 0.5235987755982988 is one unit in the last place below one half.
    EXPECT_EQ(v.sina, 0.49999999999999994);
    EXPECT_EQ(v.cosa, 0.8660254037844387);
    EXPECT_EQ(v.cosb, 0.5000000000000001);
    EXPECT_EQ(v.sinb, 0.8660254037844386);
    EXPECT_EQ(v.sinc, 0.0);
    EXPECT_EQ(v.cosc, 1.0);
    // Other angles, as the sphere display uses them: 45 and 20 degrees.
    const View3d w = view3d(0.7853981633974483, 0.3490658503988659, 0, 3, 4);
    EXPECT_EQ(w.sina, std::sin(0.7853981633974483));
    EXPECT_EQ(w.cosb, std::cos(0.3490658503988659));
    EXPECT_EQ(w.originx, 3);
    EXPECT_EQ(w.originy, 4);
}

TEST(Project3d, ColumnsRightRowsUpHeightsStraightUp) {
    const View3d v = view3d(100, 200);
    struct Case {
        double x, r, h, X, Y;
    };
    // X = 100 + x cos30 + r sin30; Y = 200 - ((r cos30 - x sin30) cos60 + h sin60).
    const Case cases[] = {
        {0, 0, 0, 100, 200},
        {2, 0, 0, 101.73205080756888, 200.5},
        {0, 4, 0, 102, 198.2679491924311},
        {2, 4, 10, 103.73205080756888, 190.10769515458674},
        {0, 0, 10, 100, 191.33974596215562},
    };
    for (const Case& c : cases) {
        const Point3d pt = project3d(v, c.x, c.r, c.h);
        EXPECT_NEAR(pt.X, c.X, 1e-12) << c.x << " " << c.r << " " << c.h;
        EXPECT_NEAR(pt.Y, c.Y, 1e-12) << c.x << " " << c.r << " " << c.h;
    }
    // The base position of a column does not depend on the height.
    EXPECT_EQ(project3d(v, 7, 3, 0).X, project3d(v, 7, 3, 123.5).X);
}

TEST(Map3d, GridRunsFromTheBottomLeftCorner) {
    Session s(64, 48);
    HeadlessHost host;
    Plotter p(s, host);
    Figure& f = s.fig;
    f.julia = 10;
    f.rmin = -2;
    f.imax = 1.5;
    f.rtl = 2;
    f.itl = 1.5;
    f.rmax = 2;
    f.imin = -1.5;
    f.rsteps = 8;  // 6 grid columns
    f.isteps = 6;  // 4.5 grid rows
    const Grid3d g = grid3d(f);
    EXPECT_EQ(g.gridcols, 6.0);
    EXPECT_EQ(g.gridrows, 4.5);
    p.grid3d = &g;
    struct Case {
        int x, r;
        double re, im;
    };
    const Case cases[] = {{0, 0, -2, -1.5}, {3, 0, 0, -1.5}, {3, 3, 0, 0.5}, {6, 0, 2, -1.5}};
    for (const Case& c : cases) {
        map3d(p, c.x, c.r);
        EXPECT_DOUBLE_EQ(p.o.creal, c.re) << c.x << "," << c.r;
        EXPECT_DOUBLE_EQ(p.o.cimag, c.im) << c.x << "," << c.r;
    }
    // A Julia plot sets z instead; the Phoenix exchange swaps the parts.
    f.julia = 11;
    f.phflag = 1;
    map3d(p, 3, 3);
    EXPECT_DOUBLE_EQ(p.o.zreal, 0.5);
    EXPECT_DOUBLE_EQ(p.o.zimag, 0);
}

TEST(Map3d, RotatedPlaneKeepsItsBaseAtRminImin) {
    // A plane turned by 90 degrees: top left (0, 2), top right (0, 0), bottom right (2, 0).
    Figure f;
    f.rmin = 0;
    f.imax = 2;
    f.rtl = 0;
    f.itl = 0;
    f.rmax = 2;
    f.imin = 0;
    f.rsteps = 4;  // 3 columns
    f.isteps = 4;  // 3 rows
    const Grid3d g = grid3d(f);
    // re = rmin + r (rmax - rtl)/3 + x (rtl - rmin)/3; im = imin + r (itl - imin)/3 +
    // x (imax - itl)/3.
    EXPECT_DOUBLE_EQ(g.re(3, 0), 0);
    EXPECT_DOUBLE_EQ(g.im(3, 0), 2);
    EXPECT_DOUBLE_EQ(g.re(0, 3), 2);
    EXPECT_DOUBLE_EQ(g.im(0, 3), 0);
    EXPECT_DOUBLE_EQ(g.re(0, 0), 0);
    EXPECT_DOUBLE_EQ(g.im(0, 0), 0);
}

TEST(Height3d, EachScaling) {
    struct Case {
        int scale3d, N;
        double m, want;
    };
    const Case cases[] = {
        // Log High and Log Low: 2^-10 ln 90.
        {2, 10, 0, 0.0043943453811818994},
        {3, 10, 0, 0.0043943453811818994},
        // Continuous potential: sqrt(0.5 2^-10 ln 10^6).
        {1, 10, 1e6, 0.08213315265245207},
        {0, 10, 1e6, 0.08213315265245207},
        // Counts are kept inside 0 .. iterations - 1: ln(100 - 99) is 0.
        {2, 100, 0, 0.0},
        {2, -5, 0, 4.605170185988092},  // ln 100
        // No potential at or inside the unit circle.
        {1, 3, 1.0, 0.0},
        {1, 3, 0.5, 0.0},
        // 0.5 ln(e^2) = 1 at N = 0.
        {0, 0, std::exp(2.0), 1.0},
    };
    for (const Case& c : cases) {
        Figure f;
        f.iterations = 100;
        f.cutoff = 2;
        f.scale3d = static_cast<int16_t>(c.scale3d);
        EXPECT_NEAR(height3d(f, c.N, c.m), c.want, 1e-15) << c.scale3d << " " << c.N;
    }
}

TEST(Height3d, SlopeBelowOneBecomesTwoAndStays) {
    for (const double cutoff : {0.0, 0.5, -3.0}) {
        Figure f;
        f.iterations = 100;
        f.scale3d = 2;
        f.cutoff = cutoff;
        EXPECT_NEAR(height3d(f, 10, 0), 0.0043943453811818994, 1e-18);
        EXPECT_EQ(f.cutoff, 2.0);
    }
    Figure f;
    f.iterations = 100;
    f.scale3d = 2;
    f.cutoff = 1.0;  // kept: 1^-N ln(100 - N)
    EXPECT_NEAR(height3d(f, 10, 0), std::log(90.0), 1e-15);
    EXPECT_EQ(f.cutoff, 1.0);
}

TEST(LevelConstant, FiniteForEveryIterationCount) {
    EXPECT_NEAR(levelconstant(100), 100 / std::log(10000.0), 1e-12);
    EXPECT_NEAR(levelconstant(2), 2 / std::log(4.0), 1e-15);
    for (const int it : {0, 1, -1}) {
        EXPECT_TRUE(std::isfinite(levelconstant(it))) << it;
        EXPECT_EQ(levelconstant(it), 0.0) << it;
    }
}

}  // namespace
}  // namespace fylex
