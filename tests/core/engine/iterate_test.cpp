#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "enginetestutil.h"
#include "formulas/steptest.h"

namespace fylex {
namespace {

using testing::smallsession;

// A prepared plotter for the session's current figure.
struct IterateFixture : ::testing::Test {
    Session s = smallsession(40, 30);
    HeadlessHost host;
    std::unique_ptr<Plotter> p;
    Plotter& prepare() {
        p = std::make_unique<Plotter>(s, host);
        EXPECT_TRUE(prepareplot(*p));
        return *p;
    }
    // Iterates the pixel whose plane value is set directly (Julia: z0; Mandelbrot: c).
    int orbit(double re, double im) {
        Plotter& q = *p;
        if (s.fig.julia == 11) {
            q.o.zreal = re;
            q.o.zimag = im;
            q.o.creal = s.fig.cr;
            q.o.cimag = s.fig.ci;
        } else {
            q.o.creal = re;
            q.o.cimag = im;
            q.o.zreal = s.fig.cr;
            q.o.zimag = s.fig.ci;
        }
        q.m.squaresok = false;
        q.histindex = -1;
        q.o.interior = q.o.converged = false;
        return iterate(q, 0, 0);
    }
};

TEST_F(IterateFixture, SignedMapsNeverEscapeDownwards) {
    // s4 with S = 0 and c = (1000, 0) sends z = 0 to -1000 on the real axis and keeps it.
    s.fig.z = "s4";
    s.fig.limit = 0;
    s.fig.julia = 11;
    s.fig.cr = 1000;
    s.fig.iterations = 50;
    s.fig.zlimit = 4;
    s.fig.limitflag = 3;  // Z-Real
    prepare();
    EXPECT_EQ(orbit(0, 0), 50);
    s.fig.limitflag = 6;  // Abs(Z-Real)
    prepare();
    EXPECT_EQ(orbit(0, 0), 0);
}

TEST_F(IterateFixture, EscapeBoundsByMap) {
    // t6 with c = 0 keeps z = 2.5 + 2.5i where it is.
    s.fig.z = "t6";
    s.fig.julia = 11;
    s.fig.zlimit = 4;
    s.fig.iterations = 10;
    s.fig.limitflag = 2;  // |z|^2 = 12.5 is within zlimit^2 = 16
    prepare();
    EXPECT_EQ(p->bailout, 16);
    EXPECT_EQ(orbit(2.5, 2.5), 10);
    s.fig.limitflag = 8;  // |x| + |y| = 5 is beyond zlimit itself
    prepare();
    EXPECT_EQ(p->bailout, 4);
    EXPECT_EQ(orbit(2.5, 2.5), 0);
}

TEST_F(IterateFixture, HistoryLength) {
    struct Case {
        int16_t iterations;
        int histlen;
    } cases[] = {{4, 0}, {300, 60}, {1000, 200}, {1500, 200}};
    for (const Case& c : cases) {
        s.fig.iterations = c.iterations;
        prepare();
        EXPECT_EQ(p->histlen, c.histlen) << c.iterations;
    }
}

TEST_F(IterateFixture, ConvergenceAndPeriodCheck) {
    // c = 0 from z = 0.5 converges to the fixed point 0.
    s.fig.julia = 11;
    s.fig.iterations = 300;
    s.fig.converge = 1;
    s.fig.convlimit = 0.0001;
    prepare();
    const int n = orbit(0.5, 0);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 300);
    EXPECT_TRUE(p->o.converged);
    s.fig.converge = 2;  // Period Check: the point counts as not escaping
    prepare();
    EXPECT_EQ(orbit(0.5, 0), 300);
    s.fig.boundflag = 1;  // with the boundary scan the count becomes 0
    prepare();
    EXPECT_EQ(orbit(0.5, 0), 0);
    EXPECT_TRUE(p->o.interior);
}

TEST_F(IterateFixture, BoundaryScanInterior) {
    s.fig.boundflag = 1;
    s.fig.iterations = 20;
    prepare();
    // Deep inside the set: the pixel and its four neighbours never escape.
    mappixel(*p, 18, 15);  // c = -0.2
    EXPECT_EQ(iterate(*p, 18, 15), 0);
    EXPECT_TRUE(p->o.interior);
    // Outside: escapes as usual.
    p->o.interior = false;
    mappixel(*p, 0, 0);
    EXPECT_EQ(iterate(*p, 0, 0), 0);
    EXPECT_FALSE(p->o.interior);
}

TEST_F(IterateFixture, SwitchOptions) {
    s.fig.julia = 11;
    s.fig.iterations = 1;
    s.fig.z = "t6";  // leaves z alone when c.re = 0
    s.fig.cr = 0;
    s.fig.ci = 0;
    s.fig.zlimit = 100;
    s.fig.switchflag = 1;  // Zreal for Zimag: the parts of every new z are exchanged
    prepare();
    orbit(1, 2);
    EXPECT_EQ(p->o.zreal, 2);
    EXPECT_EQ(p->o.zimag, 1);

    // Z for C: z and c change places once per pixel, before the first step. The pixel
    // at the corner (-2, 1.5) of a Mandelbrot plot with the constant (0.25, 0.5) then
    // iterates with c = (0.25, 0.5) from z = (-2, 1.5).
    s.fig.switchflag = 2;
    s.fig.julia = 10;
    s.fig.cr = 0.25;
    s.fig.ci = 0.5;
    s.fig.z = "f0";
    s.fig.iterations = 0;  // no step: z stays where the exchange put it
    prepare();
    plotpoint(*p, 0, 0);
    EXPECT_EQ(p->o.creal, 0.25);
    EXPECT_EQ(p->o.cimag, 0.5);
    EXPECT_EQ(p->o.zreal, -2);

    // So a whole Mandelbrot plot with Z for C is the Julia plot of the same constant,
    // and not the Mandelbrot plot.
    auto picture = [](int16_t julia, int16_t switchflag) {
        Session t = smallsession(40, 30);
        t.fig.julia = julia;
        t.fig.switchflag = switchflag;
        t.fig.cr = -0.75;
        t.fig.ci = 0.1;
        t.fig.iterations = 60;
        return testing::render(t);
    };
    const Image8 julia = picture(11, 0);
    EXPECT_NE(picture(10, 0), julia);
    EXPECT_EQ(picture(10, 2), julia);
}

TEST_F(IterateFixture, TwoPassTypes) {
    // Type 7 shows the larger count of fun #1 and fun #2; type 8 continues the orbit of
    // fun #1 with fun #2.
    auto colourof = [&](int16_t code1, const char* f1, const char* f2) {
        Session t = smallsession(40, 30);
        t.fig.code1 = code1;
        t.fig.z = f1;
        t.fig.z2 = f2;
        t.fig.iterations = 60;
        testing::render(t);
        return t.image.index(8, 8);
    };
    const int a = colourof(0, "p0", "");
    const int b = colourof(0, "p5", "");
    ASSERT_NE(a, b);
    EXPECT_EQ(colourof(7, "p0", "p5"), std::max(a, b));
    // The first pass has escaped already; z^3 + c of an escaped z escapes at once.
    EXPECT_EQ(colourof(8, "p0", "p5"), 0);
}

TEST_F(IterateFixture, FloatingPointFaultsEndThePixel) {
    // s e^z + c with S = 1e300 and z = 1000: e^1000 is clamped to e^100, and the
    // product overflows inside the step.
    s.fig.z = "s1";
    s.fig.limit = 1e300;
    s.fig.cr = 1000;
    s.fig.limitflag = 6;  // general path
    s.exhandle = true;
    prepare();
    p->checkfaults = true;
    EXPECT_EQ(orbit(0, 0), 0);
    EXPECT_EQ(p->o.zreal, 0);  // the abort ending
    EXPECT_EQ(p->m.overflowflag, 0);
    s.exhandle = false;
    prepare();
    EXPECT_EQ(orbit(0, 0), 0);
    EXPECT_TRUE(std::isinf(p->o.zreal));
}

TEST(FaultHandling, RecomputingOnlyFaultedPixelsGivesTheCheckedPicture) {
    // z^2 with c = 0 from |z| up to 1e-150: the second or third square underflows.
    // Checked, those pixels end there; unchecked, z sinks to 0 and never escapes.
    auto picture = [](bool exhandle, bool alwayscheck) {
        Session s = smallsession(48, 36);
        s.fig.rmin = -1e-150;
        s.fig.rtl = 1e-150;
        s.fig.rmax = 1e-150;
        s.fig.imax = 1e-150;
        s.fig.itl = 1e-150;
        s.fig.imin = -1e-150;
        s.fig.julia = 11;
        s.fig.iterations = 50;
        s.exhandle = exhandle;
        HeadlessHost host;
        Plotter p(s, host);
        EXPECT_TRUE(prepareplot(p));
        p.alwayscheck = alwayscheck;
        columnscan(p);
        return p.bits;
    };
    const Image8 checked = picture(true, true);
    EXPECT_EQ(picture(true, false), checked);
    const Image8 unchecked = picture(false, false);
    EXPECT_NE(unchecked, checked);
    EXPECT_EQ(unchecked.index(20, 20), 235);
    EXPECT_LT(checked.index(20, 20), 5);
}

// The Newton attractor search as the rule states it: every attractor up to the count, those
// past the sixth being the origin.
bool referenceattractorsearch(Plotter& p) {
    Figure& f = p.f;
    OrbitState& o = p.o;
    const int n = std::max<int>(1, f.attractorcount);
    for (int i = 1; i <= n && o.attractor == 0; ++i) {
        if (!o.selfconv || p.argnumber == 5 || p.argnumber == 9) {
            if (attractortest(p)) break;
            if (n == 1) {
                o.attractor = 1;
                break;
            }
        }
        if (!p.rootsknown && p.argnumber != 5) break;
        const Complex a = i <= 6 ? f.attractors[i - 1] : Complex{};
        const double dre = o.zreal - a.re, dim = o.zimag - a.im;
        o.levelmin = dre * dre + dim * dim;
        if (o.levelmin <= f.convlimit) o.attractor = i;
    }
    return o.attractor != 0;
}

TEST_F(IterateFixture, AttractorSearchOfAnyCount) {
    // A file may hold any count up to 32767; the search must give what the full search
    // gives: the attractor found, the last distance and the count left behind.
    s.fig.newflag = 1;
    Plotter& q = prepare();
    const Complex roots[6] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 2}, {-2, -2}};
    // z on root 3, on root 6, on the origin (attractor 7 and up) and on none.
    const Complex zs[] = {{0, 1}, {-2, -2}, {0, 0}, {5, 5}};
    for (int16_t count : {-3, 1, 2, 6, 7, 8, 9, 300, 32767}) {
        for (const Complex z : zs) {
            for (bool settled : {true, false}) {
                for (bool selfconv : {false, true}) {
                    for (int arg : {0, 2, 5}) {
                        for (bool known : {true, false}) {
                            auto search = [&](bool (*how)(Plotter&)) {
                                for (int i = 0; i < 6; ++i) s.fig.attractors[i] = roots[i];
                                s.fig.attractorcount = count;
                                s.fig.convlimit = 1e-4;
                                q.o.zreal = z.re;
                                q.o.zimag = z.im;
                                // The step moved z by nothing (settled) or by a lot.
                                q.o.oldreal = settled ? z.re : z.re + 3;
                                q.o.oldimag = z.im;
                                q.o.selfconv = selfconv;
                                q.o.attractor = 0;
                                q.o.levelmin = -1;
                                q.argnumber = arg;
                                q.rootsknown = known;
                                const bool found = how(q);
                                return std::tuple(found, q.o.attractor, q.o.levelmin,
                                                  s.fig.attractorcount);
                            };
                            SCOPED_TRACE("count " + std::to_string(count) + " z " +
                                         std::to_string(z.re) + "," + std::to_string(z.im) +
                                         (settled ? " settled" : " moving") +
                                         (selfconv ? " own test" : "") + " arg " +
                                         std::to_string(arg) + (known ? "" : " roots unknown"));
                            EXPECT_EQ(search(newtonattractor), search(referenceattractorsearch));
                        }
                    }
                }
            }
        }
    }
}
}  // namespace
}  // namespace fylex
