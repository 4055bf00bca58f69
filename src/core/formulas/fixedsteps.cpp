// Steps whose new value is a fixed expression in z and c: quadratic and cubic maps,
// the Phoenix curve, the two magnet maps and a few exponential and power maps.
#include <cmath>

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

// Euler's number to nine decimals; stirling divides z by it.
constexpr double kE = 2.718281828;

// (z/e)^z * w^(1/2) + c, shared by c6 (w = 2 pi z) and d1 (w = 2 pi / z).
Complex stirling(StepContext& p, Complex w) {
    MathContext& m = p.m;
    const Complex z = zof(p);
    // z/e is taken part by part, since dividing by a real number scales both parts.
    const Complex ze{z.re / kE, z.im / kE};
    const Complex a = cpowc(m, ze, z);
    // w^(1/2) is computed as a complex power with exponent 0.5 + 0i.
    const Complex b = cpowc(m, w, {0.5, 0.0});
    return cadd(cmul(a, b), cof(p));
}

}  // namespace

void p0(StepContext& p) { put(p, cadd(csqrz(p.m, zof(p)), cof(p))); }

void p1(StepContext& p) {
    const Complex z = zof(p);
    // (1 - z) z c; for example, z = 0.5 and c = 1 give 0.25.
    put(p, cmul(cmul(csub({1.0, 0.0}, z), z), cof(p)));
}

void p2(StepContext& p) {
    const Complex z = zof(p);
    // (z - 1/z) c; for example, z = 2 and c = 1 give 1.5.
    put(p, cmul(csub(z, crecipz(p.m, z)), cof(p)));
}

// z^2 c - 1; addre adds only to the real part.
void p3(StepContext& p) { put(p, addre(cmul(csqrz(p.m, zof(p)), cof(p)), -1.0)); }

void p4(StepContext& p) {
    const Complex c = cof(p);
    // c^2 / (z^2 + c).
    put(p, cdiv(p.m, csqr(c), cadd(csqrz(p.m, zof(p)), c)));
}

void p5(StepContext& p) { put(p, cadd(ccubez(p.m, zof(p)), cof(p))); }

void p6(StepContext& p) {
    const Complex z = zof(p);
    const Complex c = cof(p);
    // ((z^2 + c - 1) / (2(z - 1) + c))^2; at z = 1 the denominator is just c.
    const Complex num = addre(cadd(csqrz(p.m, z), c), -1.0);
    const Complex den = cadd(cscale(2.0, csub(z, {1.0, 0.0})), c);
    put(p, csqr(cdiv(p.m, num, den)));
}

void p7(StepContext& p) {
    // The degree is the floor of S; the figure keeps the floored value.
    p.f.limit = std::floor(p.f.limit);
    // The math context is given the floored degree as well, so code that reads m.limit sees the
    // same value.
    p.m.limit = p.f.limit;
    const double n = p.f.limit;
    const Complex z = zof(p);
    const Complex zn = znof(p);
    const double j = p.o.creal, k = p.o.cimag;
    // For S = 3.7, n = 3 and the step gives z^3 + j z^2 + k zn, where j and k are p.o.creal and
    // p.o.cimag.
    if (n >= 2) {
        const Complex a = cpowr(p.m, z, n);
        const Complex b = cscale(j, cpowr(p.m, z, n - 1));
        put(p, cadd(cadd(a, b), cscale(k, zn)));
    } else if (n <= -3) {
        const double d = -n;
        const Complex a = cpowr(p.m, z, d);
        // A negative degree uses |n| - 2 in its second term. n = -3 gives z^3 + j z + k zn, using
        // z itself instead of a power call, and n = -5 gives z^5 + j z^3 + k zn.
        const Complex b = cscale(j, d == 3 ? z : cpowr(p.m, z, d - 2));
        put(p, cadd(cadd(a, b), cscale(k, zn)));
    } else {
        // Degrees 0 and 1, and the degrees -1 and -2 that have no rule of their own,
        // use the quadratic curve.
        const Complex z2 = csqrz(p.m, z);
        // z^2 + j + k zn, written out part by part.
        put(p, {z2.re + j + k * zn.re, z2.im + k * zn.im});
    }
}

