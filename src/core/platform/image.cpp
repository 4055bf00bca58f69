/*
 * Clips a rectangle to the image and writes one stored byte, the colour index plus the offset,
 * into each of its pixels.
 */
#include "platform/image.h"

#include <algorithm>

namespace fylex {

void Image8::fill(int x0, int y0, int x1, int y1, int k) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
        std::fill(row(y) + x0, row(y) + std::max(x0, x1), static_cast<uint8_t>(k + kColorOffset));
}

}  // namespace fylex
