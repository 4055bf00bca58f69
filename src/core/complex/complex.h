// Complex and hypercomplex values, the library's constants and the pure complex arithmetic.
//
// API overview of the complex library (all in namespace fylex):
//   complex.h       Complex, HyperComplex, constants, pure inline operations that cannot fail:
//                   cadd, csub, cmul, csqr, ccube, cneg, cscale, reduceangle.
//   mathcontext.h   MathContext: the per-thread state (overflow flag, Type-6 guard mode,
//                   squares cache, operands of the function table). One per plotting thread.
//   arithmetic.h    guarded inline operations: cdiv, csqrz, ccubez, crecipz, cabs, carg,
//                   rdiv, rrecip.
//   elementary.h    cexp, clog, cpowr, cpowc, circular/hyperbolic functions and their
//                   inverses, cquadroots.
//   realfn.h        the real operations rabs .. racoth.
//   functiontable.h fneval, fnderiv, fnderiv2, rfneval, rfnderiv and the 43 labels.
//   newton.h        newtonstep, hnewtonstep.
//   hyper.h         hypercomplex algebra and lifted functions; hypertable.h its function table.
//
// Every operation returns its result instead of writing a shared register, so the library
// keeps no state besides the MathContext that the caller passes in. Expressions are written
// in the same order as the formulas they implement: results must agree to the last bit with
// any other implementation that evaluates the formulas in double precision in that order.
#pragma once

#include <cmath>

namespace fylex {

struct Complex {
    double re = 0.0;
    double im = 0.0;
    bool operator==(const Complex&) const = default;
};

struct HyperComplex {
    double re = 0.0;
    double im = 0.0;
    double j = 0.0;
    double k = 0.0;
    bool operator==(const HyperComplex&) const = default;
};

// The smallest normal double: moduli at or below it count as zero.
inline constexpr double kTiny = 2.2250738585072014e-308;
// 2^52: multiplies a zero divisor so that the substitute result is a (signed) zero.
inline constexpr double kBig = 4503599627370496.0;
// Angles beyond +-20 are reduced by the period before sin/cos see them.
inline constexpr double kReductionBound = 20.0;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
// cexp clamps its real part here.
inline constexpr double kExponentCap = 100.0;
// Amplitude that csin/ccos use once the imaginary part leaves [-20, 20].
inline constexpr double kTrigAmplitude = 300000000.0;
// clog of a zero modulus: 0.5 * ln(tiny); rlog at or below tiny: ln(tiny).
inline constexpr double kHalfLogTiny = -354.19820926613204;
inline constexpr double kLogTiny = -708.3964185322641;

inline Complex cadd(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }

inline Complex csub(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }

inline Complex cmul(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, b.im * a.re + b.re * a.im};
}

inline Complex csqr(Complex z) { return {z.re * z.re - z.im * z.im, 2.0 * z.re * z.im}; }

inline Complex ccube(Complex z) {
    const double x2 = z.re * z.re;
    const double y2 = z.im * z.im;
    return {z.re * (x2 - 3.0 * y2), z.im * (3.0 * x2 - y2)};
}

// -z, both parts negated.
inline Complex cneg(Complex z) { return {-z.re, -z.im}; }

// s.z for a real s, each part multiplied by s.
inline Complex cscale(double s, Complex z) { return {s * z.re, s * z.im}; }

inline bool iszero(Complex z) { return z.re == 0.0 && z.im == 0.0; }

// Angles beyond +-20 are replaced by their truncating remainder modulo 2 pi (sign of t kept),
// which keeps sin and cos accurate for the huge angles of escaping orbits.
inline double reduceangle(double t) {
    if (t > kReductionBound || t < -kReductionBound) return std::fmod(t, kTwoPi);
    return t;
}

// True when v equals its floor (the test that several rows apply to arglimit).
inline bool isintegral(double v) { return std::floor(v) == v; }

}  // namespace fylex
