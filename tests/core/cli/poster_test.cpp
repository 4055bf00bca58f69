// Poster renders: tiles put together give the picture of one plot of the whole size, the
// picture at the window's size is the ordinary render's, supersampling averages the
// samples through the palette, and figures that cannot be tiled are refused.
#include "cli/poster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/plot.h"
#include "figure/codes.h"
#include "figure/figureops.h"
#include "palette/palette.h"
#include "platform/headlesshost.h"

namespace fylex::cli {
namespace {

// The start-up figure over a w x h image, with few iterations (quick tests).
Session figure(int w, int h, void (*set)(Figure&) = nullptr) {
    Session s(w, h);
    setstartupdefaults(s);
    s.fig.alertflag = 0;
    s.fig.iterations = 24;
    s.threads = 2;
    if (set != nullptr) set(s.fig);
    return s;
}

// The rows of a poster, one after the other.
std::vector<uint8_t> poster(const Session& s, int w, int h, int tw, int th, int k = 1) {
    PosterRequest order{w, h, k, tw, th};
    HeadlessHost host;
    std::vector<uint8_t> rows;
    int expect = 0;
    const PosterOutcome done = renderposter(s, order, host, [&](const uint8_t* row, int y) {
        EXPECT_EQ(y, expect++);
        rows.insert(rows.end(), row, row + static_cast<size_t>(w) * (k > 1 ? 3 : 1));
        return true;
    });
    EXPECT_EQ(done.end, PosterEnd::Complete);
    EXPECT_EQ(done.rows, h);
    return rows;
}

struct Kind {
    const char* name;
    void (*set)(Figure&);
};

// Figures that take the different scans, loops and mappings of the engine.
const Kind kKinds[] = {
    {"solid guessing, vector kernel", [](Figure& f) { f.solidflag = scanmode::SolidGuessing; }},
    {"solid guessing, general loop",
     [](Figure& f) {
         f.solidflag = scanmode::SolidGuessing;
         f.limitflag = 6;
     }},
    {"column scan, vector kernel", [](Figure& f) { f.solidflag = scanmode::Columns; }},
    {"column scan, boundary scan",
     [](Figure& f) {
         f.solidflag = scanmode::Columns;
         f.boundflag = 1;
         f.limitflag = 6;
     }},
    {"rotated plane, solid guessing",
     [](Figure& f) {
         f.solidflag = scanmode::SolidGuessing;
         f.rotation = 30;
     }},
    {"Julia tower (c changes with the row)",
     [](Figure& f) {
         f.solidflag = scanmode::Columns;
         f.julia = plottype::JuliaTower;
         f.cx = 0.4;
         f.cy = -0.3;
     }},
    {"two passes",
     [](Figure& f) {
         f.code1 = functiontype::Alternate;
         f.z2 = "p5";
     }},
};

TEST(Poster, TwoByTwoTilesEqualOnePlotOf2048x1536) {
    for (const Kind& k : {kKinds[0], kKinds[2]}) {
        SCOPED_TRACE(k.name);
        const Session s = figure(1024, 768, k.set);
        const std::vector<uint8_t> tiled = poster(s, 2048, 1536, 1024, 768);
        const std::vector<uint8_t> plain = poster(s, 2048, 1536, 2048, 1536);
        ASSERT_EQ(tiled.size(), 2048u * 1536u);
        EXPECT_TRUE(tiled == plain);
    }
}

// Tiles that cut the picture at odd places (the last ones narrower than a block), over
// every kind of figure; symmetry and the tesseral scan compute every pixel in a poster.
TEST(Poster, AnyTileSizeGivesThePictureOfOnePlot) {
    std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
    kinds.push_back({"tesseral", [](Figure& f) { f.solidflag = scanmode::Tesseral; }});
    kinds.push_back({"horizontal symmetry", [](Figure& f) { f.symmetry = 1; }});
    kinds.push_back({"hypercomplex", [](Figure& f) { f.cj = 0.2; }});
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const Session s = figure(200, 130, k.set);
        const std::vector<uint8_t> plain = poster(s, 203, 131, 1024, 768);
        for (int tw : {16, 48, 112}) EXPECT_TRUE(poster(s, 203, 131, tw, 36) == plain) << tw;
        // Not every pixel holds the same colour: the picture shows the figure.
        EXPECT_NE(std::count(plain.begin(), plain.end(), plain[0]),
                  static_cast<long>(plain.size()));
    }
}

// At the window's sizes, without supersampling, the poster is the ordinary plot's image.
TEST(Poster, AtTheWindowsSizeTheTilesGiveTheOrdinaryPicture) {
    for (const Kind& k : kKinds) {
        for (auto [w, h] : {std::pair{1024, 768}, std::pair{320, 240}}) {
            if (w == 1024 && k.set != kKinds[0].set && k.set != kKinds[2].set) continue;
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(w));
            Session s = figure(w, h, k.set);
            const Session prepared = s;
            HeadlessHost host;
            ASSERT_TRUE(plotcommand(s, true));
            ASSERT_TRUE(newplot(s, host).complete);
            EXPECT_TRUE(poster(prepared, w, h, w / 2, h / 2) == s.image.bytes());
            EXPECT_TRUE(poster(prepared, w, h, 1024, 768) == s.image.bytes());
        }
    }
}

