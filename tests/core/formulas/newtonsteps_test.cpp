// Newton and Halley maps: the f, f' and f'' that each type hands to the update, the
// exponents of s5, s9 and t0, the stored roots, the own root tests and the real Newton
// maps.
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "stepfixture.h"

namespace fylex {
namespace {

using cd = std::complex<double>;
using Fn = std::function<cd(cd z, cd c, cd zn)>;

// j and k: the parts of c that some descriptions use as two real numbers.
double j(cd c) { return c.real(); }
double k(cd c) { return c.imag(); }
cd sec2(cd z) { return 1.0 / (std::cos(z) * std::cos(z)); }

struct NewtonSteps : testing::StepFixture {
    NewtonSteps() {
        f.convlimit = 1e-12;
        f.newflag = 0;
    }
    // One step of `code` at z with the Arg text `arg`, from a fresh pixel.
    cd once(const char* code, const char* arg, cd z, cd c, cd zn = {}) {
        f.z3 = arg;
        configure();
        newpixel();
        const Complex w =
            step(code, {z.real(), z.imag()}, {c.real(), c.imag()}, {zn.real(), zn.imag()});
        return {w.re, w.im};
    }
    bool near(cd a, cd b, double tol) {
        return std::abs(a - b) <= tol * std::max(1.0, std::abs(b));
    }
};

// f' and f'' as the step uses them, recovered from one Newton step (z - f/f') and one
// Halley step (z - f/(f' - f'' f/(2f'))), compared with the function's derivatives: the
// exact ones by central differences of f, or the made-up ones that these maps use.
TEST_F(NewtonSteps, DerivativesThatTheStepsUse) {
    auto numeric1 = [](const Fn& g) {
        return Fn([g](cd z, cd c, cd zn) {
            const double h = 1e-6 * (1 + std::abs(z));
            return (g(z + h, c, zn) - g(z - h, c, zn)) / (2 * h);
        });
    };
    auto numeric2 = [](const Fn& g) {
        return Fn([g](cd z, cd c, cd zn) {
            const double h = 1e-4 * (1 + std::abs(z));
            return (g(z + h, c, zn) - 2.0 * g(z, c, zn) + g(z - h, c, zn)) / (h * h);
        });
    };
    struct Case {
        const char* code;
        Fn f;
        Fn f1 = nullptr;  // nullptr: the exact derivative
        Fn f2 = nullptr;
        double arglimit = 0;
        int16_t fn1 = 0, fn2 = 0;
        cd z{0.7, 0.4};
        cd c{0.3, -0.6};
        cd zn{};
        bool halley = true;
    };
    // clang-format off
    const Case cases[] = {
        {"r0", [](cd z, cd c, cd) { return z * z * z + std::conj(z) * c; },
               [](cd z, cd c, cd) { return 3.0 * z * z + c; },
               [](cd z, cd, cd) { return 6.0 * z; }},
        {"r4", [](cd z, cd c, cd) { return (z * z - c) * (z + 1.0); }, nullptr,
               [](cd z, cd, cd) { return 6.0 * z + cd(2, 2); }},
        {"e0", [](cd z, cd c, cd) { return (z + j(c)) * (z + k(c)) * (z * z + 1.0); }},
        {"e1", [](cd z, cd c, cd) { return (z + j(c)) * (z * z + z + k(c)); }},
        {"e2", [](cd z, cd c, cd) { return (z - 1.0) * (z * z + z + c); }},
        {"e3", [](cd z, cd c, cd) { return (z + j(c)) * (z + k(c)) * (z + 1.0); }},
        {"e6", [](cd z, cd c, cd) { return std::log(z) - c; }},
        {"e7", [](cd z, cd c, cd) { return std::exp(z) - c; }},
        {"e8", [](cd z, cd c, cd) { return (z - c) * (z + 1.0) * (z - 1.0); }},
        {"e9", [](cd z, cd c, cd) { return std::pow(z, 4) - std::pow(c, 4); }},
        {"s0", [](cd z, cd c, cd) { return std::sin(z) - c; }},
        {"s3", [](cd z, cd c, cd) { return std::tan(z) - c; }},
        {.code = "s5", .f = [](cd z, cd, cd) { return z * z * z - 1.0; }, .arglimit = 3},
        {.code = "s5", .f = [](cd z, cd, cd) { return std::pow(z, 4) - 1.0; }, .arglimit = 4},
        {.code = "s5", .f = [](cd z, cd, cd) { return std::pow(z, 5) - 1.0; }, .arglimit = 5},
        // Degrees past the products of z^27, z^9 and z^3.
        {.code = "s5", .f = [](cd z, cd, cd) { return std::pow(z, 30) - 1.0; }, .arglimit = 30,
         .z = {0.9, 0.2}},
        {.code = "s5", .f = [](cd z, cd, cd) { return std::pow(z, 40) - 1.0; }, .arglimit = 40,
         .z = {0.95, 0.1}},
        {.code = "s9", .f = [](cd z, cd, cd) { return z * (z * z * z - 1.0); }, .arglimit = 3},
        {.code = "t0", .f = [](cd z, cd c, cd) { return z * (std::pow(z, 2.5) - c); },
         .arglimit = 2.5},
        {.code = "t1",
         .f = [](cd z, cd, cd) {
             return 64.0 * std::pow(z, 7) - 112.0 * std::pow(z, 5) + 56.0 * std::pow(z, 3) -
                    7.0 * z;
         },
         .z = {0.3, 0.1}},
        {"t2", [](cd z, cd, cd) { return 16.0 * std::pow(z, 4) - 48.0 * z * z + 12.0; }},
        {"t3", [](cd z, cd c, cd) { return std::tan(z) - c; }, nullptr,
               [](cd z, cd c, cd) { return 2.0 * (std::tan(z) - c) * sec2(z); }},
        {"t4", [](cd z, cd c, cd) { return std::pow(z, c) + c; }},
        {"a3", [](cd z, cd c, cd) { return std::sin(z) - c; }, nullptr,
               [](cd z, cd c, cd) { return -(std::sin(z) - c); }},
        {"b0", [](cd z, cd c, cd) { return std::exp(z) - c; }, nullptr,
               [](cd z, cd c, cd) { return std::exp(z) - c; }},
        {"b1", [](cd z, cd c, cd) { return std::log(z) - c; },
               [](cd z, cd c, cd) { return 1.0 / z + c; }},
        {.code = "b2", .f = [](cd z, cd c, cd zn) { return z * z + j(c) + k(c) * zn; },
         .f1 = [](cd z, cd c, cd) { return 2.0 * z + k(c); },
         .f2 = [](cd, cd, cd) { return cd(2, 0); }, .zn = {0.2, 0.1}},
        // fn 0 = sin, 6 = exp, 11 = w^2.
        {.code = "b6", .f = [](cd z, cd c, cd) { return std::sin(z) + std::exp(z) + c; },
         .fn2 = 6},
        {"b7", [](cd z, cd c, cd) { return c * std::sin(z); }},
        // b9 with x >= 0: (z - 1)/c; with x < 0: (z + 1)/conj(c).
        {"b9", [](cd z, cd c, cd) { return (z - 1.0) / c; },
               [](cd z, cd c, cd) { return c * z / (c * c); },
               [](cd, cd c, cd) { return 1.0 / c; }},
        {.code = "b9", .f = [](cd z, cd c, cd) { return (z + 1.0) / std::conj(c); },
         .f1 = [](cd z, cd c, cd) { return std::conj(c) * z / (std::conj(c) * std::conj(c)); },
         .f2 = [](cd, cd c, cd) { return 1.0 / std::conj(c); }, .z = {-0.7, -0.4}},
        // c0: k x = -0.42 < j y = 0.12, so (z + 1)/c.
        {"c0", [](cd z, cd c, cd) { return (z + 1.0) / c; },
               [](cd z, cd c, cd) { return c * z / (c * c); },
               [](cd, cd c, cd) { return 1.0 / c; }},
        {.code = "c1", .f = [](cd z, cd c, cd) { return std::sin(z * z) + c; }, .fn2 = 11},
        {"c7", [](cd z, cd, cd) {
                   return (63.0 * std::pow(z, 5) - 70.0 * std::pow(z, 3) + 15.0 * z) / 8.0;
               },
               [](cd z, cd, cd) {
                   return (315.0 * std::pow(z, 4) - 210.0 * z * z) / 8.0 + 15.0 / 8.0 * cd(1, 1);
               },
               [](cd z, cd, cd) { return (1260.0 * std::pow(z, 3) - 420.0 * z) / 8.0; }},
        {.code = "c9", .f = [](cd z, cd c, cd) { return std::sin(z) * std::exp(z) + c; },
         .fn2 = 6},
        {.code = "d2", .f = [](cd z, cd c, cd) { return std::cos(z) - std::exp(z) + c; },
         .fn2 = 6, .halley = false},
    };
    // clang-format on
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.code << " limit " << t.arglimit);
        f.fn1 = t.fn1;
        f.fn2 = t.fn2;
        f.arglimit = t.arglimit;
        const cd fz = t.f(t.z, t.c, t.zn);
        const Fn d1 = t.f1 ? t.f1 : numeric1(t.f);
        const Fn d2 = t.f2 ? t.f2 : numeric2(t.f);
        const cd want1 = d1(t.z, t.c, t.zn);
        const cd newton = once(t.code, "0n", t.z, t.c, t.zn);
        const cd got1 = fz / (t.z - newton);
        EXPECT_TRUE(near(got1, want1, t.f1 ? 1e-12 : 1e-7)) << got1 << " vs " << want1;
        const cd halley = once(t.code, "0h", t.z, t.c, t.zn);
        if (!t.halley) {
            EXPECT_EQ(halley, newton);
            continue;
        }
        const cd got2 = 2.0 * want1 * (want1 - fz / (t.z - halley)) / fz;
        const cd want2 = d2(t.z, t.c, t.zn);
        EXPECT_TRUE(near(got2, want2, t.f2 ? 1e-9 : 1e-5)) << got2 << " vs " << want2;
    }
}

