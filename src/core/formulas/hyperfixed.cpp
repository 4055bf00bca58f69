// Hypercomplex variants of the fixed-expression and piecewise maps, and the quaternion
// sets.
//
// Most variants are the complex formula with z replaced by hz, c by the four-component
// constant C and zn by hzold, in the commutative hypercomplex algebra. The plane maps
// that branch on x and y (p8, e5, s4, t6, d4, d5) are instead lifted whole: the complex
// map runs on the two projections of hz and C and the results are recombined. A few
// types have forms of their own (p4, p7, r6, e4, s2, d0), and t8 and a9 use the
// non-commutative quaternion product.
#include <cmath>

#include "complex/arithmetic.h"
#include "complex/hyper.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

constexpr double kE = 2.718281828;

using H = HyperComplex;

// The complex plane map `map`(z, c) lifted through the projections of hz and C.
template <class Map>
void liftmap(StepContext& p, Map map) {
    const H h = hzof(p), c = c4of(p);
    hput(p, hcombine(map(hprojp(h), hprojp(c)), map(hprojq(h), hprojq(c))));
}

// hzold becomes hz; returns the value it had, the zn of this step.
H takeold(StepContext& p) {
    const H prev = p.o.hzold;
    p.o.hzold = p.o.hz;
    return prev;
}

// The exponent s + si.i as a hypercomplex value.
H sexponent(const StepContext& p) { return {p.f.limit, p.f.si, 0.0, 0.0}; }

// (hz/e)^hz * w^(1/2) + C, shared by c6 (w = 2 pi hz) and d1 (w = 2 pi / hz).
H stirling(StepContext& p, const H& w) {
    const H h = hzof(p);
    const H he{h.re / kE, h.im / kE, h.j / kE, h.k / kE};
    const H a = hpowc(p.m, he, h);
    const H b = hpowc(p.m, w, hre(0.5));
    return hadd(hmul(a, b), c4of(p));
}

// The quaternion product, which unlike hmul does not commute.
H qmul(const H& a, const H& b) {
    return {a.re * b.re - a.im * b.im - a.j * b.j - a.k * b.k,
            a.re * b.im + a.im * b.re + a.j * b.k - a.k * b.j,
            a.re * b.j - a.im * b.k + a.j * b.re + a.k * b.im,
            a.re * b.k + a.im * b.j - a.j * b.im + a.k * b.re};
}

// The angle components of r6's escape shaping.
double shapeangle(double t) {
    if (t > 20 || t < -20) t = std::fmod(t, kTwoPi);
    return std::cos(t);
}

}  // namespace

void hp0(StepContext& p) { hput(p, hadd(hsqr(hzof(p)), c4of(p))); }

void hp1(StepContext& p) {
    const H h = hzof(p);
    hput(p, hmul(hmul(hsub(hre(1.0), h), h), c4of(p)));
}

void hp2(StepContext& p) {
    const H h = hzof(p);
    hput(p, hmul(hsub(h, hrecip(p.m, h)), c4of(p)));
}

void hp3(StepContext& p) { hput(p, haddre(hmul(hsqr(hzof(p)), c4of(p)), -1.0)); }

void hp4(StepContext& p) {
    const H h2 = hsqr(hzof(p));
    hput(p, hdiv(p.m, h2, hsub(hre(1.0), hmul(h2, c4of(p)))));
}

void hp5(StepContext& p) { hput(p, hadd(hcube(hzof(p)), c4of(p))); }

void hp6(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H num = haddre(hadd(hsqr(h), c), -1.0);
    const H den = hadd(hscale(2.0, haddre(h, -1.0)), c);
    hput(p, hsqr(hdiv(p.m, num, den)));
}

void hp7(StepContext& p) {
    p.f.limit = std::floor(p.f.limit);
    p.m.limit = p.f.limit;
    const double n = p.f.limit;
    const H h = hzof(p);
    const H zn = takeold(p);
    // j is the real part of C; k gathers its three imaginary components.
    const double j = p.o.creal, k = kof4(p);
    if (n >= 2) {
        const H a = hpowr(p.m, h, n);
        const H b = hscale(j, hpowr(p.m, h, n - 1));
        hput(p, hadd(hadd(a, b), hscale(k, zn)));
    } else if (n <= -3) {
        const double d = -n;
        const H a = hpowr(p.m, h, d);
        const H b = hscale(j, d == 3 ? h : hpowr(p.m, h, d - 2));
        hput(p, hadd(hadd(a, b), hscale(k, zn)));
    } else {
        // As in the complex step, the degrees without a rule of their own (-1, -2) use
        // the quadratic curve.
        hput(p, hadd(haddre(hsqr(h), j), hscale(k, zn)));
    }
}

void hp8(StepContext& p) {
    const double l = p.f.arglimit;
    liftmap(p, [l](Complex z, Complex c) { return maps::p8(z, c, l); });
}

