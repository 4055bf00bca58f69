#include <gtest/gtest.h>

#include <cmath>

#include "engine/typecode.h"
#include "formulas/steptable.h"
#include "stepfixture.h"

namespace fylex {
namespace {

// Steps run through the shared fixture; `type` names a type by its code.
struct StepFixture : testing::StepFixture {
    int type(const char* code) { return builtintype(code); }
};

TEST(TypeCodes, NumbersAndRecognition) {
    struct Case {
        const char* text;
        int n;
    } cases[] = {{"p0; z^2+c", 1}, {"P0", 1},   {"t9", 50},     {"a0", 52}, {"d9", 91},
                 {"f3", 95},       {"f9", 101}, {"p1 ", 2},     {"p1x", 0}, {"x1", 0},
                 {"p", 0},         {"", 0},     {"z=z*z+c", 0}, {"a3$", 55}};
    for (const Case& c : cases) EXPECT_EQ(builtintype(c.text), c.n) << c.text;
    EXPECT_STREQ(stepinfo(1).label, "p0; z^2+c");
    EXPECT_STREQ(stepinfo(51).label, "sphere");
    EXPECT_EQ(stepinfo(95).label, nullptr);
    EXPECT_STREQ(stepinfo(91).code, "d9");
}

TEST_F(StepFixture, QuadraticWithAndWithoutTheSquaresCache) {
    const Complex c{-0.75, 0.1};
    Complex w = step(1, {0, 0}, c);
    EXPECT_EQ(w.re, c.re);
    EXPECT_EQ(w.im, c.im);
    const Complex z{0.3, -0.7};
    const Complex plain = step(1, z, c);
    setsquares(p.m, z.re * z.re, z.im * z.im);
    const Complex cached = step(1, z, c);
    EXPECT_EQ(plain, cached);
    EXPECT_EQ(plain.re, 0.3 * 0.3 - 0.7 * 0.7 + -0.75);
}

TEST_F(StepFixture, PhoenixDegrees) {
    const Complex z{0.5, 0.25}, c{0.3, -0.2}, zn{0.1, 0.4};
    s.fig.limit = 2.7;
    const Complex w2 = step(type("p7"), z, c, zn);
    EXPECT_EQ(s.fig.limit, 2.0);
    // z^2 + j z^1 + k zn, the powers in polar form.
    EXPECT_NEAR(w2.re, (0.25 - 0.0625) + 0.3 * 0.5 + -0.2 * 0.1, 1e-15);
    EXPECT_NEAR(w2.im, 0.25 + 0.3 * 0.25 + -0.2 * 0.4, 1e-15);
    s.fig.limit = 1.5;
    const Complex w1 = step(type("p7"), z, c, zn);
    EXPECT_EQ(s.fig.limit, 1.0);
    EXPECT_EQ(w1.re, (0.25 - 0.0625) + 0.3 + -0.2 * 0.1);
    EXPECT_EQ(w1.im, 0.25 + -0.2 * 0.4);
    s.fig.limit = -3;
    const Complex w3 = step(type("p7"), z, c, zn);
    // z^3 + j z + k zn
    const double x = 0.5, y = 0.25;
    EXPECT_NEAR(w3.re, x * (x * x - 3 * y * y) + 0.3 * x + -0.2 * 0.1, 1e-15);
    EXPECT_NEAR(w3.im, y * (3 * x * x - y * y) + 0.3 * y + -0.2 * 0.4, 1e-15);
}

TEST_F(StepFixture, PiecewiseBranches) {
    struct Case {
        const char* code;
        double arglimit, limit;
        Complex z, c, want;
    } cases[] = {
        // p8: x = 0 takes the x <= 0 branch; a non-integral Limit uses k*y.
        {"p8", 2.5, 0, {0, 0.5}, {0.3, 2}, {-0.25 - 1, 0 + 2 * 0.5}},
        {"p8", 2.0, 0, {0, 0.5}, {0.3, 2}, {-0.25 - 1, 0 + 2 * 0.0}},
        {"p8", 2.0, 0, {1, 0.5}, {0.3, 2}, {1 - 0.25 - 1, 1}},
        // r8 at x = 0 uses z - 1; r9 with k*x = j*y uses (z - 1)/c.
        {"r8", 1.0, 0, {0, 1}, {1, 0}, {-1, 1}},
        {"r8", 0.5, 0, {0, 1}, {2, 0}, {-2, 2}},
        {"r9", 1.0, 0, {1, 1}, {1, 1}, {0.5, 0.5}},  // i / (1 + i)
        {"r9", 1.0, 0, {1, 2}, {1, 1}, {2, 0}},      // k x < j y: (2 + 2i) / (1 + i)
        // d0: Limit 0 divides by 1, -2 by -2.
        {"d0", 0.0, 2, {1, 1}, {0, 0}, {0, 2}},
        {"d0", -2.0, 2, {1, 1}, {0, 0}, {0, -1}},
        // e4 tests y first.
        {"e4", 0, 0, {0.7, 0.7}, {0, 0}, {1.4, 0.4}},
        {"e4", 0, 0, {0.7, 0.2}, {0, 0}, {0.4, 0.4}},
        {"e5", 0, 0, {0.2, -0.1}, {0, 0}, {0, -1}},
        {"e5", 0, 0, {0.1, 0.1}, {0, 0}, {0.1 * 3, 0.1 * 3}},
        // s4 at x = 0 takes the second branch.
        {"s4", 0, 1.4142, {0, 1}, {0.5, 0.25}, {1.4142 - 0.5, -(0 + 0.25)}},
        {"s4", 0, 2, {1, 1}, {0.5, 0.25}, {2 + 0.5, 0.25 - 2}},
        // t6 with h = 0 leaves z alone.
        {"t6", 0, 0, {0.3, 0.6}, {0, 0.1}, {0.3, 0.6}},
        // d4, d5.
        {"d4", 0, 0, {1, 2}, {1, 1}, {4, 3}},
        {"d5", 0, 0, {1, 2}, {1, 1}, {2, 3}},
        // Placeholders give 0.
        {"f3", 0, 0, {1, 2}, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s.fig.arglimit = c.arglimit;
        s.fig.limit = c.limit;
        s.fig.si = 0;
        const Complex w = step(type(c.code), c.z, c.c);
        EXPECT_NEAR(w.re, c.want.re, 1e-12);
        EXPECT_NEAR(w.im, c.want.im, 1e-12);
    }
}

TEST_F(StepFixture, SnowflakeConstants) {
    const Complex w = step(type("e5"), {1.2, 0.1}, {0, 0});
    EXPECT_NEAR(w.re, 2.44019238, 1e-12);
    EXPECT_NEAR(w.im, 0.98038476, 1e-12);
    const Complex v = step(type("e5"), {1.2, 0}, {0, 0});  // (3 + b - 1.2 b) / 2
    EXPECT_EQ(v.im, (8.196152399999999 - 5.1961524 * 1.2) / 2);
}

TEST_F(StepFixture, ExponentialEscapeShaping) {
    // c e^0 = c = (60, 21): 21 is reduced by 2 pi, its cosine is negative.
    const Complex w = step(type("r6"), {0, 0}, {60, 21});
    EXPECT_EQ(w.re, -1e16);
    EXPECT_NEAR(w.im, -0.547729260224269, 1e-15);
    EXPECT_EQ(w.im, std::cos(std::fmod(21.0, 6.283185307179586)));
    const Complex small = step(type("r6"), {0, 0}, {10, 1});
    EXPECT_EQ(small.re, 10);
    EXPECT_EQ(small.im, 1);
}

TEST_F(StepFixture, RenormalizeHooks) {
    s.fig.convlimit = 0.0001;
    p.bailout = 16;
    // p6 runs its test even with Renormalize off; z' near 1 settles.
    const int p6 = type("p6");
    s.fig.qflag = 0;
    // ((z^2 + c - 1) / (2z + c - 2))^2 = 1 at z = 1 for any c with 2 + c - 2 != 0.
    step(p6, {1, 0}, {0.5, 0.5});
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_EQ(p.o.countbonus, 10);
    // s1 never runs the test, even with Renormalize on.
    p.o.attractor = 0;
    p.o.countbonus = 0;
    p.o.selfconv = false;
    s.fig.qflag = 1;
    s.fig.limit = 1;
    step(type("s1"), {0, 0}, {0, 0});  // e^0 + 0 = 1: it would settle
    EXPECT_EQ(p.o.attractor, 0);
    EXPECT_FALSE(p.o.selfconv);
    // A far z' with the Arg text "2n" ends the orbit; with "2h" nothing is marked.
    s.fig.z3 = "2n";
    p.argnumber = 2;
    step(type("p0"), {10, 0}, {0, 0});
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_EQ(p.o.countbonus, 0);
    p.o.attractor = 0;
    s.fig.z3 = "2h";
    step(type("p0"), {10, 0}, {0, 0});
    EXPECT_EQ(p.o.attractor, 0);
    EXPECT_EQ(s.fig.attractorcount, 2);
}

TEST_F(StepFixture, NewtonEpilogueOfT9) {
    s.fig.newflag = 1;
    s.fig.convlimit = 0.0001;
    s.fig.attractorcount = 4;
    p.argnumber = 0;
    // z (1 + c) + 1 with c = -1 gives 1: from zn = 1 that has converged.
    step(type("t9"), {0.5, 0}, {-1, 0}, {1, 0});
    EXPECT_EQ(s.fig.attractorcount, 1);
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_TRUE(p.o.selfconv);
}

}  // namespace
}  // namespace fylex
