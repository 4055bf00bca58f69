// Real operations and their guards.
#include "complex/realfn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::mathcontext;

// In plain mode rlog gives one fixed value for zero, negative arguments and kTiny itself, and
// leaves the flag at 0. In guarded mode it gives 0 and sets overflowflag to 1.
TEST(Rlog, ZeroAndBelowTiny) {
    for (double x : {0.0, -1.0, kTiny}) {
        MathContext plain = mathcontext(false);
        EXPECT_EQ(rlog(plain, x), -708.3964185322641) << x;
        EXPECT_EQ(plain.overflowflag, 0);
        MathContext guarded = mathcontext(true);
        EXPECT_EQ(rlog(guarded, x), 0.0) << x;
        EXPECT_EQ(guarded.overflowflag, 1);
    }
    // An ordinary argument in a guarded context passes through to std::log unchanged and leaves
    // the flag clear.
    MathContext ctx = mathcontext(true);
    EXPECT_EQ(rlog(ctx, std::exp(2.0)), std::log(std::exp(2.0)));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(Rpow, SpecialExponentsAndZeroBase) {
    struct Case {
        double x, p, expected;
        bool raises;
    };
    // Each case gets a fresh guarded context so a flag raised by one case cannot carry into the
    // next. A zero base with exponent 0 or 0.5 gives 0 and raises the flag, while 0^2 gives 0
    // quietly. Negative bases with integer exponents keep their sign, for example (-2)^3 = -8.
    const std::vector<Case> cases = {
        {5.0, 0.0, 1.0, false},  {0.0, 0.0, 0.0, true},    {0.0, 2.0, 0.0, false},
        {-3.0, 2.0, 9.0, false}, {-2.0, 3.0, -8.0, false}, {0.0, 0.5, 0.0, true},
        {4.0, 0.5, 2.0, false},  {2.0, -1.0, 0.5, false},
    };
    for (const Case& c : cases) {
        MathContext ctx = mathcontext(true);
        EXPECT_EQ(rpow(ctx, c.x, c.p), c.expected) << c.x << "^" << c.p;
        EXPECT_EQ(ctx.overflowflag, c.raises ? 1 : 0) << c.x << "^" << c.p;
    }
}

TEST(RealTrig, ReductionAndQuotients) {
    // The expected values apply the same fmod reduction by kTwoPi, and EXPECT_EQ demands the exact
    // double.
    EXPECT_EQ(rsin(30.0), std::sin(std::fmod(30.0, kTwoPi)));
    EXPECT_EQ(rcos(-30.0), std::cos(std::fmod(-30.0, kTwoPi)));
    EXPECT_EQ(rsin(19.5), std::sin(19.5));
    // One context is shared by the following calls, so the flag stays 0 through tan and cot of 0.5
    // and only rcot(0.0) sets it.
    MathContext ctx = mathcontext(true);
    EXPECT_EQ(rtan(ctx, 0.5), std::sin(0.5) / std::cos(0.5));
    EXPECT_EQ(rcot(ctx, 0.5), std::cos(0.5) / std::sin(0.5));
    EXPECT_EQ(ctx.overflowflag, 0);
    EXPECT_EQ(rcot(ctx, 0.0), 0.0);  // zero denominator
    EXPECT_EQ(ctx.overflowflag, 1);
}

TEST(RealFunctions, AgreeWithTheirDefinitions) {
    struct Case {
        std::string name;
        std::function<double(MathContext&, double)> fn;
        double x, expected;
    };
    // The tolerance of 1e-14 lets a function reach its value by another route than the expected
    // expression, for example racot(2) against atan(0.5).
    const std::vector<Case> cases = {
        {"rsec", rsec, 0.4, 1.0 / std::cos(0.4)},       {"rcsc", rcsc, 0.4, 1.0 / std::sin(0.4)},
        {"rtanh", rtanh, 0.4, std::tanh(0.4)},          {"rcoth", rcoth, 0.4, 1.0 / std::tanh(0.4)},
        {"rsech", rsech, 0.4, 1.0 / std::cosh(0.4)},    {"rcsch", rcsch, 0.4, 1.0 / std::sinh(0.4)},
        {"racot", racot, 2.0, std::atan(0.5)},          {"rasinh", rasinh, 0.7, std::asinh(0.7)},
        {"racosh", racosh, 1.7, std::acosh(1.7)},       {"ratanh", ratanh, 0.3, std::atanh(0.3)},
        {"racoth", racoth, 3.0, std::atanh(1.0 / 3.0)},
    };
    for (const Case& c : cases) {
        MathContext ctx = mathcontext(true);
        EXPECT_NEAR(c.fn(ctx, c.x), c.expected, 1e-14) << c.name;
        EXPECT_EQ(ctx.overflowflag, 0) << c.name;
    }
}

TEST(RealFunctions, GuardsInsideComposites) {
    MathContext ctx = mathcontext(true);
    EXPECT_EQ(racot(ctx, 0.0), 0.0);  // atan of the guarded reciprocal 0
    EXPECT_EQ(ctx.overflowflag, 1);
    MathContext plain = mathcontext(false);
    // In plain mode no flag is raised; the result is half the fixed value that plain rlog gives
    // for 0.
    EXPECT_EQ(ratanh(plain, 1.0), 0.5 * rlog(plain, 0.0));  // 2/0 guarded to 0, then rlog(0)
}

}  // namespace
}  // namespace fylex
