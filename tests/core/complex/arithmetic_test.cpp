// Guarded inline arithmetic: cdiv, the squares-cache operations, cabs, carg, rdiv, rrecip.
#include "complex/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::closeto;
using testutil::mathcontext;
using testutil::samebits;

TEST(Cdiv, ZeroDivisorGivesZeroAndRaisesTheFlagOnlyForType6) {
    for (bool type6 : {false, true}) {
        MathContext ctx = mathcontext(type6);
        const Complex r = cdiv(ctx, {5.0, 3.0}, {0.0, 0.0});
        EXPECT_EQ(r, (Complex{0.0, 0.0}));
        EXPECT_EQ(ctx.overflowflag, type6 ? 1 : 0) << "type6=" << type6;
    }
}

TEST(Cdiv, OrdinaryQuotients) {
    struct Case {
        Complex a, b, expected;
    };
    const std::vector<Case> cases = {
        {{1.0, 0.0}, {0.0, 2.0}, {0.0, -0.5}},
        {{5.0, 3.0}, {1.0, 0.0}, {5.0, 3.0}},
        {{1.0, 1.0}, {1.0, -1.0}, {0.0, 1.0}},
        {{-3.0, 4.0}, {0.0, -2.0}, {-2.0, -1.5}},
        {{7.0, -1.0}, {2.0, 3.0}, {11.0 / 13.0, -23.0 / 13.0}},
    };
    for (const Case& c : cases) {
        MathContext ctx = mathcontext(true);
        EXPECT_TRUE(closeto(cdiv(ctx, c.a, c.b), c.expected, 1e-15)) << c.a << "/" << c.b;
        EXPECT_EQ(ctx.overflowflag, 0);
    }
}

TEST(Cdiv, NumeratorOneTakesTheReciprocalWithoutMultiplying) {
    MathContext ctx = mathcontext(false);
    // A multiplication by (1, 0) would turn the reciprocal's -0 real part into +0 ...
    EXPECT_TRUE(samebits(cdiv(ctx, {1.0, 0.0}, {-0.0, 2.0}), Complex{-0.0, -0.5}));
    // ... and its infinite part times 0 into NaN.
    const Complex r = cdiv(ctx, {1.0, 0.0}, {1e-320, 0.0});
    EXPECT_TRUE(std::isinf(r.re));
    EXPECT_FALSE(std::isnan(r.im));
}

