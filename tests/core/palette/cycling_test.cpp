/*
 * Tests for the palette keys: rotating ranges of entries, the Home and End shuffles, choosing
 * palettes by function and digit keys, a palette taken from a bitmap, and 16-colour mode. Each
 * test builds a fresh Palettes of 236 entries (16 in the last test), copies a live palette, sends
 * keys through palettekey and compares the live palette with the copy. The stored blocks in
 * palettedata are checked to stay untouched while the live copies change.
 */
#include "palette/cycling.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

using Live = std::vector<PaletteEntry>;

// Sends key k `times` times with key number 0 and the given 3D flag, and requires each press to be
// accepted.
void press(Palettes& p, PaletteKey k, int times = 1, int plot3d = 0) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(palettekey(p, k, 0, plot3d));
}

// Each pair gets a new Palettes, so one pair's presses cannot affect the next. The first key must
// change palette 0, and the second must restore it exactly.
TEST(PaletteCycling, OppositeKeysUndoEachOther) {
    const std::pair<PaletteKey, PaletteKey> pairs[] = {
        {PaletteKey::Right, PaletteKey::Left},      {PaletteKey::Up, PaletteKey::Down},
        {PaletteKey::PageUp, PaletteKey::PageDown}, {PaletteKey::Insert, PaletteKey::Delete},
        {PaletteKey::Backspace, PaletteKey::Enter},
    };
    for (const auto& [there, back] : pairs) {
        Palettes p(236);
        const Live start = p.livepalette[0];
        press(p, there);
        EXPECT_NE(p.livepalette[0], start);
        press(p, back);
        EXPECT_EQ(p.livepalette[0], start);
    }
}

// Left rotates only entries 0..234 and leaves 235 fixed, so the palette first comes back after 235
// presses. Up rotates all 236 entries, so it needs 236 presses.
TEST(PaletteCycling, RotationsComeBackAfterAFullTurn) {
    Palettes p(236);
    const Live start = p.livepalette[0];
    for (int i = 0; i < 235; ++i) {
        press(p, PaletteKey::Left);
        ASSERT_EQ(p.livepalette[0][235], start[235]) << "press " << i + 1;
        if (i < 234) {
            ASSERT_NE(p.livepalette[0], start) << "press " << i + 1;
        }
    }
    EXPECT_EQ(p.livepalette[0], start);

    for (int i = 0; i < 236; ++i) {
        press(p, PaletteKey::Up);
        if (i < 235) {
            ASSERT_NE(p.livepalette[0], start) << "press " << i + 1;
        }
    }
    EXPECT_EQ(p.livepalette[0], start);
}

TEST(PaletteCycling, RotationDirectionAndRanges) {
    Palettes p(236);
    const Live s = p.livepalette[0];
    // Left moves each entry down one place and wraps the old entry 0 to 234, the top of its range.
    press(p, PaletteKey::Left);  // colours move one index down
    EXPECT_EQ(p.livepalette[0][0], s[1]);
    EXPECT_EQ(p.livepalette[0][234], s[0]);

    struct Range {
        PaletteKey key;
        int lo, hi;
    };
    // Each key rotates only the entries from lo to hi. The inside check expects every entry in the
    // range to change, so it relies on neighbouring default entries being different.
    const Range ranges[] = {
        {PaletteKey::PageUp, 0, 58}, {PaletteKey::Insert, 59, 235}, {PaletteKey::Backspace, 1, 234},
        {PaletteKey::Up, 0, 235},    {PaletteKey::Left, 0, 234},
    };
    for (const Range& r : ranges) {
        Palettes q(236);
        const Live before = q.livepalette[0];
        press(q, r.key);
        for (int i = 0; i < 236; ++i) {
            const bool inside = i >= r.lo && i <= r.hi;
            if (inside)
                EXPECT_NE(q.livepalette[0][i], before[i]) << i;
            else
                EXPECT_EQ(q.livepalette[0][i], before[i]) << i;
        }
        // A rotation by one puts the old lo+1 at lo and wraps the old lo to hi. For example,
        // PageUp puts the old entry 1 at 0 and the old entry 0 at 58.
        EXPECT_EQ(q.livepalette[0][r.lo], before[r.lo + 1]);
        EXPECT_EQ(q.livepalette[0][r.hi], before[r.lo]);
    }
}

