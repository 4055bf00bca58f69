// Integer conversions shared by the colourings.
#pragma once

#include <cmath>
#include <limits>

namespace fylex {

// Truncation toward zero, saturated so that huge or infinite values stay defined
// (NaN gives 0).
inline long long itrunc(double c) {
    if (std::isnan(c)) return 0;
    if (c >= 9.0e18) return 9000000000000000000LL;
    if (c <= -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(c);
}

inline int toint(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace fylex
