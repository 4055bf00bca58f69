// The iteration kernels write the same bytes as the general loop: every step type with a
// kernel, Mandelbrot and Julia, planes where orbits escape, stay for the full count,
// underflow and overflow (fault handling on and off), the column scan, solid guessing and
// the tesseral scan, on one thread and several, for each kernel forced in turn (the AVX2
// one only where the CPU has it).
#include <gtest/gtest.h>

#include <string>

#include "engine/fastpixels.h"
#include "engine/kernels/kernel.h"
#include "enginetestutil.h"
#include "figure/codes.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

using testing::smallsession;

Image8 renderwith(Session s, PlotKernel kernel, int threads) {
    s.kernel = kernel;
    s.threads = threads;
    return testing::render(s);
}

bool takeskernel(Session s) {
    HeadlessHost host;
    Plotter p(s, host);
    return prepareplot(p) && planfast(p).on;
}

struct Plane {
    const char* name;
    double rmin, imax, rmax, imin;
};

// Mandelbrot planes are planes of c (z starts at 0); Julia planes are planes of z0.
const Plane kPlanes[] = {
    {"whole view", -2.0, 1.5, 2.0, -1.5},
    {"full count", -0.11, 0.05, 0.01, -0.05},
    {"underflow", -3e-155, 2e-155, 3e-155, -2e-155},
    {"overflow", 1e200, 2e200, 3e200, 1e200},
};

const char* const kTypes[] = {"p0", "p1", "p3", "p5", "p8", "a0", "d4", "d5"};

const int16_t kScans[] = {scanmode::Columns, scanmode::SolidGuessing, scanmode::Tesseral};

const char* scanname(int16_t scan) {
    switch (scan) {
        case scanmode::SolidGuessing: return "solid guessing";
        case scanmode::Tesseral: return "tesseral";
        default: return "column scan";
    }
}

class Kernels : public ::testing::TestWithParam<PlotKernel> {
  protected:
    void SetUp() override {
        if (GetParam() == PlotKernel::avx2 && !kernels::cpuhasavx2())
            GTEST_SKIP() << "this CPU has no AVX2";
    }
};

TEST_P(Kernels, SameBytesAsTheGeneralLoop) {
    for (const char* type : kTypes)
        for (const int16_t julia : {10, 11})
            for (const Plane& plane : kPlanes)
                for (const bool exhandle : {true, false})
                    for (const int16_t solid : kScans) {
                        SCOPED_TRACE(std::string(type) +
                                     (julia == 11 ? " Julia " : " Mandelbrot ") + plane.name +
                                     (exhandle ? " faults handled" : " faults ignored") + " " +
                                     scanname(solid));
                        // Solid guessing rounds the plot to whole blocks.
                        Session s = solid == scanmode::SolidGuessing ? smallsession(48, 36)
                                                                     : smallsession(37, 29);
                        Figure& f = s.fig;
                        f.z = type;
                        f.julia = julia;
                        f.iterations = 60;
                        f.solidflag = solid;
                        f.rmin = plane.rmin;
                        f.imax = plane.imax;
                        f.rtl = f.rmax = plane.rmax;
                        f.itl = plane.imax;
                        f.imin = plane.imin;
                        if (julia == 11) {
                            f.cr = -0.12;
                            f.ci = 0.7;
                            // z -> z^2 and its kin shrink small z0 towards 0 when c is 0.
                            if (std::string(plane.name) == "underflow" ||
                                std::string(plane.name) == "full count")
                                f.cr = f.ci = 0;
                        }
                        s.exhandle = exhandle;
                        ASSERT_TRUE(takeskernel(s));
                        const Image8 want = renderwith(s, PlotKernel::general, 1);
                        EXPECT_EQ(renderwith(s, GetParam(), 1), want) << "1 thread";
                        // Several threads on the planes where orbits differ most in length.
                        if (plane.name == kPlanes[0].name || plane.name == kPlanes[2].name) {
                            EXPECT_EQ(renderwith(s, GetParam(), 3), want) << "3 threads";
                        }
                    }
}

