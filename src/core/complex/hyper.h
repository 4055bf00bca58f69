// Hypercomplex arithmetic: h = x + y.i + z.j + w.k stored as (re, im, j, k), in the
// commutative algebra with i^2 = j^2 = -1, k^2 = +1, ij = k, ik = -j, jk = -i.
//
// Every complex function f is extended through the two projections
//   p(h) = (x - w) + i(y + z),   q(h) = (x + w) + i(y - z)
// by hlift: with F = f(p(h)), G = f(q(h)) the result is
//   (0.5(F.re + G.re), 0.5(F.im + G.im), 0.5(F.im - G.im), 0.5(G.re - F.re)).
// The guards of the complex functions act on each projection separately (and may raise
// ctx.overflowflag). hsqr and hmul are computed directly; hmul is not symmetric in the
// rounding of its sums, so callers keep the operand order of their formulas.
#pragma once

#include "complex/complex.h"
#include "complex/elementary.h"
#include "complex/mathcontext.h"

namespace fylex {

inline Complex hprojp(const HyperComplex& h) { return {h.re - h.k, h.im + h.j}; }
inline Complex hprojq(const HyperComplex& h) { return {h.re + h.k, h.im - h.j}; }

// Recombines the images of the two projections.
inline HyperComplex hcombine(Complex f, Complex g) {
    return {0.5 * (f.re + g.re), 0.5 * (f.im + g.im), 0.5 * (f.im - g.im), 0.5 * (g.re - f.re)};
}

// Lift of a one-operand complex function fn(Complex) -> Complex.
template <class Fn>
HyperComplex hlift(const HyperComplex& h, Fn fn) {
    const Complex f = fn(hprojp(h));
    const Complex g = fn(hprojq(h));
    return hcombine(f, g);
}

// Lift of a two-operand complex function fn(Complex, Complex) -> Complex.
template <class Fn>
HyperComplex hlift2(const HyperComplex& a, const HyperComplex& b, Fn fn) {
    const Complex f = fn(hprojp(a), hprojp(b));
    const Complex g = fn(hprojq(a), hprojq(b));
    return hcombine(f, g);
}

inline HyperComplex hadd(const HyperComplex& a, const HyperComplex& b) {
    return {a.re + b.re, a.im + b.im, a.j + b.j, a.k + b.k};
}

inline HyperComplex hsub(const HyperComplex& a, const HyperComplex& b) {
    return {a.re - b.re, a.im - b.im, a.j - b.j, a.k - b.k};
}

inline HyperComplex hneg(const HyperComplex& h) { return {-h.re, -h.im, -h.j, -h.k}; }

// s.h for a real s, all four components multiplied by s.
inline HyperComplex hscale(double s, const HyperComplex& h) {
    return {s * h.re, s * h.im, s * h.j, s * h.k};
}

inline HyperComplex hsqr(const HyperComplex& h) {
    const double x = h.re, y = h.im, z = h.j, w = h.k;
    return {x * x - y * y - z * z + w * w, 2.0 * (x * y - z * w), 2.0 * (x * z - y * w),
            2.0 * (y * z + x * w)};
}

inline HyperComplex hmul(const HyperComplex& a, const HyperComplex& b) {
    return {a.re * b.re - a.im * b.im - a.j * b.j + a.k * b.k,
            a.im * b.re + b.im * a.re - a.k * b.j - b.k * a.j,
            b.j * a.re - a.k * b.im - b.k * a.im + a.j * b.re,
            a.im * b.j + b.im * a.j + a.k * b.re + b.k * a.re};
}

HyperComplex hcube(const HyperComplex& h);
HyperComplex hrecip(MathContext& ctx, const HyperComplex& h);
// hmul(a, hrecip(b)).
HyperComplex hdiv(MathContext& ctx, const HyperComplex& a, const HyperComplex& b);
// (0.5(cabs(p(h)) + cabs(q(h))), 0, 0, 0).
HyperComplex habs(const HyperComplex& h);
HyperComplex hpowr(MathContext& ctx, const HyperComplex& h, double p);
HyperComplex hpowc(MathContext& ctx, const HyperComplex& h, const HyperComplex& g);

HyperComplex hexp(MathContext& ctx, const HyperComplex& h);
HyperComplex hlog(MathContext& ctx, const HyperComplex& h);
HyperComplex hsin(MathContext& ctx, const HyperComplex& h);
HyperComplex hcos(MathContext& ctx, const HyperComplex& h);
HyperComplex htan(MathContext& ctx, const HyperComplex& h);
HyperComplex hcot(MathContext& ctx, const HyperComplex& h);
HyperComplex hsec(MathContext& ctx, const HyperComplex& h);
HyperComplex hcsc(MathContext& ctx, const HyperComplex& h);
HyperComplex hsinh(MathContext& ctx, const HyperComplex& h);
HyperComplex hcosh(MathContext& ctx, const HyperComplex& h);
HyperComplex htanh(MathContext& ctx, const HyperComplex& h);
HyperComplex hcoth(MathContext& ctx, const HyperComplex& h);
HyperComplex hsech(MathContext& ctx, const HyperComplex& h);
HyperComplex hcsch(MathContext& ctx, const HyperComplex& h);
HyperComplex hasin(MathContext& ctx, const HyperComplex& h);
HyperComplex hacos(MathContext& ctx, const HyperComplex& h);
HyperComplex hatan(MathContext& ctx, const HyperComplex& h);
HyperComplex hacot(MathContext& ctx, const HyperComplex& h);
HyperComplex hasinh(MathContext& ctx, const HyperComplex& h);
HyperComplex hacosh(MathContext& ctx, const HyperComplex& h);
HyperComplex hatanh(MathContext& ctx, const HyperComplex& h);
HyperComplex hacoth(MathContext& ctx, const HyperComplex& h);

}  // namespace fylex
