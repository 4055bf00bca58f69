// Newton and Halley maps: each step evaluates a function f with its first and second
// derivative at z and hands them to newtonstep, so that orbits run to the roots of f.
// Several "derivatives" below are deliberately not the derivatives of f (b1, b9, c0, c7,
// t3, a3, b0, r4): they are the maps this program has always drawn.
//
// f'' only matters in Halley mode, and is only computed then, so that its guards cannot
// raise the overflow flag of a Newton plot.
#include <cmath>

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "complex/newton.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

// The unit that recip and secsqr divide into.
constexpr Complex kOne{1.0, 0.0};

// put stores newtonstep's result as the step's new value; f2 is zero in Newton mode.
template <class Second>
void newton(StepContext& p, Complex f, Complex f1, Second second) {
    const Complex f2 = p.m.halleyflag ? second() : Complex{};
    put(p, newtonstep(p.m, f, f1, f2));
}

Complex recip(MathContext& m, Complex u) { return cdiv(m, kOne, u); }

// 1/(cos z)^2 of s3 and t3.
Complex secsqr(MathContext& m, Complex z) { return cdiv(m, kOne, csqr(ccos(m, z))); }

// z^m for the integral degrees of s5 as a chain of products of z^27, z^9 and z^3.
Complex powerchain(Complex z, double m) {
    const Complex z3 = ccube(z);
    const Complex z9 = ccube(z3);
    const Complex z27 = ccube(z9);
    Complex w;
    double r;
    // s5 passes m = n - 1 with n >= 4, so m >= 3 and r starts at zero or more. Example m = 30: w =
    // z^27 and r = 3.
    if (m >= 27) {
        w = z27;
        r = m - 27;
    } else if (m >= 9) {
        w = z9;
        r = m - 9;
    } else {
        w = z3;
        r = m - 3;
    }
    // Largest factors come first: for m = 30, the z^3 loop brings w to z^30 and r to 0.
    for (; r >= 27; r -= 27) w = cmul(w, z27);
    for (; r >= 9; r -= 9) w = cmul(w, z9);
    for (; r >= 3; r -= 3) w = cmul(w, z3);
    // A leftover of 1 or 2 adds z or z^2, and 0 adds nothing. Example m = 11: w = z^9 and r = 2,
    // giving z^11.
    if (r == 1)
        w = cmul(w, z);
    else if (r == 2)
        w = cmul(w, csqr(z));
    return w;
}

}  // namespace

// NaN reads as degree 1 and values above kMaxDegree are capped; all other values are returned
// unrounded, so this clamps but does not floor.
double degreeof(double limit) {
    if (std::isnan(limit)) return 1.0;
    return limit > kMaxDegree ? kMaxDegree : limit;
}

// Only on the first step, floors the degree and raises anything below 1 to 1, NaN included since
// !(l >= 1) holds for it, then writes the result back to the figure and the math context. Example:
// 3.7 becomes 3 and -2 becomes 1. selfconv is cleared on every step.
double s5degree(StepContext& p) {
    p.o.selfconv = false;
    if (p.firststep) {
        double l = std::floor(p.f.arglimit);
        if (!(l >= 1)) l = 1;
        p.f.arglimit = l;
        p.m.arglimit = l;
        p.firststep = false;
    }
    return degreeof(p.f.arglimit);
}

// Same as s5degree, but re-floors on every step.
double s9degree(StepContext& p) {
    p.o.selfconv = false;
    double l = std::floor(p.f.arglimit);
    if (!(l >= 1)) l = 1;
    p.f.arglimit = l;
    p.m.arglimit = l;
    return degreeof(l);
}

// Raises values below 1, or NaN, to 1 without rounding, so 2.5 stays 2.5 and 0.3 becomes 1.
double t0exponent(StepContext& p) {
    p.o.selfconv = false;
    double l = p.f.arglimit;
    if (!(l >= 1)) l = 1;
    p.f.arglimit = l;
    p.m.arglimit = l;
    return l;
}