// The colourings: those that depend on the count alone (read from a table) and those
// that read the final z, the z before it or the row (coloured orbit by orbit).
TEST_P(Kernels, SameBytesWithEveryColouring) {
    struct Case {
        const char* name;
        void (*set)(Figure&);
    } const cases[] = {
        {"plain", [](Figure&) {}},
        {"one iteration", [](Figure& f) { f.iterations = 1; }},
        {"two iterations", [](Figure& f) { f.iterations = 2; }},
        {"continuous potential", [](Figure& f) { f.colorflag = 1; }},
        {"potential with gradient",
         [](Figure& f) {
             f.colorflag = 1;
             f.gradflag = 1;
         }},
        {"potential of z", [](Figure& f) { f.colorflag = 3; }},
        {"angle of the last step", [](Figure& f) { f.angleflag = 1; }},
        {"angle of z", [](Figure& f) { f.angleflag = 2; }},
        {"Iteration+ |z|", [](Figure& f) { f.addflag = 3; }},
        {"Iteration* max part", [](Figure& f) { f.multflag = 2; }},
        {"level curves", [](Figure& f) { f.levelflag = 1; }},
        {"binary decomposition", [](Figure& f) { f.preflag = 1; }},
        {"set only", [](Figure& f) { f.setflag = 1; }},
        {"cutoff and split palette",
         [](Figure& f) {
             f.cutoff = 2.5;
             f.splitflag = 2;
         }},
        {"MandelbrotP",
         [](Figure& f) {
             f.julia = 12;
             f.cr = 0.1;
         }},
        {"Julia tower",
         [](Figure& f) {
             f.julia = 13;
             f.cr = -0.7;
             f.cx = 0.3;
             f.cy = 0.2;
         }},
        {"inverted plane",
         [](Figure& f) {
             f.invert = 1;
             f.Ox = -0.5;
             f.radius = 0.8;
         }},
        {"Phoenix exchange", [](Figure& f) { f.phflag = 1; }},
        {"rotated plane", [](Figure& f) { f.rotation = 30; }},
        {"horizontal symmetry", [](Figure& f) { f.symmetry = 1; }},
        {"vertical symmetry", [](Figure& f) { f.symmetry = 2; }},
        {"Z limit 2", [](Figure& f) { f.zlimit = 2; }},
        {"use fun #1 without overflow", [](Figure& f) { f.code1 = 6; }},
        {"outline colour (tesseral)", [](Figure& f) { f.outline = 7; }},
        {"Limit not whole (p8)",
         [](Figure& f) {
             f.z = "p8";
             f.arglimit = 2.5;
         }},
    };
    for (const Case& c : cases)
        for (const int16_t solid : kScans) {
            SCOPED_TRACE(std::string(c.name) + ", " + scanname(solid));
            Session s = smallsession(64, 48);
            s.fig.iterations = 90;
            s.fig.solidflag = solid;
            c.set(s.fig);
            ASSERT_TRUE(takeskernel(s));
            const Image8 want = renderwith(s, PlotKernel::general, 1);
            const Figure wantfig = [&] {
                Session t = s;
                t.kernel = PlotKernel::general;
                testing::render(t);
                return t.fig;
            }();
            for (const int threads : {1, 2}) {
                Session t = s;
                t.kernel = GetParam();
                t.threads = threads;
                EXPECT_EQ(testing::render(t), want) << threads << " threads";
                EXPECT_EQ(t.fig, wantfig) << "the figure after the plot, " << threads << " threads";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Isa, Kernels,
                         ::testing::Values(PlotKernel::scalar, PlotKernel::sse2, PlotKernel::avx2),
                         [](const auto& instance) {
                             switch (instance.param) {
                                 case PlotKernel::scalar: return std::string("scalar");
                                 case PlotKernel::sse2: return std::string("sse2");
                                 default: return std::string("avx2");
                             }
                         });

// The fault planes do raise faults: with fault handling on, an underflowing orbit ends at
// its fault instead of running to the count.
TEST(Kernels, UnderflowPlaneEndsOrbitsWhenFaultsAreHandled) {
    Session s = smallsession(16, 12);
    s.fig.julia = 11;
    s.fig.cr = s.fig.ci = 0;
    s.fig.rmin = -3e-155;
    s.fig.rtl = s.fig.rmax = 3e-155;
    s.fig.imax = s.fig.itl = 2e-155;
    s.fig.imin = -2e-155;
    Session off = s;
    off.exhandle = false;
    EXPECT_NE(testing::render(s), testing::render(off));
}

// The step table flags the types whose step is plain double arithmetic on z and c; those
// and only those have a kernel.
TEST(Kernels, StepTableFlagsTheKernelTypes) {
    for (int n = 1; n <= kStepCount; ++n) {
        kernels::Step step;
        EXPECT_EQ(kernels::kernelstep(n, step), (stepinfo(n).flags & kPlainArithmetic) != 0)
            << stepinfo(n).code;
    }
}

// Figures that need the general loop do not take a kernel.
TEST(Kernels, OtherFiguresTakeTheGeneralLoop) {
    struct Case {
        const char* name;
        void (*set)(Session&);
    } const cases[] = {
        {"forced general loop", [](Session& s) { s.kernel = PlotKernel::general; }},
        {"typed formula", [](Session& s) { s.fig.z = "z=z*z+c#"; }},
        {"selectable function", [](Session& s) { s.fig.z = "s7"; }},
        {"hypercomplex", [](Session& s) { s.fig.cj = 0.1; }},
        {"period check", [](Session& s) { s.fig.converge = 2; }},
        {"Map 6", [](Session& s) { s.fig.limitflag = 6; }},
        {"biomorph", [](Session& s) { s.fig.bioflag = 1; }},
        {"spin", [](Session& s) { s.fig.spinflag = 1; }},
        {"Bail formula", [](Session& s) { s.fig.bail = "p0"; }},
        {"no iterations", [](Session& s) { s.fig.iterations = 0; }},
        {"two passes",
         [](Session& s) {
             s.fig.code1 = 7;
             s.fig.z2 = "p0";
         }},
    };
    for (const Case& c : cases) {
        Session s = smallsession(16, 12);
        c.set(s);
        EXPECT_FALSE(takeskernel(s)) << c.name;
    }
    EXPECT_TRUE(takeskernel(smallsession(16, 12)));
}

}  // namespace
}  // namespace fylex
