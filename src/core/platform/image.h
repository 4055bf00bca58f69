// The 8-bit image shared by the four figures.
//
// One byte per pixel, rows stored top-down. A pixel of colour index k holds the byte
// k + 10: bytes 0..9 and 246..255 belong to the display's reserved colours, so
// index 0 of the program's palette is byte 10.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fylex {

inline constexpr int kMaxImageWidth = 1024;
inline constexpr int kMaxImageHeight = 768;
inline constexpr int kColorOffset = 10;

class Image8 {
  public:
    Image8() = default;
    Image8(int width, int height, uint8_t fill = kColorOffset)
        : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    uint8_t byte(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void setbyte(int x, int y, uint8_t b) { px_[static_cast<size_t>(y) * w_ + x] = b; }

    // Colour index (0..235) of a pixel, and storing one.
    int index(int x, int y) const { return byte(x, y) - kColorOffset; }
    void setindex(int x, int y, int k) { setbyte(x, y, static_cast<uint8_t>(k + kColorOffset)); }

    // Clears a rectangle (x0 <= x < x1, y0 <= y < y1, clipped) to colour index k.
    void fill(int x0, int y0, int x1, int y1, int k = 0);

    const uint8_t* row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
    uint8_t* row(int y) { return px_.data() + static_cast<size_t>(y) * w_; }
    const std::vector<uint8_t>& bytes() const { return px_; }
    std::vector<uint8_t>& bytes() { return px_; }

    bool operator==(const Image8&) const = default;

  private:
    int w_ = 0;
    int h_ = 0;
    std::vector<uint8_t> px_;
};

}  // namespace fylex
