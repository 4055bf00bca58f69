// The function table: one dense switch per evaluator.
#include "complex/functiontable.h"

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "complex/realfn.h"

namespace fylex {

namespace {

// Rows 35 to 37 use these fixed constants; kSixth is 1/6, the divisor of the row-35 cubic.
constexpr Complex kOne{1.0, 0.0};
constexpr Complex kZero{0.0, 0.0};
constexpr double kE = 2.718281828;
constexpr double kK1 = 0.39894228;
constexpr double kK2 = 2.506628275;
constexpr double kSixth = 0.16666666666666666;

// 1 - w^2, 1 + w^2 and w^2 - 1 of the inverse-function rows.
Complex oneminussqr(Complex w) { return csub(kOne, csqr(w)); }
Complex oneplussqr(Complex w) { return cadd(kOne, csqr(w)); }
Complex sqrminusone(Complex w) { return csub(csqr(w), kOne); }

// exp(-0.5 w^2), the Gaussian factor of row 37.
Complex gaussfactor(MathContext& ctx, Complex w) { return cexp(ctx, cscale(-0.5, csqr(w))); }

// Row 36: Stirling's form of gamma(w + 1), its first and second derivative.
Complex gammaeval(MathContext& ctx, Complex w) {
    // Both factors go through cpowc: (w/e)^w and (2 pi w)^0.5. Example: w = 1 gives 0.3679 times
    // 2.5066, about 0.922. A zero w raises the flag and gives 0.
    const Complex power = cpowc(ctx, cdiv(ctx, w, {kE, 0.0}), w);
    const Complex root = cpowc(ctx, {kTwoPi * w.re, kTwoPi * w.im}, {0.5, 0.0});
    return cmul(power, root);
}

// p = w^(w + 1/2) and l = 1/(2w) + log w are shared by both derivatives. The first derivative is
// kK2 p l / e^w. The second combines l a, a and e p over the same e^w, with w^-2 taken through the
// polar path of cpowr.
Complex gammaderiv(MathContext& ctx, Complex w, bool second) {
    const Complex p = cpowc(ctx, w, {w.re + 0.5, w.im});
    const Complex l = cadd(cdiv(ctx, kOne, {2.0 * w.re, 2.0 * w.im}), clog(ctx, w));
    const Complex a = cmul(p, l);
    if (!second) return cscale(kK2, cdiv(ctx, a, cexp(ctx, w)));
    const Complex b = cmul(l, a);
    const Complex q = cpowr(ctx, w, -2.0);
    const Complex e{0.5 - 0.5 * q.re, -0.5 * q.im};
    const Complex num = cadd(csub(b, a), cmul(e, p));
    return cscale(kK2, cdiv(ctx, num, cexp(ctx, w)));
}

// Row 9, w^z: with a non-integral arglimit z is a constant exponent; with an integral one
// the derivatives are those of w^w (the caller evaluates at w = z).
Complex powzderiv(MathContext& ctx, Complex w, bool second) {
    // ctx.arglimit picks the form. A non-integral value gives z w^(z-1) and (z-1) z w^(z-2). An
    // integral value gives w^z (1 + log z) and, for the second derivative, w^z (1 + log z)^2 +
    // w^(z-1).
    const Complex z = ctx.z;
    if (!isintegral(ctx.arglimit)) {
        if (!second) return cmul(z, cpowc(ctx, w, {z.re - 1.0, z.im}));
        const Complex inner = cmul(z, cpowc(ctx, w, {z.re - 2.0, z.im}));
        return cmul({z.re - 1.0, z.im}, inner);
    }
    const Complex p = cpowc(ctx, w, z);
    const Complex onepluslog = cadd(kOne, clog(ctx, z));
    if (!second) return cmul(p, onepluslog);
    return cadd(cmul(p, csqr(onepluslog)), cpowc(ctx, w, {z.re - 1.0, z.im}));
}

}  // namespace

// s = ctx.limit and ctx.si are the real and imaginary parts of the exponent in rows 38 and 40. Any
// n outside 0..41, including a negative one, reaches the default, which swaps the two parts.
Complex fneval(MathContext& ctx, Complex w, int n) {
    const double s = ctx.limit;
    switch (n) {
        case 0: return csin(ctx, w);
        case 1: return csinh(ctx, w);
        case 2: return ccos(ctx, w);
        case 3: return ccosh(ctx, w);
        case 4: return ctan(ctx, w);
        case 5: return ctanh(ctx, w);
        case 6: return cexp(ctx, w);
        case 7: return clog(ctx, w);
        case 8: return cpowc(ctx, w, ctx.c);
        case 9: return cpowc(ctx, w, ctx.z);
        case 10: return crecip(ctx, w);
        case 11: return csqr(w);
        case 12: return ccube(w);
        // Rows 13, 16 and 41 differ: they give the modulus as a real number, the conjugate, and
        // the absolute value of each part.
        case 13: return {cabs(w), 0.0};
        case 14: return csqrt(ctx, w);
        case 15: return w;
        case 16: return {w.re, -w.im};
        case 17: return ccsc(ctx, w);
        case 18: return ccsch(ctx, w);
        case 19: return csec(ctx, w);
        case 20: return csech(ctx, w);
        case 21: return ccot(ctx, w);
        case 22: return ccoth(ctx, w);
        case 23: return cmul(w, ctx.c);
        case 24: return kOne;
        case 25: return casin(ctx, w);
        case 26: return casinh(ctx, w);
        case 27: return cacos(ctx, w);
        case 28: return cacosh(ctx, w);
        case 29: return catan(ctx, w);
        case 30: return catanh(ctx, w);
        case 31: return cacot(ctx, w);
        case 32: return cacoth(ctx, w);
        case 33: return csub(kOne, ccos(ctx, w));
        case 34: return csub(kOne, csin(ctx, w));
        // Row 35 is (w^3 - 9w^2 + 18w - 6)/6, computed part by part; the constant 6 enters only
        // the real part. Example: w = 1 gives (1 - 9 + 18 - 6)/6 = 4/6.
        case 35: {
            const Complex w2 = csqr(w);
            const Complex w3 = ccube(w);
            return {(18.0 * w.re - 9.0 * w2.re - 6.0 + w3.re) * kSixth,
                    (18.0 * w.im - 9.0 * w2.im + w3.im) * kSixth};
        }
        case 36: return gammaeval(ctx, w);
        // Row 37 scales the Gaussian factor by kK1; the derivative rows of 37 reuse the same
        // factor.
        case 37: return cscale(kK1, gaussfactor(ctx, w));
        case 38: return cpowc(ctx, ctx.c, {s, ctx.si});
        case 39: return kZero;
        case 40: return cpowc(ctx, w, {s, ctx.si});
        case 41: return {std::fabs(w.re), std::fabs(w.im)};
        default: return {w.im, w.re};
    }
}

// Rows follow fneval's numbering. Row 41 has no case and gets the default 1, the same value as
// rows 13, 15 and 16.
Complex fnderiv(MathContext& ctx, Complex w, int n) {
    const double s = ctx.limit;
    switch (n) {
        case 0: return ccos(ctx, w);
        case 1: return ccosh(ctx, w);
        case 2: return cneg(csin(ctx, w));
        case 3: return csinh(ctx, w);
        case 4: return csqr(csec(ctx, w));
        case 5: return csqr(csech(ctx, w));
        case 6: return cexp(ctx, w);
        case 7: return crecip(ctx, w);
        case 8: return cmul(ctx.c, cpowc(ctx, w, {ctx.c.re - 1.0, ctx.c.im}));
        case 9: return powzderiv(ctx, w, false);
        // Row 10 squares w before taking the reciprocal, so w = 0 gives 0 with the flag rather
        // than an infinity.
        case 10: return cneg(crecip(ctx, csqr(w)));
        case 11: return {2.0 * w.re, 2.0 * w.im};
        case 12: return cscale(3.0, csqr(w));
        case 13: return kOne;
        // The exponent -0.5 takes the exp(q log w) path of cpowc, and a zero w gives 0 with the
        // flag.
        case 14: return cscale(0.5, cpowc(ctx, w, {-0.5, 0.0}));
        case 15: return kOne;
        case 16: return kOne;
        case 17: return cmul(cneg(ccsc(ctx, w)), ccot(ctx, w));
        case 18: return cmul(cneg(ccsch(ctx, w)), ccoth(ctx, w));
        case 19: return cmul(csec(ctx, w), ctan(ctx, w));
        case 20: return cmul(cneg(csech(ctx, w)), ctanh(ctx, w));
        case 21: return cneg(csqr(ccsc(ctx, w)));
        case 22: return cneg(csqr(ccsch(ctx, w)));
        case 23: return ctx.c;
        case 24: return kZero;
        // Rows 25 to 32 take 1 over the square root, or over the bare value, of 1 - w^2, 1 + w^2
        // or w^2 - 1. A zero radicand gives 0 from csqrt and then 0 again from crecip, raising the
        // flag at each step.
        case 25: return crecip(ctx, csqrt(ctx, oneminussqr(w)));
        case 26: return crecip(ctx, csqrt(ctx, oneplussqr(w)));
        case 27: return cneg(crecip(ctx, csqrt(ctx, oneminussqr(w))));
        case 28: return crecip(ctx, csqrt(ctx, sqrminusone(w)));
        case 29: return crecip(ctx, oneplussqr(w));
        case 30: return crecip(ctx, oneminussqr(w));
        case 31: return cneg(crecip(ctx, oneplussqr(w)));
        case 32: return crecip(ctx, oneminussqr(w));
        case 33: return csin(ctx, w);
        case 34: return cneg(ccos(ctx, w));
        // Row 35's derivative is 0.5 w^2 - 3w + 3, with the constant 3 added as a complex value.
        case 35: return cadd(csub(cscale(0.5, csqr(w)), cscale(3.0, w)), {3.0, 0.0});
        case 36: return gammaderiv(ctx, w, false);
        case 37: return cmul(w, cscale(-kK1, gaussfactor(ctx, w)));
        case 38: return cmul({s, ctx.si}, cpowc(ctx, ctx.c, {s - 1.0, ctx.si}));
        case 39: return kZero;
        case 40: return cmul({s, ctx.si}, cpowc(ctx, w, {s - 1.0, ctx.si}));
        default: return kOne;
    }
}

// Same numbering as fneval; any n outside the listed cases, row 41 included, gives 0.
Complex fnderiv2(MathContext& ctx, Complex w, int n) {
    const double s = ctx.limit;
    switch (n) {
        case 0: return cneg(csin(ctx, w));
        case 1: return csinh(ctx, w);
        case 2: return cneg(ccos(ctx, w));
        case 3: return ccosh(ctx, w);
        // Row 4 forms sec^2 w times 2 tan w; row 5 does the same with sech, tanh and -2.
        case 4: return cmul(csqr(csec(ctx, w)), cscale(2.0, ctan(ctx, w)));
        case 5: return cmul(csqr(csech(ctx, w)), cscale(-2.0, ctanh(ctx, w)));
        case 6: return cexp(ctx, w);
        case 7: return cneg(csqr(crecip(ctx, w)));
        case 8: {
            const Complex c = ctx.c;
            const Complex inner = cmul(c, cpowc(ctx, w, {c.re - 2.0, c.im}));
            return cmul({c.re - 1.0, c.im}, inner);
        }
        case 9: return powzderiv(ctx, w, true);
        // Row 10 is 2/w^3 computed through cdiv, so w = 0 gives 0 and the flag.
        case 10: return cdiv(ctx, {2.0, 0.0}, ccube(w));
        case 11: return {2.0, 0.0};
        case 12: return {6.0 * w.re, 6.0 * w.im};
        case 13: return kZero;
        case 14: return cscale(-0.25, cpowc(ctx, w, {-1.5, 0.0}));
        case 15: return kZero;
        case 16: return kZero;
        // Rows 17 to 19 form f^3 + f g^2, where f is the reciprocal function and g its companion;
        // row 20 negates both terms.
        case 17: {
            const Complex f = ccsc(ctx, w);
            return cadd(ccube(f), cmul(f, csqr(ccot(ctx, w))));
        }
        case 18: {
            const Complex f = ccsch(ctx, w);
            return cadd(ccube(f), cmul(f, csqr(ccoth(ctx, w))));
        }
        case 19: {
            const Complex f = csec(ctx, w);
            return cadd(ccube(f), cmul(f, csqr(ctan(ctx, w))));
        }
        case 20: {
            const Complex f = csech(ctx, w);
            return csub(cneg(ccube(f)), cmul(f, csqr(ctanh(ctx, w))));
        }
        case 21: return cmul(cscale(2.0, csqr(ccsc(ctx, w))), ccot(ctx, w));
        case 22: return cmul(cscale(2.0, csqr(ccsch(ctx, w))), ccoth(ctx, w));
        case 23: return kZero;
        case 24: return kZero;
        // Rows 25 to 28 form +-sqrt(u)/u, where u is the radicand of the matching first-derivative
        // row. A zero u raises the flag in csqrt and again in cdiv, and gives 0.
        case 25: {
            const Complex u = oneminussqr(w);
            return cdiv(ctx, cneg(csqrt(ctx, u)), u);
        }
        case 26: {
            const Complex u = oneplussqr(w);
            return cdiv(ctx, cneg(csqrt(ctx, u)), u);
        }
        case 27: {
            const Complex u = oneminussqr(w);
            return cdiv(ctx, csqrt(ctx, u), u);
        }
        case 28: {
            const Complex u = sqrminusone(w);
            return cdiv(ctx, cneg(csqrt(ctx, u)), u);
        }
        // Rows 29 to 32 divide +-u by u^2, where u is the denominator of the first-derivative row;
        // rows 30 and 32 share one formula.
        case 29: {
            const Complex u = oneplussqr(w);
            return cdiv(ctx, cneg(u), csqr(u));
        }
        case 30:
        case 32: {
            const Complex u = oneminussqr(w);
            return cdiv(ctx, cneg(u), csqr(u));
        }
        case 31: {
            const Complex u = oneplussqr(w);
            return cdiv(ctx, u, csqr(u));
        }
        case 33: return ccos(ctx, w);
        case 34: return csin(ctx, w);
        case 35: return {w.re - 3.0, w.im};
        case 36: return gammaderiv(ctx, w, true);
        case 37: return cmul(oneminussqr(w), cscale(-kK1, gaussfactor(ctx, w)));
        case 38: {
            const Complex inner = cmul({s, ctx.si}, cpowc(ctx, ctx.c, {s - 2.0, ctx.si}));
            return cmul({s - 1.0, ctx.si}, inner);
        }
        case 39: return kZero;
        case 40: {
            const Complex inner = cmul({s, ctx.si}, cpowc(ctx, w, {s - 2.0, ctx.si}));
            return cmul({s - 1.0, ctx.si}, inner);
        }
        default: return kZero;
    }
}

// Real counterpart of fneval. It reads only the real parts of ctx.c and ctx.z, and rows 38 and 40
// use ctx.limit alone, so ctx.si has no effect here. An unknown n returns x.
double rfneval(MathContext& ctx, double x, int n) {
    const double s = ctx.limit;
    switch (n) {
        case 0: return rsin(x);
        case 1: return rsinh(x);
        case 2: return rcos(x);
        case 3: return rcosh(x);
        case 4: return rtan(ctx, x);
        case 5: return rtanh(ctx, x);
        case 6: return rexp(x);
        case 7: return rlog(ctx, x);
        case 8: return rpow(ctx, x, ctx.c.re);
        case 9: return rpow(ctx, x, ctx.z.re);
        case 10: return rrecip(ctx, x);
        case 11: return rsqr(x);
        case 12: return rcube(x);
        case 13: return rabs(x);
        case 14: return rpow(ctx, x, 0.5);
        case 15: return x;
        case 16: return -x;
        case 17: return rcsc(ctx, x);
        case 18: return rcsch(ctx, x);
        case 19: return rsec(ctx, x);
        case 20: return rsech(ctx, x);
        case 21: return rcot(ctx, x);
        case 22: return rcoth(ctx, x);
        case 23: return x * ctx.c.re;
        case 24: return 1.0;
        case 25: return rasin(x);
        case 26: return rasinh(ctx, x);
        case 27: return racos(x);
        case 28: return racosh(ctx, x);
        case 29: return ratan(x);
        case 30: return ratanh(ctx, x);
        case 31: return racot(ctx, x);
        case 32: return racoth(ctx, x);
        case 33: return 1.0 - rcos(x);
        case 34: return 1.0 - rsin(x);
        case 35: return (18.0 * x - 9.0 * rsqr(x) - 6.0 + rcube(x)) * kSixth;
        // Row 36 builds the real form (x/e)^x (2 pi x)^0.5 from the guarded real helpers.
        case 36: {
            const double power = rpow(ctx, rdiv(ctx, x, kE), x);
            return rmul(power, rpow(ctx, kTwoPi * x, 0.5));
        }
        case 37: return kK1 * rexp(-0.5 * rsqr(x));
        case 38: return rpow(ctx, ctx.c.re, s);
        case 39: return 0.0;
        case 40: return rpow(ctx, x, s);
        case 41: return rabs(x);
        default: return x;
    }
}

// Real counterpart of fnderiv with the same row numbering; an unknown n, including row 41, returns
// 1.
double rfnderiv(MathContext& ctx, double x, int n) {
    const double s = ctx.limit;
    switch (n) {
        case 0: return rcos(x);
        case 1: return rcosh(x);
        case 2: return -rsin(x);
        case 3: return rsinh(x);
        case 4: return rsqr(rsec(ctx, x));
        case 5: return rsqr(rsech(ctx, x));
        case 6: return rexp(x);
        case 7: return rrecip(ctx, x);
        case 8: return ctx.c.re * rpow(ctx, x, ctx.c.re - 1.0);
        // Row 9 branches on ctx.arglimit as powzderiv does, but uses only the real part zr of
        // ctx.z. A non-integral arglimit gives zr x^(zr-1); an integral one gives x^zr (1 + ln
        // zr).
        case 9: {
            const double zr = ctx.z.re;
            if (!isintegral(ctx.arglimit)) return zr * rpow(ctx, x, zr - 1.0);
            const double p = rpow(ctx, x, zr);
            return p * (1.0 + rlog(ctx, zr));
        }
        case 10: return -rrecip(ctx, rsqr(x));
        case 11: return 2.0 * x;
        case 12: return 3.0 * rsqr(x);
        case 13: return 1.0;
        case 14: return 0.5 * rpow(ctx, x, -0.5);
        case 15: return 1.0;
        case 16: return 1.0;
        case 17: return -rcsc(ctx, x) * rcot(ctx, x);
        case 18: return -rcsch(ctx, x) * rcoth(ctx, x);
        case 19: return rsec(ctx, x) * rtan(ctx, x);
        case 20: return -rsech(ctx, x) * rtanh(ctx, x);
        case 21: return -rsqr(rcsc(ctx, x));
        case 22: return -rsqr(rcsch(ctx, x));
        case 23: return ctx.c.re;
        case 24: return 0.0;
        case 25: return rrecip(ctx, rpow(ctx, 1.0 - rsqr(x), 0.5));
        case 26: return rrecip(ctx, rpow(ctx, 1.0 + rsqr(x), 0.5));
        case 27: return -rrecip(ctx, rpow(ctx, 1.0 - rsqr(x), 0.5));
        case 28: return rrecip(ctx, rpow(ctx, rsqr(x) - 1.0, 0.5));
        case 29: return rrecip(ctx, 1.0 + rsqr(x));
        case 30: return rrecip(ctx, 1.0 - rsqr(x));
        case 31: return -rrecip(ctx, 1.0 + rsqr(x));
        case 32: return rrecip(ctx, 1.0 - rsqr(x));
        case 33: return rsin(x);
        case 34: return -rcos(x);
        case 35: return 0.5 * rsqr(x) - 3.0 * x + 3.0;
        // Row 36 gives only the first derivative, kK2 x^(x+1/2) (1/(2x) + ln x) / e^x, dividing
        // through rdiv.
        case 36: {
            const double p = rpow(ctx, x, x + 0.5);
            const double l = rrecip(ctx, 2.0 * x) + rlog(ctx, x);
            return kK2 * rdiv(ctx, p * l, rexp(x));
        }
        case 37: return x * (-kK1 * rexp(-0.5 * rsqr(x)));
        case 38: return s * rpow(ctx, ctx.c.re, s - 1.0);
        case 39: return 0.0;
        case 40: return s * rpow(ctx, x, s - 1.0);
        default: return 1.0;
    }
}

}  // namespace fylex
