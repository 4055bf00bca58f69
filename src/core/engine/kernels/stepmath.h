// The kernel steps, written once for every number type the kernels use: double for the
// scalar kernel, a vector of doubles for the SSE2 and AVX2 kernels. Each is the general
// step of the step table with its operations in the same order: z^2 from the squares
// cache (x^2 - y^2, (2x)y), complex products as (a.re b.re - a.im b.im, b.im a.re +
// b.re a.im), a real added to the real part only. Doubles give the same result for the
// same operations in the same order, so a kernel orbit is bit for bit the general one.
//
// Everything here has internal linkage: this header is compiled into objects built with
// different instruction sets, and the linker must never pick an AVX2 copy for code that
// runs on a CPU without it.
#pragma once

#include <cmath>

#include "engine/kernels/kernel.h"

namespace fylex::kernels {
namespace {

inline double vabs(double v) { return std::fabs(v); }

// Each step maps (x, y) to the new z, given x2 = x*x and y2 = y*y of the current z.
struct P0 {
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        const T ny = T(2.0) * x * y + ci;
        x = (x2 - y2) + cr;
        y = ny;
    }
};

struct P1 {
    // ((1 - z) z) c
    template <class T>
    static void step(T& x, T& y, T, T, T cr, T ci, bool) {
        const T ar = T(1.0) - x, ai = T(0.0) - y;
        const T br = ar * x - ai * y, bi = y * ar + x * ai;
        x = br * cr - bi * ci;
        y = ci * br + cr * bi;
    }
};

struct P3 {
    // z^2 c - 1
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        const T sr = x2 - y2, si = T(2.0) * x * y;
        x = (sr * cr - si * ci) + T(-1.0);
        y = ci * sr + cr * si;
    }
};

struct P5 {
    // z^3 + c, the cube from the squares cache
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        const T nx = x * (x2 - T(3.0) * y2) + cr;
        y = y * (T(3.0) * x2 - y2) + ci;
        x = nx;
    }
};

struct P8 {
    // (x^2 - y^2 - 1, 2xy) for x > 0; else with j x added to the real part and k x (k y
    // when the Limit is not whole) to the imaginary part. Scalar only.
    static void step(double& x, double& y, double, double, double j, double k, bool whole) {
        if (x > 0) {
            const double nx = x * x - y * y - 1;
            y = 2 * x * y;
            x = nx;
        } else {
            const double nx = x * x + j * x - y * y - 1;
            y = 2 * x * y + k * (whole ? x : y);
            x = nx;
        }
    }
};

struct A0 {
    // four times w -> w^2 + c, starting with w = z
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        T wr = (x2 - y2) + cr;
        T wi = T(2.0) * x * y + ci;
        for (int i = 1; i < 4; ++i) {
            const T nr = (wr * wr - wi * wi) + cr;
            wi = T(2.0) * wr * wi + ci;
            wr = nr;
        }
        x = wr;
        y = wi;
    }
};

struct D4 {
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        const T sr = x2 - y2, si = T(2.0) * x * y;
        x = vabs(sr - cr);
        y = si - ci;
    }
};

struct D5 {
    template <class T>
    static void step(T& x, T& y, T x2, T y2, T cr, T ci, bool) {
        const T sr = x2 - y2, si = T(2.0) * x * y;
        x = vabs(sr) - cr;
        y = si - ci;
    }
};

// Calls f.template operator()<S>() with the step type of s. The vector kernels ask only
// for the steps that vectorise (vectorstep), so P8 is left out of their instantiations.
template <bool Vector, class F>
void withstep(Step s, F&& f) {
    if constexpr (!Vector) {
        if (s == Step::p8) {
            f.template operator()<P8>();
            return;
        }
    }
    switch (s) {
        case Step::p0: f.template operator()<P0>(); return;
        case Step::p1: f.template operator()<P1>(); return;
        case Step::p3: f.template operator()<P3>(); return;
        case Step::p5: f.template operator()<P5>(); return;
        case Step::p8: return;
        case Step::a0: f.template operator()<A0>(); return;
        case Step::d4: f.template operator()<D4>(); return;
        case Step::d5: f.template operator()<D5>(); return;
    }
}

}  // namespace
}  // namespace fylex::kernels
