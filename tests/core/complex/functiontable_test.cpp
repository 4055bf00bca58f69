// The function table: fixed rows, default rows, and derivatives checked against difference
// quotients of the functions themselves.
#include "complex/functiontable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "complex/elementary.h"
#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::closeto;
using testutil::mathcontext;

// A context with distinct, generic operands for the rows that read them.
MathContext tablecontext(double arglimit = 0.5) {
    MathContext ctx;
    configuremath(ctx, true, 2.5, 0.3, arglimit, "1n");
    ctx.c = {1.3, 0.6};
    ctx.z = {0.9, -0.2};
    return ctx;
}

TEST(FunctionTable, ExchangeRowCoversEverythingOutsideTheTable) {
    MathContext ctx = tablecontext();
    for (int n : {42, 43, 57, 1000, -1, -42, 32767, -32768}) {
        EXPECT_EQ(fneval(ctx, {2.0, 3.0}, n), (Complex{3.0, 2.0})) << n;
        EXPECT_EQ(fnderiv(ctx, {2.0, 3.0}, n), (Complex{1.0, 0.0})) << n;
        EXPECT_EQ(fnderiv2(ctx, {2.0, 3.0}, n), (Complex{0.0, 0.0})) << n;
    }
}

TEST(FunctionTable, ComponentwiseRows) {
    MathContext ctx = tablecontext();
    EXPECT_EQ(fneval(ctx, {2.0, 3.0}, 13), (Complex{std::sqrt(13.0), 0.0}));
    EXPECT_EQ(fneval(ctx, {2.0, 3.0}, 16), (Complex{2.0, -3.0}));
    EXPECT_EQ(fneval(ctx, {-2.0, -3.0}, 41), (Complex{2.0, 3.0}));
    EXPECT_EQ(fneval(ctx, {2.0, 3.0}, 15), (Complex{2.0, 3.0}));
    EXPECT_EQ(fneval(ctx, {2.0, 3.0}, 24), (Complex{1.0, 0.0}));
    EXPECT_EQ(fneval(ctx, {2.0, 3.0}, 39), (Complex{0.0, 0.0}));
    EXPECT_EQ(fneval(ctx, {0.0, 0.0}, 33), (Complex{0.0, 0.0}));
    for (int n : {13, 15, 16, 41}) {
        EXPECT_EQ(fnderiv(ctx, {2.0, 3.0}, n), (Complex{1.0, 0.0})) << n;
        EXPECT_EQ(fnderiv2(ctx, {2.0, 3.0}, n), (Complex{0.0, 0.0})) << n;
    }
}

TEST(FunctionTable, RowsThatReadTheOperands) {
    MathContext ctx = tablecontext();
    const Complex w{0.7, 0.4};
    EXPECT_EQ(fneval(ctx, w, 8), cpowc(ctx, w, ctx.c));
    EXPECT_EQ(fneval(ctx, w, 9), cpowc(ctx, w, ctx.z));
    EXPECT_EQ(fneval(ctx, w, 23), cmul(w, ctx.c));
    EXPECT_EQ(fnderiv(ctx, w, 23), ctx.c);
    EXPECT_EQ(fneval(ctx, w, 38), cpowc(ctx, ctx.c, {2.5, 0.3}));
    EXPECT_EQ(fneval(ctx, w, 40), cpowc(ctx, w, {2.5, 0.3}));
    // Changing an operand between calls is seen at once.
    ctx.c = {2.0, 0.0};
    EXPECT_EQ(fneval(ctx, w, 23), cmul(w, {2.0, 0.0}));
}

TEST(FunctionTable, GuardsActInsideRows) {
    MathContext ctx = tablecontext();
    EXPECT_EQ(fneval(ctx, {0.0, 0.0}, 10), (Complex{0.0, 0.0}));
    EXPECT_EQ(ctx.overflowflag, 1);
    MathContext plain = mathcontext(false);
    EXPECT_EQ(fneval(plain, {0.0, 0.0}, 10), (Complex{0.0, 0.0}));
    EXPECT_EQ(plain.overflowflag, 0);
}