// f = z^3 + conj(z) c; f' takes the conj(z) term's derivative as c.
void r0(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex f = cadd(ccubez(p.m, z), cmul(cconj(z), c));
    const Complex f1 = cadd(cscale(3.0, csqrz(p.m, z)), c);
    newton(p, f, f1, [&] { return cscale(6.0, z); });
}

// f is (z + 1)(z^2 - c) expanded, with roots -1 and ±sqrt(c) that r4test checks; the Halley term
// adds 2 to both parts of 6z.
void r4(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex z2 = csqrz(p.m, z);
    const Complex f = csub(csub(cadd(ccubez(p.m, z), z2), cmul(c, z)), c);
    const Complex f1 = csub(cadd(cscale(3.0, z2), cscale(2.0, z)), c);
    newton(p, f, f1, [&] { return Complex{6 * z.re + 2, 6 * z.im + 2}; });
}

// j and k, the parts of C, act as real shifts: f = (z + j)(z + k)(z^2 + 1), and f' and f'' follow
// from its expansion term by term. Its roots -j, -k, i and -i are the ones e0roots stores.
void e0(StepContext& p) {
    const Complex z = zof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const Complex z2 = csqrz(p.m, z);
    const Complex f = cmul(cmul(addre(z, j), addre(z, k)), addre(z2, 1.0));
    const Complex f1 = addre(cadd(cadd(cscale(4.0, ccubez(p.m, z)), cscale(3 * (j + k), z2)),
                                  cscale(2 * (j * k + 1), z)),
                             j + k);
    newton(p, f, f1,
           [&] { return addre(cadd(cscale(12.0, z2), cscale(6 * (j + k), z)), 2 * (j * k + 1)); });
}

// f = (z + j)(z^2 + z + k) = z^3 + (1+j)z^2 + (j+k)z + jk.
void e1(StepContext& p) {
    const Complex z = zof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const Complex z2 = csqrz(p.m, z);
    const Complex f = cmul(addre(z, j), addre(cadd(z2, z), k));
    const Complex f1 = addre(cadd(cscale(3.0, z2), cscale(2 * (1 + j), z)), j + k);
    newton(p, f, f1, [&] { return addre(cscale(6.0, z), 2 * (1 + j)); });
}

// f = (z - 1)(z^2 + z + c) = z^3 + (c - 1)z - c, one of whose roots is 1.
void e2(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex z2 = csqrz(p.m, z);
    const Complex f = cmul(addre(z, -1.0), cadd(cadd(z2, z), c));
    const Complex f1 = addre(cadd(cscale(3.0, z2), c), -1.0);
    newton(p, f, f1, [&] { return cscale(6.0, z); });
}

// f = (z + j)(z + k)(z + 1) has roots -j, -k and -1; j + k + jk is the constant of its derivative.
void e3(StepContext& p) {
    const Complex z = zof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const Complex f = cmul(cmul(addre(z, j), addre(z, k)), addre(z, 1.0));
    const Complex f1 =
        addre(cadd(cscale(3.0, csqrz(p.m, z)), cscale(2 * (1 + j + k), z)), j + k + j * k);
    newton(p, f, f1, [&] { return addre(cscale(6.0, z), 2 * (1 + j + k)); });
}

// f = log z - c; the Halley term squares z again rather than reusing f'.
void e6(StepContext& p) {
    const Complex z = zof(p);
    const Complex f = csub(clog(p.m, z), cof(p));
    newton(p, f, recip(p.m, z), [&] { return cneg(recip(p.m, csqrz(p.m, z))); });
}

// One cexp call serves f, f' and f''.
void e7(StepContext& p) {
    const Complex e = cexp(p.m, zof(p));
    newton(p, csub(e, cof(p)), e, [&] { return e; });
}

