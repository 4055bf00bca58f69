/*
 * Tests the palette editor against a real set of palettes. Opening copies the shown palette into
 * the editor's working buffer and its reset colours. Channel edits write through to both the live
 * and the stored palette. Copy or spread is armed first, then completed by the next selectentry,
 * which also moves the selection. Further tests cover reset, rereading after another palette is
 * shown, the okay step that makes the stored palette fit, mapping image bytes to entries, and the
 * swatch grid geometry.
 */
#include "palette/editor.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "palette/cycling.h"

namespace fylex {
namespace {

// Packs an entry as 0xRRGGBB so a whole colour compares as one number; for example red 10, green
// 90, blue 230 gives 0x0A5AE6.
uint32_t rgbof(const PaletteEntry& e) { return (e.red << 16) | (e.green << 8) | e.blue; }

// Builds an entry with its flags set to 1.
PaletteEntry colour(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 1}; }

// An editor opened on the palette shown of freshly built palettes.
struct Editing {
    // Only 236 entries are live, so entries 236..255 exist only in the stored blocks.
    Palettes p{236};
    PaletteEditor ed;
    // The editor is opened in the constructor, so every test using this fixture starts on palette
    // 0 with entry 0 selected and nothing armed.
    Editing() { openeditor(ed, p); }
    // Reads through shownlivepalette, so this follows whichever palette is shown, not the editor's
    // own palette number.
    const PaletteEntry& live(int i) const { return shownlivepalette(p)[i]; }
    // Reads the stored block of curpalette, which is the block that edits and okay change.
    const PaletteEntry& stored(int i) const { return p.palettedata[p.curpalette][i]; }
};

TEST(EditorOpen, SelectsEntryZeroAndReadsTheShownPalette) {
    Palettes p(236);
    showpalette(p, 7);
    PaletteEditor ed;
    // Leftover selection and arming are set deliberately so the test can show that opening clears
    // both.
    ed.editindex = 40;
    ed.armed = EditorArmed::Spread;
    openeditor(ed, p);
    EXPECT_EQ(ed.editindex, 0);
    EXPECT_EQ(ed.armed, EditorArmed::None);
    EXPECT_EQ(ed.editpalnum, 7);
    for (int i = 0; i < 236; ++i) EXPECT_EQ(ed.cyclebuffer[i], p.livepalette[7][i]) << i;
    // The reset colours start as an exact copy of the working buffer, all 256 entries included.
    EXPECT_EQ(ed.resetcolors, ed.cyclebuffer);
    // Entries the live palette does not have are the stored block's, so writing the
    // buffer back leaves them alone.
    for (int i = 236; i < 256; ++i) EXPECT_EQ(ed.cyclebuffer[i], p.palettedata[7][i]) << i;
}

TEST(EditorChannel, WritesThroughToLiveAndStoredAndClamps) {
    struct Case {
        Channel channel;
        int value, expected;
    };
    // Out-of-range values clamp: blue 300 becomes 255 and red -5 becomes 0; in-range values pass
    // through.
    const Case cases[] = {{Channel::Red, 255, 255},
                          {Channel::Green, 17, 17},
                          {Channel::Blue, 300, 255},
                          {Channel::Red, -5, 0}};
    for (const Case& c : cases) {
        Editing e;
        e.ed.editindex = 12;
        const PaletteEntry before = e.live(12);
        // setchannel returns true only when the selected entry actually changed.
        ASSERT_TRUE(setchannel(e.ed, e.p, c.channel, c.value));
        EXPECT_EQ(channelof(e.ed, 12, c.channel), c.expected);
        PaletteEntry want = before;
        if (c.channel == Channel::Red) want.red = static_cast<uint8_t>(c.expected);
        if (c.channel == Channel::Green) want.green = static_cast<uint8_t>(c.expected);
        if (c.channel == Channel::Blue) want.blue = static_cast<uint8_t>(c.expected);
        EXPECT_EQ(e.live(12), want);
        EXPECT_EQ(e.stored(12), want);
        // The neighbouring entry must still hold its opening colour, so an edit touches only the
        // selected entry.
        EXPECT_EQ(e.live(11), e.ed.resetcolors[11]);
        // The same value again changes nothing.
        EXPECT_FALSE(setchannel(e.ed, e.p, c.channel, c.value));
    }
}

TEST(EditorCopy, GivesTheClickedEntryTheSelectedColour) {
    struct Case {
        int from, to;
    };
    // Covers a forward copy, a backward copy, the last live entry, and copying an entry onto
    // itself.
    for (const Case& c : {Case{3, 7}, Case{200, 10}, Case{0, 235}, Case{3, 3}}) {
        Editing e;
        const PaletteBlock before = e.p.palettedata[0];
        selectentry(e.ed, e.p, c.from);
        ASSERT_TRUE(armcopy(e.ed));
        // Completing an armed copy returns true even when source and target are the same entry.
        EXPECT_TRUE(selectentry(e.ed, e.p, c.to));
        EXPECT_EQ(e.ed.armed, EditorArmed::None);
        EXPECT_EQ(e.ed.editindex, c.to);
        for (int i = 0; i < 256; ++i) {
            // Only the target entry takes the source's old colour. Entries 236..255 are checked in
            // the stored block alone, since the live palette ends at 235.
            const PaletteEntry want = i == c.to ? before[c.from] : before[i];
            EXPECT_EQ(e.stored(i), want) << c.from << "->" << c.to << " entry " << i;
            if (i < 236) {
                EXPECT_EQ(e.live(i), want) << i;
            }
        }
    }
}

// Copy and spread cannot be armed together. Arming one while the other is armed fails and leaves
// the first armed; disarm clears either.
TEST(EditorArm, CopyAndSpreadExcludeEachOther) {
    PaletteEditor ed;
    EXPECT_TRUE(armspread(ed));
    EXPECT_FALSE(armcopy(ed));
    EXPECT_EQ(ed.armed, EditorArmed::Spread);
    disarm(ed);
    EXPECT_TRUE(armcopy(ed));
    EXPECT_FALSE(armspread(ed));
    EXPECT_EQ(ed.armed, EditorArmed::Copy);
    // Arming the same operation again keeps it armed.
    EXPECT_TRUE(armcopy(ed));
}

// Spread gives each entry between s and t an evenly stepped blend. For 10..20 there are 10 steps,
// so red 0 to 100 rises by 10 per entry. Entry 15 is five steps in: red 50, green 50, blue
// 255-125=130, i.e. 0x323282.
TEST(Spread, BlendsBetweenTwoEntriesTruncating) {
    struct Case {
        int s, t;
        PaletteEntry from, to;
        std::vector<std::pair<int, uint32_t>> expect;  // entry, RRGGBB
    };
    const Case cases[] = {
        // Whole steps: red +10, green -10, blue -25 per entry.
        {10,
         20,
         colour(0, 100, 255),
         colour(100, 0, 5),
         {{11, 0x0A5AE6}, {15, 0x323282}, {19, 0x5A0A1E}}},
        // Steps of 10/3 and -10/3: truncated, not rounded (6.67 gives 6).
        {0, 3, colour(0, 10, 0), colour(10, 0, 0), {{1, 0x030600}, {2, 0x060300}}},
        // The step is added up entry by entry: after six steps of 1/3 the sum lies just
        // below 2, which truncates to 1.
        {0,
         21,
         colour(0, 0, 0),
         colour(7, 0, 0),
         {{3, 0x010000}, {6, 0x010000}, {7, 0x020000}, {20, 0x060000}}},
    };
    for (const Case& c : cases) {
        PaletteBlock b = builtinpalette(4);
        b[c.s] = c.from;
        b[c.t] = c.to;
        // Flags between the ends are cleared so the test can see that spreading sets them to
        // kAnimatable.
        for (int i = c.s + 1; i < c.t; ++i) b[i].flags = 0;
        const PaletteBlock before = b;
        spreadcolors(b, c.s, c.t);
        for (const auto& [i, rgb] : c.expect) EXPECT_EQ(rgbof(b[i]), rgb) << c.s << " entry " << i;
        EXPECT_EQ(b[c.s], c.from);
        EXPECT_EQ(b[c.t], c.to);
        for (int i = 0; i < 256; ++i) {
            if (i > c.s && i < c.t) {
                EXPECT_EQ(b[i].flags, kAnimatable) << i;
            } else {
                // The ends and every entry outside the range keep their colour and flags.
                EXPECT_EQ(b[i], before[i]) << i;
            }
        }
    }
}

// When t comes before s the spread wraps past live entry 235 to entry 0. From 200 to 10 that is 35
// entries (201..235) plus 10 (0..9), i.e. 46 steps. Red 0 to 230 therefore climbs 5 per step, and
// entry 0 is step 36.
TEST(Spread, GoesAroundTheEndWhenTheSecondEntryComesFirst) {
    // From entry 200 to entry 10: 46 steps of 5 over 201..235 and then 0..9.
    PaletteBlock b = builtinpalette(2);
    b[200] = colour(0, 230, 100);
    b[10] = colour(230, 0, 100);
    const PaletteBlock before = b;
    spreadcolors(b, 200, 10);
    struct Expect {
        int entry, k;
    };
    for (const Expect& x : {Expect{201, 1}, Expect{235, 35}, Expect{0, 36}, Expect{9, 45}}) {
        EXPECT_EQ(b[x.entry].red, 5 * x.k) << x.entry;
        EXPECT_EQ(b[x.entry].green, 230 - 5 * x.k) << x.entry;
        EXPECT_EQ(b[x.entry].blue, 100) << x.entry;
    }
    for (int i = 10; i <= 200; ++i) EXPECT_EQ(b[i], before[i]) << i;
    // Entries 236..255 are skipped by the wrap, so the spread stays inside the live range.
    for (int i = 236; i < 256; ++i) EXPECT_EQ(b[i], before[i]) << i;
}

TEST(Spread, NeighboursAndTheSameEntryChangeNothing) {
    struct Case {
        int s, t;
    };
    // 5 to 6 and 235 to 0 are neighbours (the latter across the wrap), and 5 to 5 is the same
    // entry. None has an entry in between to blend.
    for (const Case& c : {Case{5, 6}, Case{5, 5}, Case{235, 0}}) {
        Editing e;
        const PaletteBlock before = e.p.palettedata[0];
        selectentry(e.ed, e.p, c.s);
        ASSERT_TRUE(armspread(e.ed));
        selectentry(e.ed, e.p, c.t);
        // Even when nothing is blended, the selection still disarms and moves to the clicked
        // entry.
        EXPECT_EQ(e.ed.armed, EditorArmed::None);
        EXPECT_EQ(e.ed.editindex, c.t);
        EXPECT_EQ(e.p.palettedata[0], before) << c.s << "->" << c.t;
    }
}

TEST(Spread, ThroughTheEditorReachesTheStoredAndLivePalette) {
    Editing e;
    // Sets entry 10 to red 0 and entry 20 to red 200, so the spread between them steps red by 20
    // per entry.
    selectentry(e.ed, e.p, 10);
    setchannel(e.ed, e.p, Channel::Red, 0);
    selectentry(e.ed, e.p, 20);
    setchannel(e.ed, e.p, Channel::Red, 200);
    selectentry(e.ed, e.p, 10);
    armspread(e.ed);
    EXPECT_TRUE(selectentry(e.ed, e.p, 20));
    for (int i = 11; i < 20; ++i) {
        EXPECT_EQ(e.stored(i).red, 20 * (i - 10)) << i;
        EXPECT_EQ(e.live(i).red, 20 * (i - 10)) << i;
    }
}

TEST(EditorReset, ReturnsToTheOpeningColoursAfterSeveralEdits) {
    Editing e;
    const PaletteBlock stored = e.p.palettedata[0];
    const std::vector<PaletteEntry> live = e.p.livepalette[0];
    selectentry(e.ed, e.p, 30);
    setchannel(e.ed, e.p, Channel::Green, 77);
    // Copies entry 30 onto 31, spreads from 31 to 100, then leaves a copy armed, so reset must
    // undo colours and arming alike.
    armcopy(e.ed);
    selectentry(e.ed, e.p, 31);
    armspread(e.ed);
    selectentry(e.ed, e.p, 100);
    armcopy(e.ed);
    ASSERT_NE(e.p.palettedata[0], stored);
    // Reset restores both the stored block and the live palette to their state when the editor
    // opened, and selects entry 0 again.
    reseteditor(e.ed, e.p);
    EXPECT_EQ(e.p.palettedata[0], stored);
    EXPECT_EQ(e.p.livepalette[0], live);
    EXPECT_EQ(e.ed.editindex, 0);
    EXPECT_EQ(e.ed.armed, EditorArmed::None);
    for (int i = 0; i < 236; ++i) EXPECT_EQ(e.ed.cyclebuffer[i], live[i]) << i;
}

TEST(EditorReload, WorkingColoursFollowThePaletteShown) {
    Editing e;
    e.ed.editindex = 9;
    // Nothing happened: nothing is read again.
    EXPECT_FALSE(refresheditor(e.ed, e.p));

    // Another palette shown (a palette key): read again, from that palette, with its
    // stored block as the colours Reset goes back to. The selection stays.
    showpalette(e.p, 3);
    EXPECT_TRUE(refresheditor(e.ed, e.p));
    EXPECT_EQ(e.ed.editpalnum, 3);
    EXPECT_EQ(e.ed.editindex, 9);
    EXPECT_EQ(e.ed.cyclebuffer[9], e.p.livepalette[3][9]);
    // After a switch the reset colours come from the new palette's stored block.
    EXPECT_EQ(e.ed.resetcolors, e.p.palettedata[3]);

    // The same palette cycled: only a key (or a load) makes the editor read it again.
    cyclepalette(e.p, 1, 1, 0);
    EXPECT_FALSE(refresheditor(e.ed, e.p));
    // Cycling the shown palette does not count as a switch. The buffer keeps the colours read
    // before, which still match stored entry 0.
    EXPECT_EQ(e.ed.cyclebuffer[0], e.p.palettedata[3][0]);
    // invalidateeditor sets editpalnum to -1, which forces the next refresh to reread.
    invalidateeditor(e.ed);
    EXPECT_EQ(e.ed.editpalnum, -1);
    EXPECT_TRUE(refresheditor(e.ed, e.p));
    EXPECT_EQ(e.ed.cyclebuffer[0], e.p.livepalette[3][0]);
    // After the cycle by one, live entry 0 holds what stored entry 1 held, and the reread buffer
    // reflects that. The reset colours stay the stored block.
    EXPECT_EQ(e.ed.cyclebuffer[0], e.p.palettedata[3][1]);
    EXPECT_EQ(e.ed.resetcolors, e.p.palettedata[3]);
}

TEST(EditorReload, AnEditAfterASwitchLandsInThePaletteShown) {
    // A pick in the image right after a palette key, before the editor has read the new
    // palette: the edit must go into the palette shown, made from its own colours, and
    // leave the palette edited before alone.
    Editing e;
    const PaletteBlock zero = e.p.palettedata[0];
    const PaletteBlock six = e.p.palettedata[6];
    showpalette(e.p, 6);
    armcopy(e.ed);
    // The copy was armed with entry 0 selected while palette 0 was shown. Completing it must take
    // entry 0 from palette 6, the palette now shown.
    ASSERT_TRUE(selectentry(e.ed, e.p, 50));
    EXPECT_EQ(e.p.palettedata[0], zero);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(e.p.palettedata[6][i], i == 50 ? six[0] : six[i]) << i;
    EXPECT_EQ(e.p.livepalette[6][50], six[0]);
}

TEST(EditorEdits, SurviveACycleAndAPaletteSwitch) {
    Editing e;
    setchannel(e.ed, e.p, Channel::Red, 255);
    setchannel(e.ed, e.p, Channel::Green, 1);
    const PaletteEntry edited = e.live(0);
    EXPECT_EQ(e.stored(0), edited);
    // Cycling moves the edited colour but never the stored block.
    cyclepalette(e.p, 0, 1, 0);
    EXPECT_EQ(e.live(1), edited);
    EXPECT_EQ(e.stored(0), edited);
    // Switching away and back shows the stored, edited colours.
    showpalette(e.p, 5);
    showpalette(e.p, 0);
    EXPECT_EQ(e.live(0), edited);
}

TEST(EditorOkay, NudgesTheEditedPaletteFitForAnimation) {
    Editing e;
    selectentry(e.ed, e.p, 3);
    armcopy(e.ed);
    selectentry(e.ed, e.p, 4);
    // Selecting 4 completes the copy of 3 onto 4. Selecting 5 and zeroing its channels then leaves
    // a duplicate pair and a black entry for okay to fix.
    selectentry(e.ed, e.p, 5);
    setchannel(e.ed, e.p, Channel::Red, 0);
    setchannel(e.ed, e.p, Channel::Green, 0);
    setchannel(e.ed, e.p, Channel::Blue, 0);
    ASSERT_EQ(e.stored(3), e.stored(4));
    ASSERT_EQ(rgbof(e.stored(5)), 0u);
    // okayeditor must leave live entries 0..234 distinct and non-black, with the live palette
    // matching the stored one.
    okayeditor(e.ed, e.p);
    std::set<uint32_t> seen;
    for (int i = 0; i <= 234; ++i) {
        EXPECT_TRUE(seen.insert(rgbof(e.stored(i))).second) << i;
        EXPECT_NE(rgbof(e.stored(i)), 0u) << i;
        EXPECT_EQ(e.live(i), e.stored(i)) << i;
    }
}

TEST(EditorPick, ImageBytesWithinThePaletteSelectAnEntry) {
    Palettes p(236);
    struct Case {
        int byte, entry;
    };
    // The display keeps bytes 0..9 and 246..255 for itself, so a byte maps to entry byte-10 only
    // inside the live range; 100 gives 90, and 9 or 246 give -1.
    for (const Case& c : {Case{0, -1}, Case{9, -1}, Case{10, 0}, Case{100, 90}, Case{245, 235},
                          Case{246, -1}, Case{255, -1}})
        EXPECT_EQ(pickedentry(p, c.byte), c.entry) << c.byte;
    // A 16-colour bitmap palette has 16 entries whatever its count says.
    BitmapColors bmp;
    bmp.bitcount = 4;
    bmp.colorcount = 16;
    bmp.table.assign(16, Rgb{1, 2, 3});
    ASSERT_TRUE(bitmappalette(p, bmp));
    selectbitmappalette(p);
    // The 16-colour bitmap palette limits picks to bytes 10..25, so 25 gives entry 15 and 26 gives
    // -1.
    EXPECT_EQ(pickedentry(p, 25), 15);
    EXPECT_EQ(pickedentry(p, 26), -1);
}

TEST(EditorLayout, SwatchesTwentyFiveARowAndTheLastRowOfEleven) {
    struct Rect {
        int k, x0, y0, x1, y1;
    };
    // Each swatch is 12 units square, 25 to a row, starting at x 2 and y 84. Swatch 235 is in row
    // 9, column 10: x0 = 2+10*12 = 122 and y0 = 84+9*12 = 192.
    for (const Rect& r : {Rect{0, 2, 84, 14, 96}, Rect{24, 290, 84, 302, 96},
                          Rect{25, 2, 96, 14, 108}, Rect{224, 290, 180, 302, 192},
                          Rect{225, 2, 192, 14, 204}, Rect{235, 122, 192, 134, 204}}) {
        const EditorRect e = swatchrect(r.k);
        EXPECT_EQ(e.x0, r.x0) << r.k;
        EXPECT_EQ(e.y0, r.y0) << r.k;
        EXPECT_EQ(e.x1, r.x1) << r.k;
        EXPECT_EQ(e.y1, r.y1) << r.k;
    }
    struct Hit {
        double x, y;
        int k;
    };
    // A point on a shared edge belongs to the lower-numbered swatch: x 14 gives swatch 0 while
    // 14.5 gives 1. Points past the last swatch of the short final row, or outside the grid, give
    // -1.
    for (const Hit& h : {Hit{8, 90, 0}, Hit{14, 90, 0}, Hit{14.5, 90, 1}, Hit{8, 96, 0},
                         Hit{296, 186, 224}, Hit{128, 198, 235}, Hit{140, 198, -1}, Hit{1, 90, -1},
                         Hit{8, 83, -1}, Hit{8, 205, -1}, Hit{303, 90, -1}})
        EXPECT_EQ(swatchat(h.x, h.y), h.k) << h.x << "," << h.y;
}

}  // namespace
}  // namespace fylex
