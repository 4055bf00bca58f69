/*
 * Tests the bitmap reader and writer by building bitmap files byte by byte, decoding them into an
 * 8-bit image and a live bitmap palette, and checking pixel bytes, palette entries and refusals.
 * Bmp serialises a chosen header, colour table and pixel payload, while greys and bytesof make the
 * tables and the row-by-row bytes that tests compare. Writer tests join makebitmap's file header
 * and body, parse them with readbitmapheader and decode them back. writebitmap and
 * loadbitmappalette are exercised on disk. An ImageMagick check, skipped when the tools are
 * absent, confirms that an outside reader sees the same size and colours.
 */
#include "files/bitmapfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/binio.h"
#include "files/rle.h"
#include "filetestutil.h"

namespace fylex {
namespace {

using testing::slurp;
using testing::spit;
using testing::TempDir;

// A hand-made bitmap file.
struct Bmp {
    // When false, bytes() starts directly with the information header and writes no data offset,
    // so the reader has to find the pixels right after the colour table.
    bool fileheader = true;
    // 12 selects the short header with 16-bit width and height and 3-byte colour entries; any
    // other value is written as the size field but still followed by the 40-byte layout.
    int headersize = 40;
    int32_t width = 4, height = 2;
    int bits = 8;
    uint32_t compression = kBiRgb;
    uint32_t imagesize = 0;
    uint32_t colorsused = 0;
    std::vector<Rgb> table;
    std::vector<uint8_t> pixels;
    int32_t offsetdelta = 0;  // added to the correct pixel-data offset

