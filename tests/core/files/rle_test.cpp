/*
 * Checks the RLE8 and RLE4 decoders against hand-built and malformed streams. The streams use the
 * BMP escapes: 0,0 ends a line, 0,1 ends the bitmap, 0,2 is a delta, and 0,n is a literal run
 * padded to an even byte count. It also checks that encoderle8 and encoderle4 output decodes back
 * to its input. Streams fill the canvas from the bottom row up, so picture() lists rows in the
 * reverse of decoding order.
 */
#include "files/rle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace fylex {
namespace {

// The kept values of a canvas, row by row from the top.
std::vector<std::vector<int>> picture(const IndexCanvas& c) {
    std::vector<std::vector<int>> out(c.clipheight());
    for (int y = 0; y < c.clipheight(); ++y)
        for (int x = 0; x < c.clipwidth(); ++x) out[y].push_back(c.at(x, y));
    return out;
}

TEST(Rle8, HandMadeStream) {
    // The bottom row gets 5 5 5 1 2 3, and end of line moves up a row. The delta skips to x=2 for
    // the two 9s. The top row gets 7 8 9 10 then 4 4, and the bytes after end of bitmap are
    // ignored.
    const std::vector<uint8_t> data = {
        3, 5,               // bottom row: run of three 5s
        0, 3, 1, 2, 3, 0,   // three literal pixels, padded to a 16-bit boundary
        0, 0,               // end of line
        0, 2, 2, 0,         // delta: two to the right, same row
        2, 9,               // run of two 9s
        0, 0,               // end of line
        0, 4, 7, 8, 9, 10,  // four literal pixels, no padding needed
        2, 4,               // run
        0, 1,               // end of bitmap
        9, 9,               // never read
    };
    IndexCanvas c(6, 3);
    std::string why;
    ASSERT_TRUE(decoderle8(data, c, &why)) << why;
    EXPECT_EQ(picture(c), (std::vector<std::vector<int>>{
                              {7, 8, 9, 10, 4, 4},
                              {0, 0, 9, 9, 0, 0},
                              {5, 5, 5, 1, 2, 3},
                          }));
}

TEST(Rle8, DeltaAcrossRowsAndMissingEndOfBitmap) {
    // A run of one 4 lands at the bottom left. The delta moves right 1 and up 2 to x=2 of the top
    // row, where a run of one 6 lands. Ending without 0,1 still succeeds.
    const std::vector<uint8_t> data = {1, 4, 0, 2, 1, 2, 1, 6};  // pixel, delta (1, 2), pixel
    IndexCanvas c(3, 3);
    ASSERT_TRUE(decoderle8(data, c));
    EXPECT_EQ(picture(c), (std::vector<std::vector<int>>{{0, 0, 6}, {0, 0, 0}, {4, 0, 0}}));
}

TEST(Rle4, HandMadeStream) {
    // Run bytes alternate high and low nibbles, so 4, 0x12 gives 1 2 1 2. A literal's byte count
    // is rounded up and then padded to even, so three nibbles take two bytes and five take three
    // plus one pad byte.
    const std::vector<uint8_t> data = {
        4, 0x12,                       // bottom row: 1 2 1 2
        0, 3,    0x34, 0x50,           // three literal nibbles in two bytes (no padding)
        0, 0,                          // end of line
        0, 5,    0x67, 0x89, 0xA0, 0,  // five literal nibbles in three bytes, padded
        0, 2,    1,    0,              // delta one to the right
        1, 0xB0,                       // a single pixel
        0, 1,
    };
    IndexCanvas c(7, 2);
    std::string why;
    ASSERT_TRUE(decoderle4(data, c, &why)) << why;
    // The delta moves to x=6, and 1, 0xB0 writes the high nibble, 11, which leaves x=5 at 0.
    EXPECT_EQ(picture(c), (std::vector<std::vector<int>>{
                              {6, 7, 8, 9, 10, 0, 11},
                              {1, 2, 1, 2, 3, 4, 5},
                          }));
}

TEST(Rle, MalformedStreamsAreRejected) {
    struct Case {
        bool nibbles;
        std::vector<uint8_t> data;
        const char* what;
    };
    // On a 4x2 canvas each stream must fail and give a reason. A delta that lands exactly at x=4
    // is accepted, but a run that follows it there is not.
    const Case cases[] = {
        {false, {5, 1}, "run past the end of the row"},
        {false, {0, 5, 1, 2, 3, 4, 5, 0}, "literal pixels past the end of the row"},
        {false, {0, 3, 1, 2}, "data ends inside literal pixels"},
        {false, {0, 2, 1}, "data ends inside a delta"},
        {false, {0, 2, 5, 0}, "delta past the right edge"},
        {false, {0, 2, 0, 3}, "delta past the last row"},
        {false, {0, 0, 0, 0, 0, 0}, "end of line past the last row"},
        {false, {0, 0, 0, 0, 1, 1}, "a run after the last row"},
        {false, {0, 2, 4, 1, 1, 1}, "a run at the right edge after a delta"},
        {true, {5, 0x11}, "nibble run past the end of the row"},
        {true, {0, 5, 0x12, 0x34, 0x50, 0}, "literal nibbles past the end of the row"},
        {true, {0, 4, 0x12}, "data ends inside literal nibbles"},
    };
    for (const Case& c : cases) {
        IndexCanvas canvas(4, 2);
        std::string why;
        const bool ok =
            c.nibbles ? decoderle4(c.data, canvas, &why) : decoderle8(c.data, canvas, &why);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(Rle, ClippedCanvasKeepsTheTopLeftPart) {
    // Three full rows of 1, 2 and 3 from the bottom, on a canvas built with a 2x2 clip. The bottom
    // row and the right two columns are dropped.
    const std::vector<uint8_t> data = {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1};
    IndexCanvas c(4, 3, 2, 2);
    ASSERT_TRUE(decoderle8(data, c));
    EXPECT_EQ(picture(c), (std::vector<std::vector<int>>{{3, 3}, {2, 2}}));
}

// Rows with long runs, short runs and long stretches of distinct pixels.
std::vector<uint8_t> rows(int width, int height, int maxvalue, unsigned seed) {
    // Each stretch of up to 300 pixels is one repeated value, random values, or k/2, which makes
    // pairs 0 0 1 1 2 2. Stretches run across row ends because the buffer is flat.
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(static_cast<size_t>(width) * height);
    size_t i = 0;
    while (i < v.size()) {
        const int kind = rng() % 3;
        const size_t n = std::min(v.size() - i, static_cast<size_t>(1 + rng() % 300));
        const uint8_t value = static_cast<uint8_t>(rng() % (maxvalue + 1));
        for (size_t k = 0; k < n; ++k, ++i)
            v[i] = kind == 0 ? value
                             : static_cast<uint8_t>((kind == 1 ? rng() : k / 2) % (maxvalue + 1));
    }
    return v;
}

TEST(Rle, EncodedRowsDecodeToThemselves) {
    // Widths 255 and 256 straddle the largest count a byte can hold, and the odd widths exercise
    // padding.
    const std::pair<int, int> sizes[] = {{1, 1},   {2, 3},   {7, 5},  {255, 2},
                                         {256, 2}, {300, 4}, {601, 3}};
    for (bool nibbles : {false, true}) {
        for (auto [w, h] : sizes) {
            const std::vector<uint8_t> in = rows(w, h, nibbles ? 15 : 255, w * 31 + h);
            const std::vector<uint8_t> data = nibbles ? encoderle4(in, w, h) : encoderle8(in, w, h);
            EXPECT_EQ(data.size() % 2, 0u);
            IndexCanvas c(w, h);
            std::string why;
            ASSERT_TRUE(nibbles ? decoderle4(data, c, &why) : decoderle8(data, c, &why)) << why;
            // Input row 0 is the bottom canvas row, so input row r is compared with canvas row
            // h-1-r.
            for (int row = 0; row < h; ++row)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(c.at(x, h - 1 - row), in[static_cast<size_t>(row) * w + x])
                        << (nibbles ? "RLE4 " : "RLE8 ") << w << "x" << h << " at " << x << ","
                        << row;
        }
    }
}

TEST(Rle, UniformRowsCompress) {
    const std::vector<uint8_t> in(1024 * 4, 17);
    // Four 1024-pixel rows of a single value must shrink to under 60 bytes.
    EXPECT_LT(encoderle8(in, 1024, 4).size(), 60u);
    const std::vector<uint8_t> nib(1024 * 4, 5);
    EXPECT_LT(encoderle4(nib, 1024, 4).size(), 60u);
}

}  // namespace
}  // namespace fylex