TEST(Cdiv, DivisorsWhoseSquaresLeaveTheDoubleRange) {
    MathContext ctx = mathcontext(true);
    // The squared modulus underflows to 0 in double precision: still no zero guard.
    const Complex small = cdiv(ctx, {1e-160, 1e-160}, {1e-160, 0.0});
    EXPECT_TRUE(closeto(small, {1.0, 1.0}, 1e-15));
    const Complex tiny = cdiv(ctx, {3e-170, 0.0}, {0.0, 1e-170});
    EXPECT_TRUE(closeto(tiny, {0.0, -3.0}, 1e-15));
    // The squared modulus overflows: the quotient must not collapse to zero.
    const Complex huge = cdiv(ctx, {1e300, 2e300}, {1e300, 0.0});
    EXPECT_TRUE(closeto(huge, {1.0, 2.0}, 1e-15));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(SquaresCache, CsqrzCcubezCrecipzReadTheCacheWhenValid) {
    MathContext ctx = mathcontext(false);
    const Complex z{3.0, 2.0};
    // Without a valid cache they square their operand.
    EXPECT_EQ(csqrz(ctx, z), csqr(z));
    EXPECT_EQ(ccubez(ctx, z), ccube(z));
    EXPECT_TRUE(closeto(crecipz(ctx, z), {3.0 / 13.0, -2.0 / 13.0}));
    // With a valid cache they take x^2, y^2 and x^2 + y^2 from it; deliberately different
    // numbers show which source was read.
    setsquares(ctx, 100.0, 1.0);
    EXPECT_EQ(csqrz(ctx, z), (Complex{99.0, 12.0}));
    EXPECT_EQ(ccubez(ctx, z), (Complex{3.0 * (100.0 - 3.0), 2.0 * (300.0 - 1.0)}));
    EXPECT_EQ(crecipz(ctx, z), (Complex{3.0 / 101.0, -2.0 / 101.0}));
    ctx.squaresok = false;
    EXPECT_EQ(csqrz(ctx, z), csqr(z));
}

TEST(SquaresCache, CrecipzOfZeroIsGuarded) {
    for (bool cached : {false, true}) {
        MathContext ctx = mathcontext(true);
        if (cached) setsquares(ctx, 0.0, 0.0);
        EXPECT_EQ(crecipz(ctx, {0.0, 0.0}), (Complex{0.0, 0.0}));
        EXPECT_EQ(ctx.overflowflag, 1);
    }
    // A cached sum that underflowed to zero for a non-zero z is not taken as a zero divisor.
    MathContext ctx = mathcontext(true);
    setsquares(ctx, 1e-160 * 1e-160, 0.0);
    EXPECT_TRUE(closeto(crecipz(ctx, {1e-160, 0.0}), {1e160, 0.0}, 1e-15));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(Cabs, ModulusWithTinyThreshold) {
    struct Case {
        Complex z;
        double expected;
    };
    const std::vector<Case> cases = {
        {{3.0, 4.0}, 5.0},
        {{-7.0, 0.0}, 7.0},  // real axis: |x| with no squaring
        {{1e-300, 0.0}, 1e-300},
        {{1e-160, 1e-160}, 0.0},  // x^2 + y^2 at or below tiny counts as zero
        {{0.0, -2.0}, 2.0},
        {{3e200, 4e200}, 5e200},  // the squared modulus overflows a double
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(testutil::near(cabs(c.z), c.expected, 1e-15)) << c.z;
    }
}

TEST(Carg, QuadrantsAxesAndTinyThreshold) {
    EXPECT_EQ(carg({-1.0, 0.0}), kPi);
    EXPECT_EQ(carg({0.0, -3.0}), -kHalfPi);
    EXPECT_EQ(carg({0.0, 3.0}), kHalfPi);
    EXPECT_EQ(carg({0.0, 0.0}), 0.0);
    EXPECT_EQ(carg({1e-310, 1.0}), kHalfPi);  // |x| <= tiny: on the imaginary axis
    EXPECT_EQ(carg({-1e-310, -1.0}), -kHalfPi);
    const double third = carg({-1.0, -0.5});
    EXPECT_GT(third, -kPi);
    EXPECT_LT(third, -kHalfPi);
    EXPECT_NEAR(carg({-1.0, 1.0}), 0.75 * kPi, 1e-15);
    EXPECT_NEAR(carg({1.0, -1.0}), -0.25 * kPi, 1e-15);
    EXPECT_NEAR(carg({2.0, 1.0}), std::atan(0.5), 0.0);
}

TEST(RealDivision, ZeroDivisorGivesZeroAndRaisesTheFlagOnlyForType6) {
    for (bool type6 : {false, true}) {
        MathContext ctx = mathcontext(type6);
        EXPECT_EQ(rdiv(ctx, 5.0, 0.0), 0.0);
        EXPECT_EQ(rrecip(ctx, 0.0), 0.0);
        EXPECT_EQ(ctx.overflowflag, type6 ? 1 : 0);
    }
    MathContext ctx = mathcontext(true);
    EXPECT_EQ(rdiv(ctx, 5.0, 4.0), 1.25);
    EXPECT_EQ(rrecip(ctx, -4.0), -0.25);
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(OverflowFlag, StaysRaisedUntilTheCallerClearsIt) {
    MathContext ctx = mathcontext(true);
    cdiv(ctx, {1.0, 1.0}, {0.0, 0.0});
    cdiv(ctx, {1.0, 1.0}, {1.0, 1.0});
    EXPECT_EQ(ctx.overflowflag, 1);
}

}  // namespace
}  // namespace fylex