TEST(FunctionTable, ThisProgramsSecondDerivativeRows) {
    MathContext ctx = tablecontext();
    // -sqrt(1 - w^2)/(1 - w^2) = -1/sqrt(0.75), not the analytic w/(1 - w^2)^1.5.
    const Complex r = fnderiv2(ctx, {0.5, 0.0}, 25);
    EXPECT_NEAR(r.re, -1.0 / std::sqrt(0.75), 1e-15);
    EXPECT_EQ(r.im, 0.0);
    // Row 20: -sech^3 - sech tanh^2.
    const Complex w{0.7, 0.4};
    const Complex sech = csech(ctx, w);
    const Complex tanh = ctanh(ctx, w);
    EXPECT_TRUE(closeto(fnderiv2(ctx, w, 20), csub(cneg(ccube(sech)), cmul(sech, csqr(tanh)))));
}

TEST(FunctionTable, InverseFunctionSecondDerivativeRowsAtOneHalf) {
    // At w = 0.5: 1 - w^2 = 0.75, 1 + w^2 = 1.25, w^2 - 1 = -0.75 (whose root is i.sqrt(0.75)).
    const double a = 1.0 / std::sqrt(0.75);
    const double b = 1.0 / std::sqrt(1.25);
    struct Case {
        int n;
        Complex expected;
    };
    const std::vector<Case> cases = {
        {25, {-a, 0.0}},   {26, {-b, 0.0}},          {27, {a, 0.0}},   {28, {0.0, a}},
        {29, {-0.8, 0.0}}, {30, {-1.0 / 0.75, 0.0}}, {31, {0.8, 0.0}}, {32, {-1.0 / 0.75, 0.0}},
    };
    for (const Case& c : cases) {
        MathContext ctx = tablecontext();
        EXPECT_TRUE(closeto(fnderiv2(ctx, {0.5, 0.0}, c.n), c.expected, 1e-15)) << c.n;
    }
}

TEST(FunctionTable, RowNineFollowsTheIntegralityOfArglimit) {
    const Complex w{0.7, 0.4};
    MathContext whole = tablecontext(1.0);
    MathContext half = tablecontext(1.5);
    const Complex d1 = fnderiv(whole, w, 9);
    const Complex d2 = fnderiv(half, w, 9);
    EXPECT_FALSE(closeto(d1, d2, 1e-6));
    EXPECT_FALSE(closeto(fnderiv2(whole, w, 9), fnderiv2(half, w, 9), 1e-6));
    // Non-integral: z is a constant exponent, d/dw w^z = z w^(z-1).
    const Complex z = half.z;
    EXPECT_TRUE(closeto(d2, cmul(z, cpowc(half, w, {z.re - 1.0, z.im}))));
    // Integral: the derivative of w^w at w = z.
    whole.z = w;
    const double h = 1e-6;
    Complex up, down;
    {
        MathContext a = whole;
        a.z = {w.re + h, w.im};
        up = fneval(a, a.z, 9);
        a.z = {w.re - h, w.im};
        down = fneval(a, a.z, 9);
    }
    const Complex numeric{(up.re - down.re) / (2 * h), (up.im - down.im) / (2 * h)};
    EXPECT_TRUE(closeto(fnderiv(whole, w, 9), numeric, 1e-8));
}

// Central difference of a table entry along the real axis (all rows are analytic there).
Complex difference(MathContext& ctx, Complex w, int n, bool ofderivative) {
    const double h = 1e-5;
    const Complex a{w.re + h, w.im};
    const Complex b{w.re - h, w.im};
    const Complex fa = ofderivative ? fnderiv(ctx, a, n) : fneval(ctx, a, n);
    const Complex fb = ofderivative ? fnderiv(ctx, b, n) : fneval(ctx, b, n);
    return {(fa.re - fb.re) / (2 * h), (fa.im - fb.im) / (2 * h)};
}

TEST(FunctionTable, FirstDerivativesMatchDifferenceQuotients) {
    // Not derivatives in w: abs, conj, fabs, exchange (their table says 1), row 38
    // (a function of c), row 9 (checked above). Row 27, arccos taken as -i arccosh(w), has
    // the table's derivative -1/sqrt(1 - w^2) only where the principal roots agree.
    const std::set<int> skip = {9, 13, 16, 27, 38, 41, 42};
    for (const Complex w : {Complex{0.7, 0.4}, Complex{-0.6, 0.9}, Complex{1.4, -0.3}}) {
        for (int n = 0; n <= 42; ++n) {
            if (skip.count(n)) continue;
            MathContext ctx = tablecontext();
            EXPECT_TRUE(closeto(fnderiv(ctx, w, n), difference(ctx, w, n, false), 1e-7))
                << "row " << n << " at " << w;
        }
    }
}

