#include "palette/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace fylex {
namespace {

uint32_t rgbof(const PaletteEntry& e) { return (e.red << 16) | (e.green << 8) | e.blue; }

// Entries 0..234 of a block: none black or white, no two alike.
void expectfit(const PaletteBlock& b) {
    std::set<uint32_t> seen;
    for (int i = 0; i <= 234; ++i) {
        const uint32_t c = rgbof(b[i]);
        EXPECT_NE(c, 0u) << "entry " << i;
        EXPECT_NE(c, 0xFFFFFFu) << "entry " << i;
        EXPECT_TRUE(seen.insert(c).second) << "entry " << i << " clashes";
    }
}

TEST(BuiltinPalettes, KeyEntriesAndFixedTail) {
    struct Key {
        int palette, entry;
        uint32_t rgb;
    };
    const Key keys[] = {{0, 0, 0xFFFFFE},   {0, 16, 0x00009D},   {0, 235, 0xFEFFFF},
                        {5, 93, 0xFB00E5},  {10, 233, 0x0C1010}, {11, 170, 0xFFFFFF},
                        {16, 55, 0xFFFF00}, {19, 157, 0x040000}, {20, 235, 0x0F0605}};
    for (const Key& k : keys) {
        const PaletteBlock b = builtinpalette(k.palette);
        EXPECT_EQ(rgbof(b[k.entry]), k.rgb) << "palette " << k.palette << " entry " << k.entry;
    }
    for (int p = 0; p < kPaletteCount; ++p) {
        const PaletteBlock b = builtinpalette(p);
        for (int e = 236; e <= 254; ++e) EXPECT_EQ(rgbof(b[e]), 0xFFFFFFu);
        EXPECT_EQ(rgbof(b[255]), 0u);
        for (const PaletteEntry& e : b) EXPECT_EQ(e.flags, 1);
    }
}

TEST(BuiltinPalettes, RampsFollowTheLineBetweenKeys) {
    // Palette 0 from entry 0 (FFFFFE) to 16 (00009D): entry 8 lies half-way.
    const PaletteBlock b = builtinpalette(0);
    EXPECT_NEAR(b[8].red, 0xFF / 2.0, 1.0);
    EXPECT_NEAR(b[8].blue, (0xFE + 0x9D) / 2.0, 1.0);
    // Palette 10 is a light-to-dark grey ramp: each component never rises.
    const PaletteBlock g = builtinpalette(10);
    for (int e = 1; e <= 233; ++e) EXPECT_LE(g[e].red, g[e - 1].red) << e;
}

TEST(Nudge, AllBlackBlockBecomesDistinct) {
    PaletteBlock b{};
    nudgepalette(b);
    expectfit(b);
    EXPECT_EQ(rgbof(b[235]), 0u);
    EXPECT_EQ(rgbof(b[255]), 0u);
}

TEST(Nudge, WhiteEntryMovesTowardsDarkerNeighbour) {
    PaletteBlock b = builtinpalette(9);  // entry 0 is pure white, entry 1 darker
    ASSERT_EQ(rgbof(b[0]), 0xFFFFFFu);
    nudgepalette(b);
    EXPECT_EQ(b[0].red, 254);
    EXPECT_EQ(b[0].green, 255);
    EXPECT_EQ(b[0].blue, 255);
}

TEST(Nudge, OrderDependentAndLeavesFitEntriesAlone) {
    PaletteBlock b = builtinpalette(3);
    b[40] = b[41] = {10, 20, 30, 1};
    b[42] = {200, 100, 50, 1};
    const PaletteBlock before = b;
    nudgepalette(b);
    // Entry 40 is the first of the pair and moves (its neighbour 41 is equal, so every
    // direction is +1): one red step makes it fit; entry 41 then no longer clashes.
    EXPECT_EQ(rgbof(b[40]), rgbof(PaletteEntry{11, 20, 30, 0}));
    EXPECT_EQ(rgbof(b[41]), rgbof(before[41]));
    EXPECT_EQ(b[42], before[42]);
    expectfit(b);
}

TEST(Nudge, EntriesFromTwoHundredThirtyFiveUpNeverChange) {
    PaletteBlock b{};
    for (int i = 235; i < 256; ++i) b[i] = {0, 0, 0, 7};
    nudgepalette(b);
    for (int i = 235; i < 256; ++i) EXPECT_EQ(b[i], (PaletteEntry{0, 0, 0, 7}));
}

TEST(Nudge, AllWhiteBlockBecomesDistinct) {
    // Every entry pure white with equal neighbours: the directions start at +1 and must
    // turn at 255 before any entry can become fit.
    PaletteBlock b{};
    for (PaletteEntry& e : b) e = {255, 255, 255, 1};
    nudgepalette(b);
    expectfit(b);
}

// The nudge as the rule states it, every fitness test a scan of the whole block: the
// program's counted version must give the same block for any input.
void referencenudge(PaletteBlock& b) {
    auto fit = [&](int i) {
        const uint32_t c = rgbof(b[i]);
        if (c == 0 || c == 0xFFFFFF) return false;
        for (int j = 0; j <= 234; ++j)
            if (j != i && rgbof(b[j]) == c) return false;
        return true;
    };
    auto step = [](uint8_t& c, int& dir) {
        if (c == 255 && dir == 1) dir = -1;
        if (c == 0 && dir == -1) dir = 1;
        c = static_cast<uint8_t>(c + dir);
    };
    for (int i = 0; i <= 234; ++i) {
        PaletteEntry& e = b[i];
        int dr = b[i + 1].red < e.red ? -1 : 1;
        int dg = b[i + 1].green < e.green ? -1 : 1;
        int db = b[i + 1].blue < e.blue ? -1 : 1;
        for (int n = 0; n < 1000 && !fit(i); ++n) {
            step(e.red, dr);
            if (fit(i)) break;
            step(e.green, dg);
            if (fit(i)) break;
            step(e.blue, db);
        }
    }
}

TEST(Nudge, EqualsTheRuleOnCrowdedBlocks) {
    // Blocks drawn from a handful of colours (so entries clash and walk into one another),
    // from black and white, and from the whole range.
    uint32_t seed = 12345;
    auto rnd = [&] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int round = 0; round < 60; ++round) {
        const int spread = round % 3 == 0 ? 2 : round % 3 == 1 ? 6 : 256;
        PaletteBlock b{};
        for (PaletteEntry& e : b) {
            auto component = [&]() -> uint8_t {
                const uint32_t v = rnd() % spread;
                return static_cast<uint8_t>(spread == 2 ? v * 255 : spread == 6 ? 250 + v : v);
            };
            e = {component(), component(), component(), 1};
        }
        PaletteBlock expected = b;
        referencenudge(expected);
        nudgepalette(b);
        ASSERT_EQ(b, expected) << "round " << round;
    }
}