TEST(PaletteCycling, ShuffleOrders) {
    {
        Palettes p(236);
        const Live start = p.livepalette[0];
        // End swaps entry 1 with entry 10 and is its own inverse, so a second press restores the
        // palette.
        press(p, PaletteKey::End);
        EXPECT_EQ(p.livepalette[0][1], start[10]);
        EXPECT_EQ(p.livepalette[0][10], start[1]);
        EXPECT_NE(p.livepalette[0], start);
        press(p, PaletteKey::End);
        EXPECT_EQ(p.livepalette[0], start);
    }
    {
        // With a 3D palette End leaves the lower entries alone.
        Palettes p(236);
        const Live start = p.livepalette[0];
        press(p, PaletteKey::End, 1, 1);
        EXPECT_EQ(p.livepalette[0][10], start[10]);
        EXPECT_EQ(p.livepalette[0][61], start[70]);
        press(p, PaletteKey::End, 1, 1);
        EXPECT_EQ(p.livepalette[0], start);
    }
    // Repeated Home presses must return to the start after 12 presses without 3D and after 36
    // presses with it, and not before.
    for (const auto& [plot3d, period] : {std::pair{0, 12}, std::pair{1, 36}}) {
        Palettes p(236);
        const Live start = p.livepalette[0];
        press(p, PaletteKey::Home, 1, plot3d);
        for (int i = 1; i < period; ++i) {
            ASSERT_NE(p.livepalette[0], start) << "plot3d " << plot3d << " press " << i;
            press(p, PaletteKey::Home, 1, plot3d);
        }
        EXPECT_EQ(p.livepalette[0], start) << "plot3d " << plot3d;
    }
}

// The quarters are 59 entries long, and 236 / 4 = 59. Home interleaves the first quarter with the
// second (n[1] = s[59]) and the third with the fourth (n[119] = s[177]).
TEST(PaletteCycling, HomeInterleavesTheQuarters) {
    Palettes p(236);
    const Live s = p.livepalette[0];
    press(p, PaletteKey::Home);
    const Live& n = p.livepalette[0];
    EXPECT_EQ(n[0], s[0]);
    EXPECT_EQ(n[1], s[59]);
    EXPECT_EQ(n[2], s[1]);
    EXPECT_EQ(n[117], s[117]);
    EXPECT_EQ(n[118], s[118]);
    EXPECT_EQ(n[119], s[177]);
    EXPECT_EQ(n[235], s[235]);
}

TEST(PaletteKeys, ChoosingAPaletteResetsTheOneShownBefore) {
    Palettes p(236);
    const PaletteBlock block0 = p.palettedata[0];
    const Live start0 = p.livepalette[0];
    press(p, PaletteKey::Right, 5);
    // Choosing a palette restores the live copy of the palette shown before, so the five Right
    // presses are undone.
    ASSERT_TRUE(palettekey(p, PaletteKey::Function, 1, 0));  // F1: palette 0 again
    EXPECT_EQ(p.curpalette, 0);
    EXPECT_EQ(p.livepalette[0], start0);
    EXPECT_EQ(p.palettedata[0], block0);  // cycling never writes the stored blocks

    ASSERT_TRUE(palettekey(p, PaletteKey::Function, 6, 0));  // F6: palette 5
    const Live start5 = p.livepalette[5];
    press(p, PaletteKey::Up, 3);
    ASSERT_TRUE(palettekey(p, PaletteKey::Digit, 3, 0));  // "3": palette 13
    EXPECT_EQ(p.curpalette, 13);
    EXPECT_EQ(p.livepalette[5], start5);
    ASSERT_TRUE(palettekey(p, PaletteKey::Function, 6, 0));
    EXPECT_EQ(p.curpalette, 5);
    EXPECT_EQ(p.livepalette[5], start5);
}

