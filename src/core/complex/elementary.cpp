// Complex exponential, logarithm, powers, circular and hyperbolic functions and their
// inverses, and the quadratic solver.
#include "complex/elementary.h"

#include <cfloat>
#include <cmath>

namespace fylex {

namespace {

// kOne is the numerator that makes cdiv return the bare reciprocal for sec, csc, sech and csch. kI
// and kMinusI multiply by i or -i, so the circular inverses can be written through the hyperbolic
// ones.
constexpr Complex kOne{1.0, 0.0};
constexpr Complex kI{0.0, 1.0};
constexpr Complex kMinusI{0.0, -1.0};
constexpr Complex kHalf{0.5, 0.0};

}  // namespace

// Only a real part above 100 is clamped, so the modulus never exceeds exp(100). A very negative
// real part is not clamped and the result shrinks toward zero. Example: z = (150, 1) gives x =
// 100, raises the flag and returns exp(100)(cos 1, sin 1).
Complex cexp(MathContext& ctx, Complex z) {
    double x = z.re;
    const double y = reduceangle(z.im);
    if (x > kExponentCap) {
        x = kExponentCap;
        raiseoverflow(ctx);
    }
    const double ex = std::exp(x);
    return {ex * std::cos(y), ex * std::sin(y)};
}

// When the squared modulus overflows but both parts are finite, the rescaled path is taken: z =
// (1e200, 0) gives m = inf but a real part of about 460.5. The tiny branch catches zero and
// subnormal squares, and also a NaN part, because the comparison fails.
Complex clog(MathContext& ctx, Complex z) {
    const double m = z.re * z.re + z.im * z.im;
    if (m > kTiny) {
        if (m > DBL_MAX && std::isfinite(z.re) && std::isfinite(z.im))
            return {detail::scaledhalflogmodulus(z.re, z.im), carg(z)};
        return {0.5 * std::log(m), carg(z)};
    }
    if (ctx.guardmode) {
        raiseoverflow(ctx);
        return {kHalfLogTiny, 0.0};
    }
    return {kHalfLogTiny, carg(z)};
}

namespace {

// r^p (cos p.arg, sin p.arg): the general case of cpowr.
Complex polarpower(double r, double arg, double p) {
    // The angle is reduced after multiplying by p, so a large product of p and the argument still
    // reaches sin and cos within the bound.
    const double theta = reduceangle(p * arg);
    const double rp = std::pow(r, p);
    return {rp * std::cos(theta), rp * std::sin(theta)};
}

}  // namespace

// The order of the tests decides what a zero base gives. Exponents 2 and 3 use the exact square
// and cube, so cpowr(0, 2) is 0 with no flag. Any other exponent, 0 included, raises the flag and
// gives 0.
Complex cpowr(MathContext& ctx, Complex z, double p) {
    const bool zero = iszero(z);
    if (p == 0.0 && !zero) return {1.0, 0.0};
    if (p == 2.0) return csqr(z);
    if (p == 3.0) return ccube(z);
    if (zero) {
        raiseoverflow(ctx);
        return {0.0, 0.0};
    }
    return polarpower(cabs(z), carg(z), p);
}

PolarBase polarbase(Complex z) {
    const bool zero = iszero(z);
    return {z, zero, zero ? 0.0 : cabs(z), zero ? 0.0 : carg(z)};
}

// These tests repeat cpowr's in the same order, which keeps the two functions equal bit for bit; a
// change to one needs the same change to the other.
Complex cpowrpolar(MathContext& ctx, const PolarBase& b, double p) {
    if (p == 0.0 && !b.zero) return {1.0, 0.0};
    if (p == 2.0) return csqr(b.z);
    if (p == 3.0) return ccube(b.z);
    if (b.zero) {
        raiseoverflow(ctx);
        return {0.0, 0.0};
    }
    return polarpower(b.r, b.arg, p);
}

// The zero base is tested first, so even a zero exponent raises the flag. Any non-integral
// exponent, including csqrt's 0.5, takes exp(q log z). Example: csqrt(-4) gives log (ln 4, pi),
// then half of that is (ln 2, pi/2), and exp gives about (1.2e-16, 2).
Complex cpowc(MathContext& ctx, Complex z, Complex q) {
    if (iszero(z)) {
        raiseoverflow(ctx);
        return {0.0, 0.0};
    }
    if (q.im == 0.0 && std::floor(q.re) == q.re) return cpowr(ctx, z, q.re);
    return cexp(ctx, cmul(q, clog(ctx, z)));
}

// Forms sin x cosh y + i cos x sinh y. Past the bound, cosh and sinh are both replaced by 3e8, and
// both are negated for y below -20.
Complex csin(MathContext& ctx, Complex z) {
    const double x = reduceangle(z.re);
    const double y = z.im;
    if (y > kReductionBound) {
        raiseoverflow(ctx);
        return {kTrigAmplitude * std::sin(x), kTrigAmplitude * std::cos(x)};
    }
    if (y < -kReductionBound) {
        raiseoverflow(ctx);
        return {-kTrigAmplitude * std::sin(x), -kTrigAmplitude * std::cos(x)};
    }
    return {std::cosh(y) * std::sin(x), std::cos(x) * std::sinh(y)};
}

Complex ccos(MathContext& ctx, Complex z) {
    const double x = reduceangle(z.re);
    const double y = z.im;
    if (y > kReductionBound) {
        raiseoverflow(ctx);
        return {kTrigAmplitude * std::cos(x), -kTrigAmplitude * std::sin(x)};
    }
    if (y < -kReductionBound) {
        raiseoverflow(ctx);
        return {-kTrigAmplitude * std::cos(x), kTrigAmplitude * std::sin(x)};
    }
    return {std::cosh(y) * std::cos(x), -std::sin(x) * std::sinh(y)};
}

Complex ctan(MathContext& ctx, Complex z) { return cdiv(ctx, csin(ctx, z), ccos(ctx, z)); }
Complex ccot(MathContext& ctx, Complex z) { return cdiv(ctx, ccos(ctx, z), csin(ctx, z)); }
Complex csec(MathContext& ctx, Complex z) { return cdiv(ctx, kOne, ccos(ctx, z)); }
Complex ccsc(MathContext& ctx, Complex z) { return cdiv(ctx, kOne, csin(ctx, z)); }

// Built from two exponentials, so cexp's clamp applies here: z = (200, 0) raises the flag and
// gives about exp(100)/2.
Complex csinh(MathContext& ctx, Complex z) {
    const Complex a = cexp(ctx, z);
    const Complex b = cexp(ctx, cneg(z));
    return {(a.re - b.re) * 0.5, (a.im - b.im) * 0.5};
}

Complex ccosh(MathContext& ctx, Complex z) {
    const Complex a = cexp(ctx, z);
    const Complex b = cexp(ctx, cneg(z));
    return {(a.re + b.re) * 0.5, (a.im + b.im) * 0.5};
}

Complex ctanh(MathContext& ctx, Complex z) { return cdiv(ctx, csinh(ctx, z), ccosh(ctx, z)); }
Complex ccoth(MathContext& ctx, Complex z) { return cdiv(ctx, ccosh(ctx, z), csinh(ctx, z)); }
Complex csech(MathContext& ctx, Complex z) { return cdiv(ctx, kOne, ccosh(ctx, z)); }
Complex ccsch(MathContext& ctx, Complex z) { return cdiv(ctx, kOne, csinh(ctx, z)); }

// The square root goes through cpowc, so z = +-i, where z^2 + 1 is zero, raises the flag and
// leaves clog(z).
Complex casinh(MathContext& ctx, Complex z) {
    const Complex root = csqrt(ctx, cadd(csqr(z), kOne));
    return clog(ctx, cadd(z, root));
}

Complex cacosh(MathContext& ctx, Complex z) {
    const Complex root = csqrt(ctx, csub(csqr(z), kOne));
    return clog(ctx, cadd(z, root));
}

// At z = 1 the denominator is zero, so cdiv returns 0 and clog then takes its tiny branch.
Complex catanh(MathContext& ctx, Complex z) {
    const Complex q = cdiv(ctx, cadd(kOne, z), csub(kOne, z));
    return cscale(0.5, clog(ctx, q));
}

Complex cacoth(MathContext& ctx, Complex z) {
    const Complex q = cdiv(ctx, cadd(z, kOne), csub(z, kOne));
    return cscale(0.5, clog(ctx, q));
}

Complex casin(MathContext& ctx, Complex z) { return cmul(kMinusI, casinh(ctx, cmul(kI, z))); }

Complex cacos(MathContext& ctx, Complex z) { return cmul(kMinusI, cacosh(ctx, z)); }

Complex catan(MathContext& ctx, Complex z) { return cmul(kMinusI, catanh(ctx, cmul(kI, z))); }

Complex cacot(MathContext& ctx, Complex z) { return cmul(kI, cacoth(ctx, cmul(kI, z))); }

// Real example: a = 1, b = -3, c = 2 gives d = 1, r1 = (1 + 3)/2 = 2, r2 = -(1 - 3)/2 = 1 and
// realroots = 1.
QuadRoots cquadroots(MathContext& ctx, Complex a, Complex b, Complex c) {
    QuadRoots out;
    // The real shortcut needs all three coefficients real. (Testing the imaginary part of
    // b^2 instead of b itself would send a purely imaginary b down this path and drop it.)
    // A zero leading coefficient goes the complex way, where cdiv's guard yields zero roots
    // instead of infinities.
    if (a.im == 0.0 && b.im == 0.0 && c.im == 0.0 && a.re != 0.0) {
        const double d = b.re * b.re - 4.0 * a.re * c.re;
        const double twoa = 2.0 * a.re;
        if (d >= 0.0) {
            const double s = std::sqrt(d);
            out.r1 = {(s - b.re) / twoa, 0.0};
            out.r2 = {-(s + b.re) / twoa, 0.0};
            out.realroots = 1;
        } else {
            const double re = -b.re / twoa;
            const double im = std::sqrt(-d) / twoa;
            out.r1 = {re, im};
            out.r2 = {re, -im};
            out.realroots = 0;
        }
        return out;
    }
    // The complex branch lists the root with -s first, the opposite order to the real branch. A
    // zero discriminant raises the flag inside csqrt.
    const Complex disc = csub(csqr(b), cscale(4.0, cmul(a, c)));
    const Complex s = csqrt(ctx, disc);
    const Complex twoa = cscale(2.0, a);
    const Complex minusb = cneg(b);
    out.r1 = cdiv(ctx, csub(minusb, s), twoa);
    out.r2 = cdiv(ctx, cadd(minusb, s), twoa);
    out.realroots = 0;
    return out;
}

}  // namespace fylex
