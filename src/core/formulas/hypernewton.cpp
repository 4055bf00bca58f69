// Hypercomplex Newton and Halley maps: f, f' and f'' of the complex Newton types written
// in the hypercomplex algebra (made-up derivatives included: the constant 2 goes into
// every component of r4's f'', 15/8 into every component of c7's f'), handed to
// hnewtonstep. b2 has a form of its own; a5 and a6 exist only in this form.
#include <cmath>

#include "complex/hyper.h"
#include "complex/hypertable.h"
#include "complex/newton.h"
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

using H = HyperComplex;

// Calls second only when halleyflag is set, so in Newton mode f2 stays zero and the Halley term is
// never evaluated; hput stores the step's result as the new hz.
template <class Second>
void hnewton(StepContext& p, const H& f, const H& f1, Second second) {
    const H f2 = p.m.halleyflag ? second() : H{};
    hput(p, hnewtonstep(p.m, f, f1, f2));
}

// Adds r to all four components, unlike haddre, which shifts only the real one.
H addall(const H& h, double r) { return {h.re + r, h.im + r, h.j + r, h.k + r}; }

// 1/(cos h)^2, the f' of s3 and t3.
H hsecsqr(MathContext& m, const H& h) { return hrecip(m, hsqr(hcos(m, h))); }

// hz^m for s5's integral degrees as a chain of products (see the complex step).
H hpowerchain(const H& h, double m) {
    const H h3 = hcube(h);
    const H h9 = hcube(h3);
    const H h27 = hcube(h9);
    H w;
    double r;
    // hs5 passes m = n - 1 with n >= 4, so m >= 3; the chain starts at the largest of h^27, h^9
    // and h^3 that does not exceed m.
    if (m >= 27) {
        w = h27;
        r = m - 27;
    } else if (m >= 9) {
        w = h9;
        r = m - 9;
    } else {
        w = h3;
        r = m - 3;
    }
    // Takes as many h^27, then h^9, then h^3 factors as fit. Example m = 13: w = h^9 and r = 4,
    // then one h^3 gives h^12 with r = 1.
    for (; r >= 27; r -= 27) w = hmul(w, h27);
    for (; r >= 9; r -= 9) w = hmul(w, h9);
    for (; r >= 3; r -= 3) w = hmul(w, h3);
    // A remainder of 1 or 2 adds h or h^2, so m = 13 ends as h^13; a remainder of 0 adds nothing.
    if (r == 1)
        w = hmul(w, h);
    else if (r == 2)
        w = hmul(w, hsqr(h));
    return w;
}

}  // namespace

// f = h^3 + conj(h) c, and f' = 3h^2 + c takes the conj(h) term's derivative as c.
void hr0(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H f = hadd(hcube(h), hmul(hconj(h), c));
    hnewton(p, f, hadd(hscale(3.0, hsqr(h)), c), [&] { return hscale(6.0, h); });
}

// f is (h + 1)(h^2 - c) expanded; r4test looks for its roots -1 and ±sqrt(c).
void hr4(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H h2 = hsqr(h);
    const H f = hsub(hsub(hadd(hcube(h), h2), hmul(c, h)), c);
    const H f1 = hsub(hadd(hscale(3.0, h2), hscale(2.0, h)), c);
    hnewton(p, f, f1, [&] { return addall(hscale(6.0, h), 2.0); });
}

// j and k are the two parts of the complex constant, used as real shifts: f = (h + j)(h + k)(h^2 +
// 1) expands to h^4 + (j+k)h^3 + (jk+1)h^2 + (j+k)h + jk, which gives f' and f'' term by term.
void he0(StepContext& p) {
    const H h = hzof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const H h2 = hsqr(h);
    const H f = hmul(hmul(haddre(h, j), haddre(h, k)), haddre(h2, 1.0));
    const H f1 = haddre(
        hadd(hadd(hscale(4.0, hcube(h)), hscale(3 * (j + k), h2)), hscale(2 * (j * k + 1), h)),
        j + k);
    hnewton(p, f, f1, [&] {
        return haddre(hadd(hscale(12.0, h2), hscale(6 * (j + k), h)), 2 * (j * k + 1));
    });
}

// f = (h + j)(h^2 + h + k) = h^3 + (1+j)h^2 + (j+k)h + jk.
void he1(StepContext& p) {
    const H h = hzof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const H h2 = hsqr(h);
    const H f = hmul(haddre(h, j), haddre(hadd(h2, h), k));
    const H f1 = haddre(hadd(hscale(3.0, h2), hscale(2 * (1 + j), h)), j + k);
    hnewton(p, f, f1, [&] { return haddre(hscale(6.0, h), 2 * (1 + j)); });
}