TEST_F(NewtonSteps, ArgTextSelectsTheMethod) {
    const cd z(0.7, 0.4), c(0.3, -0.6);
    f.limit = 0.5;
    const cd newton = once("e3", "0n", z, c);
    const cd halley = once("e3", "0h", z, c);
    EXPECT_NE(newton, halley);
    // Relaxed by S: half the step.
    const cd halfnewton = once("e3", "3nr", z, c);
    EXPECT_LT(std::abs(halfnewton - (z - 0.5 * (z - newton))), 1e-15);
    const cd halfhalley = once("e3", "1hr", z, c);
    EXPECT_LT(std::abs(halfhalley - (z - 0.5 * (z - halley))), 1e-15);
    // "h" in another place, or an Arg text of one character, is Newton.
    EXPECT_EQ(once("e3", "h", z, c), newton);
    EXPECT_EQ(once("e3", "0xh", z, c), newton);
}

TEST_F(NewtonSteps, S5Degree) {
    const cd z(0.7, 0.4);
    // Limit 2.6: n = 2, and the figure keeps 2.
    f.arglimit = 2.6;
    const cd w = once("s5", "0n", z, {});
    EXPECT_EQ(f.arglimit, 2);
    EXPECT_LT(std::abs(w - (z - (z * z - 1.0) / (2.0 * z))), 1e-15);
    // Limit 0.3: n = 1, f = z - 1, which one Newton step solves.
    f.arglimit = 0.3;
    EXPECT_LT(std::abs(once("s5", "0n", z, {}) - 1.0), 1e-15);
    EXPECT_EQ(f.arglimit, 1);
    // The floor is taken at the first step of a pixel only.
    f.arglimit = 3;
    newpixel();
    step("s5", {0.7, 0.4}, {});
    f.arglimit = 2.5;
    step("s5", {0.7, 0.4}, {});
    EXPECT_EQ(f.arglimit, 2.5);
    // A Limit that no dialog accepts stays bounded: the degree stops at 999.
    f.arglimit = 1e12;
    f.newflag = 1;
    once("s5", "0n", cd(1, 1e-3), {});
    EXPECT_EQ(f.attractorcount, 999);
    f.arglimit = std::nan("");
    once("s5", "0n", z, {});
    EXPECT_EQ(f.arglimit, 1);
}

