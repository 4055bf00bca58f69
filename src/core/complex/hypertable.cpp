// Hypercomplex function table and derivative tables.
#include "complex/hypertable.h"

#include "complex/functiontable.h"
#include "complex/hyper.h"

namespace fylex {

namespace {

// Both projections of kHOne are (1, 0).
constexpr HyperComplex kHOne{1.0, 0.0, 0.0, 0.0};
constexpr HyperComplex kHZero{0.0, 0.0, 0.0, 0.0};
// Used as the exponent of the square-root rows. Both projections of kHHalf are (0.5, 0), so hpowc
// with it takes cpowc(u, 0.5) on each projection.
constexpr HyperComplex kHHalf{0.5, 0.0, 0.0, 0.0};
// Stands for 1/6, the cubic coefficient of row 35.
constexpr double kSixth = 0.16666666666666666;

// 1 - S, 1 + S and S - 1 for S = h^2: only the real part meets the 1.
HyperComplex oneminus(const HyperComplex& s) { return {1.0 - s.re, -s.im, -s.j, -s.k}; }
// Only the real part is shifted by 1. Unlike oneminus, the other parts keep their signs.
HyperComplex oneplus(const HyperComplex& s) { return {1.0 + s.re, s.im, s.j, s.k}; }
HyperComplex minusone(const HyperComplex& s) { return {s.re - 1.0, s.im, s.j, s.k}; }

// Exponent (re, im, 0, 0): the second-derivative rows raise to exponents whose j and k
// parts are zero.
HyperComplex planeexponent(double re, double im) { return {re, im, 0.0, 0.0}; }

// The tables use only whether arglimit is integral, as decided by isintegral, never its size.
bool integralarglimit(const MathContext& ctx) { return isintegral(ctx.arglimit); }

}  // namespace

// Rows with their own hypercomplex form read ctx.c4 and ctx.hz. The default branch lifts the
// complex fneval row, which reads ctx.c and ctx.z.
HyperComplex hfneval(MathContext& ctx, const HyperComplex& h, int n) {
    switch (n) {
        case 0: return hsin(ctx, h);
        case 1: return hsinh(ctx, h);
        case 2: return hcos(ctx, h);
        case 3: return hcosh(ctx, h);
        case 4: return htan(ctx, h);
        case 5: return htanh(ctx, h);
        case 6: return hexp(ctx, h);
        case 7: return hlog(ctx, h);
        // Row 8 raises h to ctx.c4 and row 9 raises it to ctx.hz, both through paired projections.
        case 8: return hpowc(ctx, h, ctx.c4);
        case 9: return hpowc(ctx, h, ctx.hz);
        case 10: return hrecip(ctx, h);
        case 11: return hsqr(h);
        case 12: return hcube(h);
        case 13: return habs(h);
        case 14: return hpowc(ctx, h, kHHalf);
        case 15: return h;
        case 16:
            // The k part is kept when arglimit is integral and negated otherwise. For h = (1, 2,
            // 3, 4) this gives (1, -2, -3, 4) or (1, -2, -3, -4).
            if (integralarglimit(ctx)) return {h.re, -h.im, -h.j, h.k};
            return {h.re, -h.im, -h.j, -h.k};
        case 17: return hcsc(ctx, h);
        case 18: return hcsch(ctx, h);
        case 19: return hsec(ctx, h);
        case 20: return hsech(ctx, h);
        case 21: return hcot(ctx, h);
        case 22: return hcoth(ctx, h);
        case 23: return hmul(h, ctx.c4);
        case 24: return kHOne;
        case 25: return hasin(ctx, h);
        case 26: return hasinh(ctx, h);
        case 27: return hacos(ctx, h);
        case 28: return hacosh(ctx, h);
        case 29: return hatan(ctx, h);
        case 30: return hatanh(ctx, h);
        case 31: return hacot(ctx, h);
        case 32: return hacoth(ctx, h);
        case 33: {
            const HyperComplex c = hcos(ctx, h);
            // Only the real part meets the 1, so this gives 1 - cos(h) componentwise. Row 34 does
            // the same with sin.
            return {1.0 - c.re, -c.im, -c.j, -c.k};
        }
        case 34: {
            const HyperComplex s = hsin(ctx, h);
            return {1.0 - s.re, -s.im, -s.j, -s.k};
        }
        case 35: {
            const HyperComplex s = hsqr(h);
            const HyperComplex q = hscale(kSixth, hcube(h));
            // This is 3h - 1.5h² - 1 + h³/6, taken componentwise. For h = (1, 0, 0, 0) the result
            // is 3 - 1.5 - 1 + 0.1667 = 0.6667.
            return {3.0 * h.re - 1.5 * s.re - 1.0 + q.re, 3.0 * h.im - 1.5 * s.im + q.im,
                    3.0 * h.j - 1.5 * s.j + q.j, 3.0 * h.k - 1.5 * s.k + q.k};
        }
        case 39: return kHZero;
        // The default branch covers rows 36, 37, 38, 40, 41, 42, numbers of 43 and above, and
        // negatives. n is captured so that the complex table picks the same row.
        default: return hlift(h, [&ctx, n](Complex u) { return fneval(ctx, u, n); });
    }
}

HyperComplex hfnderiv(MathContext& ctx, const HyperComplex& h, int n) {
    switch (n) {
        case 0: return hcos(ctx, h);
        case 1: return hcosh(ctx, h);
        case 2: return hneg(hsin(ctx, h));
        case 3: return hsinh(ctx, h);
        // The derivative of tan is sec², squared directly with hsqr.
        case 4: return hsqr(hsec(ctx, h));
        case 5: return hsqr(hsech(ctx, h));
        case 6: return hexp(ctx, h);
        case 7: return hrecip(ctx, h);
        case 8: {
            const HyperComplex& c = ctx.c4;
            // The exponent c - 1 subtracts 1 from the real part only. The result is c·h^(c-1).
            return hmul(c, hpowc(ctx, h, {c.re - 1.0, c.im, c.j, c.k}));
        }
        case 9: {
            const HyperComplex hz = ctx.hz;
            // When arglimit is not integral, this is the power rule z·h^(z-1). When it is
            // integral, the result is h^z·(log z + 1).
            if (!integralarglimit(ctx))
                return hmul(hz, hpowc(ctx, h, {hz.re - 1.0, hz.im, hz.j, hz.k}));
            HyperComplex l = hlog(ctx, hz);
            l.re = l.re + 1.0;
            return hmul(hpowc(ctx, h, hz), l);
        }
        // Gives -1/h² by inverting the square.
        case 10: return hneg(hrecip(ctx, hsqr(h)));
        case 11: return hscale(2.0, h);
        case 12: return hscale(3.0, hsqr(h));
        case 13: return kHOne;
        // Gives 0.5·h^(-1/2) for the square-root row.
        case 14: return hscale(0.5, hpowc(ctx, h, {-0.5, 0.0, 0.0, 0.0}));
        case 15: return kHOne;
        // Row 16 gives 1 whatever arglimit is, even though hfneval's row 16 depends on it.
        case 16: return kHOne;
        case 17: return hmul(hneg(hcsc(ctx, h)), hcot(ctx, h));
        case 18: return hmul(hneg(hcsch(ctx, h)), hcoth(ctx, h));
        case 19: return hmul(hsec(ctx, h), htan(ctx, h));
        case 20: return hmul(hneg(hsech(ctx, h)), htanh(ctx, h));
        // The square of the negated value: hcsc^2 and hcsch^2, without the minus sign of
        // the complex rows 21 and 22.
        case 21: return hsqr(hneg(hcsc(ctx, h)));
        case 22: return hsqr(hneg(hcsch(ctx, h)));
        case 23: return ctx.c4;
        case 24: return kHZero;
        // oneminus negates every non-real part of h², so this is 1/sqrt(1 - h²).
        case 25: return hdiv(ctx, kHOne, hpowc(ctx, oneminus(hsqr(h)), kHHalf));
        case 26: return hdiv(ctx, kHOne, hpowc(ctx, oneplus(hsqr(h)), kHHalf));
        case 27: return hneg(hdiv(ctx, kHOne, hpowc(ctx, oneminus(hsqr(h)), kHHalf)));
        case 28: return hdiv(ctx, kHOne, hpowc(ctx, minusone(hsqr(h)), kHHalf));
        case 29: return hdiv(ctx, kHOne, oneplus(hsqr(h)));
        // Rows 30 and 32 subtract only the real part of h^2 from 1: the other parts of
        // h^2 enter with a plus sign.
        case 30:
        // For h = (1, 1, 0, 0), h² = (0, 2, 0, 0). The divisor is then (1, 2, 0, 0), where
        // oneminus would give (1, -2, 0, 0).
        case 32: {
            const HyperComplex s = hsqr(h);
            return hdiv(ctx, kHOne, {1.0 - s.re, s.im, s.j, s.k});
        }
        case 31: return hneg(hdiv(ctx, kHOne, oneplus(hsqr(h))));
        case 33: return hsin(ctx, h);
        case 34: return hneg(hcos(ctx, h));
        case 35: {
            const HyperComplex s = hsqr(h);
            // This is 3 - 3h + 0.5h², the derivative of row 35's polynomial.
            return {3.0 + 0.5 * s.re - 3.0 * h.re, 0.5 * s.im - 3.0 * h.im, 0.5 * s.j - 3.0 * h.j,
                    0.5 * s.k - 3.0 * h.k};
        }
        case 39: return kHZero;
        default: return hlift(h, [&ctx, n](Complex u) { return fnderiv(ctx, u, n); });
    }
}

// This is the second-derivative table, with the same switch layout and the same default lift as
// hfneval and hfnderiv.
HyperComplex hfnderiv2(MathContext& ctx, const HyperComplex& h, int n) {
    switch (n) {
        case 0: return hneg(hsin(ctx, h));
        case 1: return hsinh(ctx, h);
        case 2: return hneg(hcos(ctx, h));
        case 3: return hcosh(ctx, h);
        // Gives 2·sec²·tan. Row 5 uses -2·sech²·tanh.
        case 4: return hmul(hsqr(hsec(ctx, h)), hscale(2.0, htan(ctx, h)));
        case 5: return hmul(hsqr(hsech(ctx, h)), hscale(-2.0, htanh(ctx, h)));
        case 6: return hexp(ctx, h);
        case 7: return hneg(hsqr(hrecip(ctx, h)));
        case 8: {
            const HyperComplex& c = ctx.c4;
            // planeexponent drops the j and k parts of c4 from the exponent, while the factors c
            // and c - 1 keep all four parts. The result is (c-1)·c·h^(c-2).
            const HyperComplex inner = hmul(c, hpowc(ctx, h, planeexponent(c.re - 2.0, c.im)));
            return hmul({c.re - 1.0, c.im, c.j, c.k}, inner);
        }
        case 9: {
            const HyperComplex hz = ctx.hz;
            if (!integralarglimit(ctx)) {
                const HyperComplex inner =
                    hmul(hz, hpowc(ctx, h, planeexponent(hz.re - 2.0, hz.im)));
                return hmul({hz.re - 1.0, hz.im, hz.j, hz.k}, inner);
            }
            // In the integral case the result is h^z·(1 + log z)² + h^(z-1). Both exponents keep
            // only the re and im parts of hz.
            const HyperComplex p = hpowc(ctx, h, planeexponent(hz.re, hz.im));
            const HyperComplex onepluslog = oneplus(hlog(ctx, hz));
            return hadd(hmul(p, hsqr(onepluslog)),
                        hpowc(ctx, h, planeexponent(hz.re - 1.0, hz.im)));
        }
        // Gives 2/h³.
        case 10: return hdiv(ctx, {2.0, 0.0, 0.0, 0.0}, hcube(h));
        case 11: return {2.0, 0.0, 0.0, 0.0};
        case 12: return hscale(6.0, h);
        case 13: return kHZero;
        // Gives -0.25·h^(-3/2), with the exponent placed in the plane.
        case 14: return hscale(-0.25, hpowc(ctx, h, planeexponent(-1.5, 0.0)));
        case 15: return kHZero;
        case 16: return kHZero;
        case 17: {
            const HyperComplex f = hcsc(ctx, h);
            // Gives csc³ + csc·cot². Rows 18 and 19 follow the same pattern with csch/coth and
            // sec/tan.
            return hadd(hcube(f), hmul(f, hsqr(hcot(ctx, h))));
        }
        case 18: {
            const HyperComplex f = hcsch(ctx, h);
            return hadd(hcube(f), hmul(f, hsqr(hcoth(ctx, h))));
        }
        case 19: {
            const HyperComplex f = hsec(ctx, h);
            return hadd(hcube(f), hmul(f, hsqr(htan(ctx, h))));
        }
        case 20: {
            const HyperComplex f = hsech(ctx, h);
            // The sech row negates both terms: -sech³ - sech·tanh².
            return hsub(hneg(hcube(f)), hmul(f, hsqr(htanh(ctx, h))));
        }
        case 21: return hmul(hscale(2.0, hsqr(hcsc(ctx, h))), hcot(ctx, h));
        case 22: return hmul(hscale(2.0, hsqr(hcsch(ctx, h))), hcoth(ctx, h));
        case 23: return kHZero;
        case 24: return kHZero;
        case 25: {
            const HyperComplex u = oneminus(hsqr(h));
            // With u = 1 - h², this row gives -sqrt(u)/u. Row 27 drops the minus sign, and rows 26
            // and 28 use 1 + h² and h² - 1.
            return hdiv(ctx, hneg(hpowc(ctx, u, kHHalf)), u);
        }
        case 26: {
            const HyperComplex u = oneplus(hsqr(h));
            return hdiv(ctx, hneg(hpowc(ctx, u, kHHalf)), u);
        }
        case 27: {
            const HyperComplex u = oneminus(hsqr(h));
            return hdiv(ctx, hpowc(ctx, u, kHHalf), u);
        }
        case 28: {
            const HyperComplex u = minusone(hsqr(h));
            return hdiv(ctx, hneg(hpowc(ctx, u, kHHalf)), u);
        }
        case 29: {
            const HyperComplex u = oneplus(hsqr(h));
            // Gives -u/u² with u = 1 + h². Rows 30 and 32 use 1 - h², and row 31 drops the minus
            // sign.
            return hdiv(ctx, hneg(u), hsqr(u));
        }
        case 30:
        case 32: {
            const HyperComplex u = oneminus(hsqr(h));
            return hdiv(ctx, hneg(u), hsqr(u));
        }
        case 31: {
            const HyperComplex u = oneplus(hsqr(h));
            return hdiv(ctx, u, hsqr(u));
        }
        case 33: return hcos(ctx, h);
        case 34: return hsin(ctx, h);
        // Gives h - 3, the second derivative of row 35's polynomial.
        case 35: return {h.re - 3.0, h.im, h.j, h.k};
        case 39: return kHZero;
        default: return hlift(h, [&ctx, n](Complex u) { return fnderiv2(ctx, u, n); });
    }
}

}  // namespace fylex
