// The 43 selectable functions ("fn" in the formula descriptions) and their derivative tables.
//
//   fneval(ctx, w, n)     function n at w (rows 0..41; every other n, negatives included,
//                         exchanges the parts of w as row 42 does)
//   fnderiv(ctx, w, n)    first-derivative table (rows 0..40; else (1, 0))
//   fnderiv2(ctx, w, n)   second-derivative table (rows 0..40; else (0, 0)). Rows 20 and
//                         25..32 are this program's own expressions, not the analytic ones.
//   rfneval, rfnderiv     the same table for a real argument
//   functionlabel(n)      the label shown in the function lists, "0; sin(w)" .. "42: wy+(wx)*i"
//
// Operands read from ctx: c and z (rows 8, 9, 23, 38), limit and si (the exponent
// limit + si.i of rows 38 and 40), arglimit (row 9: integral or not). Guards of the
// elementary functions act inside every row.
#pragma once

#include <array>
#include <string_view>

#include "complex/complex.h"
#include "complex/mathcontext.h"

namespace fylex {

inline constexpr int kFunctionCount = 43;

inline constexpr std::array<std::string_view, kFunctionCount> kFunctionLabels = {
    "0; sin(w)",      "1; sinh(w)",     "2; cos(w)",
    "3; cosh(w)",     "4; tan(w)",      "5; tanh(w)",
    "6: exp(w)",      "7: ln(w)",       "8: w^c",
    "9; w^z",         "10; 1/w",        "11; w^2",
    "12; w^3",        "13; abs(w)",     "14; sqrt(w)",
    "15; w",          "16; conj(w)",    "17; csc(w)",
    "18; csch(w)",    "19; sec(w)",     "20; sech(w)",
    "21; cot(w)",     "22; coth(w)",    "23; cw",
    "24; 1",          "25; arcsin(w)",  "26; arcsinh(w)",
    "27; arccos(w)",  "28; arccosh(w)", "29; arctan(w)",
    "30; arctanh(w)", "31; arccot(w)",  "32; arccoth(w)",
    "33; vers(w)",    "34; covers(w)",  "35; L3(w)",
    "36; gamma(w)",   "37; G(w)",       "38; c^(s+si)",
    "39; zero",       "40; w^(s+si)",   "41; fabs(wx)+fabs(wy)*i",
    "42: wy+(wx)*i",
};

// Label of function n; numbers outside the table get an empty text.
inline std::string_view functionlabel(int n) {
    if (n < 0 || n >= kFunctionCount) return {};
    return kFunctionLabels[static_cast<std::size_t>(n)];
}

Complex fneval(MathContext& ctx, Complex w, int n);
Complex fnderiv(MathContext& ctx, Complex w, int n);
Complex fnderiv2(MathContext& ctx, Complex w, int n);

double rfneval(MathContext& ctx, double x, int n);
double rfnderiv(MathContext& ctx, double x, int n);

}  // namespace fylex