// f = (h - 1)(h^2 + h + c) expands to h^3 + (c - 1)h - c, hence f' = 3h^2 + c - 1.
void he2(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H h2 = hsqr(h);
    const H f = hmul(haddre(h, -1.0), hadd(hadd(h2, h), c));
    hnewton(p, f, haddre(hadd(hscale(3.0, h2), c), -1.0), [&] { return hscale(6.0, h); });
}

// f = (h + j)(h + k)(h + 1); the constant of f', j + k + jk, is the sum of the pairwise products
// of the three shifts.
void he3(StepContext& p) {
    const H h = hzof(p);
    const double j = p.o.creal, k = p.o.cimag;
    const H f = hmul(hmul(haddre(h, j), haddre(h, k)), haddre(h, 1.0));
    const H f1 = haddre(hadd(hscale(3.0, hsqr(h)), hscale(2 * (1 + j + k), h)), j + k + j * k);
    hnewton(p, f, f1, [&] { return haddre(hscale(6.0, h), 2 * (1 + j + k)); });
}

// f = log h - c, with f' = 1/h and f'' = -1/h^2.
void he6(StepContext& p) {
    const H h = hzof(p);
    const H f = hsub(hlog(p.m, h), c4of(p));
    hnewton(p, f, hrecip(p.m, h), [&] { return hneg(hrecip(p.m, hsqr(h))); });
}

// exp h serves as both f' and f'', so it is computed once.
void he7(StepContext& p) {
    const H e = hexp(p.m, hzof(p));
    hnewton(p, hsub(e, c4of(p)), e, [&] { return e; });
}

// f = (h - c)(h^2 - 1) = h^3 - c h^2 - h + c, and f' is written as (3h - 2c)h - 1.
void he8(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H f = hmul(hmul(hsub(h, c), haddre(h, 1.0)), haddre(h, -1.0));
    const H f1 = haddre(hmul(hsub(hscale(3.0, h), hscale(2.0, c)), h), -1.0);
    hnewton(p, f, f1, [&] { return hsub(hscale(6.0, h), hscale(2.0, c)); });
}

// f = h^4 - c^4, built from two squarings; e9roots stores c, -c, ic and -ic as the roots of the
// complex form.
void he9(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H h2 = hsqr(h);
    const H f = hsub(hsqr(h2), hsqr(hsqr(c)));
    hnewton(p, f, hscale(4.0, hcube(h)), [&] { return hscale(12.0, h2); });
}

void hs0(StepContext& p) {
    const H h = hzof(p);
    const H s = hsin(p.m, h);
    hnewton(p, hsub(s, c4of(p)), hcos(p.m, h), [&] { return hneg(s); });
}

// f' = sec^2 h and f'' = 2 tan h sec^2 h share t and s.
void hs3(StepContext& p) {
    const H h = hzof(p);
    const H t = htan(p.m, h);
    const H s = hsecsqr(p.m, h);
    hnewton(p, hsub(t, c4of(p)), s, [&] { return hmul(hscale(2.0, t), s); });
}

// f = h^n - 1. Below degree 4, both powers come from hpowr. From 4 on, h^n is h times the chain
// h^(n-1), which f' reuses except at n = 4. Example n = 5: the chain gives h^4, so f = h^5 - 1 and
// f' = 5h^4.
void hs5(StepContext& p) {
    const double n = s5degree(p);
    const H h = hzof(p);
    H hpow, f1;
    if (n < 4) {
        hpow = hpowr(p.m, h, n);
        f1 = hscale(n, hpowr(p.m, h, n - 1));
    } else {
        const H w = hpowerchain(h, n - 1);
        hpow = hmul(h, w);
        f1 = hscale(n, n == 4 ? hpowr(p.m, h, 3) : w);
    }
    hnewton(p, haddre(hpow, -1.0), f1, [&] { return hscale(n * (n - 1), hpowr(p.m, h, n - 2)); });
}

// f = h(h^n - 1) = h^(n+1) - h, so f' = (n + 1)h^n - 1 reuses hpow.
void hs9(StepContext& p) {
    const double n = s9degree(p);
    const H h = hzof(p);
    const H hpow = hpowr(p.m, h, n);
    const H f = hmul(h, haddre(hpow, -1.0));
    hnewton(p, f, haddre(hscale(n + 1, hpow), -1.0),
            [&] { return hscale(n * (n + 1), hpowr(p.m, h, n - 1)); });
}