TEST(Palettes, StartUpState) {
    const std::tuple<int, int> cases[] = {{236, 236}, {16, 16}};
    for (auto [colors, live] : cases) {
        Palettes p(colors);
        EXPECT_EQ(p.numcolors, live);
        EXPECT_EQ(p.curpalette, 0);
        for (int k = 0; k < kPaletteCount; ++k) {
            EXPECT_EQ(p.palettecount[k], live);
            if (k == kBitmapPalette) {
                EXPECT_FALSE(p.haslive(k));
                continue;
            }
            ASSERT_EQ(static_cast<int>(p.livepalette[k].size()), live) << k;
            expectfit(p.palettedata[k]);
            for (int i = 0; i < live; ++i) {
                EXPECT_EQ(p.livepalette[k][i].rgb(), p.palettedata[k][i].rgb());
                EXPECT_EQ(p.livepalette[k][i].flags, kAnimatable);
            }
        }
    }
}

TEST(Palettes, ShowResetsShownAndPreviousPalette) {
    Palettes p;
    const PaletteEntry stored0 = p.palettedata[0][5];
    p.livepalette[0][5] = {1, 2, 3, 1};  // as if cycled
    // Showing the palette that is shown resets it.
    EXPECT_FALSE(showpalette(p, 0));
    EXPECT_EQ(p.livepalette[0][5], stored0);
    EXPECT_EQ(p.palettekeyflag, 1);

    p.livepalette[0][5] = {1, 2, 3, 1};
    p.livepalette[13][7] = {4, 5, 6, 1};
    EXPECT_TRUE(showpalette(p, 13));
    EXPECT_EQ(p.curpalette, 13);
    EXPECT_EQ(p.livepalette[0][5], stored0);                // the previous one reset
    EXPECT_EQ(p.livepalette[13][7], p.palettedata[13][7]);  // the new one reset

    // Palette 10 without a live palette: nothing at all happens.
    p.palettekeyflag = 0;
    EXPECT_FALSE(showpalette(p, kBitmapPalette));
    EXPECT_EQ(p.curpalette, 13);
    EXPECT_EQ(p.palettekeyflag, 0);
    EXPECT_FALSE(showpalette(p, 21));
    EXPECT_FALSE(showpalette(p, -1));
}

TEST(Palettes, ShowingBitmapPaletteKeepsItsLiveColours) {
    Palettes p;
    BitmapColors c{8, 256, std::vector<Rgb>(256, Rgb{9, 9, 9})};
    c.table[10] = {100, 150, 200};
    ASSERT_TRUE(bitmappalette(p, c));
    p.palettedata[10][0] = {1, 1, 1, 1};  // the stored block differs from the bitmap
    EXPECT_TRUE(showpalette(p, kBitmapPalette));
    EXPECT_EQ(p.livepalette[10][0].rgb(), (Rgb{100, 150, 200}));
    // Leaving palette 10 resets it from block 10.
    showpalette(p, 2);
    EXPECT_EQ(p.livepalette[10][0].rgb(), (Rgb{1, 1, 1}));
}