// f = (z - c)(z + 1)(z - 1) = z^3 - c z^2 - z + c has roots c, 1 and -1; f' is written as (3z -
// 2c)z - 1.
void e8(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex f = cmul(cmul(csub(z, c), addre(z, 1.0)), addre(z, -1.0));
    const Complex f1 = addre(cmul(csub(cscale(3.0, z), cscale(2.0, c)), z), -1.0);
    newton(p, f, f1, [&] { return csub(cscale(6.0, z), cscale(2.0, c)); });
}

// f = z^4 - c^4 has roots ±c and ±ic; squaring c twice gives c^4.
void e9(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex z2 = csqrz(p.m, z);
    const Complex f = csub(csqr(z2), csqr(csqr(c)));
    const Complex f1 = cscale(4.0, ccubez(p.m, z));
    newton(p, f, f1, [&] { return cscale(12.0, z2); });
}

void s0(StepContext& p) {
    const Complex z = zof(p);
    const Complex s = csin(p.m, z);
    newton(p, csub(s, cof(p)), ccos(p.m, z), [&] { return cneg(s); });
}

// f = tan z - c; f' = sec^2 z and f'' = 2 tan z sec^2 z reuse t and s.
void s3(StepContext& p) {
    const Complex z = zof(p);
    const Complex t = ctan(p.m, z);
    const Complex s = secsqr(p.m, z);
    newton(p, csub(t, cof(p)), s, [&] { return cmul(cscale(2.0, t), s); });
}

// f = z^n - 1, with n from s5degree. From degree 4 on, z^n is z times the chain z^(n-1), which f'
// reuses except at n = 4. Example n = 10: the chain gives z^9, so f = z^10 - 1 and f' = 10 z^9.
void s5(StepContext& p) {
    const double n = s5degree(p);
    const Complex z = zof(p);
    Complex zpow, f1;
    if (n < 4) {
        zpow = cpowr(p.m, z, n);
        f1 = cscale(n, cpowr(p.m, z, n - 1));
    } else {
        const Complex w = powerchain(z, n - 1);
        zpow = cmul(z, w);
        f1 = cscale(n, n == 4 ? cpowr(p.m, z, 3) : w);
    }
    newton(p, addre(zpow, -1.0), f1, [&] { return cscale(n * (n - 1), cpowr(p.m, z, n - 2)); });
}

// f = z^(n+1) - z has roots 0 and the n-th roots of unity, which s9test matches; f' = (n + 1)z^n -
// 1.
void s9(StepContext& p) {
    const double n = s9degree(p);
    const Complex z = zof(p);
    const Complex zpow = cpowr(p.m, z, n);
    const Complex f = cmul(z, addre(zpow, -1.0));
    const Complex f1 = addre(cscale(n + 1, zpow), -1.0);
    newton(p, f, f1, [&] { return cscale(n * (n + 1), cpowr(p.m, z, n - 1)); });
}

// f = z(z^l - c) for the real exponent l >= 1; f' = (l + 1)z^l - c.
void t0(StepContext& p) {
    const double l = t0exponent(p);
    const Complex z = zof(p), c = cof(p);
    const Complex zpow = cpowc(p.m, z, {l, 0.0});
    const Complex f = cmul(z, csub(zpow, c));
    const Complex f1 = csub(cscale(l + 1, zpow), c);
    newton(p, f, f1, [&] { return cscale(l * (l + 1), cpowc(p.m, z, {l - 1, 0.0})); });
}

