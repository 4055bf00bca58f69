// The table of built-in formula types and the frame that every step runs in.
#include "formulas/steptable.h"

#include <cmath>

#include "complex/arithmetic.h"
#include "figure/codes.h"
#include "formulas/hyperframe.h"
#include "formulas/stepcontext.h"
#include "formulas/steps.h"
#include "formulas/steptest.h"

namespace fylex {
namespace {

// t8, a5, a6 and a9 iterate hz whatever hyperflag is, so their complex step is nullptr.
// Entry 51 is not a step: the sphere display computes its height itself.
constexpr StepInfo kSteps[] = {
    {1, "p0", "p0; z^2+c", Family::Fixed, kPlainArithmetic, 0, steps::p0, steps::hp0},
    {2, "p1", "p1; cz(1-z)", Family::Fixed, kPlainArithmetic, 0, steps::p1, steps::hp1},
    {3, "p2", "p2; c(z-1/z)", Family::Fixed, 0, 0, steps::p2, steps::hp2},
    {4, "p3", "p3; cz^2-1", Family::Fixed, kPlainArithmetic, 0, steps::p3, steps::hp3},
    {5, "p4", "p4; c^2/(c+z^2)", Family::Fixed, 0, 0, steps::p4, steps::hp4},
    {6, "p5", "p5; z^3+c", Family::Fixed, kPlainArithmetic, 0, steps::p5, steps::hp5},
    {7, "p6", "p6; ((z^2+c-1)/(2z+c-2))^2", Family::Fixed, kMagnet | kDefaultRenorm, 0, steps::p6,
     steps::hp6},
    {8, "p7", "p7; z^2+j+kzn", Family::Fixed, kHyperRenormFraction | kRewritesFigure, 0, steps::p7,
     steps::hp7},
    {9, "p8", "p8; (x^2-y^2-1,2xy) when x>0; else (x^2-y^2-1+jx,2xy+kx)", Family::Fixed,
     kPlainArithmetic, 0, steps::p8, steps::hp8},
    {10, "p9", "p9; fn(z)-cfn(z)", Family::Selectable, 0, 0, steps::p9, steps::hp9},
    {11, "r0", "r0; solves Newton/Halley transform of z^3+conj(z)c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::r0, steps::hr0},
    {12, "r1", "r1; z^z+z^(s+si)+c", Family::Fixed, 0, 0, steps::r1, steps::hr1},
    {13, "r2", "r2; z^(s+si)-z+c", Family::Fixed, 0, 0, steps::r2, steps::hr2},
    {14, "r3", "r3; fn(z)+exp(z)+c", Family::Selectable, 0, 0, steps::r3, steps::hr3},
    {15, "r4", "r4; solves Newton/Halley transform of (z^2-c)(z+1)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 3, steps::r4, steps::hr4, steps::r4test},
    {16, "r5", "r5; cfn(z)", Family::Selectable, 0, 0, steps::r5, steps::hr5},
    {17, "r6", "r6; cexp(z)", Family::Fixed, 0, 0, steps::r6, steps::hr6},
    {18, "r7", "r7; fn(z)+cfn(z)+1", Family::Selectable, kNewtonEnd, 0, steps::r7, steps::hr7},
    {19, "r8", "r8; (z-1)/c when x>=0; else (z+1)/cc", Family::Fixed, 0, 0, steps::r8, steps::hr8},
    {20, "r9", "r9; (z-1)/c when kx-jy>=0; else (z+1)/c", Family::Fixed, 0, 0, steps::r9,
     steps::hr9},
    {21, "e0", "e0; (solves Newton/Halley transform of) (z+j)(z+k)(z^2+1)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 4, steps::e0, steps::he0, steps::e0roots},
    {22, "e1", "e1; (solves Newton/Halley transform of) (z+j)(z^2+z+k)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 3, steps::e1, steps::he1, steps::e1roots},
    {23, "e2", "e2; (solves Newton/Halley transform of) (z-1)(z^2+z+c)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 3, steps::e2, steps::he2, steps::e2roots},
    {24, "e3", "e3; (solves Newton/Halley transform of) (z+j)(z+k)(z+1)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 3, steps::e3, steps::he3, steps::e3roots},
    {25, "e4", "e4; x=2x,y=2y-1 (y>.5); x=2x-1,y=2y (x>.5); else x=2x,y=2y", Family::Piecewise, 0,
     0, steps::e4, steps::he4},
    {26, "e5", "e5; snowflake IFS", Family::Piecewise, 0, 0, steps::e5, steps::he5},
    {27, "e6", "e6; (solves Newton/Halley transform of) logz-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::e6, steps::he6},
    {28, "e7", "e7; (solves Newton/Halley transform of) exp(z)-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::e7, steps::he7},
    {29, "e8", "e8; (solves Newton/Halley transform of) (z-c)(z+1)(z-1)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 3, steps::e8, steps::he8, steps::e8roots},
    {30, "e9", "e9; (solves Newton/Halley transform of) z^4-c^4", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 4, steps::e9, steps::he9, steps::e9roots},
    {31, "s0", "s0; (solves Newton/Halley transform of) sin(z)-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::s0, steps::hs0},
    {32, "s1", "s1; sexp(z)+c", Family::Fixed, kNoRenorm, 0, steps::s1, steps::hs1},
    {33, "s2", "s2; (c(z^2+1)^2)/(z^2-1)", Family::Fixed, 0, 0, steps::s2, steps::hs2},
    {34, "s3", "s3; (solves Newton/Halley transform of) tan(z)-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::s3, steps::hs3},
    {35, "s4", "s4; strange attractor IFS (when s=1.4142)", Family::Piecewise, 0, 0, steps::s4,
     steps::hs4},
    {36, "s5", "s5; (solves Newton/Halley transform of) z^limit-1; limit=1.0,2.0,3.0 etc.",
     Family::Newton, kHalley | kNewtonEnd | kDefaultNewton | kRewritesFigure, 1, steps::s5,
     steps::hs5, steps::s5test, steps::s5count},
    {37, "s6", "s6; composite function cz-c/z && z^2+c", Family::Fixed, 0, 0, steps::s6,
     steps::hs6},
    {38, "s7", "s7; fn(z)+c", Family::Selectable, 0, 0, steps::s7, steps::hs7},
    {39, "s8", "s8; ((z^3+3(c-1)z+(c-1)(c-2))/(3z^2+3(c-2)z+c^2-3x+3))^2", Family::Fixed,
     kMagnet | kDefaultRenorm, 0, steps::s8, steps::hs8},
    {40, "s9", "s9; (solves Newton/Halley transform of) z(z^limit-1); limit=1.0,2.0,3.0 etc.",
     Family::Newton, kHalley | kNewtonEnd | kDefaultNewton | kRewritesFigure, 1, steps::s9,
     steps::hs9, steps::s9test, steps::s9count},
    {41, "t0", "t0; (solves Newton/Halley transform of) z(z^limit-c); limit>=1.0", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton | kRewritesFigure, 1, steps::t0, steps::ht0},
    {42, "t1", "t1; (Newton/Halley map of Chebyshev function) cos(7*arccos x)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 7, steps::t1, steps::ht1, steps::t1test},
    {43, "t2", "t2; (Newton/Halley map of Hermite Polynomial) 16x^4-48x^2+12", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 4, steps::t2, steps::ht2, steps::t2roots},
    {44, "t3", "t3; alternate (Newton/Halley map of) tanz-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::t3, steps::ht3},
    {45, "t4", "t4; (Newton/Halley map of) z^c+c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::t4, steps::ht4},
    {46, "t5", "t5; fn(fn(z))+c", Family::Selectable, 0, 0, steps::t5, steps::ht5},
    {47, "t6", "t6; discretizes Volterra-Lotka equations via modified Heun algorithm",
     Family::Piecewise, 0, 0, steps::t6, steps::ht6},
    {48, "t7", "t7; c^z+c", Family::Fixed, 0, 0, steps::t7, steps::ht7},
    {49, "t8", "t8; Quaternion set -- q^2+c", Family::Hyper, kAlwaysHyper, 0, nullptr, steps::ht8},
    {50, "t9", "t9; z+cz+1", Family::Fixed, kNewtonEnd | kDefaultNewton, 1, steps::t9, steps::ht9},
    {51, "", "sphere", Family::Frame, kNoFrame, 0, nullptr, nullptr},
    {52, "a0", "a0; spiral network", Family::Fixed, kPlainArithmetic, 0, steps::a0, steps::ha0},
    {53, "a1", "a1; z-(1/z+c)", Family::Fixed, kDefaultRenorm, 0, steps::a1, steps::ha1},
    {54, "a2", "a2; fn(z)-(fn(z)+c)", Family::Selectable, 0, 0, steps::a2, steps::ha2},
    {55, "a3", "a3; alternate Newton/Halley map of sinz-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::a3, steps::ha3},
    {56, "a4", "a4; fn(z)+fn(z)+c -- user-defined complex set", Family::Selectable, 0, 0, steps::a4,
     steps::ha4},
    {57, "a5", "a5; hypercomplex Newton/Halley map of h^3+c", Family::Hyper,
     kHalley | kDefaultNewton | kAlwaysHyper, 0, nullptr, steps::ha5},
    {58, "a6", "a6; Hypercomplex Newton/Halley map of fn(h)+c", Family::Hyper,
     kHalley | kDefaultNewton | kAlwaysHyper, 0, nullptr, steps::ha6},
    {59, "a7", "a7; fn(z)+fn(c) -- user-defined complex function", Family::Selectable, kHRenorm, 0,
     steps::a7, steps::ha7},
    {60, "a8", "a8; fn(z)+zn+c", Family::Selectable, kHyperRenormFraction | kRewritesFigure, 0,
     steps::a8, steps::ha8},
    {61, "a9", "a9; Quaternion set -- q^3+c", Family::Hyper, kAlwaysHyper, 0, nullptr, steps::ha9},
    {62, "b0", "b0; alternate Newton/Halley map of exp(z)-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::b0, steps::hb0},
    {63, "b1", "b1; alternate Newton/Halley map of logz-c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::b1, steps::hb1},
    {64, "b2", "b2; Newton/Halley map of Phoenix Curve", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton | kHyperRenormFraction, 1, steps::b2, steps::hb2},
    {65, "b3", "b3; cfn(z)+zn", Family::Selectable, kHyperRenormFraction, 0, steps::b3, steps::hb3},
    {66, "b4", "b4; fn(z)+kzn+j -- generalized phoenix curve", Family::Selectable,
     kHyperRenormFraction, 0, steps::b4, steps::hb4},
    {67, "b5", "b5; fn(z) -- a prefunction", Family::Selectable,
     kNoRenorm | kNoHyperRenorm | kRewritesFigure, 0, steps::b5, steps::hb5},
    {68, "b6", "b6; Newton/Halley map of fn(z)+fn(z)+c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::b6, steps::hb6},
    {69, "b7", "b7; Newton/Halley map of cfn(z)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::b7, steps::hb7},
    {70, "b8", "b8; fn(z)*fn(z)+c", Family::Selectable, 0, 0, steps::b8, steps::hb8},
    {71, "b9", "b9; Newton/Halley map of foggy coastline #1", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::b9, steps::hb9},
    {72, "c0", "c0; Newton/Halley map of foggy coastline #2", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::c0, steps::hc0},
    {73, "c1", "c1; Newton/Halley map of fn(fn(z))+c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::c1, steps::hc1},
    {74, "c2", "c2; cfn'(z)", Family::Selectable, 0, 0, steps::c2, steps::hc2},
    {75, "c3", "c3; fn(z)+fn'(z)+c", Family::Selectable, 0, 0, steps::c3, steps::hc3},
    {76, "c4", "c4; fn'(z)+fn(c)", Family::Selectable, kHRenorm, 0, steps::c4, steps::hc4},
    {77, "c5", "c5; fn(fn'(z))+c", Family::Selectable, 0, 0, steps::c5, steps::hc5},
    {78, "c6", "c6; (z/e)^z*sqr(2*pi*z)+c", Family::Fixed, kHRenorm, 0, steps::c6, steps::hc6},
    {79, "c7", "c7; Newton/Halley map of Legendre polynomial 1/8(63z^5-70z^3+15z)", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::c7, steps::hc7},
    {80, "c8", "c8; (z^2+e^(-z))/(z+1)", Family::Fixed, kNewtonEnd | kDefaultNewton, 1, steps::c8,
     steps::hc8},
    {81, "c9", "c9; Newton/Halley map of fn(z)*fn(z)+c", Family::Newton,
     kHalley | kNewtonEnd | kDefaultNewton, 1, steps::c9, steps::hc9},
    {82, "d0", "d0; (z^s)/limit+c; limit!=0.0", Family::Fixed, 0, 0, steps::d0, steps::hd0},
    {83, "d1", "d1; (z/e)^z*sqr(2*pi/z)+c", Family::Fixed, kHRenorm, 0, steps::d1, steps::hd1},
    {84, "d2", "d2; Newton map of fn'z-fn(z)+c", Family::Newton, kNewtonEnd | kDefaultNewton, 1,
     steps::d2, steps::hd2},
    {85, "d3", "d3; fn(1/(fn(z)+c))", Family::Selectable, 0, 0, steps::d3, steps::hd3},
    {86, "d4", "d4; z^2-c; where x=abs(real(z)), y=imag(z)", Family::Fixed, kPlainArithmetic, 0,
     steps::d4, steps::hd4},
    {87, "d5", "d5; z^2; where x=abs(real(z))-cr, y=imag(z)-ci", Family::Fixed, kPlainArithmetic, 0,
     steps::d5, steps::hd5},
    {88, "d6", "d6; cfn(z)+c", Family::Selectable, 0, 0, steps::d6, steps::hd6},
    {89, "d7", "d7; real Newton: x^3+y^2-cr=0, y^3-x^2+ci=0", Family::Newton,
     kNewtonEnd | kDefaultNewton, 1, steps::d7, nullptr},
    {90, "d8", "d8; generalized real Newton: fn1(x)+fn2(y)-cr=0, fn3(y)-fn4(x)+ci=0",
     Family::Newton, kNewtonEnd | kDefaultNewton, 1, steps::d8, nullptr},
    {91, "d9", "d9; z=fn1(z)/fn2(z)-(fn3(z)*pi),z=fn4((z)^pi)", Family::Selectable, 0, 0, steps::d9,
     steps::hd9},
    {92, "f0", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {93, "f1", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {94, "f2", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {95, "f3", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {96, "f4", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {97, "f5", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {98, "f6", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {99, "f7", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {100, "f8", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
    {101, "f9", nullptr, Family::Frame, kNoFrame, 0, steps::placeholder, nullptr},
};

// The table must hold exactly kStepCount entries, so adding a formula type means adding its entry
// here and raising the count together.
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == kStepCount, "one entry per formula type");

// Walks the table at compile time and checks that each entry's number equals its index plus one.
// stepinfo, stepavailable and runstep all rely on this to find type n at kSteps[n - 1] without
// searching.
constexpr bool numbered() {
    for (int i = 0; i < kStepCount; ++i)
        if (kSteps[i].number != i + 1) return false;
    return true;
}
static_assert(numbered(), "entry n-1 holds type n");

bool exactlyoneabove(double a, double b, double limit) {
    return (a > limit && b <= limit) || (b > limit && a <= limit);
}

// The Renormalize test against the old value zn. Returns true on the paths that compare
// with zn (the hypercomplex form then takes z' as its new old value).
bool renorm(StepContext& p, double znre, double znim) {
    OrbitState& o = p.o;
    Figure& f = p.f;
    // The Arg number picks the test. Below 3 the test measures z' against 1; from 3 up it measures
    // z' against zn.
    const int a = p.argnumber;
    const double L = f.convlimit;
    const bool bio = f.bioflag == biomode::Bioconvergence;
    // Set on every call, including the escape path below.
    o.selfconv = true;
    // Arg number 2 means two attractors and any higher number means one. Arg 0 or 1 leaves the
    // figure's count as it was.
    if (a == 2)
        f.attractorcount = 2;
    else if (a > 2)
        f.attractorcount = 1;
    // d is the squared distance of z' from 1. For example, z' = (1.1, 0.2) gives 0.01 + 0.04 =
    // 0.05.
    const double dre = o.newreal - 1;
    const double dim = o.newimag;
    const double d = dre * dre + dim * dim;
    // An escaped point is not compared with zn, so false is returned and hrenormtest keeps its old
    // hzold. When the second character of z3 is 'n', the escape still counts as attractor 1, with
    // no bonus.
    if (d > p.bailout) {
        if (f.z3.size() >= 2 && f.z3[1] == 'n') {
            o.countbonus = 0;
            o.attractor = 1;
        }
        return false;
    }
    if (a >= 3) {
        const double ere = o.newreal - znre, eim = o.newimag - znim;
        double pp, q, m;
        // Arg 6 compares the components of z' and zn, and takes m as the difference of their |re|
        // + |im| sums.
        if (a == 6) {
            pp = std::fabs(ere);
            q = std::fabs(eim);
            m = std::fabs((std::fabs(o.newreal) + std::fabs(o.newimag)) -
                          (std::fabs(znre) + std::fabs(znim)));
        } else if (a == 7 || a == 8) {
            pp = std::fabs(ere);
            q = std::fabs(eim);
            m = pp + q;
        } else {
            pp = std::fabs(o.newreal * o.newreal - znre * znre);
            q = std::fabs(o.newimag * o.newimag - znim * znim);
            m = std::fabs((o.newreal * o.newreal + o.newimag * o.newimag) -
                          (znre * znre + znim * znim));
        }
        // The orbit keeps running while m is above the limit, unless Bioconvergence finds exactly
        // one of pp and q above it. Otherwise it has converged: it gets attractor 1, a count bonus
        // of 10, and a count of one attractor. Both outcomes return true.
        if (!(bio && exactlyoneabove(pp, q, L)) && m > L) return true;
        o.countbonus = 10;
        o.attractor = 1;
        f.attractorcount = 1;
        return true;
    }
    // For Arg numbers below 3, z' near 1 means attractor 1 with a bonus. For example, limit 0.01
    // and z' = (1.05, 0.05) give d = 0.0025 + 0.0025 = 0.005, which is within the limit.
    if ((bio && exactlyoneabove(dre * dre, dim * dim, L)) || d <= L) {
        o.countbonus = 10;
        o.attractor = 1;
        return true;
    }
    // In Julia plots, or with Arg 2, a z' close to zn is marked as attractor 2 with no bonus. True
    // is returned whether or not it is close, because zn was compared.
    if (isjulia(f) || a == 2) {
        const double wr = o.newreal - znre, wi = o.newimag - znim;
        if ((bio && exactlyoneabove(wr * wr, wi * wi, L)) || wr * wr + wi * wi <= L) {
            o.countbonus = 0;
            o.attractor = 2;
        }
        return true;
    }
    // A Mandelbrot plot with Arg 0 or 1 that has not reached 1 made no zn comparison.
    return false;
}

}  // namespace

// Expects n in 1..kStepCount. runstep checks that through stepavailable before it indexes the
// table.
const StepInfo& stepinfo(int n) { return kSteps[n - 1]; }

// A type number outside the table is never available. Types marked always-hypercomplex need a
// hypercomplex step, and every other type needs a complex step, so entry 51 is never available. In
// hypercomplex mode, a framed type without a hypercomplex step is only accepted for 89 and 90. The
// unframed placeholders stay available in hypercomplex mode.
bool stepavailable(int n, bool hyper) {
    if (n < 1 || n > kStepCount) return false;
    const StepInfo& s = kSteps[n - 1];
    if (s.flags & kAlwaysHyper) return s.hyperstep != nullptr;
    if (s.step == nullptr) return false;
    if (hyper && !(s.flags & kNoFrame) && s.hyperstep == nullptr) {
        // The real Newton types have no hypercomplex form: they run their plain step.
        return n == 89 || n == 90;
    }
    return true;
}

// Compares z' with zn as the orbit state keeps it.
void renormtest(StepContext& p) { renorm(p, p.o.oldreal, p.o.oldimag); }

// Compares z' with hzold instead of zn. When renorm made that comparison, hzold moves on to z', so
// the next step is measured against this one.
void hrenormtest(StepContext& p) {
    OrbitState& o = p.o;
    if (renorm(p, o.hzold.re, o.hzold.im)) {
        o.hzold.re = o.newreal;
        o.hzold.im = o.newimag;
    }
}

namespace {

// Phases 4 to 6 for a hypercomplex step: set-up, the step, the projection, the
// Renormalize hook and the Newton epilogue (which stores no roots and names no root:
// a converged orbit reaches attractor 1 of 1).
void runhyper(StepContext& p, const StepInfo& s) {
    OrbitState& o = p.o;
    Figure& f = p.f;
    // The hypercomplex set-up runs whenever hzready is clear, so at the start of a pixel's orbit.
    if (!o.hzready) hypersetup(p);
    // The math context receives hz and the four-component C before the step runs.
    p.m.hz = o.hz;
    p.m.c4 = {o.creal, o.cimag, o.cjval, o.ckval};
    s.hyperstep(p);
    // The projection has to come before the tests below, because they read newreal and newimag.
    hyperfinish(p);
    // Magnet types use the Newton test when Newton mode is on, and otherwise the hz-based
    // Renormalize test. Other types renormalize only when Renormalize is on, the type does not opt
    // out, and the type is not a fraction type with an integral arglimit. For example, p7 with
    // arglimit 2.0 skips the test and 2.5 runs it.
    if (s.flags & kMagnet) {
        if (f.newflag)
            steptest(p);
        else
            hrenormtest(p);
    } else if (f.qflag && !(s.flags & kNoHyperRenorm) &&
               !((s.flags & kHyperRenormFraction) && isintegral(f.arglimit))) {
        hrenormtest(p);
    }
    // In hypercomplex mode the count is always 1, and the roots and test functions of the table
    // are never called.
    if ((s.flags & kNewtonEnd) && f.newflag) {
        f.attractorcount = 1;
        if (steptest(p) == 0) o.attractor = 1;
    }
}

}  // namespace

// Runs one step of type n for the current pixel. The phase comments below follow the order the
// frame needs: Halley and mode flags are set before the step, and the Renormalize and Newton tests
// read the new value after it.
void runstep(StepContext& p, int n) {
    // An unavailable type returns without touching the orbit state or the figure.
    if (!stepavailable(n, p.hyperflag)) return;
    const StepInfo& s = kSteps[n - 1];
    OrbitState& o = p.o;
    // The math context gets z and c before every step, including the unframed ones.
    p.m.z = {o.zreal, o.zimag};
    p.m.c = {o.creal, o.cimag};
    // Unframed entries run bare, with no Halley switch, default modes, Renormalize or Newton
    // epilogue.
    if (s.flags & kNoFrame) {
        s.step(p);
        return;
    }
    Figure& f = p.f;
    // 1. Halley's method instead of Newton's.
    if ((s.flags & kHalley) && f.z3.size() >= 2 && f.z3[1] == 'h') p.m.halleyflag = 1;
    // 2. Default Function mode: every type runs in its own mode.
    if (s.flags & kNewtonEnd) p.rootsknown = false;
    // Default Function mode writes its choice into the figure itself, so Newton mode and
    // Renormalize stay at 2 after this step.
    if (f.deffnflag) {
        if (s.flags & kDefaultNewton) f.newflag = 2;
        if (s.flags & kDefaultRenorm) f.qflag = 2;
    }
    // 3. The hypercomplex variant.
    if ((p.hyperflag || (s.flags & kAlwaysHyper)) && s.hyperstep != nullptr) {
        runhyper(p, s);
        return;
    }
    // 4. The step itself.
    s.step(p);
    // 5. Renormalize.
    if (s.flags & kMagnet) {
        // In Newton mode a complex Magnet step only sets the count to 1. The Newton epilogue needs
        // kNewtonEnd, which the Magnet entries lack.
        if (f.newflag)
            f.attractorcount = 1;
        else
            renormtest(p);
    } else if (f.qflag && !(s.flags & kNoRenorm)) {
        // kHRenorm types measure against hzold and advance it; all other types measure against zn.
        if (s.flags & kHRenorm)
            hrenormtest(p);
        else
            renormtest(p);
    }
    // 6. Newton epilogue.
    if ((s.flags & kNewtonEnd) && f.newflag) {
        // The count comes from a count function when one exists (s5 and s9, by degree), or else
        // from the entry's fixed number. A fixed number of 0 leaves the figure's count unchanged.
        if (s.countof != nullptr)
            f.attractorcount = static_cast<int16_t>(s.countof(p));
        else if (s.attractors > 0)
            f.attractorcount = static_cast<int16_t>(s.attractors);
        // A converged orbit goes to the type's roots or test function when it has one. Otherwise
        // it is marked as attractor 1.
        if (steptest(p) == 0) {
            if (s.identify != nullptr)
                s.identify(p);
            else
                o.attractor = 1;
        }
    }
}

}  // namespace fylex