TEST(FunctionTable, SecondDerivativesMatchDifferenceQuotients) {
    // Rows 20, 25-32 and 36 have this program's own second derivatives; 38 is a function
    // of c; the componentwise rows have none.
    const std::set<int> skip = {13, 16, 20, 25, 26, 27, 28, 29, 30, 31, 32, 36, 38, 41, 42};
    for (const Complex w : {Complex{0.7, 0.4}, Complex{-0.6, 0.9}}) {
        for (int n = 0; n <= 42; ++n) {
            if (skip.count(n)) continue;
            MathContext ctx = tablecontext();
            EXPECT_TRUE(closeto(fnderiv2(ctx, w, n), difference(ctx, w, n, true), 1e-7))
                << "row " << n << " at " << w;
        }
    }
}

TEST(FunctionTable, LabelsAsStored) {
    EXPECT_EQ(functionlabel(0), "0; sin(w)");
    EXPECT_EQ(functionlabel(6), "6: exp(w)");
    EXPECT_EQ(functionlabel(36), "36; gamma(w)");
    EXPECT_EQ(functionlabel(41), "41; fabs(wx)+fabs(wy)*i");
    EXPECT_EQ(functionlabel(42), "42: wy+(wx)*i");
    EXPECT_EQ(functionlabel(43), "");
    EXPECT_EQ(functionlabel(-1), "");
    // Every label starts with its own number; only 6, 7, 8 and 42 use a colon.
    for (int n = 0; n < kFunctionCount; ++n) {
        const std::string_view label = functionlabel(n);
        const std::string prefix = std::to_string(n);
        ASSERT_EQ(label.substr(0, prefix.size()), prefix);
        const char sep = label[prefix.size()];
        const bool colon = n == 6 || n == 7 || n == 8 || n == 42;
        EXPECT_EQ(sep, colon ? ':' : ';') << label;
    }
}

TEST(RealFunctionTable, DifferencesFromTheComplexRows) {
    MathContext ctx = tablecontext();
    EXPECT_EQ(rfneval(ctx, 3.0, 16), -3.0);
    EXPECT_EQ(rfneval(ctx, 3.0, 42), 3.0);
    EXPECT_EQ(rfneval(ctx, -3.0, 13), 3.0);
    EXPECT_EQ(rfneval(ctx, -3.0, 41), 3.0);
    for (int n : {43, 99, -1}) EXPECT_EQ(rfneval(ctx, -3.0, n), -3.0) << n;
    EXPECT_EQ(rfneval(ctx, 0.5, 27), std::acos(0.5));
    EXPECT_EQ(rfneval(ctx, 2.0, 8), std::pow(2.0, 1.3));
    EXPECT_EQ(rfneval(ctx, 2.0, 9), std::pow(2.0, 0.9));
    EXPECT_EQ(rfneval(ctx, 2.0, 23), 2.0 * 1.3);
    EXPECT_EQ(rfneval(ctx, 2.0, 38), std::pow(1.3, 2.5));
    EXPECT_EQ(rfneval(ctx, 2.0, 40), std::pow(2.0, 2.5));
    for (int n : {13, 15, 16, 41, 42, 43, -1}) EXPECT_EQ(rfnderiv(ctx, 2.0, n), 1.0) << n;
    for (int n : {24, 39}) EXPECT_EQ(rfnderiv(ctx, 2.0, n), 0.0) << n;
    EXPECT_EQ(rfnderiv(ctx, 2.5, 11), 5.0);
    EXPECT_EQ(rfnderiv(ctx, 2.5, 12), 18.75);
}

TEST(RealFunctionTable, AgreesWithTheComplexRowsOnTheRealAxis) {
    // Rows where the real and complex definitions coincide for a real argument in (0, 1)
    // (arccosh and arccoth have no real value there).
    const std::set<int> differ = {9, 13, 16, 27, 28, 32, 38, 41, 42};
    MathContext ctx = tablecontext();
    ctx.c = {1.3, 0.0};
    ctx.si = 0.0;
    for (double x : {0.3, 0.8}) {
        for (int n = 0; n <= 42; ++n) {
            if (differ.count(n)) continue;
            MathContext a = ctx, b = ctx;
            EXPECT_NEAR(rfneval(a, x, n), fneval(b, {x, 0.0}, n).re, 1e-12)
                << "row " << n << " at " << x;
            EXPECT_NEAR(rfnderiv(a, x, n), fnderiv(b, {x, 0.0}, n).re, 1e-12)
                << "row " << n << " at " << x;
        }
    }
}

}  // namespace
}  // namespace fylex
