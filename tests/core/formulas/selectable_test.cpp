// The maps built from the selectable functions: the formulas with functions whose values
// are known by hand, second-function mode, and the rules of a8, b5 and d9.
#include <cmath>
#include <complex>

#include "stepfixture.h"

namespace fylex {
namespace {

using cd = std::complex<double>;

struct SelectableSteps : testing::StepFixture {};

// Function numbers: 11 w^2, 12 w^3, 15 w, 16 conj(w), 24 one, 39 zero.
TEST_F(SelectableSteps, FormulasWithKnownFunctions) {
    const Complex z{0.5, 0.25}, c{0.3, -0.2}, zn{0.1, 0.4};
    const cd Z(0.5, 0.25), C(0.3, -0.2), ZN(0.1, 0.4);
    const cd ez = std::exp(Z);
    struct Case {
        const char* code;
        int fn1, fn2;
        cd want;
    } cases[] = {
        {"p9", 15, 24, Z - C},
        {"p9", 11, 16, Z * Z - std::conj(Z) * C},
        {"r3", 39, 0, ez + C},
        {"r5", 11, 0, Z * Z * C},
        {"r7", 15, 24, Z + C + 1.0},
        {"s7", 16, 0, std::conj(Z) + C},
        {"t5", 11, 16, std::conj(Z) * std::conj(Z) + C},
        {"a2", 15, 11, Z - (Z * Z + C)},
        {"a4", 15, 16, Z + std::conj(Z) + C},
        {"a7", 15, 11, Z + C * C},
        {"b3", 15, 0, ZN + C * Z},
        {"b4", 11, 0, Z * Z + C.imag() * ZN + C.real()},
        {"b8", 15, 16, Z * std::conj(Z) + C},
        {"c2", 11, 0, C * (2.0 * Z)},  // the derivative of w^2
        {"c3", 15, 12, Z + 3.0 * Z * Z + C},
        {"c4", 11, 16, 2.0 * Z + std::conj(C)},
        {"c5", 16, 11, std::conj(2.0 * Z) + C},
        {"d3", 15, 15, 1.0 / (Z + C)},
        {"d6", 24, 0, C + C},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.fn1) + "," +
                     std::to_string(k.fn2));
        f.fn1 = static_cast<int16_t>(k.fn1);
        f.fn2 = static_cast<int16_t>(k.fn2);
        newpixel();
        const Complex w = step(k.code, z, c, zn);
        EXPECT_NEAR(w.re, k.want.real(), 1e-14);
        EXPECT_NEAR(w.im, k.want.imag(), 1e-14);
    }
}

TEST_F(SelectableSteps, SecondFunctionModeUsesFn3AndFn4) {
    const Complex z{0.5, 0.25}, c{0.3, -0.2};
    f.fn1 = 15;
    f.fn2 = 24;
    f.fn3 = 11;
    f.fn4 = 16;
    const Complex first = step("p9", z, c);
    EXPECT_NEAR(first.re, 0.2, 1e-15);  // z - c
    EXPECT_NEAR(first.im, 0.45, 1e-15);
    p.secondarymode = true;
    const Complex second = step("p9", z, c);  // z^2 - conj(z) c
    EXPECT_NEAR(second.re, 0.0875, 1e-15);
    EXPECT_NEAR(second.im, 0.425, 1e-15);
    // b5 and d9 choose their functions themselves.
    f.arglimit = 15;
    configure();
    EXPECT_EQ(step("b5", z, c), z);
}