TEST_F(NewtonSteps, S9AndT0Exponents) {
    struct Case {
        const char* code;
        double limit, stored;
    } cases[] = {
        {"s9", 2.6, 2}, {"s9", 0.3, 1}, {"s9", -7, 1}, {"t0", 2.5, 2.5},
        {"t0", -4, 1},  {"t0", 0.5, 1}, {"t0", 7, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.limit));
        f.arglimit = k.limit;
        p.o.selfconv = true;
        once(k.code, "0n", {0.7, 0.4}, {0.3, -0.6});
        EXPECT_EQ(f.arglimit, k.stored);
        EXPECT_FALSE(p.o.selfconv);  // cleared on entry; Newton is off
    }
    // t0 with Limit -4 iterates z (z - c).
    const cd z(0.7, 0.4), c(0.3, -0.6);
    f.arglimit = -4;
    const cd w = once("t0", "0n", z, c);
    EXPECT_LT(std::abs(w - (z - z * (z - c) / (2.0 * z - c))), 1e-15);
}

// Orbits that converge store the roots of the step's function in the attractor table.
TEST_F(NewtonSteps, StoredRoots) {
    const double root15 = std::sqrt(1.5);
    struct Case {
        const char* code;
        cd c, start;
        int count;
        std::vector<cd> roots;
    } cases[] = {
        {"e0", {2, 3}, {0.1, 0.9}, 4, {{-2, 0}, {-3, 0}, {0, 1}, {0, -1}}},
        {"e1",
         {2, 3},
         {-1.9, 0.1},
         3,
         {{-0.5, std::sqrt(11.0) / 2}, {-0.5, -std::sqrt(11.0) / 2}, {-2, 0}}},
        {"e1", {2, -2}, {-1.9, 0.1}, 3, {{1, 0}, {-2, 0}, {-2, 0}}},
        {"e2", {0.3, 0.4}, {1.1, 0.1}, 3, {}},
        {"e3", {2, 3}, {-0.9, 0.1}, 3, {{-2, 0}, {-3, 0}, {-1, 0}}},
        {"e8", {0.3, 0.4}, {1.1, 0.1}, 3, {{0.3, 0.4}, {1, 0}, {-1, 0}}},
        {"e9", {0.3, 0.4}, {0.35, 0.45}, 4, {{0.3, 0.4}, {-0.3, -0.4}, {-0.4, 0.3}, {0.4, -0.3}}},
        {"t2",
         {0, 0},
         {0.5, 0.1},
         4,
         {{std::sqrt(1.5 + root15), 0},
          {std::sqrt(1.5 - root15), 0},
          {-std::sqrt(1.5 + root15), 0},
          {-std::sqrt(1.5 - root15), 0}}},
    };
    f.newflag = 1;
    f.julia = 10;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        f.z3 = "0n";
        configure();
        f.attractors = {};
        f.attractorcount = 1;
        p.rootspending = true;
        orbit(k.code, {k.start.real(), k.start.imag()}, {k.c.real(), k.c.imag()}, 60);
        EXPECT_EQ(p.o.attractor, 0);  // the loop matches z against the roots
        EXPECT_TRUE(p.rootsknown);
        EXPECT_FALSE(p.rootspending);
        EXPECT_EQ(f.attractorcount, k.count);
        for (std::size_t i = 0; i < k.roots.size(); ++i) {
            EXPECT_NEAR(f.attractors[i].re, k.roots[i].real(), 1e-15) << i;
            EXPECT_NEAR(f.attractors[i].im, k.roots[i].imag(), 1e-15) << i;
        }
        if (std::string(k.code) == "e2") {
            // The roots of w^2 + w + c, then 1.
            const cd r1(f.attractors[0].re, f.attractors[0].im);
            const cd r2(f.attractors[1].re, f.attractors[1].im);
            EXPECT_LT(std::abs(r1 * r1 + r1 + k.c), 1e-15);
            EXPECT_LT(std::abs(r2 * r2 + r2 + k.c), 1e-15);
            EXPECT_GT(std::abs(r1 - r2), 0.1);
            EXPECT_EQ(f.attractors[2], (Complex{1, 0}));
        }
    }
}

