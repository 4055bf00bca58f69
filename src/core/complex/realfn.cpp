// Real operations with guards (rlog, rpow) and the ones built from them.
#include "complex/realfn.h"

namespace fylex {

double rlog(MathContext& ctx, double x) {
    // Any x at or below kTiny, including 0 and negatives, takes the fallback. In guard mode this
    // raises the flag and returns 0; otherwise it returns kLogTiny.
    if (x > kTiny) return std::log(x);
    if (ctx.guardmode) {
        raiseoverflow(ctx);
        return 0.0;
    }
    return kLogTiny;
}

double rpow(MathContext& ctx, double x, double p) {
    if (p == 0.0 && x != 0.0) return 1.0;
    // Squares and cubes are exact products, so 0² is 0 with no flag. Any other exponent at x = 0,
    // including p = 0, returns 0 and calls raiseoverflow.
    if (p == 2.0) return x * x;
    if (p == 3.0) return x * x * x;
    if (x == 0.0) {
        raiseoverflow(ctx);
        return 0.0;
    }
    return std::pow(x, p);
}

// Each ratio goes through rdiv, so a zero denominator meets rdiv's handling.
double rtan(MathContext& ctx, double x) { return rdiv(ctx, rsin(x), rcos(x)); }
double rcot(MathContext& ctx, double x) { return rdiv(ctx, rcos(x), rsin(x)); }
double rsec(MathContext& ctx, double x) { return rdiv(ctx, 1.0, rcos(x)); }
double rcsc(MathContext& ctx, double x) { return rdiv(ctx, 1.0, rsin(x)); }

double rtanh(MathContext& ctx, double x) { return rdiv(ctx, rsinh(x), rcosh(x)); }
double rcoth(MathContext& ctx, double x) { return rdiv(ctx, rcosh(x), rsinh(x)); }
double rsech(MathContext& ctx, double x) { return rdiv(ctx, 1.0, rcosh(x)); }
double rcsch(MathContext& ctx, double x) { return rdiv(ctx, 1.0, rsinh(x)); }

// Computed as atan of 1/x, taken through rrecip.
double racot(MathContext& ctx, double x) { return ratan(rrecip(ctx, x)); }

// Computed as log(x + sqrt(x² + 1)), so a sum at or below kTiny falls under rlog's fallback.
double rasinh(MathContext& ctx, double x) { return rlog(ctx, x + rpow(ctx, x * x + 1.0, 0.5)); }

double racosh(MathContext& ctx, double x) { return rlog(ctx, x + rpow(ctx, x * x - 1.0, 0.5)); }

// Computed as 0.5·log((1 + x)/(1 - x)). At x = 1 the zero divisor goes to rdiv.
double ratanh(MathContext& ctx, double x) { return 0.5 * rlog(ctx, rdiv(ctx, x + 1.0, 1.0 - x)); }

double racoth(MathContext& ctx, double x) { return 0.5 * rlog(ctx, rdiv(ctx, x + 1.0, x - 1.0)); }

}  // namespace fylex