Complex maps::p8(Complex z, Complex c, double arglimit) {
    const double x = z.re, y = z.im;
    const double j = c.re, k = c.im;
    // On the right half-plane c is ignored and the result is z^2 - 1. Otherwise the real part
    // gains j x, and the imaginary part gains k x for an integral arglimit or k y for any other.
    // For example, z = (-1, 2) and c = (1, 1) give (-5, -5) in the first case and (-5, -2) in the
    // second.
    if (x > 0) return {x * x - y * y - 1, 2 * x * y};
    if (isintegral(arglimit)) return {x * x + j * x - y * y - 1, 2 * x * y + k * x};
    return {x * x + j * x - y * y - 1, 2 * x * y + k * y};
}

void p8(StepContext& p) { put(p, maps::p8(zof(p), cof(p), p.f.arglimit)); }

void r1(StepContext& p) {
    const Complex z = zof(p);
    const Complex a = cpowc(p.m, z, z);
    // z^z + z^(s + si i) + c, with s taken from f.limit and si from f.si.
    const Complex b = cpowc(p.m, z, {p.f.limit, p.f.si});
    put(p, cadd(cadd(a, b), cof(p)));
}

void r2(StepContext& p) {
    const Complex z = zof(p);
    // z^(s + si i) - z + c.
    put(p, cadd(csub(cpowc(p.m, z, {p.f.limit, p.f.si}), z), cof(p)));
}

void r6(StepContext& p) {
    Complex w = cmul(cof(p), cexp(p.m, zof(p)));
    // When c e^z has a real part over 50, its imaginary part becomes the cosine of itself, reduced
    // mod 2 pi first when it lies outside -20..20. A negative cosine sets the real part to -1e16;
    // for example, an imaginary part of pi gives -1.
    if (w.re > 50) {
        if (w.im > 20 || w.im < -20) w.im = std::fmod(w.im, kTwoPi);
        w.im = std::cos(w.im);
        if (w.im < 0) w.re = -1e16;
    }
    put(p, w);
}

void r8(StepContext& p) {
    const Complex z = zof(p);
    const Complex c = cof(p);
    // z.re = 0 counts as the right side, so there w = z - 1.
    const bool right = z.re >= 0;
    const Complex w = right ? csub(z, {1.0, 0.0}) : cadd(z, {1.0, 0.0});
    // With an integral arglimit, w is divided by c on the right side and by the conjugate of c on
    // the left; otherwise w is multiplied by c.
    if (isintegral(p.f.arglimit))
        put(p, cdiv(p.m, w, right ? c : Complex{c.re, -c.im}));
    else
        put(p, cmul(w, c));
}

void r9(StepContext& p) {
    const Complex z = zof(p);
    const Complex c = cof(p);
    const double j = c.re, k = c.im;
    if (isintegral(p.f.arglimit)) {
        // The side follows the sign of k x - j y here, or of k x + j y below. z = 0 satisfies both
        // tests, so it takes z - 1.
        const bool first = k * z.re >= j * z.im;
        put(p, cdiv(p.m, first ? csub(z, {1.0, 0.0}) : cadd(z, {1.0, 0.0}), c));
    } else {
        const bool first = k * z.re + j * z.im >= 0;
        put(p, cmul(first ? csub(z, {1.0, 0.0}) : cadd(z, {1.0, 0.0}), c));
    }
}

// s e^z + c, with s taken from f.limit.
void s1(StepContext& p) { put(p, cadd(cscale(p.f.limit, cexp(p.m, zof(p))), cof(p))); }

void s2(StepContext& p) {
    const Complex z2 = csqrz(p.m, zof(p));
    // (z^2 + 1)^2 c / (z^2 - 1).
    const Complex num = cmul(csqr(addre(z2, 1.0)), cof(p));
    put(p, cdiv(p.m, num, addre(z2, -1.0)));
}