TEST_F(NewtonSteps, JuliaPlotsStoreTheRootsOnce) {
    f.newflag = 1;
    f.z3 = "0n";
    configure();
    struct Case {
        int16_t julia;
        double second;  // c.re of the second converging orbit, c.im 3
        double stored;  // attractor 1 afterwards
    } cases[] = {{11, 5, -2}, {10, 5, -5}, {13, 5, -5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.julia);
        f.julia = k.julia;
        f.attractors = {};
        p.rootspending = true;
        orbit("e3", {-0.9, 0.1}, {2, 3}, 60);
        EXPECT_EQ(f.attractors[0].re, -2);
        EXPECT_FALSE(p.rootspending);
        orbit("e3", {-0.9, 0.1}, {k.second, 3}, 60);
        EXPECT_TRUE(p.rootsknown);
        EXPECT_EQ(f.attractors[0].re, k.stored);
        EXPECT_EQ(f.attractors[1].re, -3);
    }
}

TEST_F(NewtonSteps, StepsThatNameTheRootThemselves) {
    const double tp = 6.283185307179586;
    struct Case {
        const char* code;
        double limit;
        int16_t preflag;
        cd c, start;
        int count, attractor;
    } cases[] = {
        {"r4", 0, 0, {4, 0}, {-0.9, 0.1}, 3, 1},
        {"r4", 0, 0, {4, 0}, {1.8, 0.1}, 3, 2},
        {"r4", 0, 0, {4, 0}, {-1.8, 0.1}, 3, 3},
        {"s5", 5, 0, {}, {1.1, 0.1}, 5, 1},
        {"s5", 5, 0, {}, 1.05 * std::polar(1.0, 2 * tp / 5), 5, 3},
        {"s5", 5, 0, {}, 1.05 * std::polar(1.0, 4 * tp / 5), 5, 5},
        {"s9", 3, 0, {}, {0.1, 0.05}, 4, 1},
        {"s9", 3, 0, {}, {1.1, 0.05}, 4, 2},
        {"s9", 3, 0, {}, 1.05 * std::polar(1.0, tp / 3), 4, 3},
        {"s9", 3, 0, {}, 1.05 * std::polar(1.0, 2 * tp / 3), 4, 4},
        // With decomposition, s9 reports n attractors although it tests n + 1 roots.
        {"s9", 3, 1, {}, 1.05 * std::polar(1.0, 2 * tp / 3), 3, 4},
        {"t1", 0, 0, {}, {std::cos(0.5 * std::numbers::pi / 7) + 0.01, 0.01}, 7, 1},
        {"t1", 0, 0, {}, {std::cos(3.5 * std::numbers::pi / 7) + 0.01, 0.01}, 7, 4},
        {"t1", 0, 0, {}, {std::cos(6.5 * std::numbers::pi / 7) - 0.01, 0.01}, 7, 7},
    };
    f.newflag = 1;
    f.convlimit = 1e-9;
    f.z3 = "0n";
    configure();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " to attractor " + std::to_string(k.attractor));
        f.arglimit = k.limit;
        f.preflag = k.preflag;
        f.attractors = {};
        const Complex end =
            orbit(k.code, {k.start.real(), k.start.imag()}, {k.c.real(), k.c.imag()}, 80);
        EXPECT_EQ(p.o.attractor, k.attractor) << end.re << ", " << end.im;
        EXPECT_EQ(f.attractorcount, k.count);
        EXPECT_FALSE(p.rootsknown);
        EXPECT_EQ(f.attractors[0], (Complex{}));  // nothing stored
    }
}

