// Complex elementary functions and their guards, and the quadratic solver.
#include "complex/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::closeto;
using testutil::mathcontext;
using testutil::samebits;

TEST(Clog, ZeroModulusSubstitute) {
    MathContext plain = mathcontext(false);
    // Exact zero gets a fixed real substitute with a zero angle, and in plain mode this does not
    // raise the flag.
    EXPECT_EQ(clog(plain, {0.0, 0.0}), (Complex{-354.19820926613204, 0.0}));
    EXPECT_EQ(plain.overflowflag, 0);
    // Below the threshold the argument is still taken, except under Type 6.
    EXPECT_EQ(clog(plain, {0.0, -1e-160}), (Complex{kHalfLogTiny, -kHalfPi}));
    MathContext guarded = mathcontext(true);
    // Under Type 6 the same tiny input keeps kHalfLogTiny as its real part, but the angle becomes
    // exactly 0.0 instead of -kHalfPi and the flag is set to 1.
    EXPECT_EQ(clog(guarded, {0.0, -1e-160}), (Complex{kHalfLogTiny, 0.0}));
    EXPECT_EQ(guarded.overflowflag, 1);
    // The constants must agree bit for bit with std::log of kTiny, so changing kTiny without
    // rederiving both logarithms fails here.
    EXPECT_EQ(kHalfLogTiny, 0.5 * std::log(kTiny));
    EXPECT_EQ(kLogTiny, std::log(kTiny));
}

