// The random fractal of type 5: the generator, the grid, the painting of rows and
// colours, whole plots in flat and 3D mode, seeds kept in the figure and its file.
#include "engine/randomfractal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../files/filetestutil.h"
#include "enginetestutil.h"
#include "files/functionfile.h"

namespace fylex {
namespace {

using testing::smallsession;

TEST(RandomFractal, GeneratorSequence) {
    // state = state * 214013 + 2531011 (mod 2^32), result bits 16..30.
    Lcg g;
    g.seed(1);
    EXPECT_EQ(g.next(), 41);  // 2745024 >> 16
    EXPECT_EQ(g.next(), 18467);
    EXPECT_EQ(g.next(), 6334);
    EXPECT_EQ(g.next(), 26500);
    g.seed(0);
    EXPECT_EQ(g.next(), 38);  // 2531011 >> 16
    EXPECT_EQ(g.state, 2531011u);
    g.seed(0xFFFFFFFFu);  // wraps: 2^32 - 214013 + 2531011 = 2316998 (mod 2^32)
    EXPECT_EQ(g.next(), 2316998 >> 16);
}

TEST(RandomFractal, GaussSumsFourSamples) {
    Landscape l;
    l.rng.seed(1);
    const double sum = 41 + 18467 + 6334 + 26500;
    EXPECT_DOUBLE_EQ(l.gauss(), sum * (std::sqrt(12.0) / 65534) - std::sqrt(12.0));
}

TEST(RandomFractal, RoughnessIsLimitClampedToZeroOne) {
    const struct {
        double limit, h;
    } cases[] = {{2.0, 1.0}, {1.0, 1.0}, {-1, 0.0}, {0.0, 0.0}, {0.35, 0.35}, {NAN, 0.0}};
    for (const auto& c : cases) EXPECT_EQ(roughness(c.limit), c.h) << c.limit;
}

// The grid after the first level only (the pump stops it there).
Landscape firstlevel(uint16_t seed, double h, bool odd) {
    Landscape l;
    int pumps = 0;
    generatelandscape(l, seed, h, odd, [&] { return ++pumps == 1; });
    return l;
}

TEST(RandomFractal, CornersThenCentreInThatOrder) {
    // Corners (0,0), (0,512), (512,0), (512,512) take the first four Gaussian numbers at
    // sigma0 = 32767 / sqrt 12; the centre the mean of the corners plus the fifth at
    // sigma0 * 0.5^(H/2).
    const double s0 = 32767 / std::sqrt(12.0);
    Landscape ref;
    ref.rng.seed(77);
    const double g[5] = {ref.gauss(), ref.gauss(), ref.gauss(), ref.gauss(), ref.gauss()};
    const Landscape l = firstlevel(77, 1.0, false);
    EXPECT_FALSE(l.complete);
    auto at = [&](int r, int c) { return l.grid[static_cast<size_t>(r) * kGridSide + c]; };
    EXPECT_EQ(at(0, 0), static_cast<float>(s0 * g[0]));
    EXPECT_EQ(at(0, 512), static_cast<float>(s0 * g[1]));
    EXPECT_EQ(at(512, 0), static_cast<float>(s0 * g[2]));
    EXPECT_EQ(at(512, 512), static_cast<float>(s0 * g[3]));
    const double s1 = s0 * std::pow(0.5, 0.5);
    const double mean =
        (static_cast<double>(at(0, 0)) + at(0, 512) + at(512, 0) + at(512, 512)) / 4;
    EXPECT_EQ(at(256, 256), static_cast<float>(mean + s1 * g[4]));
    // The edge midpoints of the border have three neighbours: (0, 256) comes first.
    Landscape r2;
    r2.rng.seed(77);
    for (int i = 0; i < 5; ++i) r2.gauss();
    const double s2 = s1 * std::pow(0.5, 0.5);
    const double top = (static_cast<double>(at(0, 0)) + at(0, 512) + at(256, 256)) / 3;
    EXPECT_EQ(at(0, 256), static_cast<float>(top + s2 * r2.gauss()));
}

TEST(RandomFractal, OddArgNumbersDisplaceEveryPointAgain) {
    // First level with an odd Arg number: corners g0..g3, centre g4; the points of
    // spacing 512 once more, row by row (the corners, not the centre just made) g5..g8;
    // the four edge midpoints g9..g12; then every point of spacing 256, row by row,
    // g13..g21, at sigma shrunk once more.
    const double s0 = 32767 / std::sqrt(12.0), s1 = s0 * std::pow(0.5, 0.25);
    const double s2 = s1 * std::pow(0.5, 0.25);
    Landscape ref;
    ref.rng.seed(5);
    double g[22];
    for (double& x : g) x = ref.gauss();
    const Landscape odd = firstlevel(5, 0.5, true);
    auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    auto corner = [&](int i, int first, int second) {
        return static_cast<float>(f(f(s0 * g[i]) + s1 * g[first]) + s2 * g[second]);
    };
    EXPECT_EQ(odd.grid[0], corner(0, 5, 13));
    EXPECT_EQ(odd.grid[512], corner(1, 6, 15));
    EXPECT_EQ(odd.grid[512 * kGridSide], corner(2, 7, 19));
    EXPECT_EQ(odd.grid[512 * kGridSide + 512], corner(3, 8, 21));
    // The centre only gets the second round.
    const double mean = (f(s0 * g[0]) + f(s0 * g[1]) + f(s0 * g[2]) + f(s0 * g[3])) / 4;
    EXPECT_EQ(odd.grid[256 * kGridSide + 256],
              static_cast<float>(f(mean + s1 * g[4]) + s2 * g[17]));
    const Landscape even = firstlevel(5, 0.5, false);
    EXPECT_EQ(even.grid[0], static_cast<float>(s0 * g[0]));
    Landscape a, b;
    generatelandscape(a, 5, 0.5, false, [] { return false; });
    generatelandscape(b, 5, 0.5, true, [] { return false; });
    EXPECT_TRUE(a.complete && b.complete);
    EXPECT_NE(a.grid, b.grid);
}

TEST(RandomFractal, CompleteGridIsNormalisedToItsHighestPoint) {
    Landscape l;
    generatelandscape(l, 99, 0.8, false, [] { return false; });
    ASSERT_TRUE(l.complete);
    float top = -1e30f;
    for (float v : l.grid) top = std::max(top, v);
    EXPECT_NEAR(top, 32767.0f, 0.01f);
    // Nine levels, each shrinking sigma twice by 0.5^(0.4).
    EXPECT_NEAR(l.sigma, 32767 / std::sqrt(12.0) * std::pow(0.5, 0.4 * 18), 1e-9);
}

TEST(RandomFractal, RowsInterpolateGridRowsAndQuarterPoints) {
    Landscape l;
    l.grid.assign(static_cast<size_t>(kGridSide) * kGridSide, 0.0f);
    l.sigma = 0;  // no noise shows
    l.at(0, 0) = 0;
    l.at(1, 0) = 3;
    l.at(0, 1) = 0;
    l.at(1, 1) = 6;
    std::vector<float> row;
    paintrow(l, 1, true, row);  // r0 0, r1 1, t 1/3
    ASSERT_EQ(row.size(), static_cast<size_t>(kRowPoints));
    EXPECT_FLOAT_EQ(row[0], 1.0f);
    EXPECT_FLOAT_EQ(row[4], 2.0f);
    EXPECT_FLOAT_EQ(row[1], 1.25f);
    EXPECT_FLOAT_EQ(row[2], 1.5f);
    EXPECT_FLOAT_EQ(row[3], 1.75f);
    EXPECT_FLOAT_EQ(row[8], 0.0f);
    // Without noise no random number is drawn.
    l.rng.seed(3);
    paintrow(l, 0, false, row);
    EXPECT_EQ(l.rng.state, 3u);
    paintrow(l, 3, true, row);
    EXPECT_NE(l.rng.state, 3u);
    // A row below the grid repeats its last row instead of reading past it.
    l.at(512, 0) = 9;
    paintrow(l, 5000, false, row);
    EXPECT_FLOAT_EQ(row[0], 9.0f);
}

TEST(RandomFractal, HeightsBecomeColours) {
    // k = (C - 2) / 32767 with C 236; the square root from Arg 2 on; the magnification
    // counts only inside (0, 1]; the cut-off is taken as its absolute value, at most
    // C - 1, and colours above C - 2 wrap by C - 1.
    const struct {
        int arg;
        double magnify, cutoff, value;
        bool painted;
        int index;
    } cases[] = {
        {0, 0, 0, 0.0, false, 0},         // at sea level: not painted
        {0, 0, 0, -500.0, false, 0},      // below it
        {1, 0, 0, 100.0, false, 0},       // 100 x 234/32767 = 0.71 < 1
        {1, 0, 0, 400.0, true, 2},        // 2.857
        {0, 2.0, 0, 32767.0, true, 234},  // magnify 2 counts as 1
        {2, 0, 0, 400.0, true, 20},       // sqrt
        {3, 0.5, 0, 400.0, true, 10},     // sqrt x 0.5
        {2, 0, 0, 0.81, false, 0},        // sqrt 0.9 < 1
        {2, 0, 150, 10000.0, true, 15},   // 100 + 150 = 250 -> 250 - 235
        {2, 0, -5, 400.0, true, 25},      // |-5|
        {2, 0, 1000, 400.0, true, 20},    // cut-off 235: 255 - 235
    };
    for (const auto& c : cases) {
        const PaintScale ps = paintscale(c.arg, 1.0, c.magnify, c.cutoff, 236);
        double v = -1;
        EXPECT_EQ(paintheight(ps, c.value, v), c.painted) << c.arg << " " << c.value;
        if (c.painted) {
            EXPECT_EQ(flatindex(ps, v), c.index) << c.arg << " " << c.value;
        }
    }
    EXPECT_DOUBLE_EQ(paintscale(0, 0.75, 0, 0, 236).k, 175.0 / 32767);
    EXPECT_DOUBLE_EQ(paintscale(0, 0.25, 0, 0, 236).k, 57.0 / 32767);
}

Session randomsession(int16_t seed) {
    Session s = smallsession(160, 120);
    s.fig.code1 = 5;
    s.fig.seed = seed;
    s.fig.limit = 0.8;
    s.fig.z3 = "0";
    s.fig.rsteps = 160;
    s.fig.isteps = 120;
    return s;
}

Image8 plotrandom(Session& s, PlotOutcome* out = nullptr) {
    HeadlessHost host;
    plotcommand(s, true);
    const PlotOutcome o = newplot(s, host);
    EXPECT_TRUE(host.messages().empty());
    if (out) *out = o;
    return s.image;
}

int differing(const Image8& a, const Image8& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.index(x, y) != b.index(x, y);
    return n;
}

TEST(RandomFractal, SeedReproducesTheLandscapeOnAnyThreadCount) {
    Session a = randomsession(99);
    PlotOutcome out;
    const Image8 first = plotrandom(a, &out);
    EXPECT_TRUE(out.complete);
    int painted = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) painted += first.index(x, y) != 0;
    EXPECT_GT(painted, 1000);
    Session b = randomsession(99);
    b.threads = 4;
    EXPECT_TRUE(plotrandom(b) == first);
    Session c = randomsession(100);
    EXPECT_GT(differing(plotrandom(c), first), 1000);
    // Settings that behave alike draw alike: limit 2 is 1, -1 is 0.
    for (const auto& [x, y] : {std::pair{2.0, 1.0}, std::pair{-1.0, 0.0}}) {
        Session l1 = randomsession(99), l2 = randomsession(99);
        l1.fig.limit = x;
        l2.fig.limit = y;
        EXPECT_TRUE(plotrandom(l1) == plotrandom(l2)) << x;
    }
}

TEST(RandomFractal, EvenAndOddArgNumbersDrawDifferentLandscapes) {
    Session even = randomsession(99), odd = randomsession(99);
    odd.fig.z3 = "1";
    EXPECT_GT(differing(plotrandom(even), plotrandom(odd)), 1000);
}

TEST(RandomFractal, AFigureWithoutSeedKeepsTheOneItDrew) {
    Session s = randomsession(0);
    const Image8 first = plotrandom(s);
    ASSERT_NE(s.fig.seed, 0);
    Session again = randomsession(s.fig.seed);
    EXPECT_TRUE(plotrandom(again) == first);
}

TEST(RandomFractal, SaveAndLoadRedrawsTheLandscape) {
    testing::TempDir dir;
    Session s = randomsession(4242);
    s.fig.z3 = "3";
    const Image8 first = plotrandom(s);
    ASSERT_TRUE(savefunction(s, dir.path() / "land.fy").ok);
    Session t = smallsession(160, 120);
    ASSERT_TRUE(loadfunction(t, dir.path() / "land.fy").ok);
    EXPECT_EQ(t.fig.seed, 4242);
    EXPECT_TRUE(plotrandom(t) == first);
}

TEST(RandomFractal, StopDuringGenerationPaintsNothingAndTheNextPlotIsWhole) {
    Session s = randomsession(99);
    s.image.fill(0, 0, 160, 120, 4);
    const Image8 before = s.image;
    HeadlessHost host;
    host.stopafter(3);  // during the levels
    const PlotOutcome out = newplot(s, host);
    EXPECT_TRUE(out.ran);
    EXPECT_FALSE(out.complete);
    EXPECT_TRUE(s.image == before);
    Session fresh = randomsession(99);
    Session again = randomsession(99);
    EXPECT_TRUE(plotrandom(again) == plotrandom(fresh));
}

TEST(RandomFractal, ThreeDimensionalLandscapeStaysInItsWindow) {
    for (int size : {160, 320, 4096}) {
        Session s = randomsession(99);
        s.fig.plot3d = 1;
        s.fig.rsteps = static_cast<int16_t>(size);
        s.fig.isteps = static_cast<int16_t>(size * 3 / 4);
        s.fig.magnify = 1;
        s.image.fill(0, 0, 160, 120, 3);
        HeadlessHost host;
        plotcommand(s, true);
        const PlotOutcome out = newplot(s, host);
        EXPECT_TRUE(out.complete) << size;
        EXPECT_EQ(s.fig.continueflag, 0);
        const Frame3d fr = frame3d(0, 160, 120, size, size * 3 / 4);
        int drawn = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                const int k = s.image.index(x, y);
                if (k == 3) continue;
                ++drawn;
                ASSERT_TRUE(x >= fr.winleft && x < fr.winright && y >= fr.wintop &&
                            y < fr.winbottom)
                    << size << ": " << x << "," << y;
                ASSERT_GE(k, 59);  // the upper three quarters of 236 colours
            }
        }
        EXPECT_GT(drawn, 200) << size;
    }
}

}  // namespace
}  // namespace fylex
