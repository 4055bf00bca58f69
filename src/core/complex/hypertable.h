// The function table for hypercomplex arguments.
//
//   hfneval(ctx, h, n), hfnderiv(ctx, h, n), hfnderiv2(ctx, h, n)
//
// Rows with their own hypercomplex form (rows 0-35 and 39 in general; 16 depends on
// arglimit, 21/22/30/32 of hfnderiv keep this program's sign conventions) use the
// operations of hyper.h with ctx.c4 for c and ctx.hz for z; every other number (36, 37, 38,
// 40, 41, 42 and beyond, negatives) is the lift of the complex row of functiontable.h, which
// reads ctx.c and ctx.z.
#pragma once

#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

HyperComplex hfneval(MathContext& ctx, const HyperComplex& h, int n);
HyperComplex hfnderiv(MathContext& ctx, const HyperComplex& h, int n);
HyperComplex hfnderiv2(MathContext& ctx, const HyperComplex& h, int n);

}  // namespace fylex
