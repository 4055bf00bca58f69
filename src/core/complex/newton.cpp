// Newton and Halley updates with the Arg-text modifiers.
#include "complex/newton.h"

#include "complex/arithmetic.h"
#include "complex/hyper.h"

namespace fylex {

Complex newtonstep(MathContext& ctx, Complex f, Complex f1, Complex f2) {
    // mode is the third character of the Arg text. 'm' and 'd' add limit to f1's imaginary part
    // before delta is formed, and 'c' adds c to f1.
    const char mode = ctx.argchar2;
    if (mode == 'm' || mode == 'd') {
        f1.im = f1.im + ctx.limit;
    } else if (mode == 'c') {
        f1 = cadd(f1, ctx.c);
    }
    Complex delta;
    if (ctx.halleyflag) {
        const Complex twof1{2.0 * f1.re, 2.0 * f1.im};
        // This is the Halley step f/(f1 - f2·f/(2·f1)). Both divisions go through cdiv.
        delta = cdiv(ctx, f, csub(f1, cdiv(ctx, cmul(f2, f), twof1)));
    } else {
        delta = cdiv(ctx, f, f1);
    }
    const Complex z = ctx.z;
    // With limit = 0.5, z = (2, 0) and delta = (1, 0), 'r' gives (1.5, 0) and 'p' gives (0, 0).
    if (mode == 'r' || mode == 'd') return csub(z, cscale(ctx.limit, delta));
    if (mode == 'p') return csub(cscale(ctx.limit, z), delta);
    return csub(z, delta);
}

// Mirrors newtonstep, using ctx.hz and ctx.c4. For 'm' and 'd', only the im component of f1 is
// shifted.
HyperComplex hnewtonstep(MathContext& ctx, const HyperComplex& f, const HyperComplex& f1in,
                         const HyperComplex& f2) {
    const char mode = ctx.argchar2;
    HyperComplex f1 = f1in;
    if (mode == 'm' || mode == 'd') {
        f1.im = f1.im + ctx.limit;
    } else if (mode == 'c') {
        f1 = hadd(f1, ctx.c4);
    }
    HyperComplex delta;
    if (ctx.halleyflag) {
        delta = hdiv(ctx, f, hsub(f1, hdiv(ctx, hmul(f2, f), hscale(2.0, f1))));
    } else {
        delta = hdiv(ctx, f, f1);
    }
    const HyperComplex hz = ctx.hz;
    if (mode == 'r' || mode == 'd') return hsub(hz, hscale(ctx.limit, delta));
    if (mode == 'p') return hsub(hscale(ctx.limit, hz), delta);
    return hsub(hz, delta);
}

}  // namespace fylex
