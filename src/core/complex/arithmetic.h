// Guarded complex and real arithmetic that runs in the innermost loop, kept inline.
//
//   cdiv(ctx, a, b)   a / b; a zero divisor gives a zero result and raises the overflow flag
//   csqrz, ccubez, crecipz(ctx, z)   square, cube, reciprocal of the current orbit value,
//                     reading the squares cache of ctx when it is valid
//   cabs(z), carg(z)  modulus and argument in (-pi, pi]; tiny moduli count as zero
//   rdiv, rrecip      real quotient and reciprocal with the same zero-divisor guard
//
// Squared moduli are formed in double precision. When that sum leaves the normal range (it
// underflows for a divisor near zero, or overflows for a huge one) although the operand is
// finite and non-zero, the slow paths rescale the operand by a power of two first, so that a
// non-zero divisor never takes the zero guard and a huge one does not collapse to zero.
#pragma once

#include <cfloat>
#include <cmath>

#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

namespace detail {
// 1/b for a finite non-zero b whose squared modulus d is not a normal double.
Complex scaledreciprocal(Complex b, double d);
// sqrt(x^2 + y^2) for finite x, y whose squared modulus overflowed.
double scaledmodulus(double x, double y);
// 0.5 * ln(x^2 + y^2) for finite x, y whose squared modulus overflowed.
double scaledhalflogmodulus(double x, double y);

inline bool isnormalpositive(double d) { return d >= kTiny && d <= DBL_MAX; }
}  // namespace detail

inline Complex cdiv(MathContext& ctx, Complex a, Complex b) {
    const double d = b.re * b.re + b.im * b.im;
    Complex r;
    if (detail::isnormalpositive(d)) [[likely]] {
        r = {b.re / d, -b.im / d};
    } else if (b.re == 0.0 && b.im == 0.0) {
        // The numerator is ignored: the result is zero whatever a is.
        raiseoverflow(ctx);
        return {b.re * kBig, -b.im * kBig};
    } else {
        r = detail::scaledreciprocal(b, d);
    }
    // Dividing one by b needs no multiplication (which would also turn an infinite
    // reciprocal part into NaN).
    if (a.re == 1.0 && a.im == 0.0) return r;
    return cmul(a, r);
}

inline Complex csqrz(const MathContext& ctx, Complex z) {
    if (ctx.squaresok) return {ctx.zreal2 - ctx.zimag2, 2.0 * z.re * z.im};
    return csqr(z);
}

inline Complex ccubez(const MathContext& ctx, Complex z) {
    if (ctx.squaresok) {
        const double x2 = ctx.zreal2;
        const double y2 = ctx.zimag2;
        return {z.re * (x2 - 3.0 * y2), z.im * (3.0 * x2 - y2)};
    }
    return ccube(z);
}

inline Complex crecipz(MathContext& ctx, Complex z) {
    const double d = ctx.squaresok ? ctx.zmod2 : z.re * z.re + z.im * z.im;
    if (detail::isnormalpositive(d)) [[likely]]
        return {z.re / d, -z.im / d};
    if (z.re == 0.0 && z.im == 0.0) {
        raiseoverflow(ctx);
        return {z.re * kBig, -z.im * kBig};
    }
    return detail::scaledreciprocal(z, d);
}

inline double cabs(Complex z) {
    if (z.im == 0.0) return std::fabs(z.re);
    const double m = z.re * z.re + z.im * z.im;
    if (m > kTiny) {
        if (m > DBL_MAX && std::isfinite(z.re) && std::isfinite(z.im))
            return detail::scaledmodulus(z.re, z.im);
        return std::sqrt(m);
    }
    return 0.0;
}

inline double carg(Complex z) {
    const double x = z.re;
    const double y = z.im;
    if (std::fabs(x) > kTiny) {
        const double t = std::atan(y / x);
        if (x >= 0.0) return t;
        if (y >= 0.0) return t + kPi;
        return t - kPi;
    }
    if (y == 0.0) return 0.0;
    if (y > 0.0) return kHalfPi;
    return -kHalfPi;
}

inline double rdiv(MathContext& ctx, double a, double b) {
    if (b == 0.0) {
        raiseoverflow(ctx);
        return kBig * a * b;
    }
    return a / b;
}

inline double rrecip(MathContext& ctx, double x) {
    if (x == 0.0) {
        raiseoverflow(ctx);
        return x * kBig;
    }
    return 1.0 / x;
}

}  // namespace fylex