TEST(Clog, OrdinaryAndHugeArguments) {
    MathContext ctx = mathcontext(true);
    // Principal branch: the argument of -1 is +pi, not -pi.
    EXPECT_TRUE(closeto(clog(ctx, {-1.0, 0.0}), {0.0, kPi}));
    EXPECT_TRUE(closeto(clog(ctx, {0.0, 2.0}), {std::log(2.0), kHalfPi}));
    // |z|^2 overflows a double; the logarithm itself is an ordinary number.
    EXPECT_TRUE(
        closeto(clog(ctx, {1e300, 1e300}), {std::log(1e300) + 0.5 * std::log(2.0), 0.25 * kPi}));
    // None of the three calls counts as a guard case, so the Type 6 flag stays 0 even for the huge
    // input.
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(Cexp, ClampsTheRealPartAbove100) {
    for (bool type6 : {false, true}) {
        MathContext ctx = mathcontext(type6);
        const Complex clamped = cexp(ctx, {150.0, 0.0});
        // Clamping raises the flag only under Type 6; in plain mode it clamps silently.
        EXPECT_EQ(ctx.overflowflag, type6 ? 1 : 0);
        MathContext fresh = mathcontext(type6);
        // A separate fresh context evaluates exactly 100, so the clamping call's flag cannot leak
        // into the check that 100 itself is not flagged. The equality shows that the clamped
        // result is bit for bit cexp at the cap.
        EXPECT_EQ(clamped, cexp(fresh, {100.0, 0.0}));
        EXPECT_EQ(fresh.overflowflag, 0);  // exactly 100 is not above the cap
    }
}

TEST(Cexp, ReducesAnglesBeyondTwenty) {
    MathContext ctx = mathcontext(true);
    // t lies above 20, so cexp takes the reduction path.
    const double t = 26.283185307179586;
    // Beyond 20 the angle is replaced by fmod(t, 2 pi), whatever number of periods that is.
    EXPECT_EQ(cexp(ctx, {0.0, t}), cexp(ctx, {0.0, std::fmod(t, kTwoPi)}));
    // fmod removes only whole periods, so the reduced result still matches cos and sin of t
    // itself; the 1e-13 tolerance absorbs the rounding of the subtraction.
    EXPECT_TRUE(closeto(cexp(ctx, {0.0, t}), {std::cos(t), std::sin(t)}, 1e-13));
    // fmod keeps the sign of its first operand, so an angle below -20 reduces into (-2 pi, 0] and
    // not into [0, 2 pi).
    EXPECT_EQ(cexp(ctx, {0.0, -t}), cexp(ctx, {0.0, std::fmod(-t, kTwoPi)}));
    // Within [-20, 20] the angle is used as it stands.
    EXPECT_EQ(cexp(ctx, {0.0, 19.0}), (Complex{std::cos(19.0), std::sin(19.0)}));
    // The bound is inclusive: exactly 20 is used unreduced.
    EXPECT_EQ(cexp(ctx, {0.0, 20.0}), (Complex{std::cos(20.0), std::sin(20.0)}));
    // A real part of 1 with an angle of pi gives -e.
    EXPECT_TRUE(closeto(cexp(ctx, {1.0, kPi}), {-std::exp(1.0), 0.0}, 1e-15));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(CircularFunctions, ImaginaryPartBeyondTwenty) {
    struct Case {
        std::string name;
        std::function<Complex(MathContext&, Complex)> fn;
        Complex z, expected;
    };
    // For an imaginary part beyond 20 in either direction, the expected values use this fixed
    // amplitude times sin and cos of x instead of cosh and sinh, with the signs following the sign
    // of y.
    const double a = kTrigAmplitude;
    const std::vector<Case> cases = {
        {"csin +", csin, {0.5, 25.0}, {a * std::sin(0.5), a * std::cos(0.5)}},
        {"csin -", csin, {0.5, -25.0}, {-a * std::sin(0.5), -a * std::cos(0.5)}},
        {"ccos +", ccos, {0.5, 25.0}, {a * std::cos(0.5), -a * std::sin(0.5)}},
        {"ccos -", ccos, {0.5, -25.0}, {-a * std::cos(0.5), a * std::sin(0.5)}},
        {"csin reduced x",
         csin,
         {30.0, 21.0},
         {a * std::sin(std::fmod(30.0, kTwoPi)), a * std::cos(std::fmod(30.0, kTwoPi))}},
    };
    for (const Case& c : cases) {
        for (bool type6 : {false, true}) {
            MathContext ctx = mathcontext(type6);
            // Each case runs in both modes: the value is identical in both, and only the flag
            // differs.
            EXPECT_EQ(c.fn(ctx, c.z), c.expected) << c.name;
            EXPECT_EQ(ctx.overflowflag, type6 ? 1 : 0) << c.name;
        }
    }
}

TEST(CircularFunctions, OrdinaryValues) {
    MathContext ctx = mathcontext(true);
    const Complex z{0.7, -0.4};
    const Complex s = csin(ctx, z);
    const Complex c = ccos(ctx, z);
    EXPECT_TRUE(closeto(s, {std::sin(0.7) * std::cosh(0.4), -std::cos(0.7) * std::sinh(0.4)}));
    // Checks that sin^2 + cos^2 = 1 and that each reciprocal pair (tan with cot, sec with cos, csc
    // with sin) multiplies to 1 at a point off both axes.
    EXPECT_TRUE(closeto(cadd(csqr(s), csqr(c)), {1.0, 0.0}));
    EXPECT_TRUE(closeto(cmul(ctan(ctx, z), ccot(ctx, z)), {1.0, 0.0}));
    EXPECT_TRUE(closeto(cmul(csec(ctx, z), c), {1.0, 0.0}));
    EXPECT_TRUE(closeto(cmul(ccsc(ctx, z), s), {1.0, 0.0}));
    // x is reduced beyond 20 before sin and cos.
    EXPECT_EQ(csin(ctx, {-26.0, 0.3}), csin(ctx, {std::fmod(-26.0, kTwoPi), 0.3}));
    // Neither the ordinary calls nor the reduced one raise the flag.
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(HyperbolicFunctions, Identities) {
    MathContext ctx = mathcontext(true);
    const Complex z{0.3, 1.1};
    const Complex sh = csinh(ctx, z);
    const Complex ch = ccosh(ctx, z);
    EXPECT_TRUE(closeto(csub(csqr(ch), csqr(sh)), {1.0, 0.0}));
    // Checks that sinh + cosh = exp, which ties csinh and ccosh to cexp at the same point.
    EXPECT_TRUE(closeto(cadd(sh, ch), cexp(ctx, z)));
    EXPECT_TRUE(closeto(cmul(ctanh(ctx, z), ccoth(ctx, z)), {1.0, 0.0}));
    EXPECT_TRUE(closeto(cmul(csech(ctx, z), ch), {1.0, 0.0}));
    EXPECT_TRUE(closeto(cmul(ccsch(ctx, z), sh), {1.0, 0.0}));
    EXPECT_EQ(ctx.overflowflag, 0);
    // csinh inherits the cap of cexp.
    csinh(ctx, {-200.0, 0.0});
    EXPECT_EQ(ctx.overflowflag, 1);
}

TEST(QuotientFunctions, ZeroDenominatorGivesZero) {
    MathContext ctx = mathcontext(true);
    EXPECT_EQ(ccot(ctx, {0.0, 0.0}), (Complex{0.0, 0.0}));  // sin 0 = 0
    // The zero denominator makes the function return 0 instead of an infinity or NaN, and the Type
    // 6 flag records it.
    EXPECT_EQ(ctx.overflowflag, 1);
}

TEST(InverseFunctions, UndoTheirFunctions) {
    struct Case {
        std::string name;
        std::function<Complex(MathContext&, Complex)> fn, inverse;
    };
    const std::vector<Case> cases = {
        {"asin", csin, casin},    {"acos", ccos, cacos},    {"atan", ctan, catan},
        {"acot", ccot, cacot},    {"asinh", csinh, casinh}, {"acosh", ccosh, cacosh},
        {"atanh", ctanh, catanh}, {"acoth", ccoth, cacoth},
    };
    // z has nonzero real and imaginary parts, so it lies on none of the eight inverses' branch
    // cuts, which run along the axes.
    const Complex z{0.3, 0.4};
    for (const Case& c : cases) {
        MathContext ctx = mathcontext(true);
        // Only function-of-inverse is checked; inverse-of-function could land on a different
        // branch and still be correct.
        EXPECT_TRUE(closeto(c.fn(ctx, c.inverse(ctx, z)), z, 1e-13)) << c.name;
        EXPECT_EQ(ctx.overflowflag, 0) << c.name;
    }
}

TEST(Cpowr, SpecialExponentsAndZeroBase) {
    MathContext plain = mathcontext(false);
    EXPECT_EQ(cpowr(plain, {2.0, 0.0}, 0.0), (Complex{1.0, 0.0}));
    const Complex z{1.25, -0.75};
    // Bit equality shows that exponents 2 and 3 are sent to csqr and ccube exactly, not through
    // the polar form.
    EXPECT_TRUE(samebits(cpowr(plain, z, 2.0), csqr(z)));
    EXPECT_TRUE(samebits(cpowr(plain, z, 3.0), ccube(z)));
    EXPECT_EQ(plain.overflowflag, 0);
    for (bool type6 : {false, true}) {
        MathContext ctx = mathcontext(type6);
        // A zero base with a zero exponent gives 0, not 1, in both modes; only Type 6 flags it.
        EXPECT_EQ(cpowr(ctx, {0.0, 0.0}, 0.0), (Complex{0.0, 0.0}));
        EXPECT_EQ(ctx.overflowflag, type6 ? 1 : 0);
    }
    // Exponents 2 and 3 come before the zero-base guard.
    MathContext ctx = mathcontext(true);
    // A zero base squared goes through csqr and returns 0 with no flag.
    EXPECT_EQ(cpowr(ctx, {0.0, 0.0}, 2.0), (Complex{0.0, 0.0}));
    EXPECT_EQ(ctx.overflowflag, 0);
}

TEST(Cpowr, PolarForm) {
    MathContext ctx = mathcontext(true);
    EXPECT_TRUE(closeto(cpowr(ctx, {0.0, 2.0}, 4.0), {16.0, 0.0}, 1e-14));
    // (1 + i)^-2 = 1/(2i) = -0.5i.
    EXPECT_TRUE(closeto(cpowr(ctx, {1.0, 1.0}, -2.0), {0.0, -0.5}, 1e-15));
    // The principal cube root of -8 is 2 e^(i pi/3) = 1 + sqrt(3) i, not -2.
    EXPECT_TRUE(closeto(cpowr(ctx, {-8.0, 0.0}, 1.0 / 3.0), {1.0, std::sqrt(3.0)}, 1e-14));
    // The angle p.arg(z) is reduced beyond 20.
    const Complex w{-1.0, 1e-3};
    // w lies near -1, so 25 arg(w) is about 78.5, well above 20, and is reduced. The expected
    // value is built with the same operations, so it can be compared exactly.
    const double theta = std::fmod(25.0 * carg(w), kTwoPi);
    const double r = std::pow(cabs(w), 25.0);
    EXPECT_EQ(cpowr(ctx, w, 25.0), (Complex{r * std::cos(theta), r * std::sin(theta)}));
}

TEST(Cpowr, FromAPolarBaseEqualsTheDirectPowerBitForBit) {
    // The bases include a zero of each sign, values whose squared modulus underflows (1e-170) or
    // overflows (1e160), a point just above the negative real axis and an axis point.
    const Complex bases[] = {{0.0, 0.0},       {1.25, -0.75},   {-8.0, 0.0},  {0.0, -2.0},
                             {1e-170, 1e-170}, {1e160, -3e160}, {-1.0, 1e-3}, {-0.0, 0.0}};
    const double powers[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, -2.0, 25.0, 0.5};
    for (bool type6 : {false, true}) {
        for (const Complex& z : bases) {
            // The polar base is computed once per base and reused for every power. Bit and flag
            // equality with cpowr allow the precomputed path to replace the direct power.
            const PolarBase b = polarbase(z);
            for (double p : powers) {
                // Separate contexts per call make each flag reflect a single call.
                MathContext direct = mathcontext(type6), polar = mathcontext(type6);
                EXPECT_TRUE(samebits(cpowrpolar(polar, b, p), cpowr(direct, z, p)))
                    << z.re << "," << z.im << " ^ " << p;
                EXPECT_EQ(polar.overflowflag, direct.overflowflag);
            }
        }
    }
}

TEST(Cpowc, PrincipalBranchIntegralExponentsAndZeroBase) {
    MathContext ctx = mathcontext(true);
    // The principal square root of -4 is +2i.
    EXPECT_TRUE(closeto(cpowc(ctx, {-4.0, 0.0}, {0.5, 0.0}), {0.0, 2.0}, 1e-15));
    // A real integral exponent takes the polar form of cpowr.
    const Complex z{0.6, 0.8};
    EXPECT_TRUE(samebits(cpowc(ctx, z, {5.0, 0.0}), cpowr(ctx, z, 5.0)));
    EXPECT_TRUE(samebits(cpowc(ctx, z, {2.0, 0.0}), csqr(z)));
    // i^i = e^(-pi/2).
    EXPECT_TRUE(closeto(cpowc(ctx, {0.0, 1.0}, {0.0, 1.0}), {std::exp(-kHalfPi), 0.0}));
    EXPECT_EQ(ctx.overflowflag, 0);
    // A zero base with a nonintegral exponent returns 0 and flags under Type 6.
    EXPECT_EQ(cpowc(ctx, {0.0, 0.0}, {0.5, 0.5}), (Complex{0.0, 0.0}));
    EXPECT_EQ(ctx.overflowflag, 1);
}

TEST(Cquadroots, RealAndComplexCases) {
    struct Case {
        std::string name;
        Complex a, b, c, r1, r2;
        // 1 when both roots are real, 0 otherwise; a double root counts as real.
        int realroots;
    };
    const std::vector<Case> cases = {
        {"two real roots", {1, 0}, {0, 0}, {-4, 0}, {2, 0}, {-2, 0}, 1},
        {"complex pair", {1, 0}, {0, 0}, {4, 0}, {0, 2}, {0, -2}, 0},
        {"double root", {1, 0}, {-2, 0}, {1, 0}, {1, 0}, {1, 0}, 1},
        {"w^2 + w + 1",
         {1, 0},
         {1, 0},
         {1, 0},
         {-0.5, std::sqrt(0.75)},
         {-0.5, -std::sqrt(0.75)},
         0},
        // w^2 + w + 1 + i: a complex coefficient goes the general way.
        {"complex c", {1, 0}, {1, 0}, {1, 1}, {-1.0, 1.0}, {0.0, -1.0}, 0},
        // w^2 + i w - 4: an imaginary b must not be mistaken for a real one.
        {"imaginary b",
         {1, 0},
         {0, 1},
         {-4, 0},
         {-std::sqrt(15.0) / 2, -0.5},
         {std::sqrt(15.0) / 2, -0.5},
         0},
    };
    for (const Case& k : cases) {
        MathContext ctx = mathcontext(true);
        const QuadRoots q = cquadroots(ctx, k.a, k.b, k.c);
        // The order of the roots is checked too: r1 is +2 for w^2 - 4 and +2i for w^2 + 4.
        EXPECT_TRUE(closeto(q.r1, k.r1, 1e-15)) << k.name;
        EXPECT_TRUE(closeto(q.r2, k.r2, 1e-15)) << k.name;
        EXPECT_EQ(q.realroots, k.realroots) << k.name;
        // Each root solves its equation.
        for (Complex r : {q.r1, q.r2}) {
            // The residual a r^2 + b r + c is evaluated directly, so it does not depend on how the
            // solver formed its roots.
            const Complex v = cadd(cadd(cmul(k.a, csqr(r)), cmul(k.b, r)), k.c);
            EXPECT_TRUE(closeto(v, {0.0, 0.0}, 1e-14)) << k.name;
        }
    }
}

TEST(Cquadroots, ZeroLeadingCoefficientStaysFinite) {
    MathContext ctx = mathcontext(true);
    const QuadRoots q = cquadroots(ctx, {0, 0}, {1, 0}, {2, 0});
    // With a = 0 the linear equation is not solved: both roots are 0 and the flag is set, instead
    // of dividing by zero.
    EXPECT_EQ(q.r1, (Complex{0.0, 0.0}));
    EXPECT_EQ(q.r2, (Complex{0.0, 0.0}));
    EXPECT_EQ(ctx.overflowflag, 1);
}

}  // namespace
}  // namespace fylex