    std::vector<uint8_t> bytes() const {
        const size_t entry = headersize == 12 ? 3 : 4;
        // With a file header, the 40-byte header and greys(4), the offset is 14 + 40 + 4*4 = 70,
        // plus offsetdelta, which lets a test point the offset beyond the file.
        const uint32_t offset = static_cast<uint32_t>((fileheader ? 14 : 0) + headersize +
                                                      entry * table.size() + offsetdelta);
        ByteWriter w;
        if (fileheader) {
            w.u8('B');
            w.u8('M');
            // The file-size field counts the offset plus the pixel payload.
            w.u32(offset + static_cast<uint32_t>(pixels.size()));
            w.u32(0);
            w.u32(offset);
        }
        w.u32(static_cast<uint32_t>(headersize));
        if (headersize == 12) {
            w.u16(static_cast<uint16_t>(width));
            w.u16(static_cast<uint16_t>(height));
            w.u16(1);
            w.u16(static_cast<uint16_t>(bits));
        } else {
            w.i32(width);
            w.i32(height);
            w.u16(1);
            w.u16(static_cast<uint16_t>(bits));
            // Then come compression, image size, two zero resolution fields, colours used and a
            // zero important-colour count, completing the 40 bytes.
            w.u32(compression);
            w.u32(imagesize);
            w.u32(0);
            w.u32(0);
            w.u32(colorsused);
            w.u32(0);
        }
        // Colour entries are stored blue, green, red, with a fourth zero byte only in the 40-byte
        // form.
        for (const Rgb& c : table) {
            w.u8(c.blue);
            w.u8(c.green);
            w.u8(c.red);
            if (entry == 4) w.u8(0);
        }
        w.bytes(pixels);
        return w.take();
    }
};

// Entry i is the grey 3i+1, so greys(4) gives 1, 4, 7, 10; every entry differs, which lets a test
// tell which index was used.
std::vector<Rgb> greys(int n) {
    std::vector<Rgb> t;
    for (int i = 0; i < n; ++i)
        t.push_back({uint8_t(i * 3 + 1), uint8_t(i * 3 + 1), uint8_t(i * 3 + 1)});
    return t;
}

// One inner vector per image row, top row first, holding the raw image bytes rather than palette
// indices.
std::vector<std::vector<int>> bytesof(const Image8& im) {
    std::vector<std::vector<int>> out(im.height());
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) out[y].push_back(im.byte(x, y));
    return out;
}

// Expected rows are listed top row first, and palette index i shows up as image byte 10 + i, so
// indices 0..15 become bytes 10..25.
TEST(BitmapRead, IndexedFormsMapToImageBytes) {
    struct Case {
        const char* what;
        Bmp bmp;
        std::vector<std::vector<int>> expected;
    };
    std::vector<Case> cases;
    {  // 4-bit, 12-byte header, 3-byte colour entries; rows bottom-up, padded to 4 bytes
        Bmp b;
        b.headersize = 12;
        b.bits = 4;
        b.width = 3;
        b.table = greys(16);
        // The bottom row comes first in the file: 0x01, 0x20 gives indices 0, 1, 2 (10, 11, 12)
        // and 0xFE, 0xD0 gives 15, 14, 13 for the top row; each 3-pixel row takes 2 bytes, padded
        // to 4.
        b.pixels = {0x01, 0x20, 0, 0, 0xFE, 0xD0, 0, 0};
        cases.push_back({"12-byte header", b, {{25, 24, 23}, {10, 11, 12}}});
    }
    {  // no file header: the information header is the first byte; 4 colours used
        Bmp b;
        b.fileheader = false;
        b.colorsused = 4;
        b.table = greys(4);
        b.pixels = {0, 1, 2, 3, 3, 2, 1, 9};  // 9 is beyond the table: palette entry 0
        cases.push_back({"no file header", b, {{13, 12, 11, 10}, {10, 11, 12, 13}}});
    }
    {  // 1 bit per pixel
        Bmp b;
        b.bits = 1;
        b.width = 10;
        b.table = {{0, 0, 0}, {255, 255, 255}};
        // Width 10 needs 2 bytes per row, padded to 4; the lower row 10100000 01 reads as
        // 1,0,1,0,0,0,0,0,0,1, and a set bit is entry 1 (byte 11).
        b.pixels = {0b10100000, 0b01000000, 0, 0, 0b11111111, 0b11000000, 0, 0};
        cases.push_back(
            {"1 bit",
             b,
             {{11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, {11, 10, 11, 10, 10, 10, 10, 10, 10, 11}}});
    }
    {  // a negative height: rows top-down
        Bmp b;
        b.height = -2;
        b.colorsused = 2;
        b.table = greys(2);
        // The first row in the file becomes the top row because the height is negative.
        b.pixels = {0, 0, 0, 0, 1, 1, 1, 1};
        cases.push_back({"top-down", b, {{10, 10, 10, 10}, {11, 11, 11, 11}}});
    }
    {  // RLE8 with the image-size field 0: the data runs to the end of the file
        Bmp b;
        b.compression = kBiRle8;
        b.colorsused = 3;
        b.table = greys(3);
        // 4,1 fills the lower row with entry 1; 0,0 ends the line; 0,2,1,0 moves one pixel right;
        // 2,2 paints x 1 and 2 with entry 2; 0,1 ends the bitmap. Unpainted pixels stay entry 0
        // (byte 10).
        b.pixels = {4, 1, 0, 0, 0, 2, 1, 0, 2, 2, 0, 1};
        cases.push_back({"RLE8 without size", b, {{10, 12, 12, 10}, {11, 11, 11, 11}}});
    }
    {  // RLE4 with its size
        Bmp b;
        b.bits = 4;
        b.compression = kBiRle4;
        b.table = greys(16);
        // 4, 0x5A paints four pixels with alternating nibbles 5 and A (15, 20). After the end of
        // line, 0,4 takes four literal nibbles 1,2,3,4 from two bytes, and 0,1 ends the bitmap.
        b.pixels = {4, 0x5A, 0, 0, 0, 4, 0x12, 0x34, 0, 1};
        // Here the size field equals the payload, unlike the RLE8 case, which leaves it 0.
        b.imagesize = static_cast<uint32_t>(b.pixels.size());
        cases.push_back({"RLE4", b, {{11, 12, 13, 14}, {15, 20, 15, 20}}});
    }
    for (const Case& c : cases) {
        Palettes p;
        const BitmapPicture pic = decodebitmap(c.bmp.bytes(), p, false);
        ASSERT_TRUE(pic.status) << c.what << ": " << pic.status.detail;
        EXPECT_EQ(bytesof(pic.image), c.expected) << c.what;
        EXPECT_TRUE(p.haslive(kBitmapPalette)) << c.what;
        // The live bitmap palette takes its entries from the file's table in order, so entry 1
        // must equal the second table colour.
        EXPECT_EQ(p.livepalette[kBitmapPalette][1].rgb(), c.bmp.table[1]) << c.what;
    }
}

// True-colour files carry no table. The bitmap palette becomes a 256-colour cube, and each pixel
// maps to its cube byte, to a reserved colour, or, when its cube entry lies above the shown range,
// to the nearest shown colour.
TEST(BitmapRead, TrueColourGivesTheCubeAndNearestColours) {
    Bmp b;
    b.bits = 24;
    b.width = 3;
    b.height = 1;
    // (32, 64, 128) is cube entry 1 + 2*8 + 2*64 = 145; pure red is a reserved colour;
    // (224, 224, 192) is cube entry 255, which is not shown: the nearest shown colour wins.
    b.pixels = {128, 64, 32, 0, 0, 255, 192, 224, 224, 0, 0, 0};
    Palettes p;
    const BitmapPicture pic = decodebitmap(b.bytes(), p, false);
    ASSERT_TRUE(pic.status) << pic.status.detail;
    const auto& live = p.livepalette[kBitmapPalette];
    EXPECT_EQ(live[255], (PaletteEntry{224, 224, 192, 0}));
    // The image byte is the cube entry plus 10, as with indexed files.
    EXPECT_EQ(pic.image.byte(0, 0), 145 + 10);
    EXPECT_EQ(pic.image.byte(1, 0), 249);  // FF0000 among the reserved colours
    EXPECT_EQ(pic.image.byte(2, 0), 8);    // C0DCC0 is the nearest to E0E0C0

    for (int bits : {16, 32}) {
        Bmp t;
        t.bits = bits;
        t.width = 1;
        t.height = 1;
        // The 16-bit pixel 0x7C00 has only its five red bits set; the 32-bit pixel is blue, green,
        // red and an unused byte. Each is a one-pixel row padded to 4 bytes.
        t.pixels = bits == 16 ? std::vector<uint8_t>{0x00, 0x7C, 0, 0}  // red 31 -> 255
                              : std::vector<uint8_t>{0, 0, 255, 0};
        Palettes q;
        const BitmapPicture r = decodebitmap(t.bytes(), q, false);
        ASSERT_TRUE(r.status) << bits;
        EXPECT_EQ(r.image.byte(0, 0), 249) << bits;
    }
}

// Every case must fail a full decode without leaving the bitmap palette live. paletteok marks the
// cases whose header and colour table are sound, where a palette-only decode (third argument true)
// still succeeds.
TEST(BitmapRead, HostileHeadersAreRefused) {
    struct Case {
        const char* what;
        Bmp bmp;
        bool paletteok;  // the palette can still be made (a palette-only read succeeds)
    };
    // A valid 4x2, 8-bit file with a full 256-grey table and two 4-byte rows of pixel 10.
    auto base = [] {
        Bmp b;
        b.table = greys(256);
        b.pixels.assign(8, 10);
        return b;
    };
    std::vector<Case> cases;
    // add copies the base, applies one change and records whether a palette-only read should pass;
    // the generic lambda accepts each case's own closure type.
    auto add = [&](const char* what, auto change, bool paletteok = false) {
        Bmp b = base();
        change(b);
        cases.push_back({what, b, paletteok});
    };
    add("header of another size", [](Bmp& b) { b.headersize = 108; });
    add("zero width", [](Bmp& b) { b.width = 0; });
    add("zero height", [](Bmp& b) { b.height = 0; });
    add("absurd width", [](Bmp& b) { b.width = 0x7FFFFFFF; });
    add("most negative height", [](Bmp& b) { b.height = INT32_MIN; });
    add("2 bits per pixel", [](Bmp& b) { b.bits = 2; });
    add("bit fields", [](Bmp& b) { b.compression = 3; });
    add("RLE8 with 4 bits", [](Bmp& b) {
        b.compression = kBiRle8;
        b.bits = 4;
    });
    add("top-down RLE", [](Bmp& b) {
        b.compression = kBiRle8;
        b.height = -2;
    });
    add("300 colours", [](Bmp& b) {
        b.colorsused = 300;
        b.table = greys(300);
    });
    add("colour count beyond the file", [](Bmp& b) {
        b.colorsused = 256;
        b.table.resize(20);
        // Room for 20 entries is written but 256 are claimed, with no pixel data after them, so
        // even the palette cannot be read.
        b.pixels.clear();
    });
    add(
        "pixel data missing", [](Bmp& b) { b.pixels.resize(5); }, true);
    add(
        "image size beyond the file", [](Bmp& b) { b.imagesize = 0xFFFFFFF0u; }, true);
    add(
        "data offset beyond the file", [](Bmp& b) { b.offsetdelta = 1 << 30; }, true);
    // An uncompressed 4x2 image at 8 bits needs 8 bytes, more than the 4 declared.
    add(
        "image size too small", [](Bmp& b) { b.imagesize = 4; }, true);
    add(
        "RLE overruns the image",
        [](Bmp& b) {
            b.compression = kBiRle8;
            // A run of 9 pixels on a row only 4 wide.
            b.pixels = {9, 1, 0, 1};
        },
        true);
    add(
        "RLE past the last row",
        [](Bmp& b) {
            b.compression = kBiRle8;
            // Two end-of-line codes leave the 2-row image, and then 1,1 tries to paint a third
            // row.
            b.pixels = {0, 0, 0, 0, 1, 1, 0, 1};
        },
        true);
    for (const Case& c : cases) {
        Palettes p;
        const std::vector<uint8_t> file = c.bmp.bytes();
        const BitmapPicture pic = decodebitmap(file, p, false);
        EXPECT_FALSE(pic.status) << c.what;
        EXPECT_FALSE(p.haslive(kBitmapPalette)) << c.what;
        // p is reused, so this palette-only read starts from whatever the failed full read left.
        const BitmapPicture pal = decodebitmap(file, p, true);
        EXPECT_EQ(static_cast<bool>(pal.status), c.paletteok) << c.what;
    }
    Palettes p;
    const std::vector<uint8_t> whole = base().bytes();
    // The cuts fall inside the 14-byte file header, just after it, inside the header-size field
    // and one byte short of the 54 header bytes; even a palette-only read must refuse each.
    for (size_t n : {0, 1, 2, 13, 14, 17, 53}) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + n);
        EXPECT_FALSE(decodebitmap(cut, p, true).status) << "cut at " << n;
    }
}

