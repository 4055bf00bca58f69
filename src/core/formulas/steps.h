// The step functions of the formula families, for the table.
//
// A complex step (phase 4 of the frame) reads z, c and zn from the orbit state and writes
// newreal/newimag. A hypercomplex step (the `h...` functions) reads hz (set up by the frame)
// and C and writes the new hz; the frame projects it onto newreal/newimag. The `...roots`
// and `...test` functions run in the Newton epilogue when an orbit has converged.
#pragma once

#include "complex/complex.h"

namespace fylex {

struct Plotter;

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
void p0(Plotter&);
void p1(Plotter&);
void p2(Plotter&);
void p3(Plotter&);
void p4(Plotter&);
void p5(Plotter&);
void p6(Plotter&);
void p7(Plotter&);
void p8(Plotter&);
void r1(Plotter&);
void r2(Plotter&);
void r6(Plotter&);
void r8(Plotter&);
void r9(Plotter&);
void s1(Plotter&);
void s2(Plotter&);
void s6(Plotter&);
void s8(Plotter&);
void t7(Plotter&);
void t9(Plotter&);
void a0(Plotter&);
void a1(Plotter&);
void c6(Plotter&);
void c8(Plotter&);
void d0(Plotter&);
void d1(Plotter&);
void d4(Plotter&);
void d5(Plotter&);

// Piecewise real maps (piecewise.cpp).
void e4(Plotter&);
void e5(Plotter&);
void s4(Plotter&);
void t6(Plotter&);

// Maps built from the selectable functions (selectable.cpp).
void p9(Plotter&);
void r3(Plotter&);
void r5(Plotter&);
void r7(Plotter&);
void s7(Plotter&);
void t5(Plotter&);
void a2(Plotter&);
void a4(Plotter&);
void a7(Plotter&);
void a8(Plotter&);
void b3(Plotter&);
void b4(Plotter&);
void b5(Plotter&);
void b8(Plotter&);
void c2(Plotter&);
void c3(Plotter&);
void c4(Plotter&);
void c5(Plotter&);
void d3(Plotter&);
void d6(Plotter&);
void d9(Plotter&);

// Newton and Halley maps (newtonsteps.cpp) and the real Newton maps (realnewton.cpp).
void r0(Plotter&);
void r4(Plotter&);
void e0(Plotter&);
void e1(Plotter&);
void e2(Plotter&);
void e3(Plotter&);
void e6(Plotter&);
void e7(Plotter&);
void e8(Plotter&);
void e9(Plotter&);
void s0(Plotter&);
void s3(Plotter&);
void s5(Plotter&);
void s9(Plotter&);
void t0(Plotter&);
void t1(Plotter&);
void t2(Plotter&);
void t3(Plotter&);
void t4(Plotter&);
void a3(Plotter&);
void b0(Plotter&);
void b1(Plotter&);
void b2(Plotter&);
void b6(Plotter&);
void b7(Plotter&);
void b9(Plotter&);
void c0(Plotter&);
void c1(Plotter&);
void c7(Plotter&);
void c9(Plotter&);
void d2(Plotter&);
void d7(Plotter&);
void d8(Plotter&);

// What a converged Newton orbit of these types does (newtonroots.cpp): store the roots
// of the step's function as the attractors, or decide the root reached.
void e0roots(Plotter&);
void e1roots(Plotter&);
void e2roots(Plotter&);
void e3roots(Plotter&);
void e8roots(Plotter&);
void e9roots(Plotter&);
void t2roots(Plotter&);
void r4test(Plotter&);
void s5test(Plotter&);
void s9test(Plotter&);
void t1test(Plotter&);
// The number of attractors of s5 and s9, which depends on the degree.
int s5count(const Plotter&);
int s9count(const Plotter&);

// The degree that s5 and s9 use for a Limit value (already normalised by the step):
// NaN counts as 1 and degrees are capped at kMaxDegree, so that the root loops and the
// product chain stay bounded for values that no dialog accepts.
inline constexpr double kMaxDegree = 999.0;
double degreeof(double limit);
// The exponents of s5, s9 and t0, after the normalisation of Limit that each type makes
// (the figure keeps the normalised value); shared by the complex and hypercomplex steps.
double s5degree(Plotter&);
double s9degree(Plotter&);
double t0exponent(Plotter&);

// Placeholders f0..f9: the new value is 0.
void placeholder(Plotter&);

// Hypercomplex variants of the fixed and piecewise maps, and the quaternion sets
// (hyperfixed.cpp).
void hp0(Plotter&);
void hp1(Plotter&);
void hp2(Plotter&);
void hp3(Plotter&);
void hp4(Plotter&);
void hp5(Plotter&);
void hp6(Plotter&);
void hp7(Plotter&);
void hp8(Plotter&);
void hr1(Plotter&);
void hr2(Plotter&);
void hr6(Plotter&);
void hr8(Plotter&);
void hr9(Plotter&);
void he4(Plotter&);
void he5(Plotter&);
void hs1(Plotter&);
void hs2(Plotter&);
void hs4(Plotter&);
void hs6(Plotter&);
void hs8(Plotter&);
void ht6(Plotter&);
void ht7(Plotter&);
void ht8(Plotter&);
void ht9(Plotter&);
void ha0(Plotter&);
void ha1(Plotter&);
void ha9(Plotter&);
void hc6(Plotter&);
void hc8(Plotter&);
void hd0(Plotter&);
void hd1(Plotter&);
void hd4(Plotter&);
void hd5(Plotter&);

// Hypercomplex variants of the selectable-function maps (hyperselectable.cpp).
void hp9(Plotter&);
void hr3(Plotter&);
void hr5(Plotter&);
void hr7(Plotter&);
void hs7(Plotter&);
void ht5(Plotter&);
void ha2(Plotter&);
void ha4(Plotter&);
void ha7(Plotter&);
void ha8(Plotter&);
void hb3(Plotter&);
void hb4(Plotter&);
void hb5(Plotter&);
void hb8(Plotter&);
void hc2(Plotter&);
void hc3(Plotter&);
void hc4(Plotter&);
void hc5(Plotter&);
void hd3(Plotter&);
void hd6(Plotter&);
void hd9(Plotter&);

// Hypercomplex Newton and Halley maps (hypernewton.cpp).
void hr0(Plotter&);
void hr4(Plotter&);
void he0(Plotter&);
void he1(Plotter&);
void he2(Plotter&);
void he3(Plotter&);
void he6(Plotter&);
void he7(Plotter&);
void he8(Plotter&);
void he9(Plotter&);
void hs0(Plotter&);
void hs3(Plotter&);
void hs5(Plotter&);
void hs9(Plotter&);
void ht0(Plotter&);
void ht1(Plotter&);
void ht2(Plotter&);
void ht3(Plotter&);
void ht4(Plotter&);
void ha3(Plotter&);
void ha5(Plotter&);
void ha6(Plotter&);
void hb0(Plotter&);
void hb1(Plotter&);
void hb2(Plotter&);
void hb6(Plotter&);
void hb7(Plotter&);
void hb9(Plotter&);
void hc0(Plotter&);
void hc1(Plotter&);
void hc7(Plotter&);
void hc9(Plotter&);
void hd2(Plotter&);

}  // namespace steps
}  // namespace fylex
