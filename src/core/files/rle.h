// Run-length encoding of bitmap pixel rows (the RLE8 and RLE4 schemes of the bitmap
// format) and the canvas the decoders draw into.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fylex {

// The pixel values of a bitmap being decoded. Rows are counted from the bottom as in
// the file; only the top-left `clipwidth` x `clipheight` pixels (in screen order) are
// kept, so a large bitmap costs no more memory than the part that is shown. Pixels that
// the data never sets stay 0.
class IndexCanvas {
  public:
    IndexCanvas(int width, int height, int clipwidth, int clipheight);
    IndexCanvas(int width, int height) : IndexCanvas(width, height, width, height) {}

    int width() const { return w_; }
    int height() const { return h_; }
    int clipwidth() const { return cw_; }
    int clipheight() const { return ch_; }

    // x in 0..width-1, row in 0..height-1 (bottom-up); the caller keeps to the bounds.
    void put(int x, int row, uint8_t v) {
        const int y = h_ - 1 - row;
        if (x < cw_ && y < ch_) px_[static_cast<size_t>(y) * cw_ + x] = v;
    }
    // The kept value at column x and screen row y (top-down).
    uint8_t at(int x, int y) const { return px_[static_cast<size_t>(y) * cw_ + x]; }
    const std::vector<uint8_t>& values() const { return px_; }

  private:
    int w_, h_, cw_, ch_;
    std::vector<uint8_t> px_;
};

// Decode an RLE8 or RLE4 stream into the canvas. A stream that draws outside the bitmap
// (a run past the end of a row, a delta or end of line beyond the last row) or that stops
// inside an escape is rejected with a reason. A stream that ends without the end-of-bitmap
// mark ends the bitmap there.
bool decoderle8(std::span<const uint8_t> data, IndexCanvas& canvas, std::string* reason = nullptr);
bool decoderle4(std::span<const uint8_t> data, IndexCanvas& canvas, std::string* reason = nullptr);

// Encode rows of pixel values (bottom row first, each `width` values; RLE4 values are
// 0..15). Rows end with end of line, the last with end of bitmap.
std::vector<uint8_t> encoderle8(std::span<const uint8_t> rows, int width, int height);
std::vector<uint8_t> encoderle4(std::span<const uint8_t> rows, int width, int height);

}  // namespace fylex
