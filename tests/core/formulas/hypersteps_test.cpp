// The hypercomplex frame (set-up, projection, hooks) and the hypercomplex variants.
#include <cmath>
#include <complex>
#include <string>

#include "complex/hyper.h"
#include "complex/hypertable.h"
#include "formulas/hyperframe.h"
#include "stepfixture.h"

namespace fylex {
namespace {

using H = HyperComplex;

struct HyperSteps : testing::StepFixture {
    HyperSteps() { p.hyperflag = true; }
    // Runs type `code` on hz = h with the constant c (hz already set up for the pixel).
    H hstep(const char* code, const H& h, const H& c) {
        p.o.hz = h;
        p.o.hzready = true;
        p.o.zreal = p.o.newreal;
        p.o.zimag = p.o.newimag;
        p.o.creal = c.re;
        p.o.cimag = c.im;
        p.o.cjval = c.j;
        p.o.ckval = c.k;
        runstep(p, builtintype(code));
        return p.o.hz;
    }
    void expectnear(const H& a, const H& b, double tol) {
        EXPECT_NEAR(a.re, b.re, tol);
        EXPECT_NEAR(a.im, b.im, tol);
        EXPECT_NEAR(a.j, b.j, tol);
        EXPECT_NEAR(a.k, b.k, tol);
    }
};

TEST_F(HyperSteps, ProjectionOntoTheNewValue) {
    p.o.hz = {1, 2, 3, 4};
    hyperfinish(p);
    EXPECT_EQ(p.o.newreal, 1);
    EXPECT_EQ(p.o.newimag, std::sqrt(29.0));
    // "Zreal for Zimag" exchanges before projecting, and hz keeps the exchange.
    f.switchflag = 1;
    p.o.hz = {1, 2, 3, 4};
    hyperfinish(p);
    EXPECT_EQ(p.o.hz, (H{2, 1, -4, -3}));
    EXPECT_EQ(p.o.newreal, 2);
    EXPECT_EQ(p.o.newimag, 5.0990195135927845);
    // An imaginary length whose square is not a normal double counts as 0.
    f.switchflag = 0;
    p.o.hz = {-1, 1e-160, -1e-170, 0};
    hyperfinish(p);
    EXPECT_EQ(p.o.newimag, 0);
    EXPECT_EQ(p.o.newreal, -1);
}

TEST_F(HyperSteps, SetUpFromZ) {
    p.o.zreal = 0.3;
    p.o.zimag = 0.4;
    f.hj = 0.5;
    f.hk = 0.7;
    p.o.hzold = {9, 9, 9, 9};
    hypersetup(p);
    EXPECT_EQ(p.o.hz, (H{0.3, 0.4, 0.5, 0.7}));
    EXPECT_EQ(p.o.hzold, (H{}));
    EXPECT_TRUE(p.o.hzready);
    f.sliceflag = 1;
    hypersetup(p);
    EXPECT_EQ(p.o.hz, (H{0.3, 0.5, 0.4, 0.7}));
}

TEST_F(HyperSteps, QuadraticWithAJComponent) {
    // cj = 0.1: hz^2 + C from hz = (x, y, 0, 0); the loop sees (h0, |(h1, h2, h3)|).
    newpixel();
    p.o.cjval = 0.1;
    const Complex w = step("p0", {0.3, -0.4}, {0.2, 0.1});
    expectnear(p.o.hz, {-0.07 + 0.2, -0.24 + 0.1, 0.1, 0}, 1e-15);
    EXPECT_NEAR(w.re, -0.07 + 0.2, 1e-15);
    EXPECT_NEAR(w.im, std::sqrt(0.14 * 0.14 + 0.01), 1e-15);
    EXPECT_GT(w.im, 0);
}

TEST_F(HyperSteps, P9SwapsItsFunctions) {
    // fn1 = w, fn2 = 1: the complex step computes z - c, the hypercomplex one 1 - C hz.
    f.fn1 = 15;
    f.fn2 = 24;
    const H h{0.5, 0.25, -0.5, 0.125}, c{0.3, -0.2, 0.1, 0.4};
    const H want = hsub(H{1, 0, 0, 0}, hmul(c, h));
    expectnear(hstep("p9", h, c), want, 1e-15);
}

TEST_F(HyperSteps, QuaternionSetsEvenInTheComplexPlane) {
    p.hyperflag = false;
    const H q{1, 2, 3, 4}, c{0.5, 0, 0, 0};
    // q^2 = (1 - 29, 2*2, 2*3, 2*4): not the commutative square (4, -20, -10, 20).
    EXPECT_EQ(hstep("t8", q, c), (H{-28 + 0.5, 4, 6, 8}));
    EXPECT_EQ(hstep("a9", q, c), (H{-86 + 0.5, -52, -78, -104}));
    // From a fresh pixel the set-up takes z, and hj = hk = 0 keep it in the complex plane.
    newpixel();
    const Complex w = step("t8", {0.3, -0.4}, {0.2, 0.1});
    EXPECT_NEAR(w.re, 0.09 - 0.16 + 0.2, 1e-15);
    EXPECT_NEAR(w.im, std::fabs(-0.24 + 0.1), 1e-15);
}

// With no j and k parts anywhere, each transcribed hypercomplex step computes what the
// complex step computes (the algebra then is the complex numbers).
TEST_F(HyperSteps, TranscriptionsAgreeWithTheComplexSteps) {
    f.fn1 = 0;
    f.fn2 = 11;
    f.fn3 = 6;
    f.fn4 = 15;
    f.limit = 2;
    f.si = 0.5;
    f.arglimit = 3;
    const Complex z{0.6, 0.35}, c{0.3, -0.45};
    for (int n = 1; n <= kStepCount; ++n) {
        const StepInfo& info = stepinfo(n);
        const std::string code = info.code;
        // No counterpart, or forms of their own.
        if (!info.step || !info.hyperstep || code == "p4" || code == "p9" || code == "b2") continue;
        for (const char* arg : {"0n", "0h"}) {
            // These add their constant to all four components (next test).
            if (code == "c7" || (code == "r4" && arg[1] == 'h')) continue;
            SCOPED_TRACE(code + " " + arg);
            f.z3 = arg;
            f.arglimit = 3;
            f.limit = 2;
            configure();
            p.hyperflag = false;
            newpixel();
            p.o.pixelreal = z.re;
            p.o.pixelimag = z.im;
            const Complex want = step(n, z, c);
            p.hyperflag = true;
            f.arglimit = 3;
            f.limit = 2;
            configure();
            newpixel();
            p.o.cjval = p.o.ckval = 0;
            step(n, z, c);
            const H got = p.o.hz;
            const double tol = 1e-12 * std::max(1.0, std::hypot(want.re, want.im));
            EXPECT_NEAR(got.re, want.re, tol);
            EXPECT_NEAR(got.im, want.im, tol);
            EXPECT_NEAR(got.j, 0, tol);
            EXPECT_NEAR(got.k, 0, tol);
        }
    }
}

// r4's f'' and c7's f' add their constant to every component, so even from a value with
// no j and k parts they leave the complex plane. The algebra works on the projections
// p(h) = (h0 - h3, h1 + h2) and q(h) = (h0 + h3, h1 - h2) separately: there the constant
// (a, a, a, a) is a + 2ai and 2a.
TEST_F(HyperSteps, ConstantsInEveryComponent) {
    using cd = std::complex<double>;
    const cd z(0.6, 0.35), c(0.3, -0.45);
    auto combine = [](cd a, cd b) {
        return H{0.5 * (a.real() + b.real()), 0.5 * (a.imag() + b.imag()),
                 0.5 * (a.imag() - b.imag()), 0.5 * (b.real() - a.real())};
    };
    auto run = [&](const char* code, const char* arg) {
        f.z3 = arg;
        configure();
        newpixel();
        step(code, {z.real(), z.imag()}, {c.real(), c.imag()});
        return p.o.hz;
    };
    // r4, Halley: f'' = 6z + (2, 2, 2, 2).
    {
        const cd fz = (z * z - c) * (z + 1.0), f1 = 3.0 * z * z + 2.0 * z - c;
        auto halley = [&](cd f2) { return z - fz / (f1 - f2 * fz / (2.0 * f1)); };
        const H want = combine(halley(6.0 * z + cd(0, 4)), halley(6.0 * z + 4.0));
        expectnear(run("r4", "0h"), want, 1e-13);
    }
    // c7, Newton: f' = (315z^4 - 210z^2)/8 + (15/8, 15/8, 15/8, 15/8).
    {
        const cd fz = (63.0 * std::pow(z, 5) - 70.0 * std::pow(z, 3) + 15.0 * z) / 8.0;
        const cd v = (315.0 * std::pow(z, 4) - 210.0 * z * z) / 8.0;
        const H want = combine(z - fz / (v + cd(0, 3.75)), z - fz / (v + 3.75));
        expectnear(run("c7", "0n"), want, 1e-13);
    }
}

TEST_F(HyperSteps, LiftedPlaneMaps) {
    // d5 on hz = (1, 0, 0, 0.5), C = 0: the projections are 0.5 and 1.5, whose images
    // (|x^2 - y^2| - cr, 2xy - ci) are 0.25 and 2.25.
    EXPECT_EQ(hstep("d5", {1, 0, 0, 0.5}, {}), (H{1.25, 0, 0, 1}));
    // p8 with x > 0 on one projection and x <= 0 on the other.
    f.arglimit = 2;
    const H h = hstep("p8", {0.25, 0.5, 0, 0.5}, {0.3, 2, 0, 0});
    // p(h) = (-0.25, 0.5): (0.0625 - 0.075 - 0.25 - 1, -0.25 - 0.5); q(h) = (0.75, 0.5):
    // (0.5625 - 0.25 - 1, 0.75).
    expectnear(h,
               {0.5 * (-1.2625 - 0.6875), 0.5 * (-0.75 + 0.75), 0.5 * (-0.75 - 0.75),
                0.5 * (-0.6875 + 1.2625)},
               1e-15);
}

TEST_F(HyperSteps, FoldingMapTestsH1First) {
    struct Case {
        H h, want;
    } cases[] = {
        {{0.7, 0.7, 0.1, 0.9}, {1.4, 0.4, 0.2, 1.8}}, {{0.7, 0.2, 0.1, 0.9}, {0.4, 0.4, 0.2, 1.8}},
        {{0.2, 0.3, 0.6, 0.9}, {0.4, 0.6, 0.2, 1.8}}, {{0.2, 0.3, 0.1, 0.9}, {0.4, 0.6, 0.2, 0.8}},
        {{0.5, 0.5, 0.5, 0.5}, {1, 1, 1, 1}},
    };
    for (const Case& k : cases) expectnear(hstep("e4", k.h, {}), k.want, 1e-15);
}

TEST_F(HyperSteps, ExponentialShaping) {
    // hz = 0: w = C. Beyond w0 = 50 each imaginary component becomes a cosine (after the
    // reduction when it lies outside [-20, 20]); one negative cosine sends w0 away.
    const H w = hstep("r6", {}, {60, 21, 1, -30});
    EXPECT_EQ(w.re, -1e16);
    EXPECT_EQ(w.im, std::cos(std::fmod(21.0, 6.283185307179586)));
    EXPECT_EQ(w.j, std::cos(1.0));
    EXPECT_EQ(w.k, std::cos(std::fmod(-30.0, 6.283185307179586)));
    const H v = hstep("r6", {}, {60, 1, 1, 1});
    EXPECT_EQ(v.re, 60);
    EXPECT_EQ(v.k, std::cos(1.0));
    EXPECT_EQ(hstep("r6", {}, {40, 21, 1, -30}), (H{40, 21, 1, -30}));
}

TEST_F(HyperSteps, PowerDividedByLimit) {
    const H h{0.5, 0.25, 0.1, -0.2}, c{0.1, 0.2, 0.3, 0.4};
    f.limit = 2;
    auto d0 = [&](double l) {
        f.arglimit = l;
        configure();
        return hstep("d0", h, c);
    };
    // Below 1 the divisor is 1 (the complex step divides by Limit unless it is 0).
    const H one = d0(1);
    EXPECT_EQ(d0(0.5), one);
    EXPECT_EQ(d0(-2), one);
    const H two = d0(2);
    EXPECT_NEAR(two.re - c.re, 0.5 * (one.re - c.re), 1e-15);
    EXPECT_NEAR(two.k - c.k, 0.5 * (one.k - c.k), 1e-15);
}

TEST_F(HyperSteps, PhoenixFormsKeepTheirOldValue) {
    const H c{0.3, 0.1, 0.2, 0.3};  // k = 0.1 + 0.2 + 0.3
    const H h0{0.5, 0.1, 0.2, 0};
    // p7 of degree 1: hz^2 + j + k zn.
    f.limit = 1;
    configure();
    newpixel();
    p.o.hzold = {};
    const H h1 = hstep("p7", h0, c);
    expectnear(h1, hadd(hsqr(h0), H{0.3, 0, 0, 0}), 1e-15);
    const H h2 = hstep("p7", h1, c);
    expectnear(h2, hadd(hadd(hsqr(h1), H{0.3, 0, 0, 0}), hscale(0.1 + 0.2 + 0.3, h0)), 1e-15);
    // b3: the next step's old value is the new value.
    f.fn1 = 15;
    p.o.hzold = {1, 1, 1, 1};
    const H b = hstep("b3", h0, c);
    expectnear(b, hadd(H{1, 1, 1, 1}, hmul(h0, c)), 1e-15);
    EXPECT_EQ(p.o.hzold, b);
    // a8: hzold starts at hz, and fn1 is used unclamped.
    f.fn1 = 30;
    newpixel();
    p.o.hzold = {7, 7, 7, 7};
    const H a = hstep("a8", h0, c);
    EXPECT_EQ(f.fn1, 30);
    EXPECT_FALSE(p.firststep);
    EXPECT_EQ(p.o.hzold, h0);
    expectnear(a, hadd(hadd(h0, c), hfneval(p.m, h0, 30)), 1e-15);
}

TEST_F(HyperSteps, PhoenixNewtonDerivative) {
    // b2: f' = (2h0, 2h1 + ci, 2h2 + cj, 2h3 + ck), where the complex step adds k to the
    // real part. hz = 0.6, C = (0.5, 0.2, 0, 0), zn = 0: f = 0.86, f' = 1.2 + 0.2i.
    f.z3 = "0n";
    configure();
    newpixel();
    const H h = hstep("b2", {0.6, 0, 0, 0}, {0.5, 0.2, 0, 0});
    EXPECT_NEAR(h.re, 0.6 - 0.86 * 1.2 / 1.48, 1e-15);
    EXPECT_NEAR(h.im, 0.86 * 0.2 / 1.48, 1e-15);
    p.hyperflag = false;
    newpixel();
    const Complex w = step("b2", {0.6, 0}, {0.5, 0.2});
    EXPECT_NEAR(w.re, 0.6 - 0.86 / 1.4, 1e-15);
}

TEST_F(HyperSteps, D9StartsFromThePixelValue) {
    f.fn1 = 15;
    f.fn2 = 24;
    f.fn3 = 39;
    f.fn4 = 15;
    f.hj = 0.5;
    newpixel();
    p.o.pixelreal = 2;
    p.o.pixelimag = 0;
    step("d9", {0.7, 0.1}, {});
    EXPECT_EQ(p.o.zreal, 2);
    // hz^P from hz = (2, 0, 0.5, 0).
    const H want = hpowc(p.m, {2, 0, 0.5, 0}, {3.142857142857, 0, 0, 0});
    expectnear(p.o.hz, want, 1e-13);
}

TEST_F(HyperSteps, NewtonEpilogueNamesAttractorOne) {
    // e3 with C = (2, 3, 0, 0) from near -1: converges; the hypercomplex step stores no
    // roots and runs no own test.
    f.newflag = 1;
    f.convlimit = 1e-12;
    f.z3 = "0n";
    configure();
    f.attractors = {};
    f.attractorcount = 5;
    p.rootspending = true;
    newpixel();
    Complex z{-0.9, 0.1}, zn{};
    for (int i = 0; i < 60 && p.o.attractor == 0; ++i) {
        const Complex w = step("e3", z, {2, 3}, zn);
        zn = z;
        z = w;
    }
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_EQ(f.attractorcount, 1);
    EXPECT_FALSE(p.rootsknown);
    EXPECT_TRUE(p.rootspending);
    EXPECT_EQ(f.attractors[0], (Complex{}));
    EXPECT_NEAR(p.o.hz.re, -1, 1e-9);
}

}  // namespace
}  // namespace fylex
