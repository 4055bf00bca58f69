// Newton/Halley update of the orbit value from f, f' and f'' at the current point.
//
//   newtonstep(ctx, f, f1, f2)   returns the next orbit value from ctx.z
//   hnewtonstep(ctx, f, f1, f2)  returns the next hypercomplex orbit value from ctx.hz
//
// The Arg text chooses the variant (ctx.argchar2 is its third character, compared
// case-sensitively; texts of two characters or fewer give plain Newton):
//   'm'  f1.im += limit            'c'  f1 += c (c4 for the hypercomplex update)
//   'd'  f1.im += limit and the relaxed step below
//   'r'  z - limit.delta           'p'  limit.z - delta
// ctx.halleyflag selects Halley's method delta = f / (f1 - f2.f / (2 f1)); otherwise
// Newton's delta = f / f1, and f2 is not read.
#pragma once

#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

Complex newtonstep(MathContext& ctx, Complex f, Complex f1, Complex f2);
HyperComplex hnewtonstep(MathContext& ctx, const HyperComplex& f, const HyperComplex& f1,
                         const HyperComplex& f2);

}  // namespace fylex
