// Complex elementary functions with their fixed guards.
//
// Each guard substitutes a fixed value and calls raiseoverflow(ctx), which sets
// ctx.overflowflag only in guard mode (Type 6):
//   cexp      real part above 100 is clamped to 100
//   clog      squared modulus at or below tiny gives re = 0.5 ln(tiny) (im = 0 in guard mode)
//   csin/ccos imaginary part outside [-20, 20] gives an amplitude of 3e8
//   cpowr/cpowc  zero base gives 0 (cpowr with exponent 0 and a non-zero base gives 1)
// The quotient functions (ctan .. ccsch) divide through cdiv, so a zero denominator gives 0.
// Angles beyond +-20 are reduced modulo 2 pi before sin and cos (reduceangle).
#pragma once

#include <cstdint>

#include "complex/arithmetic.h"
#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

Complex cexp(MathContext& ctx, Complex z);
Complex clog(MathContext& ctx, Complex z);
Complex cpowr(MathContext& ctx, Complex z, double p);

// A base with its modulus and argument found once, for steps that raise one base to
// several powers: cpowrpolar(ctx, polarbase(z), p) equals cpowr(ctx, z, p) bit for bit.
struct PolarBase {
    Complex z;
    bool zero;
    double r, arg;
};
PolarBase polarbase(Complex z);
Complex cpowrpolar(MathContext& ctx, const PolarBase& b, double p);
Complex cpowc(MathContext& ctx, Complex z, Complex q);

// Square root as the library takes it everywhere: cpowc(u, (0.5, 0)).
inline Complex csqrt(MathContext& ctx, Complex u) { return cpowc(ctx, u, {0.5, 0.0}); }
// 1/u as cdiv((1, 0), u).
inline Complex crecip(MathContext& ctx, Complex u) { return cdiv(ctx, {1.0, 0.0}, u); }

Complex csin(MathContext& ctx, Complex z);
Complex ccos(MathContext& ctx, Complex z);
Complex ctan(MathContext& ctx, Complex z);
Complex ccot(MathContext& ctx, Complex z);
Complex csec(MathContext& ctx, Complex z);
Complex ccsc(MathContext& ctx, Complex z);

Complex csinh(MathContext& ctx, Complex z);
Complex ccosh(MathContext& ctx, Complex z);
Complex ctanh(MathContext& ctx, Complex z);
Complex ccoth(MathContext& ctx, Complex z);
Complex csech(MathContext& ctx, Complex z);
Complex ccsch(MathContext& ctx, Complex z);

Complex casin(MathContext& ctx, Complex z);
Complex cacos(MathContext& ctx, Complex z);
Complex catan(MathContext& ctx, Complex z);
Complex cacot(MathContext& ctx, Complex z);

Complex casinh(MathContext& ctx, Complex z);
Complex cacosh(MathContext& ctx, Complex z);
Complex catanh(MathContext& ctx, Complex z);
Complex cacoth(MathContext& ctx, Complex z);

// Both roots of a.w^2 + b.w + c = 0.
struct QuadRoots {
    Complex r1;
    Complex r2;
    // 1 when all coefficients are real and the discriminant is not negative (two real
    // roots), else 0.
    int16_t realroots = 0;
};
QuadRoots cquadroots(MathContext& ctx, Complex a, Complex b, Complex c);

}  // namespace fylex