// Limits of 64 by 48 cap the image. The whole 3000x2000 RLE stream is walked, but only the
// top-left part is kept, as byte (63, 0) shows.
TEST(BitmapRead, LargeBitmapIsClippedToTheImage) {
    Bmp b;
    b.width = 3000;
    b.height = 2000;
    b.compression = kBiRle8;
    b.colorsused = 2;
    b.table = greys(2);
    // Only the top row (the last in the file) is 1; reach it with a delta chain.
    for (int i = 0; i < 1999 / 255; ++i) b.pixels.insert(b.pixels.end(), {0, 2, 0, 255});
    b.pixels.insert(b.pixels.end(), {0, 2, 0, static_cast<uint8_t>(1999 % 255)});
    // Twelve runs of 250 fill the 3000-pixel row with entry 1, and 0,1 ends the bitmap.
    for (int i = 0; i < 3000 / 250; ++i) b.pixels.insert(b.pixels.end(), {250, 1});
    b.pixels.insert(b.pixels.end(), {0, 1});
    Palettes p;
    const BitmapPicture pic = decodebitmap(b.bytes(), p, false, 64, 48);
    ASSERT_TRUE(pic.status) << pic.status.detail;
    EXPECT_EQ(pic.image.width(), 64);
    EXPECT_EQ(pic.image.height(), 48);
    EXPECT_EQ(pic.image.byte(63, 0), 11);
    // The second row was never painted, so it holds entry 0 (byte 10).
    EXPECT_EQ(pic.image.byte(0, 1), 10);
}