// One polar form of z feeds z^4 to z^7; f = 64z^7 - 112z^5 + 56z^3 - 7z has the seven roots cos((m
// - 1/2)pi/7) that t1test checks.
void t1(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const Complex z2 = csqrz(m, z), z3 = ccubez(m, z);
    const PolarBase pz = polarbase(z);
    const Complex z4 = cpowrpolar(m, pz, 4), z5 = cpowrpolar(m, pz, 5);
    const Complex z6 = cpowrpolar(m, pz, 6), z7 = cpowrpolar(m, pz, 7);
    const Complex f =
        csub(cadd(csub(cscale(64.0, z7), cscale(112.0, z5)), cscale(56.0, z3)), cscale(7.0, z));
    const Complex f1 =
        addre(cadd(csub(cscale(448.0, z6), cscale(560.0, z4)), cscale(168.0, z2)), -7.0);
    newton(p, f, f1,
           [&] { return cadd(csub(cscale(2688.0, z5), cscale(2240.0, z3)), cscale(336.0, z)); });
}

// f = 16z^4 - 48z^2 + 12; z^2 = 1.5 ± sqrt(1.5) gives the four real roots that t2roots stores.
void t2(StepContext& p) {
    const Complex z = zof(p);
    const Complex z2 = csqrz(p.m, z);
    const Complex f = addre(csub(cscale(16.0, cpowr(p.m, z, 4)), cscale(48.0, z2)), 12.0);
    const Complex f1 = csub(cscale(64.0, ccubez(p.m, z)), cscale(96.0, z));
    newton(p, f, f1, [&] { return addre(cscale(192.0, z2), -96.0); });
}

// The Halley term uses 2f = 2(tan z - c) in place of s3's 2 tan z.
void t3(StepContext& p) {
    const Complex z = zof(p);
    const Complex f = csub(ctan(p.m, z), cof(p));
    const Complex s = secsqr(p.m, z);
    newton(p, f, s, [&] { return cmul(cscale(2.0, f), s); });
}

// f = z^c + c, with f' = c z^(c-1) and f'' = c(c-1) z^(c-2); each power is a separate cpowc call.
void t4(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex f = cadd(cpowc(p.m, z, c), c);
    const Complex f1 = cmul(c, cpowc(p.m, z, addre(c, -1.0)));
    newton(p, f, f1, [&] { return cmul(cmul(c, addre(c, -1.0)), cpowc(p.m, z, addre(c, -2.0))); });
}

// As s0, but with -(sin z - c) as f''.
void a3(StepContext& p) {
    const Complex z = zof(p);
    const Complex f = csub(csin(p.m, z), cof(p));
    newton(p, f, ccos(p.m, z), [&] { return cneg(f); });
}

void b0(StepContext& p) {
    const Complex e = cexp(p.m, zof(p));
    const Complex f = csub(e, cof(p));
    newton(p, f, e, [&] { return f; });
}

// f = log z - c; f' adds c to 1/z.
void b1(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const Complex f = csub(clog(p.m, z), c);
    newton(p, f, cadd(recip(p.m, z), c), [&] { return cneg(recip(p.m, csqrz(p.m, z))); });
}

// f = z^2 + j + k zn, with zn from znof; f' = 2z + k adds k to the real part only, and f'' is the
// real 2.
void b2(StepContext& p) {
    const Complex z = zof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const Complex f = cadd(addre(csqrz(p.m, z), j), cscale(k, znof(p)));
    newton(p, f, addre(cscale(2.0, z), k), [] { return Complex{2.0, 0.0}; });
}

void b6(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const Complex f = cadd(cadd(fneval(m, z, a), fneval(m, z, b)), cof(p));
    const Complex f1 = cadd(fnderiv(m, z, a), fnderiv(m, z, b));
    newton(p, f, f1, [&] { return cadd(fnderiv2(m, z, a), fnderiv2(m, z, b)); });
}

void b7(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    MathContext& m = p.m;
    const int a = fna(p);
    newton(p, cmul(c, fneval(m, z, a)), cmul(c, fnderiv(m, z, a)),
           [&] { return cmul(c, fnderiv2(m, z, a)); });
}