// F1..F9 map to palettes 0..8 and F11 to 9. Digits 1..9 map to 11..19 and 0 to 20. palettekeyflag
// is 1 only when the key is accepted, and a rejected key leaves curpalette at 0.
TEST(PaletteKeys, KeyNumbers) {
    struct Case {
        PaletteKey key;
        int number;
        bool used;
        int shown;
    };
    const Case cases[] = {
        {PaletteKey::Function, 1, true, 0},   {PaletteKey::Function, 9, true, 8},
        {PaletteKey::Function, 11, true, 9},  {PaletteKey::Function, 10, false, 0},
        {PaletteKey::Function, 12, false, 0},  // no bitmap palette yet
        {PaletteKey::Digit, 1, true, 11},     {PaletteKey::Digit, 9, true, 19},
        {PaletteKey::Digit, 0, true, 20},     {PaletteKey::Digit, 12, false, 0},
    };
    for (const Case& c : cases) {
        Palettes p(236);
        EXPECT_EQ(palettekey(p, c.key, c.number, 0), c.used) << c.number;
        EXPECT_EQ(p.palettekeyflag, c.used ? 1 : 0) << c.number;
        EXPECT_EQ(p.curpalette, c.shown) << c.number;
    }
}

TEST(PaletteKeys, BitmapPaletteWithF12) {
    Palettes p(236);
    BitmapColors bc;
    bc.bitcount = 8;
    bc.colorcount = 256;
    bc.table.resize(256);
    for (int i = 0; i < 256; ++i) bc.table[i] = {uint8_t(i), uint8_t(255 - i), 7};
    // bitmappalette fills palette 10, which F12 then selects.
    ASSERT_TRUE(bitmappalette(p, bc));
    ASSERT_TRUE(palettekey(p, PaletteKey::Function, 12, 0));
    EXPECT_EQ(p.curpalette, 10);
    // A short bitmap palette cycles only the entries it has.
    bc.colorcount = 20;
    bc.table.resize(20);
    ASSERT_TRUE(bitmappalette(p, bc));
    const Live before = p.livepalette[10];
    press(p, PaletteKey::Up);
    ASSERT_EQ(p.livepalette[10].size(), 20u);
    EXPECT_EQ(p.livepalette[10][0], before[1]);
    EXPECT_EQ(p.livepalette[10][19], before[0]);
    // Because Home changes nothing here, Down alone undoes the earlier Up.
    press(p, PaletteKey::Home);  // the shuffle needs all four quarters: nothing happens
    press(p, PaletteKey::Down);
    EXPECT_EQ(p.livepalette[10], before);
}

TEST(PaletteKeys, SixteenColoursAndMissingPalettes) {
    Palettes p(16);
    const Live start = p.livepalette[0];
    bool failed = true;
    // failed is set to true first, so the check shows that an accepted Left clears it, even though
    // a 16-colour palette is left unchanged.
    EXPECT_TRUE(palettekey(p, PaletteKey::Left, 0, 0, &failed));
    EXPECT_FALSE(failed);
    EXPECT_EQ(p.livepalette[0], start);
    EXPECT_TRUE(palettekey(p, PaletteKey::Digit, 4, 0));
    EXPECT_EQ(p.curpalette, 14);

    Palettes q(236);
    // An empty live palette still has its key accepted, but it reports failure through failed.
    q.livepalette[3].clear();  // a palette that could not be made
    q.curpalette = 3;
    EXPECT_TRUE(palettekey(q, PaletteKey::Left, 0, 0, &failed));
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace fylex