// l is a real exponent of at least 1 and is not rounded; f = h(h^l - c) gives f' = (l + 1)h^l - c.
void ht0(StepContext& p) {
    const double l = t0exponent(p);
    const H h = hzof(p), c = c4of(p);
    const H hpow = hpowc(p.m, h, hre(l));
    const H f = hmul(h, hsub(hpow, c));
    hnewton(p, f, hsub(hscale(l + 1, hpow), c),
            [&] { return hscale(l * (l + 1), hpowc(p.m, h, hre(l - 1))); });
}

// f = 64h^7 - 112h^5 + 56h^3 - 7h; its roots cos((m - 1/2)pi/7), m = 1..7, are the values t1test
// matches.
void ht1(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const H h2 = hsqr(h), h3 = hcube(h);
    const H h4 = hpowr(m, h, 4), h5 = hpowr(m, h, 5);
    const H h6 = hpowr(m, h, 6), h7 = hpowr(m, h, 7);
    const H f =
        hsub(hadd(hsub(hscale(64.0, h7), hscale(112.0, h5)), hscale(56.0, h3)), hscale(7.0, h));
    const H f1 = haddre(hadd(hsub(hscale(448.0, h6), hscale(560.0, h4)), hscale(168.0, h2)), -7.0);
    hnewton(p, f, f1,
            [&] { return hadd(hsub(hscale(2688.0, h5), hscale(2240.0, h3)), hscale(336.0, h)); });
}

// With x^2 = 1.5 ± sqrt(1.5), the roots of 16h^4 - 48h^2 + 12 are the four values t2roots stores.
void ht2(StepContext& p) {
    const H h = hzof(p);
    const H h2 = hsqr(h);
    const H f = haddre(hsub(hscale(16.0, hpowr(p.m, h, 4)), hscale(48.0, h2)), 12.0);
    const H f1 = hsub(hscale(64.0, hcube(h)), hscale(96.0, h));
    hnewton(p, f, f1, [&] { return haddre(hscale(192.0, h2), -96.0); });
}

// Unlike hs3, the Halley term multiplies 2(tan h - c), not 2 tan h, by sec^2 h.
void ht3(StepContext& p) {
    const H h = hzof(p);
    const H f = hsub(htan(p.m, h), c4of(p));
    const H s = hsecsqr(p.m, h);
    hnewton(p, f, s, [&] { return hmul(hscale(2.0, f), s); });
}

// f = h^c + c with a hypercomplex exponent; each power of h is a separate hpowc call.
void ht4(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H f = hadd(hpowc(p.m, h, c), c);
    const H f1 = hmul(c, hpowc(p.m, h, haddre(c, -1.0)));
    hnewton(p, f, f1,
            [&] { return hmul(hmul(c, haddre(c, -1.0)), hpowc(p.m, h, haddre(c, -2.0))); });
}

void ha3(StepContext& p) {
    const H h = hzof(p);
    const H f = hsub(hsin(p.m, h), c4of(p));
    hnewton(p, f, hcos(p.m, h), [&] { return hneg(f); });
}

void ha5(StepContext& p) {
    const H h = hzof(p);
    const H f = hadd(hcube(h), c4of(p));
    hnewton(p, f, hscale(3.0, hsqr(h)), [&] { return hscale(6.0, h); });
}

// f = fn_a(h) + c, differentiated through the table's derivative functions for index a.
void ha6(StepContext& p) {
    const H h = hzof(p);
    const int a = fna(p);
    const H f = hadd(hfneval(p.m, h, a), c4of(p));
    hnewton(p, f, hfnderiv(p.m, h, a), [&] { return hfnderiv2(p.m, h, a); });
}

// f'' is f itself, exp h - c.
void hb0(StepContext& p) {
    const H e = hexp(p.m, hzof(p));
    const H f = hsub(e, c4of(p));
    hnewton(p, f, e, [&] { return f; });
}

void hb1(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const H f = hsub(hlog(p.m, h), c);
    hnewton(p, f, hadd(hrecip(p.m, h), c), [&] { return hneg(hrecip(p.m, hsqr(h))); });
}

void hb2(StepContext& p) {
    const H h = hzof(p);
    // zn is the previous step's hz. It is zero on a pixel's first step, since hypersetup clears
    // hzold, and storing h here hands this step's input to the next step.
    const H zn = p.o.hzold;
    p.o.hzold = h;
    // j meets the real part only; k gathers C's three imaginary components.
    const double j = p.o.creal, k = kof4(p);
    const H f = hadd(haddre(hsqr(h), j), hscale(k, zn));
    // f' is 2h with C's three imaginary components added to the matching components of 2h; the
    // real component gets none.
    const H f1{2 * h.re, 2 * h.im + p.o.cimag, 2 * h.j + p.o.cjval, 2 * h.k + p.o.ckval};
    hnewton(p, f, f1, [] { return hre(2.0); });
}