// The foggy coastlines: Newton maps of (z + s)/c with two made-up derivatives.
void b9(StepContext& p) {
    // The sign of z.re picks the branch: z.re >= 0 gives f = (z - 1)/c, otherwise f = (z +
    // 1)/conj(c). Example z = (-2, 1): s = 1 and ch = conj(c).
    const Complex z = zof(p), c = cof(p);
    const bool right = z.re >= 0;
    const double s = right ? -1.0 : 1.0;
    const Complex ch = right ? c : cconj(c);
    const Complex f = cdiv(p.m, addre(z, s), ch);
    const Complex f1 = cdiv(p.m, cmul(ch, z), csqr(ch));
    newton(p, f, f1, [&] { return recip(p.m, ch); });
}

// The shift sign depends on which side of the line through 0 and c the point z lies. Example c =
// (0, 1), z = (1, 0): 1 >= 0 holds, so s = -1 and f = (z - 1)/c.
void c0(StepContext& p) {
    const Complex z = zof(p), c = cof(p);
    const double s = c.im * z.re >= c.re * z.im ? -1.0 : 1.0;
    const Complex f = cdiv(p.m, addre(z, s), c);
    const Complex f1 = cdiv(p.m, cmul(c, z), csqr(c));
    newton(p, f, f1, [&] { return recip(p.m, c); });
}

// With g = fn_b(z), the chain rule gives f' = fn_a'(g) g' and f'' = g'' fn_a'(g) + g'^2 fn_a''(g).
void c1(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const Complex g = fneval(m, z, b);
    const Complex gd = fnderiv(m, z, b);
    const Complex f = cadd(fneval(m, g, a), cof(p));
    const Complex f1 = cmul(fnderiv(m, g, a), gd);
    newton(p, f, f1, [&] {
        return cadd(cmul(fnderiv2(m, z, b), fnderiv(m, g, a)), cmul(csqr(gd), fnderiv2(m, g, a)));
    });
}

// f = (63z^5 - 70z^3 + 15z)/8, with z^4 and z^5 from one polar form; f'' is (1260z^3 - 420z)/8.
void c7(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const Complex z2 = csqrz(m, z), z3 = ccubez(m, z);
    const PolarBase pz = polarbase(z);
    const Complex z4 = cpowrpolar(m, pz, 4), z5 = cpowrpolar(m, pz, 5);
    const Complex u = cadd(csub(cscale(63.0, z5), cscale(70.0, z3)), cscale(15.0, z));
    const Complex v = csub(cscale(315.0, z4), cscale(210.0, z2));
    // 15/8 is added to both parts of f'.
    newton(p, {u.re / 8, u.im / 8}, {v.re / 8 + 1.875, v.im / 8 + 1.875}, [&] {
        const Complex w = csub(cscale(1260.0, z3), cscale(420.0, z));
        return Complex{w.re / 8, w.im / 8};
    });
}

// Product rule: f = g h + c, f' = g'h + g h', f'' = g''h + h''g + 2g'h'.
void c9(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const Complex g = fneval(m, z, a), h = fneval(m, z, b);
    const Complex gd = fnderiv(m, z, a), hd = fnderiv(m, z, b);
    const Complex f = cadd(cmul(g, h), cof(p));
    const Complex f1 = cadd(cmul(gd, h), cmul(g, hd));
    newton(p, f, f1, [&] {
        return cadd(cadd(cmul(fnderiv2(m, z, a), h), cmul(fnderiv2(m, z, b), g)),
                    cscale(2.0, cmul(gd, hd)));
    });
}

// f = fn_a'(z) - fn_b(z) + c, so f' = fn_a''(z) - fn_b'(z).
void d2(StepContext& p) {
    const Complex z = zof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const Complex f = cadd(csub(fnderiv(m, z, a), fneval(m, z, b)), cof(p));
    const Complex f1 = csub(fnderiv2(m, z, a), fnderiv(m, z, b));
    // Always Newton's method: f'' is 0.
    put(p, newtonstep(m, f, f1, {0.0, 0.0}));
}

}  // namespace fylex::steps
