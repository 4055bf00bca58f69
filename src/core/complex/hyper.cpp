// Lifted hypercomplex operations.
#include "complex/hyper.h"

#include "complex/arithmetic.h"

namespace fylex {

// Lifts the complex function of the same name (cname) to hname.
#define FYLEX_HLIFT(hname, cname)                                     \
    HyperComplex hname(MathContext& ctx, const HyperComplex& h) {     \
        return hlift(h, [&ctx](Complex u) { return cname(ctx, u); }); \
    }

// Each function made by the macro runs the complex function twice through hlift, once on p(h) and
// once on q(h), and recombines the two results. A guard that fires on either projection raises
// ctx.overflowflag through the complex function.
FYLEX_HLIFT(hexp, cexp)
FYLEX_HLIFT(hlog, clog)
FYLEX_HLIFT(hsin, csin)
FYLEX_HLIFT(hcos, ccos)
FYLEX_HLIFT(htan, ctan)
FYLEX_HLIFT(hcot, ccot)
FYLEX_HLIFT(hsec, csec)
FYLEX_HLIFT(hcsc, ccsc)
FYLEX_HLIFT(hsinh, csinh)
FYLEX_HLIFT(hcosh, ccosh)
FYLEX_HLIFT(htanh, ctanh)
FYLEX_HLIFT(hcoth, ccoth)
FYLEX_HLIFT(hsech, csech)
FYLEX_HLIFT(hcsch, ccsch)
FYLEX_HLIFT(hasin, casin)
FYLEX_HLIFT(hacos, cacos)
FYLEX_HLIFT(hatan, catan)
FYLEX_HLIFT(hacot, cacot)
FYLEX_HLIFT(hasinh, casinh)
FYLEX_HLIFT(hacosh, cacosh)
FYLEX_HLIFT(hatanh, catanh)
FYLEX_HLIFT(hacoth, cacoth)

#undef FYLEX_HLIFT

HyperComplex hcube(const HyperComplex& h) {
    // The cube is taken per projection with ccube, not as hmul(h, hsqr(h)).
    return hlift(h, [](Complex u) { return ccube(u); });
}

HyperComplex hrecip(MathContext& ctx, const HyperComplex& h) {
    // Each projection is inverted separately as 1/u through cdiv, so cdiv's guard applies to each
    // one.
    return hlift(h, [&ctx](Complex u) { return cdiv(ctx, {1.0, 0.0}, u); });
}

HyperComplex hdiv(MathContext& ctx, const HyperComplex& a, const HyperComplex& b) {
    // The result is a times the reciprocal of b, in that operand order.
    return hmul(a, hrecip(ctx, b));
}

HyperComplex habs(const HyperComplex& h) {
    // This is the mean of the two projection moduli, placed in the real part. For h = (0, 0, 0,
    // 1), p = (-1, 0) and q = (1, 0), so the result is (1, 0, 0, 0).
    return {0.5 * (cabs(hprojp(h)) + cabs(hprojq(h))), 0.0, 0.0, 0.0};
}

HyperComplex hpowr(MathContext& ctx, const HyperComplex& h, double p) {
    return hlift(h, [&ctx, p](Complex u) { return cpowr(ctx, u, p); });
}

// The projections are paired: the result combines p(h)^p(g) and q(h)^q(g).
HyperComplex hpowc(MathContext& ctx, const HyperComplex& h, const HyperComplex& g) {
    return hlift2(h, g, [&ctx](Complex u, Complex e) { return cpowc(ctx, u, e); });
}

}  // namespace fylex
