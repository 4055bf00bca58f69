// The Renormalize test and the parts of the step frame around the steps: which types run
// which hook, the Default Function mode, the Halley switch and r7's epilogue.
#include <string>

#include "stepfixture.h"

namespace fylex {
namespace {

struct Frame : testing::StepFixture {
    Frame() {
        f.convlimit = 1e-4;
        p.bailout = 16;
    }
    // Runs the Renormalize test on z' with old value zn.
    void renorm(Complex z, Complex zn, bool hyper = false) {
        p.o.attractor = 0;
        p.o.countbonus = -1;
        p.o.selfconv = false;
        p.o.newreal = z.re;
        p.o.newimag = z.im;
        if (hyper) {
            p.o.hzold = {zn.re, zn.im, 7, 7};
            hrenormtest(p);
        } else {
            p.o.oldreal = zn.re;
            p.o.oldimag = zn.im;
            renormtest(p);
        }
    }
};

TEST_F(Frame, RenormalizeTest) {
    struct Case {
        const char* what;
        const char* arg;
        int16_t julia, bio;
        Complex z, zn;
        int attractor, bonus, count;  // bonus -1 and count 9: left alone
    } cases[] = {
        {"settled at 1", "0", 10, 0, {1.00001, 0}, {5, 5}, 1, 10, 9},
        {"far, Arg 2n", "2n", 10, 0, {10, 0}, {0, 0}, 1, 0, 2},
        {"far, Arg 2h", "2h", 10, 0, {10, 0}, {0, 0}, 0, -1, 2},
        {"metric 2 compares with zn in a Mandelbrot plot", "2", 10, 0, {3, 0}, {3, 0.001}, 2, 0, 2},
        {"metric 0 does not", "0", 10, 0, {3, 0}, {3, 0.001}, 0, -1, 9},
        {"Julia", "0", 11, 0, {3, 0}, {3, 0.001}, 2, 0, 9},
        {"Julia tower", "0", 13, 0, {3, 0}, {3, 0.001}, 2, 0, 9},
        {"Julia, still moving", "0", 11, 0, {3, 0}, {3, 0.1}, 0, -1, 9},
        // Metric 5: the |z|^2 difference, 0 here, although z' and zn are far apart.
        {"metric 5", "5", 10, 0, {0, 2}, {2, 0}, 1, 10, 1},
        {"metric 4, moving", "4", 10, 0, {0, 2}, {2, 0.1}, 0, -1, 1},
        {"metric 6", "6", 10, 0, {0.5, 0.5}, {0.7, 0.3}, 1, 10, 1},
        {"metric 7", "7", 10, 0, {0.5, 0.5}, {0.50001, 0.5}, 1, 10, 1},
        {"metric 7, moving", "7", 10, 0, {0.5, 0.5}, {0.6, 0.5}, 0, -1, 1},
        {"metric 8", "8", 10, 0, {0.5, 0.5}, {0.50004, 0.50004}, 1, 10, 1},
        {"metric 8, moving", "8", 10, 0, {0.5, 0.5}, {0.50006, 0.50006}, 0, -1, 1},
        // Bioconvergence: exactly one component above the limit counts as settled.
        {"bio at 1", "0", 10, 2, {1.5, 0.001}, {0, 0}, 1, 10, 9},
        {"no bio at 1", "0", 10, 0, {1.5, 0.001}, {0, 0}, 0, -1, 9},
        {"bio, both above", "0", 10, 2, {1.5, 0.5}, {0, 0}, 0, -1, 9},
        // Neither part of z' - 1 is above the limit, but their sum is: on to zn, where
        // exactly one part of z' - zn is.
        {"bio in Julia", "0", 11, 2, {1.009, 0.009}, {1.5, 0.00905}, 2, 0, 9},
        {"bio at 1 first", "0", 11, 2, {3, 0}, {3.5, 0.001}, 1, 10, 9},
        {"bio, metric 3", "3", 10, 2, {0.5, 0.5}, {0.6, 0.5}, 1, 10, 1},
        {"metric 3", "3", 10, 0, {0.5, 0.5}, {0.6, 0.5}, 0, -1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setarg(k.arg);
        f.julia = k.julia;
        f.bioflag = k.bio;
        f.attractorcount = 9;
        renorm(k.z, k.zn);
        EXPECT_TRUE(p.o.selfconv);
        EXPECT_EQ(p.o.attractor, k.attractor);
        EXPECT_EQ(p.o.countbonus, k.bonus);
        EXPECT_EQ(f.attractorcount, k.count);
    }
}

TEST_F(Frame, HypercomplexRenormalizeKeepsZ) {
    // hrenormtest makes z' the old value on the paths that compare with it.
    struct Case {
        const char* what;
        const char* arg;
        int16_t julia;
        Complex z;
        bool updated;
    } cases[] = {
        {"escaped", "0", 11, {10, 0}, false},
        {"settled at 1", "0", 10, {1.00001, 0}, true},
        {"metric 4", "4", 10, {0.5, 2}, true},
        {"metric 4 not settled", "4", 10, {0, 2}, true},
        {"Julia", "0", 11, {3, 0}, true},
        {"Mandelbrot, metric 0", "0", 10, {3, 0}, false},
        {"Mandelbrot, metric 2", "2", 10, {3, 0}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setarg(k.arg);
        f.julia = k.julia;
        renorm(k.z, {2, 0.5}, true);
        if (k.updated)
            EXPECT_EQ(p.o.hzold, (HyperComplex{k.z.re, k.z.im, 7, 7}));
        else
            EXPECT_EQ(p.o.hzold, (HyperComplex{2, 0.5, 7, 7}));
    }
    // The old value it compares with is hzold, not zn.
    setarg("0");
    f.julia = 11;
    p.o.oldreal = 3;
    p.o.oldimag = 0;
    renorm({3, 0}, {2, 0.5}, true);
    EXPECT_EQ(p.o.attractor, 0);
}

// Which hook each type runs. With metric 2 the Renormalize test sets attractorcount = 2
// whatever else happens; hrenormtest also moves hzold to z'; steptest only marks selfconv.
TEST_F(Frame, HooksByType) {
    struct Case {
        const char* code;
        bool hyper;
        int16_t qflag, newflag;
        double arglimit;
        bool renorm, hrenorm, selfconv;
    } cases[] = {
        {"p0", false, 1, 0, 2, true, false, true},
        {"p0", false, 0, 0, 2, false, false, false},
        {"p0", true, 1, 0, 2, true, true, true},
        {"s1", false, 1, 0, 2, false, false, false},
        {"s1", true, 1, 0, 2, true, true, true},
        {"b5", false, 1, 0, 2, false, false, false},
        {"b5", true, 1, 0, 2, false, false, false},
        {"p7", false, 1, 0, 2, true, false, true},
        {"p7", true, 1, 0, 2, false, false, false},
        {"p7", true, 1, 0, 2.5, true, true, true},
        {"b4", true, 1, 0, 2, false, false, false},
        {"b4", true, 1, 0, 2.5, true, true, true},
        {"a7", false, 1, 0, 2, true, true, true},
        {"c4", false, 1, 0, 2, true, true, true},
        {"c6", false, 1, 0, 2, true, true, true},
        {"d1", false, 1, 0, 2, true, true, true},
        // The magnets run the test whatever qflag is, unless Newton is on.
        {"p6", false, 0, 0, 2, true, false, true},
        {"s8", false, 0, 0, 2, true, false, true},
        {"p6", false, 1, 1, 2, false, false, false},
        {"p6", true, 0, 0, 2, true, true, true},
        {"s8", true, 0, 1, 2, false, false, true},  // steptest
    };
    f.fn1 = 15;
    f.fn2 = 15;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.code << (k.hyper ? " hyper" : "") << " q" << k.qflag
                                          << " n" << k.newflag << " L" << k.arglimit);
        f.arglimit = k.arglimit;
        setarg("2");
        f.qflag = k.qflag;
        f.newflag = k.newflag;
        f.attractorcount = 7;
        p.bailout = 1e300;
        p.hyperflag = k.hyper;
        newpixel();
        p.o.hzready = true;
        p.o.hz = {0.4, 0.3, 0, 0};
        p.o.hzold = {9, 9, 9, 9};
        step(k.code, {0.4, 0.3}, {0.2, 0.1}, {0.1, 0.1});
        EXPECT_EQ(f.attractorcount == 2, k.renorm);
        EXPECT_EQ(p.o.hzold.re == p.o.newreal && p.o.hzold.im == p.o.newimag, k.hrenorm);
        EXPECT_EQ(p.o.selfconv, k.selfconv);
        if (k.code == std::string("p6") && k.newflag && !k.hyper) {
            EXPECT_EQ(f.attractorcount, 1);
        }
    }
}

TEST_F(Frame, DefaultFunctionMode) {
    struct Case {
        const char* code;
        int16_t newflag, qflag;
    } cases[] = {
        {"e3", 2, 0}, {"s5", 2, 0}, {"t9", 2, 0}, {"c8", 2, 0}, {"d2", 2, 0},
        {"d7", 2, 0}, {"a5", 2, 0}, {"a6", 2, 0}, {"r7", 0, 0}, {"p6", 0, 2},
        {"s8", 0, 2}, {"a1", 0, 2}, {"p0", 0, 0}, {"b5", 0, 0}, {"t8", 0, 0},
    };
    f.deffnflag = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        f.newflag = f.qflag = 0;
        newpixel();
        step(k.code, {0.4, 0.3}, {0.2, 0.1});
        EXPECT_EQ(f.newflag, k.newflag);
        EXPECT_EQ(f.qflag, k.qflag);
    }
}

TEST_F(Frame, HalleySwitch) {
    setarg("1h");
    for (const char* code : {"r0", "e3", "s5", "c9", "a5", "a6"}) {
        SCOPED_TRACE(code);
        newpixel();
        step(code, {0.4, 0.3}, {0.2, 0.1});
        EXPECT_EQ(p.m.halleyflag, 1);
    }
    for (const char* code : {"d2", "d7", "d8", "t9", "c8", "p0", "r7"}) {
        SCOPED_TRACE(code);
        newpixel();
        step(code, {0.4, 0.3}, {0.2, 0.1});
        EXPECT_EQ(p.m.halleyflag, 0);
    }
}

TEST_F(Frame, R7KeepsTheAttractorCount) {
    // fn1 = fn2 = zero: z' = 1, which from zn = 1 has converged.
    f.fn1 = 39;
    f.fn2 = 39;
    f.newflag = 1;
    f.attractorcount = 5;
    newpixel();
    step("r7", {0.4, 0.3}, {0.2, 0.1}, {1, 0});
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_EQ(f.attractorcount, 5);
    // The hypercomplex epilogue always counts one attractor.
    p.hyperflag = true;
    newpixel();
    step("r7", {0.4, 0.3}, {0.2, 0.1}, {1, 0});
    EXPECT_EQ(p.o.attractor, 1);
    EXPECT_EQ(f.attractorcount, 1);
}

}  // namespace
}  // namespace fylex
