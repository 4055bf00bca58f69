// Escape-time maps built from the selectable functions: templates over fn1..fn4, so that
// one type gives a family of fractals. F1 and F2 are fn1 and fn2, or fn3 and fn4 while the
// step runs as the second function (see fna/fnb); b5 and d9 choose their functions
// themselves.
#include <cmath>
#include <cstdlib>

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

Complex f1(StepContext& p, Complex w) { return fneval(p.m, w, fna(p)); }
Complex f2(StepContext& p, Complex w) { return fneval(p.m, w, fnb(p)); }
Complex d1(StepContext& p, Complex w) { return fnderiv(p.m, w, fna(p)); }
Complex d2(StepContext& p, Complex w) { return fnderiv(p.m, w, fnb(p)); }

// d9's stand-in for pi: a working constant of its own, not the library's pi.
constexpr double kD9Pi = 3.142857142857;

}  // namespace

void p9(StepContext& p) {
    const Complex z = zof(p);
    put(p, csub(f1(p, z), cmul(f2(p, z), cof(p))));
}

void r3(StepContext& p) {
    const Complex z = zof(p);
    put(p, cadd(cadd(f1(p, z), cexp(p.m, z)), cof(p)));
}

void r5(StepContext& p) { put(p, cmul(f1(p, zof(p)), cof(p))); }

void r7(StepContext& p) {
    const Complex z = zof(p);
    put(p, addre(cadd(f1(p, z), cmul(cof(p), f2(p, z))), 1.0));
}

void s7(StepContext& p) { put(p, cadd(f1(p, zof(p)), cof(p))); }

void t5(StepContext& p) { put(p, cadd(f1(p, f2(p, zof(p))), cof(p))); }

void a2(StepContext& p) {
    const Complex z = zof(p);
    put(p, csub(f1(p, z), cadd(f2(p, z), cof(p))));
}

void a4(StepContext& p) {
    const Complex z = zof(p);
    put(p, cadd(cadd(f1(p, z), f2(p, z)), cof(p)));
}

void a7(StepContext& p) { put(p, cadd(f1(p, zof(p)), f2(p, cof(p)))); }

void a8(StepContext& p) {
    OrbitState& o = p.o;
    if (p.firststep) {
        // The old value starts at the first z instead of 0.
        o.oldreal = o.zreal;
        o.oldimag = o.zimag;
        p.firststep = false;
    }
    // Only the first sixteen functions suit this map; the figure keeps the clamped number,
    // also when the step runs as the second function (and then uses fn3).
    int n = std::abs(static_cast<int>(p.f.fn1));
    if (n > 16) n = 0;
    p.f.fn1 = static_cast<int16_t>(n);
    put(p, cadd(cadd(znof(p), cof(p)), f1(p, zof(p))));
}

void b3(StepContext& p) { put(p, cadd(znof(p), cmul(cof(p), f1(p, zof(p))))); }

void b4(StepContext& p) {
    const double j = p.o.creal, k = p.o.cimag;
    put(p, addre(cadd(f1(p, zof(p)), cscale(k, znof(p))), j));
}

void b5(StepContext& p) {
    // The function number is Limit (made positive, as the figure keeps it), not fn1..fn4.
    p.f.arglimit = std::fabs(p.f.arglimit);
    p.m.arglimit = p.f.arglimit;
    // Every number from 42 up selects the same row as 42; this keeps huge and NaN values
    // out of the integer conversion.
    const double l = p.f.arglimit;
    const int n = l < 42.0 ? static_cast<int>(l) : 42;
    put(p, fneval(p.m, zof(p), n));
}

void b8(StepContext& p) {
    const Complex z = zof(p);
    put(p, cadd(cmul(f1(p, z), f2(p, z)), cof(p)));
}

void c2(StepContext& p) { put(p, cmul(cof(p), d1(p, zof(p)))); }

void c3(StepContext& p) {
    const Complex z = zof(p);
    put(p, cadd(cadd(f1(p, z), d2(p, z)), cof(p)));
}

void c4(StepContext& p) { put(p, cadd(d1(p, zof(p)), f2(p, cof(p)))); }

void c5(StepContext& p) { put(p, cadd(f1(p, d2(p, zof(p))), cof(p))); }

void d3(StepContext& p) {
    const Complex u = cadd(f2(p, zof(p)), cof(p));
    put(p, f1(p, cdiv(p.m, {1.0, 0.0}, u)));
}

void d6(StepContext& p) {
    const Complex c = cof(p);
    put(p, cadd(cmul(c, f1(p, zof(p))), c));
}

void d9(StepContext& p) {
    OrbitState& o = p.o;
    if (p.firststep) {
        // Every pixel starts from its plane value, also in the Mandelbrot plot types.
        o.zreal = o.pixelreal;
        o.zimag = o.pixelimag;
        p.m.z = zof(p);
        p.m.squaresok = false;
        p.firststep = false;
    }
    const Figure& f = p.f;
    const Complex z = zof(p);
    const Complex q = cdiv(p.m, fneval(p.m, z, f.fn1), fneval(p.m, z, f.fn2));
    const Complex a = csub(q, cscale(kD9Pi, fneval(p.m, z, f.fn3)));
    put(p, fneval(p.m, cpowc(p.m, a, {kD9Pi, 0.0}), f.fn4));
}

}  // namespace fylex::steps
