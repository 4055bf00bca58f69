// Helpers shared by the complex-library tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

// Prints a Complex as "(re, im)" so that gtest failure messages, including those built by closeto,
// show both parts; defining it in namespace fylex lets argument-dependent lookup find it.
inline std::ostream& operator<<(std::ostream& os, const Complex& z) {
    return os << "(" << z.re << ", " << z.im << ")";
}

// Prints the four parts in re, im, j, k order, the same order the samebits and closeto overloads
// compare them.
inline std::ostream& operator<<(std::ostream& os, const HyperComplex& h) {
    return os << "(" << h.re << ", " << h.im << ", " << h.j << ", " << h.k << ")";
}

namespace testutil {

// A context in guard mode (Type 6) or not.
inline MathContext mathcontext(bool type6) {
    MathContext ctx;
    // Only the guard mode varies; the three numeric settings passed to configuremath are zero and
    // the text is empty.
    configuremath(ctx, type6, 0.0, 0.0, 0.0, "");
    return ctx;
}

inline uint64_t bits(double v) {
    uint64_t u;
    // Copying the object bytes with memcpy gives the raw bit pattern without breaking aliasing
    // rules, so +0.0 and -0.0 produce different integers.
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Bit-for-bit equality (tells +0 from -0).
inline bool samebits(Complex a, Complex b) {
    return bits(a.re) == bits(b.re) && bits(a.im) == bits(b.im);
}

inline bool samebits(const HyperComplex& a, const HyperComplex& b) {
    return bits(a.re) == bits(b.re) && bits(a.im) == bits(b.im) && bits(a.j) == bits(b.j) &&
           bits(a.k) == bits(b.k);
}

// Relative-or-absolute closeness of two values.
inline bool near(double a, double b, double tol) {
    // The tolerance is relative for large values and absolute near zero. For example, near(1e6,
    // 1e6 + 1, 1e-12) allows only 1e-6 and fails, while near(0, 1e-13, 1e-12) passes because the
    // scale never drops below 1.
    return std::fabs(a - b) <= tol * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

inline ::testing::AssertionResult closeto(Complex a, Complex b, double tol = 1e-12) {
    if (near(a.re, b.re, tol) && near(a.im, b.im, tol)) return ::testing::AssertionSuccess();
    // Returning an AssertionResult lets EXPECT_TRUE report both values and the tolerance when any
    // single part is out of range.
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

inline ::testing::AssertionResult closeto(const HyperComplex& a, const HyperComplex& b,
                                          double tol = 1e-12) {
    if (near(a.re, b.re, tol) && near(a.im, b.im, tol) && near(a.j, b.j, tol) &&
        near(a.k, b.k, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

}  // namespace testutil
}  // namespace fylex