void hr1(StepContext& p) {
    const H h = hzof(p);
    const H a = hpowc(p.m, h, h);
    const H b = hpowc(p.m, h, sexponent(p));
    hput(p, hadd(hadd(a, b), c4of(p)));
}

void hr2(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(hsub(hpowc(p.m, h, sexponent(p)), h), c4of(p)));
}

void hr6(StepContext& p) {
    H w = hmul(c4of(p), hexp(p.m, hzof(p)));
    if (w.re > 50) {
        bool negative = false;
        for (double* t : {&w.im, &w.j, &w.k}) {
            *t = shapeangle(*t);
            if (*t < 0) negative = true;
        }
        if (negative) w.re = -1e16;
    }
    hput(p, w);
}

void hr8(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const bool right = h.re >= 0;
    const H w = haddre(h, right ? -1.0 : 1.0);
    if (isintegral(p.f.arglimit))
        hput(p, hdiv(p.m, w, right ? c : hconj(c)));
    else
        hput(p, hmul(w, c));
}

void hr9(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const double j = c.re, k = c.im;
    if (isintegral(p.f.arglimit)) {
        const bool first = k * h.re >= j * h.im;
        hput(p, hdiv(p.m, haddre(h, first ? -1.0 : 1.0), c));
    } else {
        const bool first = k * h.re + j * h.im >= 0;
        hput(p, hmul(haddre(h, first ? -1.0 : 1.0), c));
    }
}

void he4(StepContext& p) {
    // The first component above 0.5, in the order h1, h0, h2, h3, folds back by 1.
    H h = hzof(p);
    double* order[] = {&h.im, &h.re, &h.j, &h.k};
    double* fold = nullptr;
    for (double* t : order) {
        if (*t > 0.5) {
            fold = t;
            break;
        }
    }
    for (double* t : order) *t = t == fold ? 2 * *t - 1 : 2 * *t;
    hput(p, h);
}

void he5(StepContext& p) {
    liftmap(p, [](Complex z, Complex) { return maps::e5(z); });
}

void hs1(StepContext& p) { hput(p, hadd(hscale(p.f.limit, hexp(p.m, hzof(p))), c4of(p))); }

void hs2(StepContext& p) {
    const H h2 = hsqr(hzof(p));
    const H num = hmul(c4of(p), hsqr(haddre(h2, 1.0)));
    hput(p, hdiv(p.m, num, haddre(h2, -1.0)));
}

void hs4(StepContext& p) {
    const double s = p.f.limit;
    liftmap(p, [s](Complex z, Complex c) { return maps::s4(z, c, s); });
}

void hs6(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    hput(p, hadd(hsqr(hsub(hmul(c, h), hdiv(p.m, c, h))), c));
}

void hs8(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H c1 = haddre(c, -1.0);
    const H c2 = haddre(c, -2.0);
    const H c12 = hmul(c1, c2);
    const H num = hadd(hadd(hcube(h), hmul(hscale(3.0, c1), h)), c12);
    const H den = haddre(hadd(hadd(hscale(3.0, hsqr(h)), hmul(hscale(3.0, c2), h)), c12), 1.0);
    hput(p, hsqr(hdiv(p.m, num, den)));
}

void ht6(StepContext& p) { liftmap(p, maps::t6); }

void ht7(StepContext& p) {
    const H c = c4of(p);
    hput(p, hadd(hpowc(p.m, c, hzof(p)), c));
}

void ht8(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(qmul(h, h), c4of(p)));
}

void ht9(StepContext& p) { hput(p, haddre(hmul(hzof(p), haddre(c4of(p), 1.0)), 1.0)); }

void ha0(StepContext& p) {
    const H c = c4of(p);
    H w = hzof(p);
    for (int i = 0; i < 4; ++i) w = hadd(hsqr(w), c);
    hput(p, w);
}

void ha1(StepContext& p) {
    const H h = hzof(p);
    hput(p, hsub(h, hadd(hrecip(p.m, h), c4of(p))));
}

void ha9(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(qmul(h, qmul(h, h)), c4of(p)));
}

void hc6(StepContext& p) { hput(p, stirling(p, hscale(kTwoPi, hzof(p)))); }

void hc8(StepContext& p) {
    const H h = hzof(p);
    const H num = hadd(hsqr(h), hexp(p.m, hneg(h)));
    hput(p, hdiv(p.m, num, haddre(h, 1.0)));
}

void hd0(StepContext& p) {
    const double l = p.f.arglimit;
    const H d = l >= 1 ? hre(l) : hre(1.0);
    hput(p, hadd(hdiv(p.m, hpowc(p.m, hzof(p), sexponent(p)), d), c4of(p)));
}

void hd1(StepContext& p) { hput(p, stirling(p, hdiv(p.m, hre(kTwoPi), hzof(p)))); }

void hd4(StepContext& p) {
    liftmap(p, [](Complex z, Complex c) { return maps::d4(csqr(z), c); });
}

void hd5(StepContext& p) {
    liftmap(p, [](Complex z, Complex c) { return maps::d5(csqr(z), c); });
}

}  // namespace fylex::steps
