// Newton and Halley updates with the Arg-text modifiers.
#include "complex/newton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "complex/arithmetic.h"
#include "complex/hyper.h"
#include "complextestutil.h"

namespace fylex {
namespace {

using testutil::closeto;

// f(z) = z^3 - 1 at z = (0.8, 0.5): f, f', f''.
struct Values {
    // Members initialize in declaration order, so z must stay first because f, f1 and f2 are
    // computed from it.
    Complex z{0.8, 0.5};
    Complex f = csub(ccube(z), {1.0, 0.0});
    Complex f1 = cscale(3.0, csqr(z));
    Complex f2 = cscale(6.0, z);
};

MathContext newtoncontext(const std::string& arg, double limit, bool halley) {
    MathContext ctx;
    // Type 6 is off; the third argument is the limit that the modifiers scale or add by, and the
    // text selects the modifier.
    configuremath(ctx, false, limit, 0.0, 0.0, arg);
    // The Halley choice is stored separately from configuremath, in halleyflag.
    ctx.halleyflag = halley ? 1 : 0;
    // newtonstep reads the current point from the context, not from a parameter, so ctx.z must
    // match the point at which f was evaluated.
    ctx.z = Values{}.z;
    ctx.c = {0.25, -0.5};
    return ctx;
}

// Both reference deltas divide through cdiv with a context, so any division guard behaves exactly
// as it does inside newtonstep.
Complex newtondelta(MathContext& ctx, Complex f, Complex f1) { return cdiv(ctx, f, f1); }

Complex halleydelta(MathContext& ctx, Complex f, Complex f1, Complex f2) {
    // Halley's step is f / (f1 - f2 f / (2 f1)).
    const Complex corr = cdiv(ctx, cmul(f2, f), {2.0 * f1.re, 2.0 * f1.im});
    return cdiv(ctx, f, csub(f1, corr));
}

TEST(Newtonstep, PlainNewtonForShortOrUnmodifiedTexts) {
    const Values v;
    const std::vector<std::string> texts = {
        "2n", "", "1", "2h", "3nx", "3nR", std::string("3n\0r", 4)};
    for (const std::string& arg : texts) {
        MathContext ctx = newtoncontext(arg, 0.5, false);
        // The reference copy has the same settings, so the expected delta is computed under
        // identical guards without touching ctx.
        MathContext ref = ctx;
        const Complex expected = csub(v.z, newtondelta(ref, v.f, v.f1));
        EXPECT_EQ(newtonstep(ctx, v.f, v.f1, v.f2), expected) << "Arg text '" << arg << "'";
    }
}

TEST(Newtonstep, NewtonConvergesToARoot) {
    MathContext ctx = newtoncontext("1n", 0.0, false);
    Complex z{0.8, 0.5};
    for (int i = 0; i < 30; ++i) {
        ctx.z = z;
        // f2 is passed empty because Newton ignores it; ctx.z is refreshed before each step so the
        // step subtracts from the current point.
        z = newtonstep(ctx, csub(ccube(z), {1.0, 0.0}), cscale(3.0, csqr(z)), {});
    }
    EXPECT_TRUE(closeto(ccube(z), {1.0, 0.0}, 1e-14));
}

TEST(Newtonstep, Modifiers) {
    const Values v;
    const double s = 0.5;
    struct Case {
        std::string arg;
        bool halley;
        Complex expected;
    };
    MathContext r = newtoncontext("", s, false);
    const Complex nd = newtondelta(r, v.f, v.f1);
    const Complex hd = halleydelta(r, v.f, v.f1, v.f2);
    // The 'm' modifier adds the limit to the imaginary part of f1, and the 'c' modifier adds ctx.c
    // to f1.
    const Complex f1m{v.f1.re, v.f1.im + s};
    const Complex f1c = cadd(v.f1, {0.25, -0.5});
    const std::vector<Case> cases = {
        {"3nr", false, csub(v.z, cscale(s, nd))},             // half a Newton step
        {"1hr", true, csub(v.z, cscale(s, hd))},              // half a Halley step
        {"1h", true, csub(v.z, hd)},                          // full Halley step
        {"1np", false, csub(cscale(s, v.z), nd)},             // limit.z - delta
        {"1nm", false, csub(v.z, newtondelta(r, v.f, f1m))},  // f1.im + limit
        {"1nd", false, csub(v.z, cscale(s, newtondelta(r, v.f, f1m)))},
        {"1nc", false, csub(v.z, newtondelta(r, v.f, f1c))},  // f1 + c
        {"1hm", true, csub(v.z, halleydelta(r, v.f, f1m, v.f2))},
    };
    for (const Case& c : cases) {
        MathContext ctx = newtoncontext(c.arg, s, c.halley);
        EXPECT_EQ(newtonstep(ctx, v.f, v.f1, v.f2), c.expected) << c.arg;
    }
}

TEST(Newtonstep, HalleyFlagWithoutF2ReadsNothingElse) {
    const Values v;
    MathContext ctx = newtoncontext("1n", 0.5, false);
    // Newton's method ignores f2 entirely.
    EXPECT_EQ(newtonstep(ctx, v.f, v.f1, {1e300, -1e300}), newtonstep(ctx, v.f, v.f1, v.f2));
}

TEST(Hnewtonstep, AgreesWithTheComplexStepInThePlane) {
    const Values v;
    // Embeds a complex number in the i-plane with zero j and k parts.
    auto lift = [](Complex c) { return HyperComplex{c.re, c.im, 0.0, 0.0}; };
    const std::vector<std::string> texts = {"1n", "1h", "1nr", "1hp", "1nm", "1nd", "1nc"};
    for (const std::string& arg : texts) {
        const bool halley = arg[1] == 'h';
        MathContext ctx = newtoncontext(arg, 0.5, halley);
        // hnewtonstep reads hz and c4 rather than z and c, so both must be set to the lifted
        // values.
        ctx.hz = lift(v.z);
        ctx.c4 = lift(ctx.c);
        const Complex expected = newtonstep(ctx, v.f, v.f1, v.f2);
        const HyperComplex got = hnewtonstep(ctx, lift(v.f), lift(v.f1), lift(v.f2));
        EXPECT_TRUE(closeto(got, lift(expected), 1e-14)) << arg;
    }
}

TEST(Hnewtonstep, ConvergesToAFourComponentRoot) {
    // h^2 - c4 = 0 for a c4 with j and k parts.
    MathContext ctx;
    configuremath(ctx, false, 0.0, 0.0, 0.0, "1n");
    ctx.c4 = {0.3, 0.2, -0.4, 0.1};
    HyperComplex h{1.0, 0.5, 0.5, 0.2};
    for (int i = 0; i < 40; ++i) {
        ctx.hz = h;
        // The derivative of h^2 - c4 is 2h. hz is updated before each step, and f2 is empty in
        // Newton mode.
        h = hnewtonstep(ctx, hsub(hsqr(h), ctx.c4), hscale(2.0, h), {});
    }
    EXPECT_TRUE(closeto(hsqr(h), ctx.c4, 1e-13));
}

}  // namespace
}  // namespace fylex
