// Hypercomplex algebra, lifted functions and the hypercomplex function table.
#include "complex/hyper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "complex/functiontable.h"
#include "complex/hypertable.h"
#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::closeto;
using testutil::mathcontext;

TEST(Hyper, SquareAndProduct) {
    const HyperComplex h{1.0, 2.0, 3.0, 4.0};
    EXPECT_EQ(hsqr(h), (HyperComplex{4.0, -20.0, -10.0, 20.0}));
    EXPECT_EQ(hmul(h, h), (HyperComplex{4.0, -20.0, -10.0, 20.0}));
    // The unit rules i^2 = j^2 = -1, k^2 = 1, ij = k, ik = -j, jk = -i.
    const HyperComplex i{0, 1, 0, 0}, j{0, 0, 1, 0}, k{0, 0, 0, 1};
    EXPECT_EQ(hmul(i, i), (HyperComplex{-1, 0, 0, 0}));
    EXPECT_EQ(hmul(j, j), (HyperComplex{-1, 0, 0, 0}));
    EXPECT_EQ(hmul(k, k), (HyperComplex{1, 0, 0, 0}));
    EXPECT_EQ(hmul(i, j), k);
    EXPECT_EQ(hmul(j, i), k);
    EXPECT_EQ(hmul(i, k), hneg(j));
    EXPECT_EQ(hmul(j, k), hneg(i));
}