void s6(StepContext& p) {
    const Complex z = zof(p);
    const Complex c = cof(p);
    // (c z - c/z)^2 + c.
    put(p, cadd(csqr(csub(cmul(c, z), cdiv(p.m, c, z))), c));
}

void s8(StepContext& p) {
    const Complex z = zof(p);
    const Complex c = cof(p);
    const Complex c1 = addre(c, -1.0);
    const Complex c2 = addre(c, -2.0);
    const Complex c12 = cmul(c1, c2);
    const Complex z3 = ccubez(p.m, z);
    const Complex z2 = csqrz(p.m, z);
    // With c1 = c - 1 and c2 = c - 2, the step squares (z^3 + 3 c1 z + c1 c2) / (3 z^2 + 3 c2 z +
    // c1 c2 + 1).
    const Complex num = cadd(cadd(z3, cmul(cscale(3.0, c1), z)), c12);
    const Complex den = addre(cadd(cadd(cscale(3.0, z2), cmul(cscale(3.0, c2), z)), c12), 1.0);
    put(p, csqr(cdiv(p.m, num, den)));
}

void t7(StepContext& p) {
    const Complex c = cof(p);
    // c^z + c.
    put(p, cadd(cpowc(p.m, c, zof(p)), c));
}

// z (c + 1) + 1.
void t9(StepContext& p) { put(p, addre(cmul(zof(p), addre(cof(p), 1.0)), 1.0)); }

void a0(StepContext& p) {
    const Complex c = cof(p);
    Complex w = cadd(csqrz(p.m, zof(p)), c);
    // Together with the first application above, z^2 + c is applied four times in all; for
    // example, z = 2 and c = 0 give 4, 16, 256 and then 65536.
    for (int i = 1; i < 4; ++i) w = cadd(csqr(w), c);
    put(p, w);
}

void a1(StepContext& p) {
    const Complex z = zof(p);
    // z - (1/z + c).
    put(p, csub(z, cadd(cdiv(p.m, {1.0, 0.0}, z), cof(p))));
}

// The weight passed to stirling here is 2 pi z, while d1 passes 2 pi / z.
void c6(StepContext& p) { put(p, stirling(p, cscale(kTwoPi, zof(p)))); }

void c8(StepContext& p) {
    const Complex z = zof(p);
    // (z^2 + e^-z) / (z + 1).
    const Complex num = cadd(csqrz(p.m, z), cexp(p.m, cneg(z)));
    put(p, cdiv(p.m, num, addre(z, 1.0)));
}

void d0(StepContext& p) {
    // An arglimit of 0 would divide by zero, so it is taken as 1; any other value, negative ones
    // included, divides as given.
    const double d = p.f.arglimit == 0 ? 1.0 : p.f.arglimit;
    const Complex w = cpowc(p.m, zof(p), {p.f.limit, p.f.si});
    put(p, cadd({w.re / d, w.im / d}, cof(p)));
}

void d1(StepContext& p) { put(p, stirling(p, cdiv(p.m, {kTwoPi, 0.0}, zof(p)))); }

// d4 takes the absolute value after subtracting c's real part, and d5 takes it before. For z2.re =
// -1 and c.re = 1, d4 gives 2 and d5 gives 0.
Complex maps::d4(Complex z2, Complex c) { return {std::fabs(z2.re - c.re), z2.im - c.im}; }

Complex maps::d5(Complex z2, Complex c) { return {std::fabs(z2.re) - c.re, z2.im - c.im}; }

void d4(StepContext& p) { put(p, maps::d4(csqrz(p.m, zof(p)), cof(p))); }

void d5(StepContext& p) { put(p, maps::d5(csqrz(p.m, zof(p)), cof(p))); }

// The new value is 0 whatever z and c are.
void placeholder(StepContext& p) { put(p, {0.0, 0.0}); }

}  // namespace fylex::steps
