// The random number generator of the random fractal: a linear congruential generator of
// the project's own, so that a seed draws the same landscape on every system (the C
// library's rand() differs in range and sequence between systems).
#pragma once

#include <cstdint>

namespace fylex {

struct Lcg {
    uint32_t state = 0;

    void seed(uint32_t s) { state = s; }
    // The next number, 0 .. 32767.
    int next() {
        state = state * 214013u + 2531011u;  // modulo 2^32 by unsigned wrap-around
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

}  // namespace fylex