TEST(Hyper, LiftIsCompatibleWithTheProduct) {
    MathContext ctx = mathcontext(true);
    const HyperComplex a{0.3, -0.7, 0.2, 0.5};
    const HyperComplex b{1.1, 0.4, -0.6, 0.25};
    EXPECT_TRUE(closeto(hlift2(a, b, [](Complex u, Complex v) { return cmul(u, v); }), hmul(a, b)));
    EXPECT_TRUE(closeto(hcube(a), hmul(a, hsqr(a))));
    EXPECT_TRUE(closeto(hdiv(ctx, hmul(a, b), b), a));
    EXPECT_TRUE(closeto(hmul(hrecip(ctx, b), b), {1.0, 0.0, 0.0, 0.0}));
    EXPECT_TRUE(closeto(hpowr(ctx, a, 2.0), hsqr(a)));
    EXPECT_TRUE(closeto(hpowc(ctx, a, {3.0, 0.0, 0.0, 0.0}), hcube(a)));
    EXPECT_TRUE(closeto(hsqr(hpowc(ctx, a, {0.5, 0.0, 0.0, 0.0})), a));
    EXPECT_TRUE(closeto(hexp(ctx, hlog(ctx, a)), a));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(Hyper, PlaneNumbersBehaveAsComplexNumbers) {
    MathContext ctx = mathcontext(true);
    EXPECT_TRUE(closeto(hexp(ctx, {0.0, kPi, 0.0, 0.0}), {-1.0, 0.0, 0.0, 0.0}, 1e-15));
    struct Case {
        std::string name;
        HyperComplex (*h)(MathContext&, const HyperComplex&);
        Complex (*c)(MathContext&, Complex);
    };
    const std::vector<Case> cases = {
        {"exp", hexp, cexp},       {"log", hlog, clog},       {"sin", hsin, csin},
        {"cos", hcos, ccos},       {"tan", htan, ctan},       {"cot", hcot, ccot},
        {"sec", hsec, csec},       {"csc", hcsc, ccsc},       {"sinh", hsinh, csinh},
        {"cosh", hcosh, ccosh},    {"tanh", htanh, ctanh},    {"coth", hcoth, ccoth},
        {"sech", hsech, csech},    {"csch", hcsch, ccsch},    {"asin", hasin, casin},
        {"acos", hacos, cacos},    {"atan", hatan, catan},    {"acot", hacot, cacot},
        {"asinh", hasinh, casinh}, {"acosh", hacosh, cacosh}, {"atanh", hatanh, catanh},
        {"acoth", hacoth, cacoth},
    };
    const Complex z{0.35, -0.8};
    for (const Case& c : cases) {
        const HyperComplex got = c.h(ctx, {z.re, z.im, 0.0, 0.0});
        const Complex want = c.c(ctx, z);
        // Both projections equal z, so the halves recombine exactly.
        EXPECT_TRUE(testutil::samebits(got, HyperComplex{want.re, want.im, 0.0, 0.0}))
            << c.name << ": " << got;
    }
}

TEST(Hyper, GuardsActOnEachProjection) {
    MathContext ctx = mathcontext(true);
    // p(h) = 0 while q(h) = (2, 2): the zero projection gives zero, the other 1/q.
    const HyperComplex h{1.0, 1.0, -1.0, 1.0};
    const HyperComplex r = hrecip(ctx, h);
    EXPECT_EQ(ctx.overflowflag, 1);
    EXPECT_TRUE(closeto(r, hcombine({0.0, 0.0}, {0.25, -0.25})));
}

TEST(Hyper, Habs) {
    EXPECT_EQ(habs({3.0, 4.0, 0.0, 0.0}), (HyperComplex{5.0, 0.0, 0.0, 0.0}));
    // |p| = |(1, 2)|, |q| = |(1, 0)|.
    EXPECT_TRUE(closeto(habs({1.0, 1.0, 1.0, 0.0}), {0.5 * (std::sqrt(5.0) + 1.0), 0, 0, 0}));
}

MathContext hypercontext(double arglimit) {
    MathContext ctx;
    configuremath(ctx, true, 2.5, 0.3, arglimit, "1n");
    ctx.c = {1.3, 0.6};
    ctx.z = {0.9, -0.2};
    // The same constant and orbit value with zero j and k parts, so that the complex rows
    // that read c and z see the projections of c4 and hz.
    ctx.c4 = {1.3, 0.6, 0.0, 0.0};
    ctx.hz = {0.9, -0.2, 0.0, 0.0};
    return ctx;
}

TEST(HyperTable, ConjugateRowFollowsArglimit) {
    const HyperComplex h{1.0, 2.0, 3.0, 4.0};
    MathContext whole = hypercontext(2.0);
    MathContext half = hypercontext(2.5);
    EXPECT_EQ(hfneval(whole, h, 16), (HyperComplex{1.0, -2.0, -3.0, 4.0}));
    EXPECT_EQ(hfneval(half, h, 16), (HyperComplex{1.0, -2.0, -3.0, -4.0}));
}

TEST(HyperTable, OwnRows) {
    MathContext ctx = hypercontext(1.0);
    const HyperComplex h{0.4, 0.3, -0.2, 0.1};
    EXPECT_EQ(hfneval(ctx, h, 13), habs(h));
    EXPECT_EQ(hfneval(ctx, h, 24), (HyperComplex{1, 0, 0, 0}));
    EXPECT_EQ(hfneval(ctx, h, 39), (HyperComplex{0, 0, 0, 0}));
    // Rows 21 and 22 square the negated value: the opposite sign of the complex rows.
    EXPECT_TRUE(closeto(hfnderiv(ctx, h, 21), hsqr(hcsc(ctx, h))));
    EXPECT_TRUE(closeto(hfnderiv(ctx, h, 22), hsqr(hcsch(ctx, h))));
    // Rows 30 and 32 keep the im, j and k parts of h^2 with a plus sign.
    const HyperComplex s = hsqr(h);
    EXPECT_TRUE(closeto(hfnderiv(ctx, h, 30), hdiv(ctx, {1, 0, 0, 0}, {1 - s.re, s.im, s.j, s.k})));
    EXPECT_EQ(hfnderiv(ctx, h, 32), hfnderiv(ctx, h, 30));
}

// For every row whose hypercomplex form is the transcription of the complex row, the result
// equals the lift of the complex row (the projections are homomorphisms).
TEST(HyperTable, RowsAgreeWithTheLiftOfTheComplexRows) {
    const std::set<int> evalown = {13, 16};  // habs; conj depends on arglimit
    const std::set<int> derivown = {21, 22, 30, 32};
    const std::vector<HyperComplex> points = {{0.4, 0.3, -0.2, 0.1}, {-0.5, 0.7, 0.3, -0.25}};
    for (double arglimit : {1.0, 1.5}) {
        for (const HyperComplex& h : points) {
            for (int n = -1; n <= 44; ++n) {
                MathContext ctx = hypercontext(arglimit);
                const std::string where =
                    "row " + std::to_string(n) + " arglimit " + std::to_string(arglimit);
                if (!evalown.count(n)) {
                    const HyperComplex want =
                        hlift(h, [&](Complex u) { return fneval(ctx, u, n); });
                    EXPECT_TRUE(closeto(hfneval(ctx, h, n), want, 1e-12)) << "fneval " << where;
                }
                if (!derivown.count(n)) {
                    const HyperComplex want =
                        hlift(h, [&](Complex u) { return fnderiv(ctx, u, n); });
                    EXPECT_TRUE(closeto(hfnderiv(ctx, h, n), want, 1e-12)) << "fnderiv " << where;
                }
                const HyperComplex want = hlift(h, [&](Complex u) { return fnderiv2(ctx, u, n); });
                EXPECT_TRUE(closeto(hfnderiv2(ctx, h, n), want, 1e-12)) << "fnderiv2 " << where;
            }
        }
    }
}

}  // namespace
}  // namespace fylex