// makebitmap writes an 8-bit file, RLE8 unless rgb asks for raw rows. Its 256-entry table is the
// whole display table, so pixel bytes in the file equal image bytes and palette 6's entry 0 sits
// at table index 10.
TEST(BitmapWrite, EightBitLayoutAndRoundTrip) {
    Palettes p;
    showpalette(p, 6);
    Image8 image(5, 3);  // every pixel palette index 0
    const std::array<Rgb, 256> shown = displaytable(p);
    for (bool rgb : {false, true}) {
        const BitmapBytes b = makebitmap(image, p, rgb);
        std::vector<uint8_t> file = b.fileheader;
        file.insert(file.end(), b.body.begin(), b.body.end());
        std::string why;
        const std::optional<BitmapInfo> info = readbitmapheader(file, &why);
        ASSERT_TRUE(info) << why;
        EXPECT_EQ(info->bitcount, 8);
        EXPECT_EQ(info->compression, rgb ? kBiRgb : kBiRle8);
        EXPECT_EQ(info->colors.colorcount, 256);
        // The file-size field at offset 2 must match the joined length.
        EXPECT_EQ(getu32(file, 2), file.size());
        EXPECT_EQ(info->imagesize, file.size() - info->dataoffset);
        EXPECT_EQ(info->colors.table[10], p.livepalette[6][0].rgb());
        EXPECT_EQ(info->colors.table[0], (Rgb{0, 0, 0}));
        EXPECT_EQ(info->colors.table[249], (Rgb{255, 0, 0}));
        for (int i = 0; i < 256; ++i) EXPECT_EQ(info->colors.table[i], shown[i]);
        IndexCanvas c(5, 3);
        if (rgb) {
            // Raw rows of 5 pixels are padded to 8 bytes, hence the stride of 8.
            for (int i = 0; i < 3; ++i)
                for (int x = 0; x < 5; ++x) EXPECT_EQ(file[info->dataoffset + 8 * i + x], 10);
        } else {
            // The RLE8 body must decode into a 5x3 canvas holding byte 10 everywhere.
            ASSERT_TRUE(decoderle8(std::span(file).subspan(info->dataoffset), c));
            for (uint8_t v : c.values()) EXPECT_EQ(v, 10);
        }
        // Reading it back gives palette 10 with that colour at entry 0.
        Palettes q;
        const BitmapPicture pic = decodebitmap(file, q, false);
        ASSERT_TRUE(pic.status);
        EXPECT_EQ(q.livepalette[kBitmapPalette][0].rgb(), p.livepalette[6][0].rgb());
        EXPECT_EQ(pic.image, image);
    }
}

