// Real Newton maps: z = (x, y) is a point of the real plane and the step solves a pair of
// real equations F1(x, y) = 0, F2(x, y) = 0 with the 2x2 Newton method.
//
// The correction J^-1 F is written as one complex division for newtonstep: with the
// Jacobian (a b; e d) and D = ad - be, J^-1 F = (d F1 - b F2, a F2 - e F1) / D, so
// newtonstep gets f = (d F1 - b F2, a F2 - e F1), f' = (D, 0) and f'' = 0. That keeps the
// Arg-text modifications (relaxed, modified) available to these types too.
#include "complex/functiontable.h"
#include "complex/newton.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

void realnewton(StepContext& p, double f1, double f2, double a, double b, double e, double d) {
    const double det = a * d - b * e;
    if (det == 0) {
        // A singular Jacobian has no Newton step; the orbit drops to 0.
        put(p, {0.0, 0.0});
        return;
    }
    put(p, newtonstep(p.m, {d * f1 - b * f2, a * f2 - e * f1}, {det, 0.0}, {0.0, 0.0}));
}

}  // namespace

void d7(StepContext& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    const double f1 = x * x * x + y * y - p.o.creal;
    const double f2 = y * y * y - x * x + p.o.cimag;
    realnewton(p, f1, f2, 3 * x * x, 2 * y, -2 * x, 3 * y * y);
}

void d8(StepContext& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    MathContext& m = p.m;
    const Figure& f = p.f;
    const double f1 = rfneval(m, x, f.fn1) + rfneval(m, y, f.fn2) - p.o.creal;
    const double f2 = rfneval(m, y, f.fn3) - rfneval(m, x, f.fn4) + p.o.cimag;
    realnewton(p, f1, f2, rfnderiv(m, x, f.fn1), rfnderiv(m, y, f.fn2), -rfnderiv(m, x, f.fn4),
               rfnderiv(m, y, f.fn3));
}

}  // namespace fylex::steps
