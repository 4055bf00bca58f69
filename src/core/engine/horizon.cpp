// The floating horizon (see horizon.h and the engine README).
#include "engine/horizon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/colourmath.h"

namespace fylex {
namespace {

// The arrays hold 16-bit rows: a point far above or below the image is remembered at
// the nearest value that fits, so it neither wraps nor changes which points hide.
int16_t fit16(long long v) {
    return static_cast<int16_t>(std::clamp<long long>(v, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

}  // namespace

long long foldcolour(long long t, int maxcolor) {
    if (t >= 0) return t;
    if (maxcolor <= 0) return 0;
    // Negative colours count down from the top of the range; a multiple of the range
    // would land one above it and wraps to 0 instead.
    const long long r = maxcolor + 1 + t % maxcolor;
    return r > maxcolor ? 0 : r;
}

void starthorizon(const Frame3d& fr, int H, HorizonArray& horizon, HorizonArray& horizoncolor) {
    const int x0 = std::max(fr.sectleft, 0);
    const int x1 = std::min(fr.sectright, kMaxImageWidth);
    for (int x = x0; x < x1; ++x) {
        horizon[x] = fit16(static_cast<long long>(fr.sectbottom) + H);
        horizoncolor[x] = 0;
    }
}

void horizonline(const HorizonView& v, HorizonArray& horizon, HorizonArray& horizoncolor,
                 Image8& bits, double X, double Y, int c) {
    if (std::isnan(X) || std::isnan(Y)) return;
    const long long x = itrunc(X), y = itrunc(Y);
    if (x < 0 || x >= kMaxImageWidth) return;
    const Frame3d& fr = v.frame;
    const long long hz = horizon[x];
    if (hz <= y) return;  // hidden behind what is drawn in this column

    if (y < fr.secttop || y > static_cast<long long>(fr.sectbottom) + v.H) {
        // Above the sector or far below it: it only becomes the column's horizon.
        horizon[x] = fit16(y);
        horizoncolor[x] = fit16(c);
        return;
    }

    const bool inwindow = fr.winleft <= x && x < fr.winright;
    auto write = [&](long long s, long long index) {
        if (!inwindow || s < fr.wintop || s >= fr.winbottom) return;
        if (!bits.contains(static_cast<int>(x), static_cast<int>(s))) return;
        index = std::clamp<long long>(index, 0, v.numcolors - 1);
        bits.setbyte(static_cast<int>(x), static_cast<int>(s),
                     static_cast<uint8_t>(index + kColorOffset));
    };
    const int quarter = v.numcolors / 4;
    const bool top = c == v.maxcolor;  // the inside colour: the last palette entry

    if (y <= fr.sectbottom - 1)
        write(y, top ? v.numcolors - 1 : quarter + foldcolour(c, v.maxcolor));

    // The span from just below the point down to the old horizon. The first point of a
    // column gets it only when the relief is magnified (a skirt to the sector's bottom).
    const bool fresh = hz - fr.sectbottom == v.H;
    if (hz > y + 1 && !(fresh && !v.magnified)) {
        const int p = horizoncolor[x];
        const long long s0 = std::max<long long>(y + 1, fr.secttop);
        const long long s1 = std::min<long long>(hz - 1, fr.sectbottom - 1);
        for (long long s = s0; s <= s1; ++s) {
            long long t;
            if (v.owncolour) {
                t = c;
            } else {
                // A linear blend from c just below the point to p at the old horizon.
                const double b = p - (static_cast<double>(p - c) * static_cast<double>(hz - s)) /
                                         static_cast<double>(hz - y);
                t = b < 0 ? foldcolour(itrunc(b), v.maxcolor) : itrunc(b);
            }
            if (t < 0) t = foldcolour(t, v.maxcolor);
            write(s, top ? v.numcolors - 1 : quarter + t);
        }
    }
    horizoncolor[x] = fit16(c);
    horizon[x] = fit16(y);
}

}  // namespace fylex
