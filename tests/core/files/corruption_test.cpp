// Every reader runs over many damaged copies of good files. A reader may refuse a file,
// but it must never crash or touch memory it does not own (the sanitizer build checks
// the latter), and a refused function file must leave the session as it was.
#include <gtest/gtest.h>

#include <random>

#include "files/binio.h"
#include "files/bitmapfile.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "files/rle.h"
#include "filetestutil.h"

namespace fylex {
namespace {

using testing::makefigures;
using testing::slurp;
using testing::spit;
using testing::TempDir;

// One random damage: flipped bytes, a cut, inserted bytes, or an extreme value written
// over a header field.
std::vector<uint8_t> mutate(std::vector<uint8_t> b, std::mt19937& rng, size_t headerbytes) {
    // pick(n) returns an index below n, or 0 for n == 0, so the modulo never divides by zero.
    auto pick = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng() % n); };
    // Cases 0 to 5 flip 1 to 8 bits, cut to any length from 0 to the full size, insert 1 to 16
    // random bytes, stamp an extreme little-endian value within the first headerbytes bytes,
    // scramble up to 4 bytes in the last quarter, or overwrite 32 random bytes.
    switch (rng() % 6) {
        case 0:
            for (int i = 1 + rng() % 8; i > 0 && !b.empty(); --i)
                b[pick(b.size())] ^= 1 << (rng() % 8);
            break;
        // pick(size + 1) allows a length equal to the size, which leaves the file whole.
        case 1: b.resize(pick(b.size() + 1)); break;
        case 2: {
            const size_t at = pick(b.size() + 1);
            std::vector<uint8_t> junk(1 + rng() % 16);
            for (uint8_t& j : junk) j = static_cast<uint8_t>(rng());
            b.insert(b.begin() + static_cast<long>(at), junk.begin(), junk.end());
            break;
        }
        case 3: {
            // The list includes 12 and 40, the two header sizes Bmp writes, so a stamp can turn
            // one header form into the other; a stamp near the end is cut off at the last byte.
            static constexpr uint32_t kExtremes[] = {
                0, 1, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 257, 65536, 12, 40};
            const size_t at = pick(std::min(headerbytes, b.size()));
            const uint32_t v = kExtremes[rng() % std::size(kExtremes)];
            for (size_t i = 0; i < 4 && at + i < b.size(); ++i)
                b[at + i] = static_cast<uint8_t>(v >> (8 * i));
            break;
        }
        case 4:  // the tail, where the pixel data of a bitmap lies
            for (int i = 1 + rng() % 4; i > 0 && b.size() > 4; --i)
                b[b.size() - 1 - pick(b.size() / 4)] = static_cast<uint8_t>(rng());
            break;
        default:
            for (int i = 0; i < 32 && !b.empty(); ++i)
                b[pick(b.size())] = static_cast<uint8_t>(rng());
            break;
    }
    return b;
}

std::vector<uint8_t> joined(const BitmapBytes& b) {
    std::vector<uint8_t> f = b.fileheader;
    f.insert(f.end(), b.body.begin(), b.body.end());
    return f;
}

// Good bitmaps of every kind the reader takes.
std::vector<std::vector<uint8_t>> seedbitmaps() {
    // Four seeds come from makebitmap: RLE and raw files for a 236-colour (8-bit) and a 16-colour
    // (4-bit) palette set.
    std::vector<std::vector<uint8_t>> seeds;
    for (int colors : {236, 16}) {
        Palettes p(colors);
        Image8 image(23, 13);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 23; ++x)
                image.setindex(x, y, (x / 5 + y * 3) % (colors == 16 ? 16 : 236));
        seeds.push_back(joined(makebitmap(image, p, false)));
        seeds.push_back(joined(makebitmap(image, p, true)));
    }
    // A headerless 24-bit bitmap and a 12-byte-header 1-bit bitmap.
    ByteWriter w;
    // A 40-byte header for 5x3 at 24 bits, then six zero fields; each 15-byte row is padded to 16,
    // hence 48 pixel bytes.
    w.u32(40);
    w.i32(5);
    w.i32(3);
    w.u16(1);
    w.u16(24);
    for (int i = 0; i < 6; ++i) w.u32(0);
    for (int i = 0; i < 3 * 16; ++i) w.u8(static_cast<uint8_t>(i * 37));
    seeds.push_back(w.take());
    w.u8('B');
    w.u8('M');
    w.u32(0);
    w.u32(0);
    // The offset 14 + 12 + 6 points past two 3-byte colour entries, and the file-size field is
    // left 0.
    w.u32(14 + 12 + 6);
    w.u32(12);
    w.u16(9);
    w.u16(2);
    w.u16(1);
    w.u16(1);
    for (int i = 0; i < 6; ++i) w.u8(static_cast<uint8_t>(i * 50));
    // 9 pixels at 1 bit need 2 bytes, padded to 4, for each of 2 rows.
    for (int i = 0; i < 8; ++i) w.u8(static_cast<uint8_t>(0xA5 + i));
    seeds.push_back(w.take());
    return seeds;
}