TEST_F(NewtonSteps, OwnTestsStandDownForSomeMetrics) {
    // Call the epilogue directly with z' = 1 (a root of every s5 and of s9's z^n - 1).
    f.convlimit = 1e-3;
    f.arglimit = 3;
    struct Case {
        const char* code;
        int metric;
        Complex z, zn;
        int attractor;
    } cases[] = {
        {"s5", 0, {1, 0}, {1, 0}, 1},
        {"s5", 2, {1, 0}, {1, 0}, 0},
        {"s9", 3, {1, 0}, {1, 0}, 0},
        {"t1", 2, {0.974928, 0}, {1, 0}, 0},
        {"r4", 2, {-1, 0}, {-1, 0}, 1},  // r4 has no exception for metrics 2 and 3
        // Metric 4: while |z|^2 still moves by more than 0.0001, no root is named.
        {"s5", 4, {1, 0}, {1.001, 0}, 0},
        {"s5", 4, {1, 0}, {1.00001, 0}, 1},
        {"r4", 4, {-1, 0}, {0, 0}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " metric " + std::to_string(k.metric));
        p.argnumber = k.metric;
        p.o.attractor = 0;
        p.o.newreal = k.z.re;
        p.o.newimag = k.z.im;
        p.o.oldreal = k.zn.re;
        p.o.oldimag = k.zn.im;
        p.o.creal = 4;
        p.o.cimag = 0;
        stepinfo(builtintype(k.code)).identify(p);
        EXPECT_EQ(p.o.attractor, k.attractor);
    }
}

