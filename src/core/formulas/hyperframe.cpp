// Set-up and projection of the hypercomplex orbit value.
#include "formulas/hyperframe.h"

#include <cmath>

#include "complex/complex.h"
#include "formulas/stepcontext.h"

namespace fylex {

void hypersetup(StepContext& p) {
    OrbitState& o = p.o;
    const Figure& f = p.f;
    if (f.sliceflag)
        o.hz = {o.zreal, f.hj, o.zimag, f.hk};
    else
        o.hz = {o.zreal, o.zimag, f.hj, f.hk};
    o.hzold = {};
    o.hzready = true;
}

void hyperfinish(StepContext& p) {
    OrbitState& o = p.o;
    HyperComplex& h = o.hz;
    if (p.f.switchflag) h = {h.im, h.re, -h.k, -h.j};
    o.newreal = h.re;
    // The imaginary part the loop sees is the length of the three imaginary components,
    // so it is never negative.
    const double m = h.im * h.im + h.j * h.j + h.k * h.k;
    o.newimag = m <= kTiny ? 0.0 : std::sqrt(m);
}

}  // namespace fylex
