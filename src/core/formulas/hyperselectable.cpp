// Hypercomplex variants of the selectable-function maps: the complex formulas with the
// hypercomplex function table. p9 swaps the roles of its two functions, and the Phoenix
// forms (a8, b3, b4) keep their old value in hzold.
#include <cmath>

#include "complex/hyper.h"
#include "complex/hypertable.h"
#include "formulas/hyperframe.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

using H = HyperComplex;

H f1(StepContext& p, const H& h) { return hfneval(p.m, h, fna(p)); }
H f2(StepContext& p, const H& h) { return hfneval(p.m, h, fnb(p)); }
H d1(StepContext& p, const H& h) { return hfnderiv(p.m, h, fna(p)); }
H d2(StepContext& p, const H& h) { return hfnderiv(p.m, h, fnb(p)); }

H takeold(StepContext& p) {
    const H prev = p.o.hzold;
    p.o.hzold = p.o.hz;
    return prev;
}

constexpr double kD9Pi = 3.142857142857;

}  // namespace

void hp9(StepContext& p) {
    // The functions change roles compared with the complex step.
    const H h = hzof(p);
    hput(p, hsub(f2(p, h), hmul(c4of(p), f1(p, h))));
}

void hr3(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(hadd(f1(p, h), hexp(p.m, h)), c4of(p)));
}

void hr5(StepContext& p) { hput(p, hmul(f1(p, hzof(p)), c4of(p))); }

void hr7(StepContext& p) {
    const H h = hzof(p);
    hput(p, haddre(hadd(f1(p, h), hmul(c4of(p), f2(p, h))), 1.0));
}

void hs7(StepContext& p) { hput(p, hadd(f1(p, hzof(p)), c4of(p))); }

void ht5(StepContext& p) { hput(p, hadd(f1(p, f2(p, hzof(p))), c4of(p))); }

void ha2(StepContext& p) {
    const H h = hzof(p);
    hput(p, hsub(f1(p, h), hadd(f2(p, h), c4of(p))));
}

void ha4(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(hadd(f1(p, h), f2(p, h)), c4of(p)));
}

void ha7(StepContext& p) { hput(p, hadd(f1(p, hzof(p)), f2(p, c4of(p)))); }

void ha8(StepContext& p) {
    // fn1 is used as it stands here: only the complex step clamps it.
    if (p.firststep) {
        p.o.hzold = p.o.hz;
        p.firststep = false;
    }
    const H h = hzof(p);
    const H zn = takeold(p);
    hput(p, hadd(hadd(zn, c4of(p)), f1(p, h)));
}

void hb3(StepContext& p) {
    const H h = hzof(p);
    const H w = hadd(p.o.hzold, hmul(f1(p, h), c4of(p)));
    // The old value of the next step is the new value, not this step's z.
    p.o.hzold = w;
    hput(p, w);
}

void hb4(StepContext& p) {
    const H h = hzof(p);
    const H zn = takeold(p);
    const double j = p.o.creal, k = kof4(p);
    hput(p, haddre(hadd(f1(p, h), hscale(k, zn)), j));
}

void hb5(StepContext& p) {
    p.f.arglimit = std::fabs(p.f.arglimit);
    p.m.arglimit = p.f.arglimit;
    const double l = p.f.arglimit;
    const int n = l < 42.0 ? static_cast<int>(l) : 42;
    hput(p, hfneval(p.m, hzof(p), n));
}

void hb8(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(hmul(f1(p, h), f2(p, h)), c4of(p)));
}

void hc2(StepContext& p) { hput(p, hmul(c4of(p), d1(p, hzof(p)))); }

void hc3(StepContext& p) {
    const H h = hzof(p);
    hput(p, hadd(hadd(f1(p, h), d2(p, h)), c4of(p)));
}

void hc4(StepContext& p) { hput(p, hadd(d1(p, hzof(p)), f2(p, c4of(p)))); }

void hc5(StepContext& p) { hput(p, hadd(f1(p, d2(p, hzof(p))), c4of(p))); }

void hd3(StepContext& p) {
    const H u = hadd(f2(p, hzof(p)), c4of(p));
    hput(p, f1(p, hrecip(p.m, u)));
}

void hd6(StepContext& p) {
    const H c = c4of(p);
    hput(p, hadd(hmul(c, f1(p, hzof(p))), c));
}

void hd9(StepContext& p) {
    OrbitState& o = p.o;
    if (p.firststep) {
        // Every pixel starts from its plane value: z, and hz with it.
        o.zreal = o.pixelreal;
        o.zimag = o.pixelimag;
        p.m.z = zof(p);
        hypersetup(p);
        p.m.hz = o.hz;
        p.firststep = false;
    }
    const Figure& f = p.f;
    MathContext& m = p.m;
    const H h = hzof(p);
    const H q = hdiv(m, hfneval(m, h, f.fn1), hfneval(m, h, f.fn2));
    const H a = hsub(q, hscale(kD9Pi, hfneval(m, h, f.fn3)));
    hput(p, hfneval(m, hpowc(m, a, hre(kD9Pi)), f.fn4));
}

}  // namespace fylex::steps