TEST_F(NewtonSteps, RealNewton) {
    // d7 at z = 0: the Jacobian is singular and the orbit stays at 0.
    const Complex c{0.5, 0.25};
    EXPECT_EQ(step("d7", {0, 0}, c), (Complex{0, 0}));
    // From elsewhere it solves x^3 + y^2 = cr, y^3 - x^2 = -ci.
    f.z3 = "0n";
    configure();
    const Complex w = orbit("d7", {0.9, 0.7}, c, 40);
    EXPECT_NEAR(w.re * w.re * w.re + w.im * w.im - c.re, 0, 1e-12);
    EXPECT_NEAR(w.im * w.im * w.im - w.re * w.re + c.im, 0, 1e-12);
    // d8 with x^3, y^2, y^3, x^2 is d7.
    f.fn1 = 12;
    f.fn2 = 11;
    f.fn3 = 12;
    f.fn4 = 11;
    for (const Complex z : {Complex{0.9, 0.7}, Complex{-0.3, 1.2}, Complex{2, -1}, Complex{0, 0}}) {
        const Complex a = step("d7", z, c);
        const Complex b = step("d8", z, c);
        EXPECT_NEAR(a.re, b.re, 1e-14);
        EXPECT_NEAR(a.im, b.im, 1e-14);
    }
    // d7 and d8 ignore an "h": the update gets f'' = 0 either way.
    const Complex newton = step("d7", {0.9, 0.7}, c);
    f.z3 = "0h";
    configure();
    newpixel();
    EXPECT_EQ(step("d7", {0.9, 0.7}, c), newton);
    EXPECT_EQ(p.m.halleyflag, 0);
}

}  // namespace
}  // namespace fylex