TEST(Poster, SupersamplingAveragesTheSamplesThroughThePalette) {
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        const Session s = figure(64, 48);
        const int w = 70, h = 41;
        const std::vector<uint8_t> samples = poster(s, w * k, h * k, 1024, 768);
        // Bands of 36 sample rows: several bands, each of whole picture rows.
        const std::vector<uint8_t> rgb = poster(s, w, h, 64, 36, k);
        const std::array<Rgb, 256> table = displaytable(s.palettes);
        ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h * 3);
        int mixed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum[3] = {0, 0, 0};
                for (int sy = 0; sy < k; ++sy)
                    for (int sx = 0; sx < k; ++sx) {
                        const Rgb c = table[samples[(y * k + sy) * (w * k) + x * k + sx]];
                        sum[0] += c.red;
                        sum[1] += c.green;
                        sum[2] += c.blue;
                    }
                const uint8_t* got = &rgb[(y * w + x) * 3];
                for (int i = 0; i < 3; ++i) {
                    const int n = k * k;
                    ASSERT_EQ(got[i], (sum[i] + n / 2) / n) << x << "," << y;
                    if (sum[i] % n != 0) ++mixed;
                }
            }
        EXPECT_GT(mixed, 0);  // edges blend colours
    }
}

TEST(Poster, FiguresThatCannotBeTiledAreRefused) {
    const struct {
        const char* name;
        void (*set)(Figure&);
        const char* why;  // empty: accepted
    } cases[] = {
        {"plain", [](Figure&) {}, ""},
        {"Newton test",
         [](Figure& f) {
             f.z = "e9";
             f.newflag = 1;
         },
         "carries values from one pixel to the next"},
        {"typed formula", [](Figure& f) { f.z = "z=z*z+c#"; }, "carries values"},
        {"Default Function", [](Figure& f) { f.deffnflag = 1; }, "carries values"},
        {"3D relief", [](Figure& f) { f.plot3d = plot3dmode::Plot3d; }, "3D relief"},
        {"3D background", [](Figure& f) { f.plot3d = plot3dmode::Back3d; }, "3D relief"},
        {"sphere", [](Figure& f) { f.code1 = functiontype::Sphere; }, "the sphere"},
        {"random fractal", [](Figure& f) { f.code1 = functiontype::Random; }, "random fractal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Session s = figure(64, 48, c.set);
        HeadlessHost host;
        const std::string why = posterrefusal(s, host);
        if (*c.why == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(Poster, AStopEndsTheRenderAndTheSinkCanRefuse) {
    const Session s = figure(64, 48);
    PosterRequest order{96, 72, 1, 32, 24};
    HeadlessHost host;
    host.stopafter(5);
    int rows = 0;
    auto count = [&](const uint8_t*, int) { return ++rows < 30; };
    EXPECT_EQ(renderposter(s, order, host, count).end, PosterEnd::Interrupted);
    EXPECT_EQ(rows, 0);
    host.clearstop();
    const PosterOutcome refused = renderposter(s, order, host, count);
    EXPECT_EQ(refused.end, PosterEnd::SinkFailed);
    EXPECT_EQ(rows, 30);
}

}  // namespace
}  // namespace fylex::cli