// For a 236-colour and a 16-colour palette set, the written file must decode to the same image
// bytes; 16 colours give 4-bit files (RLE4 or raw) and 236 give 8-bit ones.
TEST(BitmapWrite, ImageBytesSurviveTheRoundTrip) {
    for (int colors : {236, 16}) {
        Palettes p(colors);
        Image8 image(37, 11);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 37; ++x)
                image.setindex(x, y, colors == 16 ? (x / 3 + y) % 16 : (x * 7 + y * y) % 236);
        image.setbyte(0, 0, 3);    // a reserved colour (008080 / 808000)
        image.setbyte(1, 0, 255);  // white
        for (bool rgb : {false, true}) {
            const BitmapBytes b = makebitmap(image, p, rgb);
            std::vector<uint8_t> file = b.fileheader;
            file.insert(file.end(), b.body.begin(), b.body.end());
            const std::optional<BitmapInfo> info = readbitmapheader(file, nullptr);
            ASSERT_TRUE(info);
            EXPECT_EQ(info->bitcount, colors == 16 ? 4 : 8);
            EXPECT_EQ(info->compression, rgb ? kBiRgb : colors == 16 ? kBiRle4 : kBiRle8);
            Palettes q(colors);
            const BitmapPicture pic = decodebitmap(file, q, false);
            ASSERT_TRUE(pic.status) << pic.status.detail;
            Image8 expected = image;
            if (colors == 16) {
                // A 16-colour bitmap holds only the 16 colours shown: the reserved pixels
                // come back as the nearest of them.
                expected.setbyte(0, 0, pic.image.byte(0, 0));
                expected.setbyte(1, 0, pic.image.byte(1, 0));
                // The shown colours of a 16-colour set occupy bytes 10 to 25.
                EXPECT_GE(pic.image.byte(0, 0), 10);
                EXPECT_LT(pic.image.byte(0, 0), 26);
            }
            EXPECT_EQ(pic.image, expected) << colors << (rgb ? " rgb" : " rle");
        }
    }
}

