// Small accessors that the step files share: the operands of a step in the orbit state,
// the function numbers that second-function mode selects, and the hypercomplex operands.
#pragma once

#include "complex/complex.h"
#include "formulas/stepcontext.h"

namespace fylex::steps {

inline Complex zof(const StepContext& p) { return {p.o.zreal, p.o.zimag}; }
inline Complex cof(const StepContext& p) { return {p.o.creal, p.o.cimag}; }
inline Complex znof(const StepContext& p) { return {p.o.oldreal, p.o.oldimag}; }
inline void put(StepContext& p, Complex w) {
    p.o.newreal = w.re;
    p.o.newimag = w.im;
}
// a + r for a real r: only the real part meets it.
inline Complex addre(Complex a, double r) { return {a.re + r, a.im}; }
inline Complex cconj(Complex a) { return {a.re, -a.im}; }

// F1 and F2 of the descriptions: fn1 and fn2, or fn3 and fn4 while the step runs as the
// second function (fun #2 of a composition, Init, Bail).
inline int fna(const StepContext& p) { return p.secondarymode ? p.f.fn3 : p.f.fn1; }
inline int fnb(const StepContext& p) { return p.secondarymode ? p.f.fn4 : p.f.fn2; }

// The hypercomplex operands: hz (set up by the frame) and C, the four-component constant.
inline HyperComplex hzof(const StepContext& p) { return p.o.hz; }
inline HyperComplex c4of(const StepContext& p) {
    return {p.o.creal, p.o.cimag, p.o.cjval, p.o.ckval};
}
inline void hput(StepContext& p, const HyperComplex& h) { p.o.hz = h; }
// The real number r as a hypercomplex value, and h + r.
inline HyperComplex hre(double r) { return {r, 0.0, 0.0, 0.0}; }
inline HyperComplex haddre(const HyperComplex& h, double r) { return {h.re + r, h.im, h.j, h.k}; }
// The conjugate of the transcription rule: (h0, -h1, -h2, h3).
inline HyperComplex hconj(const HyperComplex& h) { return {h.re, -h.im, -h.j, h.k}; }
// The sum of C's three imaginary components, which the Phoenix variants use as k.
inline double kof4(const StepContext& p) { return p.o.cimag + p.o.cjval + p.o.ckval; }

}  // namespace fylex::steps