TEST(BitmapPalette, TableLayouts) {
    Palettes p;
    // 256 colours: table index i+10 is palette entry i; the reserved colours follow 235.
    BitmapColors c{8, 256, {}};
    for (int i = 0; i < 256; ++i) c.table.push_back({uint8_t(i), uint8_t(255 - i), 7});
    ASSERT_TRUE(bitmappalette(p, c));
    const auto& live = p.livepalette[kBitmapPalette];
    ASSERT_EQ(live.size(), 256u);
    EXPECT_EQ(live[0].rgb(), c.table[10]);
    EXPECT_EQ(live[235].rgb(), c.table[245]);
    EXPECT_EQ(live[236].rgb(), c.table[0]);
    EXPECT_EQ(live[245].rgb(), c.table[9]);
    EXPECT_EQ(live[246].rgb(), c.table[246]);
    EXPECT_EQ(live[0].flags, kAnimatable);
    EXPECT_EQ(live[236].flags, 0);
    EXPECT_EQ(p.palettecount[kBitmapPalette], 236);

    // Fewer colours: in table order, none animatable.
    BitmapColors few{4, 16, std::vector<Rgb>(16)};
    few.table[3] = {1, 2, 3};
    ASSERT_TRUE(bitmappalette(p, few));
    ASSERT_EQ(p.livepalette[kBitmapPalette].size(), 16u);
    EXPECT_EQ(p.livepalette[kBitmapPalette][3], (PaletteEntry{1, 2, 3, 0}));
}

TEST(BitmapPalette, RgbBitmapGivesColourCube) {
    for (int bits : {16, 24, 32}) {
        Palettes p;
        ASSERT_TRUE(bitmappalette(p, BitmapColors{bits, 0, {}}));
        const auto& live = p.livepalette[kBitmapPalette];
        ASSERT_EQ(live.size(), 256u);
        EXPECT_EQ(live[255], (PaletteEntry{224, 224, 192, 0}));
        EXPECT_EQ(live[254].flags, 0);
        EXPECT_EQ(live[253].flags, kAnimatable);
        EXPECT_EQ(live[9].rgb(), (Rgb{32, 32, 0}));
        EXPECT_EQ(live[64].rgb(), (Rgb{0, 0, 64}));
    }
}

TEST(BitmapPalette, Refusals) {
    Palettes p;
    ASSERT_TRUE(bitmappalette(p, BitmapColors{24, 0, {}}));
    struct Case {
        BitmapColors c;
        const char* what;
    };
    const Case cases[] = {
        {{8, 0, {}}, "no colours and fewer than 16 bits"},
        {{8, 300, std::vector<Rgb>(300)}, "more than 256 colours"},
        {{8, 16, std::vector<Rgb>(4)}, "a table shorter than its count"},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(bitmappalette(p, BitmapColors{24, 0, {}}));
        EXPECT_FALSE(bitmappalette(p, k.c)) << k.what;
        EXPECT_FALSE(p.haslive(kBitmapPalette)) << k.what;
    }
}

TEST(BitmapPalette, KeepCopiesIntoBlockTen) {
    Palettes p;
    BitmapColors c{8, 256, std::vector<Rgb>(256, Rgb{50, 60, 70})};
    c.table[245] = {1, 2, 3};
    ASSERT_TRUE(bitmappalette(p, c));
    const PaletteEntry tail = p.palettedata[10][236];
    keepbitmappalette(p);
    EXPECT_EQ(p.palettedata[10][0], (PaletteEntry{50, 60, 70, kAnimatable}));
    EXPECT_EQ(p.palettedata[10][235], (PaletteEntry{1, 2, 3, kAnimatable}));
    EXPECT_EQ(p.palettedata[10][236], tail);  // only numcolors entries are stored
}

TEST(DisplayTable, ReservedColoursAroundShownPalette) {
    Palettes p;
    showpalette(p, 4);
    std::array<Rgb, 256> t = displaytable(p);
    EXPECT_EQ(t[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(t[9], (Rgb{0xA6, 0xCA, 0xF0}));
    EXPECT_EQ(t[246], (Rgb{0xFF, 0xFB, 0xF0}));
    EXPECT_EQ(t[255], (Rgb{0xFF, 0xFF, 0xFF}));
    for (int i = 0; i < 236; ++i) EXPECT_EQ(t[i + 10], p.livepalette[4][i].rgb());

    // The shown number without a live palette (palette 10 discarded): palette 0 shows.
    BitmapColors c{24, 0, {}};
    ASSERT_TRUE(bitmappalette(p, c));
    ASSERT_TRUE(selectbitmappalette(p));
    discardbitmappalette(p);
    EXPECT_EQ(p.curpalette, kBitmapPalette);
    t = displaytable(p);
    EXPECT_EQ(t[10], p.livepalette[0][0].rgb());

    // Sixteen colours: bytes past the 16 entries are black.
    Palettes few(16);
    t = displaytable(few);
    EXPECT_EQ(t[25], few.livepalette[0][15].rgb());
    EXPECT_EQ(t[26], (Rgb{}));
}

}  // namespace
}  // namespace fylex