TEST_F(SelectableSteps, A8ClampsFn1AndStartsZnAtZ) {
    const Complex z{0.5, 0.25}, c{0.3, -0.2}, zn{0.7, -0.9};
    const cd Z(0.5, 0.25), C(0.3, -0.2);
    struct Case {
        int16_t fn1;
        bool second;
        int16_t stored;
        cd want;  // first step: zn = z
    } cases[] = {
        {-7, false, 7, Z + C + std::log(Z)},
        {30, false, 0, Z + C + std::sin(Z)},
        {16, false, 16, Z + C + std::conj(Z)},
        {17, false, 0, Z + C + std::sin(Z)},
        // In second-function mode fn1 is still the one clamped, and fn3 is used.
        {-7, true, 7, Z + C + Z * Z},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fn1);
        f.fn1 = k.fn1;
        f.fn3 = 11;
        p.secondarymode = k.second;
        newpixel();
        const Complex w = step("a8", z, c, zn);
        EXPECT_EQ(f.fn1, k.stored);
        EXPECT_FALSE(p.firststep);
        EXPECT_NEAR(w.re, k.want.real(), 1e-14);
        EXPECT_NEAR(w.im, k.want.imag(), 1e-14);
    }
    // Later steps use the zn they are given.
    p.secondarymode = false;
    f.fn1 = 15;
    const Complex later = step("a8", z, c, zn);
    EXPECT_NEAR(later.re, 0.7 + 0.3 + 0.5, 1e-15);
    EXPECT_NEAR(later.im, -0.9 - 0.2 + 0.25, 1e-15);
}

TEST_F(SelectableSteps, B5AppliesTheFunctionThatLimitNames) {
    const Complex z{0.5, 0.25};
    const cd Z(0.5, 0.25);
    struct Case {
        double limit, stored;
        cd want;
    } cases[] = {
        {-2.7, 2.7, std::cos(Z)},      {11.99, 11.99, Z * Z}, {0.5, 0.5, std::sin(Z)},
        {57, 57, cd(0.25, 0.5)},  // beyond the table: parts exchanged
        {1e300, 1e300, cd(0.25, 0.5)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.limit);
        f.arglimit = k.limit;
        configure();
        const Complex w = step("b5", z, {0.3, -0.2});
        EXPECT_EQ(f.arglimit, k.stored);
        EXPECT_NEAR(w.re, k.want.real(), 1e-15);
        EXPECT_NEAR(w.im, k.want.imag(), 1e-15);
    }
    // NaN does not reach the integer conversion.
    f.arglimit = std::nan("");
    configure();
    EXPECT_EQ(step("b5", z, {0.3, -0.2}), (Complex{0.25, 0.5}));
}

TEST_F(SelectableSteps, D9StartsFromThePixelValue) {
    // fn1 = w, fn2 = 1, fn3 = 0: A = z; fn4 = w: z' = z^P with P = 3.142857142857.
    f.fn1 = 15;
    f.fn2 = 24;
    f.fn3 = 39;
    f.fn4 = 15;
    p.secondarymode = true;  // ignored
    newpixel();
    p.o.pixelreal = 2;
    p.o.pixelimag = 0;
    // A Mandelbrot pixel: z would start at 0.5 + 0.25i, the pixel value is 2.
    const Complex w = step("d9", {0.5, 0.25}, {2, 0});
    EXPECT_EQ(p.o.zreal, 2);
    EXPECT_EQ(p.o.zimag, 0);
    EXPECT_NEAR(w.re, std::pow(2.0, 3.142857142857), 1e-12);
    EXPECT_NEAR(w.im, 0, 1e-12);
    // The next step goes on from z.
    const Complex v = step("d9", {1, 0}, {2, 0});
    EXPECT_NEAR(v.re, 1, 1e-15);
    EXPECT_NEAR(v.im, 0, 1e-15);
}

TEST_F(SelectableSteps, PhoenixFormsReadZnAsGiven) {
    // At the first step of a pixel the loop passes zn = 0.
    f.fn1 = 15;
    const Complex c{0.3, -0.2};
    const Complex b3 = step("b3", {0.5, 0.25}, c);
    EXPECT_NEAR(b3.re, 0.2, 1e-15);  // c z
    EXPECT_NEAR(b3.im, -0.025, 1e-15);
    const Complex b4 = step("b4", {0.5, 0.25}, c);
    EXPECT_EQ(b4.re, 0.5 + 0.3);  // z + j
    EXPECT_EQ(b4.im, 0.25);
}

}  // namespace
}  // namespace fylex
