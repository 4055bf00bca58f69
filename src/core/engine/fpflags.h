// The thread's sticky floating-point fault flags (invalid operation, division by zero,
// overflow, underflow), read and cleared cheaply.
//
// On x86-64 every double operation of the engine runs on SSE, whose flags live in
// MXCSR; the x87 unit may still be used inside the maths library, so its status word is
// read as well. Elsewhere the portable <cfenv> calls are used.
#pragma once

#include <cfenv>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <xmmintrin.h>
#endif

namespace fylex {

#if defined(__x86_64__) && defined(__GNUC__)
// Invalid (0x01), divide-by-zero (0x04), overflow (0x08), underflow (0x10).
inline constexpr unsigned kFaultBits = 0x01 | 0x04 | 0x08 | 0x10;

inline bool fpfaults() {
    uint16_t x87;
    __asm__ __volatile__("fnstsw %0" : "=am"(x87));
    return ((_mm_getcsr() | x87) & kFaultBits) != 0;
}

inline void clearfpfaults() {
    _mm_setcsr(_mm_getcsr() & ~kFaultBits);
    uint16_t x87;
    __asm__ __volatile__("fnstsw %0" : "=am"(x87));
    if (x87 & kFaultBits) __asm__ __volatile__("fnclex");
}
#else
inline constexpr int kFaultBits = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
inline bool fpfaults() { return std::fetestexcept(kFaultBits) != 0; }
inline void clearfpfaults() { std::feclearexcept(kFaultBits); }
#endif

}  // namespace fylex
