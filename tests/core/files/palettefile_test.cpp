/*
 * Tests the 21-block palette file. savepalettes writes a five-byte header and then 1024 bytes per
 * block, and loadpalettes reads it back. Broken or short files are checked against their error
 * codes. A load must leave the Palettes untouched on header errors, keep every whole block read
 * before a short end, and recolour the palette that is currently shown.
 */
#include "files/palettefile.h"

#include <gtest/gtest.h>

#include "filetestutil.h"

namespace fylex {
namespace {

using testing::slurp;
using testing::spit;
using testing::TempDir;

// A palette file whose block k is filled with the colour (k, 2k, 3k) except for a ramp
// in entries 0..234 that keeps the blocks fit (so the nudge leaves them alone).
std::vector<uint8_t> palettefile(size_t blocks) {
    // Each block holds 256 entries of four bytes, red first. Here red is i+1 below entry 235 and 0
    // from there on, green is k and blue is 200 - k, so block 3 entry 0 reads (1, 3, 197).
    std::vector<uint8_t> b{'F', 'Y', 'A', 'L', 0};
    for (size_t k = 0; k < blocks; ++k)
        for (int i = 0; i < 256; ++i) {
            b.push_back(static_cast<uint8_t>(i < 235 ? i + 1 : 0));
            b.push_back(static_cast<uint8_t>(k));
            b.push_back(static_cast<uint8_t>(200 - k));
            b.push_back(1);
        }
    return b;
}

TEST(PaletteFile, SaveWritesMagicAndAllBlocks) {
    TempDir dir;
    Palettes p;
    p.palettedata[20][255] = {1, 2, 3, 4};
    ASSERT_TRUE(savepalettes(p, dir / "COLORS.FY"));  // written as COLORS.pl
    const std::vector<uint8_t> b = slurp(dir / "COLORS.pl");
    // Five header bytes plus 21 blocks of 1024 bytes gives 5 + 21504 = 21509, so entry 255 of
    // block 20 is the last four bytes.
    ASSERT_EQ(b.size(), 21509u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 5),
              (std::vector<uint8_t>{'F', 'Y', 'A', 'L', 0}));
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()), (std::vector<uint8_t>{1, 2, 3, 4}));
    // Entry 7 of block 3 starts at 5 + 3*1024 + 7*4, and its first byte is red.
    EXPECT_EQ(b[5 + 1024 * 3 + 4 * 7], p.palettedata[3][7].red);

    Palettes q;
    // Cleared first so that the comparison below proves the data came from the file.
    q.palettedata = {};
    ASSERT_TRUE(loadpalettes(q, dir / "COLORS.XYZ"));  // any extension
    EXPECT_EQ(q.palettedata, p.palettedata);
}

TEST(PaletteFile, UncreatableFileRaisesFilemissing) {
    TempDir dir;
    const FileStatus st = savepalettes(Palettes{}, dir / "none" / "X.pl");
    EXPECT_FALSE(st);
    EXPECT_TRUE(st.filemissing);
}

TEST(PaletteFile, BadFiles) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* code;
        bool badfile;
    };
    std::vector<uint8_t> nonul = palettefile(21);
    nonul[4] = 'X';
    // Under five bytes, including an empty file, gives 33 and a wrong header gives 34. A good
    // header with no blocks gives 35 and is not marked as a bad file.
    const Case cases[] = {
        {{'F', 'Y', 'A'}, "33", true},
        {{}, "33", true},
        {nonul, "34", true},
        {{'F', 'Y', 'L', 'E', 'X', 0}, "34", true},
        {{'F', 'Y', 'A', 'L', 0}, "35", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        spit(dir / "P.pl", c.bytes);
        Palettes p;
        const Palettes before = p;
        const FileStatus st = loadpalettes(p, dir / "P.pl");
        EXPECT_FALSE(st);
        EXPECT_EQ(st.errorcode(), c.code);
        EXPECT_EQ(st.badfile, c.badfile);
        // No case may change the palettes, not even the 35 case whose header was good.
        EXPECT_EQ(p, before) << c.code;
    }
    Palettes p;
    EXPECT_TRUE(loadpalettes(p, "/nonexistent/dir/P.pl").filemissing);
}

TEST(PaletteFile, ShortFileKeepsTheBlocksRead) {
    TempDir dir;
    std::vector<uint8_t> b = palettefile(10);
    // Block 4 is all black: it is nudged as it is read.
    std::fill(b.begin() + 5 + 4 * 1024, b.begin() + 5 + 5 * 1024, 0);
    // Adds 700 zero bytes after ten whole blocks, so block 10 is cut short and 35 is reported.
    b.resize(b.size() + 700);  // part of block 10
    spit(dir / "SHORT.pl", b);
    Palettes p;
    const Palettes before = p;
    const FileStatus st = loadpalettes(p, dir / "SHORT.pl");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "35");
    EXPECT_FALSE(st.badfile);
    for (int k = 0; k < 10; ++k) {
        if (k == 4) continue;
        EXPECT_EQ(p.palettedata[k][0], (PaletteEntry{1, uint8_t(k), uint8_t(200 - k), 1})) << k;
    }
    // The black block, once nudged, is non-black and changes at every step through entries 1..234,
    // while entry 235 stays black.
    for (int i = 1; i <= 234; ++i) {
        const PaletteEntry& e = p.palettedata[4][i];
        EXPECT_FALSE(e.red == 0 && e.green == 0 && e.blue == 0) << i;
        EXPECT_NE(e.rgb(), p.palettedata[4][i - 1].rgb()) << i;
    }
    EXPECT_EQ(p.palettedata[4][235].rgb(), (Rgb{}));
    // The cut block and every block after it keep their old values.
    for (int k = 10; k < 21; ++k) EXPECT_EQ(p.palettedata[k], before.palettedata[k]) << k;
    // The shown palette shows its new colours.
    EXPECT_EQ(p.livepalette[0][0].rgb(), (Rgb{1, 0, 200}));
}

TEST(PaletteFile, LoadRecoloursTheShownPaletteAndPaletteTen) {
    TempDir dir;
    spit(dir / "ALL.pl", palettefile(21));
    Palettes p;
    // Palette 3 is shown before loading, and palette 5 is edited without being shown.
    showpalette(p, 3);
    ASSERT_TRUE(bitmappalette(p, BitmapColors{24, 0, {}}));
    p.livepalette[5][0] = {9, 9, 9, 1};  // not shown: stays until it is shown again
    ASSERT_TRUE(loadpalettes(p, dir / "ALL.pl"));
    EXPECT_EQ(p.livepalette[3][0].rgb(), (Rgb{1, 3, 197}));
    // After the load, entry 10 of the display table follows entry 0 of palette 3.
    EXPECT_EQ(displaytable(p)[10], (Rgb{1, 3, 197}));
    EXPECT_EQ(p.livepalette[10][0].rgb(), (Rgb{1, 10, 190}));
    EXPECT_EQ(p.livepalette[10][240].rgb(), (Rgb{0, 192, 192}));  // past palettecount: the cube
    EXPECT_EQ(p.livepalette[5][0].rgb(), (Rgb{9, 9, 9}));
    showpalette(p, 5);
    EXPECT_EQ(p.livepalette[5][0].rgb(), (Rgb{1, 5, 195}));
}

}  // namespace
}  // namespace fylex