// writebitmap fails with code 18 for an empty image and with 40 when the folder is missing.
// loadbitmappalette swaps the given extension for .bmp: a missing file sets filemissing, while a
// short junk file gives 32 and leaves no live bitmap palette.
TEST(BitmapFiles, WriteAndLoadPalette) {
    TempDir dir;
    Palettes p;
    showpalette(p, 12);
    Image8 image(8, 4);
    ASSERT_TRUE(writebitmap(dir / "PIC.bmp", image, p, false));
    EXPECT_FALSE(writebitmap(dir / "PIC2.bmp", Image8(), p, false));
    EXPECT_EQ(writebitmap(dir / "PIC2.bmp", Image8(), p, false).errorcode(), "18");
    EXPECT_EQ(writebitmap(dir / "no" / "PIC.bmp", image, p, false).errorcode(), "40");

    Palettes q;
    ASSERT_TRUE(loadbitmappalette(q, dir / "PIC.FY"));  // the name's own extension is ignored
    EXPECT_EQ(q.livepalette[kBitmapPalette][17].rgb(), p.livepalette[12][17].rgb());

    const FileStatus missing = loadbitmappalette(q, dir / "NONE.FY");
    EXPECT_TRUE(missing.filemissing);
    // The two magic bytes and three more are too short for any header.
    spit(dir / "JUNK.bmp", {'B', 'M', 1, 2, 3});
    const FileStatus junk = loadbitmappalette(q, dir / "JUNK.x");
    EXPECT_EQ(junk.errorcode(), "32");
    EXPECT_FALSE(junk.filemissing);
    EXPECT_FALSE(q.haslive(kBitmapPalette));
}

// Reads a binary PPM (P6) as written by ImageMagick.
bool readppm(const fs::path& file, int& w, int& h, std::vector<uint8_t>& rgb) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> w >> h >> maxval;
    // get skips the single whitespace byte between the maxval and the binary samples.
    in.get();
    // Only one byte per sample (maxval 255) is accepted, so the buffer holds exactly w*h*3 bytes.
    if (magic != "P6" || maxval != 255 || w <= 0 || h <= 0) return false;
    rgb.resize(static_cast<size_t>(w) * h * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    // A short read means the file ended early.
    return static_cast<size_t>(in.gcount()) == rgb.size();
}

bool havetool(const char* name) {
    // command -v exits with 0 only when the shell finds the name, and its output is discarded.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string run(const std::string& cmd) {
    std::string out;
    // Collects the command's standard output; if popen fails, the result is empty, which no
    // expectation accepts.
    if (FILE* f = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, f)) out += buf;
        ::pclose(f);
    }
    return out;
}

// Each file is written, measured with identify and converted to an 8-bit PPM, and every pixel must
// match the display colour of its image byte.
TEST(BitmapFiles, OutsideReaderSeesSizeAndColours) {
    if (!havetool("identify") || !havetool("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    struct Case {
        int colors;
        bool rgb;
        const char* name;
    };
    const Case cases[] = {
        {236, false, "rle8.bmp"}, {236, true, "raw8.bmp"}, {16, false, "rle4.bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Palettes p(c.colors);
        showpalette(p, 3);
        Image8 image(45, 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 45; ++x)
                image.setindex(x, y, (x / 4 + 3 * y) % (c.colors == 16 ? 16 : 236));
        image.setbyte(44, 16, 251);  // a reserved colour: FFFF00
        // A 16-colour file cannot hold reserved colours, so for that case the pixel is reset to
        // shown index 15.
        if (c.colors == 16) image.setindex(44, 16, 15);
        const fs::path bmp = dir / c.name;
        ASSERT_TRUE(writebitmap(bmp, image, p, c.rgb));
        EXPECT_EQ(run("identify -format '%w %h' '" + bmp.string() + "'"), "45 17") << c.name;
        const fs::path ppm = dir / (std::string(c.name) + ".ppm");
        ASSERT_EQ(
            std::system(("convert '" + bmp.string() + "' -depth 8 '" + ppm.string() + "'").c_str()),
            0);
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(readppm(ppm, w, h, rgb)) << c.name;
        ASSERT_EQ(w, 45);
        ASSERT_EQ(h, 17);
        const std::array<Rgb, 256> t = displaytable(p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgb want = t[image.byte(x, y)];
                // PPM rows run top to bottom like the image, so no flip is needed.
                const uint8_t* got = &rgb[(static_cast<size_t>(y) * w + x) * 3];
                ASSERT_EQ((Rgb{got[0], got[1], got[2]}), want) << c.name << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace fylex
