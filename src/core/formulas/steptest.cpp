// The convergence tests that compare z' with z: the one the Newton-type steps run in
// their epilogue, and the one the loop runs for the attractor test.
#include "formulas/steptest.h"

#include <cmath>

#include "figure/codes.h"
#include "formulas/stepcontext.h"

namespace fylex {
namespace {

bool exactlyoneabove(double a, double b, double limit) {
    return (a > limit && b <= limit) || (b > limit && a <= limit);
}

// Distance between new z and old z by the metric of the Arg number, and the two
// components the Bioconvergence rule looks at.
struct Distance {
    double d, p, q;
};

Distance stepdistance(const StepContext& pl) {
    const OrbitState& o = pl.o;
    const int a = pl.argnumber;
    const double dre = o.newreal - o.oldreal;
    const double dim = o.newimag - o.oldimag;
    if (a < 3 || a == 5) return {dre * dre + dim * dim, dre * dre, dim * dim};
    if (a == 6) {
        const double d = std::fabs((std::fabs(o.newreal) + std::fabs(o.newimag)) -
                                   (std::fabs(o.oldreal) + std::fabs(o.oldimag)));
        return {d, std::fabs(dre), std::fabs(dim)};
    }
    if (a == 7) return {std::fabs(dre) + std::fabs(dim), std::fabs(dre), std::fabs(dim)};
    if (a == 8) return {std::fabs(std::fabs(dre) + std::fabs(dim)), std::fabs(dre), std::fabs(dim)};
    const double nr2 = o.newreal * o.newreal, ni2 = o.newimag * o.newimag;
    const double or2 = o.oldreal * o.oldreal, oi2 = o.oldimag * o.oldimag;
    return {std::fabs((nr2 + ni2) - (or2 + oi2)), std::fabs(nr2 - or2), std::fabs(ni2 - oi2)};
}

}  // namespace

int steptest(StepContext& p) {
    OrbitState& o = p.o;
    Figure& f = p.f;
    const int a = p.argnumber;
    o.selfconv = true;
    const Distance d = stepdistance(p);
    if (f.bioflag == biomode::Bioconvergence && exactlyoneabove(d.p, d.q, f.convlimit)) {
        o.attractor = 1;
        if (!(a < 3 || a == 5)) f.attractorcount = 1;
        return 1;
    }
    if (d.d > f.convlimit) return 1;
    if (a == 2 || a == 3 || a == 6 || a == 7 || a == 8) {
        o.attractor = 1;
        f.attractorcount = 1;
        return 1;
    }
    return 0;
}

bool attractortest(StepContext& p) {
    OrbitState& o = p.o;
    Figure& f = p.f;
    const int a = p.argnumber;
    const Distance d = stepdistance(p);
    if (f.bioflag == biomode::Bioconvergence && exactlyoneabove(d.p, d.q, f.convlimit)) {
        o.attractor = 1;
        if (!(a < 3 || a == 5)) f.attractorcount = 1;
        return true;
    }
    if (d.d > f.convlimit) return true;
    if (a == 2 || a == 3 || a == 6 || a == 7 || a == 8 || a == 9) {
        o.attractor = 1;
        f.attractorcount = 1;
        return true;
    }
    return false;
}

}  // namespace fylex
