// What the Newton epilogue does when an orbit of a type with known roots has converged.
//
// e0, e1, e2, e3, e8, e9 and t2 store the roots of their function as the attractors, and
// the attractor loop of the iteration matches z against them. A Julia plot has one
// constant, so it stores them once (for its first converging pixel); the Mandelbrot
// types store them for every converging pixel, since every pixel has its own roots.
//
// r4, s5, s9 and t1 decide themselves which root the orbit reached (their root count can
// exceed the six attractor slots).
#include <array>
#include <cmath>

#include "complex/elementary.h"
#include "figure/codes.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

template <class Roots>
void storeroots(StepContext& p, Roots roots) {
    p.rootsknown = true;
    if (p.f.julia == plottype::Julia && !p.rootspending) return;
    std::size_t i = 0;
    for (const Complex& r : roots()) p.f.attractors[i++] = r;
    p.rootspending = false;
}

// |a - b|^2.
double dist2(Complex a, Complex b) {
    const double dre = a.re - b.re, dim = a.im - b.im;
    return dre * dre + dim * dim;
}

Complex newz(const StepContext& p) { return {p.o.newreal, p.o.newimag}; }

// The conditions under which a type with its own test names no root: metrics 2 and 3
// (s5, s9, t1 only), and metric 4 while |z|^2 still moves.
bool owntestruns(const StepContext& p, bool stopsonmetric23) {
    const int a = p.argnumber;
    if (stopsonmetric23 && (a == 2 || a == 3)) return false;
    if (a == 4) {
        const OrbitState& o = p.o;
        const double now = o.newreal * o.newreal + o.newimag * o.newimag;
        const double before = o.oldreal * o.oldreal + o.oldimag * o.oldimag;
        if (std::fabs(now - before) > 0.0001) return false;
    }
    return true;
}

double rootlimit(const StepContext& p) { return p.f.convlimit * p.f.convlimit; }

// The n-th roots of unity e^(2 pi i m/n), m = 1 .. n-1, that match z' are attractor
// m + first - 1; a later match overwrites an earlier one.
void unityroots(StepContext& p, double n, int first) {
    const Complex z = newz(p);
    const double e = rootlimit(p);
    for (int m = 1; m <= n - 1; ++m) {
        const double t = kTwoPi * m / n;
        if (dist2(z, {std::cos(t), std::sin(t)}) <= e) p.o.attractor = m + first - 1;
    }
}

}  // namespace

void e0roots(StepContext& p) {
    storeroots(p, [&p] {
        const double j = p.o.creal, k = p.o.cimag;
        return std::array<Complex, 4>{{{-j, 0.0}, {-k, 0.0}, {0.0, 1.0}, {0.0, -1.0}}};
    });
}

void e1roots(StepContext& p) {
    storeroots(p, [&p] {
        const QuadRoots q = cquadroots(p.m, {1.0, 0.0}, {1.0, 0.0}, {p.o.cimag, 0.0});
        return std::array<Complex, 3>{q.r1, q.r2, {-p.o.creal, 0.0}};
    });
}

void e2roots(StepContext& p) {
    storeroots(p, [&p] {
        const QuadRoots q = cquadroots(p.m, {1.0, 0.0}, {1.0, 0.0}, cof(p));
        return std::array<Complex, 3>{q.r1, q.r2, {1.0, 0.0}};
    });
}

void e3roots(StepContext& p) {
    storeroots(p, [&p] {
        return std::array<Complex, 3>{{{-p.o.creal, 0.0}, {-p.o.cimag, 0.0}, {-1.0, 0.0}}};
    });
}

void e8roots(StepContext& p) {
    storeroots(p, [&p] { return std::array<Complex, 3>{cof(p), {1.0, 0.0}, {-1.0, 0.0}}; });
}

void e9roots(StepContext& p) {
    storeroots(p, [&p] {
        const double a = p.o.creal, b = p.o.cimag;
        return std::array<Complex, 4>{{{a, b}, {-a, -b}, {-b, a}, {b, -a}}};
    });
}

void t2roots(StepContext& p) {
    storeroots(p, [] {
        const double s = std::sqrt(1.5);
        const double outer = std::sqrt(1.5 + s), inner = std::sqrt(1.5 - s);
        return std::array<Complex, 4>{{{outer, 0.0}, {inner, 0.0}, {-outer, 0.0}, {-inner, 0.0}}};
    });
}

void r4test(StepContext& p) {
    if (!owntestruns(p, false)) return;
    const Complex z = newz(p);
    const double e = rootlimit(p);
    if (dist2(z, {-1.0, 0.0}) <= e) {
        p.o.attractor = 1;
        return;
    }
    const Complex r = cpowc(p.m, cof(p), {0.5, 0.0});
    if (dist2(z, r) <= e)
        p.o.attractor = 2;
    else if (dist2(z, cneg(r)) <= e)
        p.o.attractor = 3;
}

void s5test(StepContext& p) {
    if (!owntestruns(p, true)) return;
    if (dist2(newz(p), {1.0, 0.0}) <= rootlimit(p)) p.o.attractor = 1;
    unityroots(p, degreeof(p.f.arglimit), 2);
}

void s9test(StepContext& p) {
    if (!owntestruns(p, true)) return;
    const Complex z = newz(p);
    const double e = rootlimit(p);
    if (dist2(z, {0.0, 0.0}) <= e) p.o.attractor = 1;
    if (dist2(z, {1.0, 0.0}) <= e) p.o.attractor = 2;
    unityroots(p, degreeof(p.f.arglimit), 3);
}

void t1test(StepContext& p) {
    if (!owntestruns(p, true)) return;
    constexpr double kSeventh = 0.14285714285714285;
    const Complex z = newz(p);
    const double e = rootlimit(p);
    for (int m = 1; m <= 7; ++m) {
        if (dist2(z, {std::cos((m - 0.5) * kPi * kSeventh), 0.0}) <= e) p.o.attractor = m;
    }
}

int s5count(const StepContext& p) {
    const double n = degreeof(p.f.arglimit);
    return n >= 1 ? static_cast<int>(n) : 1;
}

int s9count(const StepContext& p) {
    // With decomposition on, s9 reports n attractors, although its test names n + 1 roots.
    const int n = s5count(p);
    return p.f.preflag ? n : n + 1;
}

}  // namespace fylex::steps