TEST(Corruption, BitmapReader) {
    // A fixed seed makes every run damage the files the same way.
    std::mt19937 rng(20240611);
    int accepted = 0, refused = 0;
    for (const std::vector<uint8_t>& seed : seedbitmaps()) {
        Palettes p;
        // Each seed must decode before damage, or a refusal would prove nothing.
        ASSERT_TRUE(decodebitmap(seed, p, false).status);
        for (int i = 0; i < 4000; ++i) {
            const std::vector<uint8_t> bad = mutate(seed, rng, 60);
            // Every eighth read is palette-only. The 40x30 caps exceed the 23x13 seeds, so only
            // damaged width and height fields can hit them.
            const BitmapPicture pic = decodebitmap(bad, p, (i & 7) == 0, 40, 30);
            if (pic.status) {
                ++accepted;
                EXPECT_LE(pic.image.width(), 40);
                EXPECT_LE(pic.image.height(), 30);
                EXPECT_TRUE(p.haslive(kBitmapPalette));
            } else {
                ++refused;
                EXPECT_TRUE(pic.status.errorcode().empty());
                EXPECT_FALSE(pic.status.detail.empty());
            }
        }
    }
    // The damage must exercise both outcomes, or the test proves little.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST(Corruption, RleStreams) {
    std::mt19937 rng(7);
    for (int n = 0; n < 20000; ++n) {
        std::vector<uint8_t> data(rng() % 64);
        // A quarter of the bytes are 0 to 3, so escape sequences and tiny counts occur often.
        for (uint8_t& d : data) d = static_cast<uint8_t>(rng() % 4 == 0 ? rng() % 4 : rng());
        IndexCanvas c(1 + rng() % 40, 1 + rng() % 10, 1 + rng() % 40, 1 + rng() % 10);
        // The results are ignored: only a crash or a stray memory access fails this test.
        decoderle8(data, c);
        decoderle4(data, c);
    }
}

TEST(Corruption, PaletteFileReader) {
    TempDir dir;
    Palettes good;
    ASSERT_TRUE(savepalettes(good, dir / "SEED.pl"));
    const std::vector<uint8_t> seed = slurp(dir / "SEED.pl");
    std::mt19937 rng(99);
    for (int i = 0; i < 150; ++i) {
        // The first 16 bytes are where extreme values get stamped.
        spit(dir / "BAD.pl", mutate(seed, rng, 16));
        Palettes p;
        const FileStatus st = loadpalettes(p, dir / "BAD.pl");
        if (!st) {
            EXPECT_TRUE(st.errorcode() == "33" || st.errorcode() == "34" || st.errorcode() == "35");
        }
        // Even after a failed load, any palette made live must hold 236 entries.
        for (int k = 0; k < kPaletteCount; ++k) {
            if (p.haslive(k)) {
                EXPECT_EQ(p.livepalette[k].size(), 236u);
            }
        }
    }
}

TEST(Corruption, FunctionFileReader) {
    TempDir dir;
    Session s(24, 16);
    makefigures(s, 1);
    s.fig.plot3d = 1;
    // savefunction also writes SEED.bmp beside the function file, and the copy taken after the 3D
    // save serves as the bitmap for every damaged pair.
    ASSERT_TRUE(savefunction(s, dir / "SEED.FY"));
    const std::vector<uint8_t> seed3d = slurp(dir / "SEED.FY");
    const std::vector<uint8_t> bmp = slurp(dir / "SEED.bmp");
    s.fig.plot3d = 0;
    ASSERT_TRUE(savefunction(s, dir / "SEED.FY"));
    const std::vector<uint8_t> seed2d = slurp(dir / "SEED.FY");
    std::mt19937 rng(5);
    for (int i = 0; i < 200; ++i) {
        // Every fourth load also sees a damaged bitmap, and every fifth loads parameters only.
        const bool damagebitmap = i % 4 == 3;
        spit(dir / "BAD.FY", mutate(i % 2 ? seed3d : seed2d, rng, 1900));
        spit(dir / "BAD.bmp", damagebitmap ? mutate(bmp, rng, 60) : bmp);
        Session t(24, 16);
        makefigures(t, 2);
        const Session before = t;
        const FileStatus st = loadfunction(t, dir / "BAD.FY", {.paramsonly = i % 5 == 0});
        // Code 31 can follow figures that were already loaded, so only other refusals must leave
        // figures, fig and the current figure untouched.
        if (!st && st.errorcode() != "31") {
            EXPECT_EQ(t.figures, before.figures);
            EXPECT_EQ(t.fig, before.fig);
            EXPECT_EQ(t.curfigure, before.curfigure);
        }
        // Whatever happens, curfigure stays within 0 to 3.
        EXPECT_GE(t.curfigure, 0);
        EXPECT_LE(t.curfigure, 3);
    }
}

}  // namespace
}  // namespace fylex
