// The step functions of the formula families, for the table.
//
// A complex step (phase 4 of the frame) reads z, c and zn from the orbit state and writes
// newreal/newimag. A hypercomplex step (the `h...` functions) reads hz (set up by the frame)
// and C and writes the new hz; the frame projects it onto newreal/newimag. The `...roots`
// and `...test` functions run in the Newton epilogue when an orbit has converged.
#pragma once

#include "complex/complex.h"

namespace fylex {

struct StepContext;

namespace steps {

// The complex formulas of the plane maps that the hypercomplex variants lift through the
// two projections (fixedsteps.cpp, piecewise.cpp).
namespace maps {
Complex p8(Complex z, Complex c, double arglimit);
Complex d4(Complex z2, Complex c);  // z2: the square of z
Complex d5(Complex z2, Complex c);
Complex e5(Complex z);
Complex s4(Complex z, Complex c, double s);
Complex t6(Complex z, Complex c);
}  // namespace maps

// Polynomial, rational and fixed transcendental maps (fixedsteps.cpp).
void p0(StepContext&);
void p1(StepContext&);
void p2(StepContext&);
void p3(StepContext&);
void p4(StepContext&);
void p5(StepContext&);
void p6(StepContext&);
void p7(StepContext&);
void p8(StepContext&);
void r1(StepContext&);
void r2(StepContext&);
void r6(StepContext&);
void r8(StepContext&);
void r9(StepContext&);
void s1(StepContext&);
void s2(StepContext&);
void s6(StepContext&);
void s8(StepContext&);
void t7(StepContext&);
void t9(StepContext&);
void a0(StepContext&);
void a1(StepContext&);
void c6(StepContext&);
void c8(StepContext&);
void d0(StepContext&);
void d1(StepContext&);
void d4(StepContext&);
void d5(StepContext&);

// Piecewise real maps (piecewise.cpp).
void e4(StepContext&);
void e5(StepContext&);
void s4(StepContext&);
void t6(StepContext&);

// Maps built from the selectable functions (selectable.cpp).
void p9(StepContext&);
void r3(StepContext&);
void r5(StepContext&);
void r7(StepContext&);
void s7(StepContext&);
void t5(StepContext&);
void a2(StepContext&);
void a4(StepContext&);
void a7(StepContext&);
void a8(StepContext&);
void b3(StepContext&);
void b4(StepContext&);
void b5(StepContext&);
void b8(StepContext&);
void c2(StepContext&);
void c3(StepContext&);
void c4(StepContext&);
void c5(StepContext&);
void d3(StepContext&);
void d6(StepContext&);
void d9(StepContext&);

// Newton and Halley maps (newtonsteps.cpp) and the real Newton maps (realnewton.cpp).
void r0(StepContext&);
void r4(StepContext&);
void e0(StepContext&);
void e1(StepContext&);
void e2(StepContext&);
void e3(StepContext&);
void e6(StepContext&);
void e7(StepContext&);
void e8(StepContext&);
void e9(StepContext&);
void s0(StepContext&);
void s3(StepContext&);
void s5(StepContext&);
void s9(StepContext&);
void t0(StepContext&);
void t1(StepContext&);
void t2(StepContext&);
void t3(StepContext&);
void t4(StepContext&);
void a3(StepContext&);
void b0(StepContext&);
void b1(StepContext&);
void b2(StepContext&);
void b6(StepContext&);
void b7(StepContext&);
void b9(StepContext&);
void c0(StepContext&);
void c1(StepContext&);
void c7(StepContext&);
void c9(StepContext&);
void d2(StepContext&);
void d7(StepContext&);
void d8(StepContext&);

// What a converged Newton orbit of these types does (newtonroots.cpp): store the roots
// of the step's function as the attractors, or decide the root reached.
void e0roots(StepContext&);
void e1roots(StepContext&);
void e2roots(StepContext&);
void e3roots(StepContext&);
void e8roots(StepContext&);
void e9roots(StepContext&);
void t2roots(StepContext&);
void r4test(StepContext&);
void s5test(StepContext&);
void s9test(StepContext&);
void t1test(StepContext&);
// The number of attractors of s5 and s9, which depends on the degree.
int s5count(const StepContext&);
int s9count(const StepContext&);

// The degree that s5 and s9 use for a Limit value (already normalised by the step):
// NaN counts as 1 and degrees are capped at kMaxDegree, so that the root loops and the
// product chain stay bounded for values that no dialog accepts.
inline constexpr double kMaxDegree = 999.0;
double degreeof(double limit);
// The exponents of s5, s9 and t0, after the normalisation of Limit that each type makes
// (the figure keeps the normalised value); shared by the complex and hypercomplex steps.
double s5degree(StepContext&);
double s9degree(StepContext&);
double t0exponent(StepContext&);

// Placeholders f0..f9: the new value is 0.
void placeholder(StepContext&);

// Hypercomplex variants of the fixed and piecewise maps, and the quaternion sets
// (hyperfixed.cpp).
void hp0(StepContext&);
void hp1(StepContext&);
void hp2(StepContext&);
void hp3(StepContext&);
void hp4(StepContext&);
void hp5(StepContext&);
void hp6(StepContext&);
void hp7(StepContext&);
void hp8(StepContext&);
void hr1(StepContext&);
void hr2(StepContext&);
void hr6(StepContext&);
void hr8(StepContext&);
void hr9(StepContext&);
void he4(StepContext&);
void he5(StepContext&);
void hs1(StepContext&);
void hs2(StepContext&);
void hs4(StepContext&);
void hs6(StepContext&);
void hs8(StepContext&);
void ht6(StepContext&);
void ht7(StepContext&);
void ht8(StepContext&);
void ht9(StepContext&);
void ha0(StepContext&);
void ha1(StepContext&);
void ha9(StepContext&);
void hc6(StepContext&);
void hc8(StepContext&);
void hd0(StepContext&);
void hd1(StepContext&);
void hd4(StepContext&);
void hd5(StepContext&);

// Hypercomplex variants of the selectable-function maps (hyperselectable.cpp).
void hp9(StepContext&);
void hr3(StepContext&);
void hr5(StepContext&);
void hr7(StepContext&);
void hs7(StepContext&);
void ht5(StepContext&);
void ha2(StepContext&);
void ha4(StepContext&);
void ha7(StepContext&);
void ha8(StepContext&);
void hb3(StepContext&);
void hb4(StepContext&);
void hb5(StepContext&);
void hb8(StepContext&);
void hc2(StepContext&);
void hc3(StepContext&);
void hc4(StepContext&);
void hc5(StepContext&);
void hd3(StepContext&);
void hd6(StepContext&);
void hd9(StepContext&);

// Hypercomplex Newton and Halley maps (hypernewton.cpp).
void hr0(StepContext&);
void hr4(StepContext&);
void he0(StepContext&);
void he1(StepContext&);
void he2(StepContext&);
void he3(StepContext&);
void he6(StepContext&);
void he7(StepContext&);
void he8(StepContext&);
void he9(StepContext&);
void hs0(StepContext&);
void hs3(StepContext&);
void hs5(StepContext&);
void hs9(StepContext&);
void ht0(StepContext&);
void ht1(StepContext&);
void ht2(StepContext&);
void ht3(StepContext&);
void ht4(StepContext&);
void ha3(StepContext&);
void ha5(StepContext&);
void ha6(StepContext&);
void hb0(StepContext&);
void hb1(StepContext&);
void hb2(StepContext&);
void hb6(StepContext&);
void hb7(StepContext&);
void hb9(StepContext&);
void hc0(StepContext&);
void hc1(StepContext&);
void hc7(StepContext&);
void hc9(StepContext&);
void hd2(StepContext&);

}  // namespace steps
}  // namespace fylex
