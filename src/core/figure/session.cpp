/*
 * Clamps the requested size to 1 through the caps, builds the image at that size and gives the
 * working figure pixel steps that match it.
 */
#include "figure/session.h"

#include <algorithm>

namespace fylex {

Session::Session(int width, int height, int colors)
    : horzx(std::clamp(width, 1, kMaxImageWidth)),
      verty(std::clamp(height, 1, kMaxImageHeight)),
      numcolors(colors),
      image(horzx, verty) {
    fig.rsteps = static_cast<int16_t>(horzx);
    fig.isteps = static_cast<int16_t>(verty);
}

}  // namespace fylex