void hb6(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const H f = hadd(hadd(hfneval(m, h, a), hfneval(m, h, b)), c4of(p));
    const H f1 = hadd(hfnderiv(m, h, a), hfnderiv(m, h, b));
    hnewton(p, f, f1, [&] { return hadd(hfnderiv2(m, h, a), hfnderiv2(m, h, b)); });
}

// f = c fn_a(h), with c multiplied into both derivatives.
void hb7(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    MathContext& m = p.m;
    const int a = fna(p);
    hnewton(p, hmul(c, hfneval(m, h, a)), hmul(c, hfnderiv(m, h, a)),
            [&] { return hmul(c, hfnderiv2(m, h, a)); });
}

// The sign of h's real part picks the branch: h0 >= 0 gives f = (h - 1)/c, otherwise f = (h +
// 1)/conj(c). For example, h0 = -0.5 takes the second branch.
void hb9(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const bool right = h.re >= 0;
    const H ch = right ? c : hconj(c);
    const H f = hdiv(p.m, haddre(h, right ? -1.0 : 1.0), ch);
    const H f1 = hdiv(p.m, hmul(ch, h), hsqr(ch));
    hnewton(p, f, f1, [&] { return hrecip(p.m, ch); });
}

// The shift depends on which side of the line through 0 and c the point lies in the (h0, h1)
// plane. Example c = (1, 0, 0, 0), h = (0, 1, 0, 0): 0 >= 1 fails, so s = 1 and f = (h + 1)/c.
void hc0(StepContext& p) {
    const H h = hzof(p), c = c4of(p);
    const double s = c.im * h.re >= c.re * h.im ? -1.0 : 1.0;
    const H f = hdiv(p.m, haddre(h, s), c);
    const H f1 = hdiv(p.m, hmul(c, h), hsqr(c));
    hnewton(p, f, f1, [&] { return hrecip(p.m, c); });
}

// Chain rule with g = fn_b(h): f' = fn_a'(g) g' and f'' = g'' fn_a'(g) + g'^2 fn_a''(g).
void hc1(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const H g = hfneval(m, h, b);
    const H gd = hfnderiv(m, h, b);
    const H f = hadd(hfneval(m, g, a), c4of(p));
    const H f1 = hmul(hfnderiv(m, g, a), gd);
    hnewton(p, f, f1, [&] {
        return hadd(hmul(hfnderiv2(m, h, b), hfnderiv(m, g, a)),
                    hmul(hsqr(gd), hfnderiv2(m, g, a)));
    });
}

// f = (63h^5 - 70h^3 + 15h)/8, divided component by component.
void hc7(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const H h2 = hsqr(h), h3 = hcube(h);
    const H h4 = hpowr(m, h, 4), h5 = hpowr(m, h, 5);
    const H u = hadd(hsub(hscale(63.0, h5), hscale(70.0, h3)), hscale(15.0, h));
    const H v = hsub(hscale(315.0, h4), hscale(210.0, h2));
    const H f{u.re / 8, u.im / 8, u.j / 8, u.k / 8};
    const H f1{v.re / 8 + 1.875, v.im / 8 + 1.875, v.j / 8 + 1.875, v.k / 8 + 1.875};
    hnewton(p, f, f1, [&] {
        const H w = hsub(hscale(1260.0, h3), hscale(420.0, h));
        return H{w.re / 8, w.im / 8, w.j / 8, w.k / 8};
    });
}

// f = fn_a(h) fn_b(h) + c, differentiated twice by the product rule.
void hc9(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const H g = hfneval(m, h, a), k = hfneval(m, h, b);
    const H gd = hfnderiv(m, h, a), kd = hfnderiv(m, h, b);
    const H f = hadd(hmul(g, k), c4of(p));
    const H f1 = hadd(hmul(gd, k), hmul(g, kd));
    hnewton(p, f, f1, [&] {
        return hadd(hadd(hmul(hfnderiv2(m, h, a), k), hmul(hfnderiv2(m, h, b), g)),
                    hscale(2.0, hmul(gd, kd)));
    });
}

// f = fn_a'(h) - fn_b(h) + c, so f' = fn_a''(h) - fn_b'(h); the zero f'' gives a Newton step
// whatever halleyflag says.
void hd2(StepContext& p) {
    const H h = hzof(p);
    MathContext& m = p.m;
    const int a = fna(p), b = fnb(p);
    const H f = hadd(hsub(hfnderiv(m, h, a), hfneval(m, h, b)), c4of(p));
    const H f1 = hsub(hfnderiv2(m, h, a), hfnderiv(m, h, b));
    hput(p, hnewtonstep(m, f, f1, H{}));
}

}  // namespace fylex::steps
