// Every formula type plots: a small picture of each of the 101 entries (except the sphere
// entry, which no text selects) for the Mandelbrot and Julia plot types, in the complex
// plane and with the hypercomplex components on, plain and with Newton and Renormalize.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/enginetestutil.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

struct Mode {
    const char* name;
    int16_t julia;
    bool hyper;
    bool newton;   // Newton and Renormalize on, Halley's method
    bool compose;  // function type 3: the type again as fun #2, in second-function mode
};

constexpr Mode kModes[] = {
    {"mandelbrot", 10, false, false, false},
    {"julia", 11, false, false, false},
    {"mandelbrot-hyper", 10, true, false, false},
    {"julia-hyper", 11, true, false, false},
    {"julia-newton", 11, false, true, false},
    {"mandelbrot-hyper-newton", 10, true, true, false},
    {"julia-composed", 11, false, false, true},
    {"julia-hyper-newton-composed", 11, true, true, true},
};

class AllTypes : public ::testing::TestWithParam<int> {};

TEST_P(AllTypes, PlotsInEveryMode) {
    const int n = GetParam();
    const StepInfo& info = stepinfo(n);
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(std::string(info.code) + " " + mode.name);
        Session s = testing::smallsession(12, 9);
        Figure& f = s.fig;
        f.z = info.code;
        f.julia = mode.julia;
        f.iterations = 30;
        f.cr = 0.3;
        f.ci = -0.4;
        // Corners: top left, top right, bottom right.
        f.rmin = -2;
        f.imax = 1.5;
        f.rtl = f.rmax = 2;
        f.itl = 1.5;
        f.imin = -1.5;
        // Functions whose rows have guards, derivative tables and exponents.
        f.fn1 = 0;
        f.fn2 = 9;
        f.fn3 = 21;
        f.fn4 = 36;
        f.limit = 2;
        f.arglimit = 3;
        if (mode.compose) {
            f.code1 = 3;
            f.z2 = info.code;
        }
        if (mode.hyper) {
            f.cj = 0.1;
            f.hk = -0.2;
        }
        if (mode.newton) {
            f.newflag = 1;
            f.qflag = 1;
            f.z3 = "1hr";
            f.limit = 0.9;
        }
        // Byte 5 is a reserved display colour that no plot writes.
        std::fill(s.image.bytes().begin(), s.image.bytes().end(), uint8_t{5});
        HeadlessHost host;
        const PlotOutcome out = newplot(s, host);
        ASSERT_TRUE(out.ran) << (host.messages().empty() ? "" : host.messages().front().text);
        EXPECT_TRUE(out.complete);
        EXPECT_TRUE(host.messages().empty());
        // Every pixel was written (the plot covers the whole image).
        ASSERT_EQ(f.rsteps, 12);
        ASSERT_EQ(f.isteps, 9);
        EXPECT_EQ(std::count(s.image.bytes().begin(), s.image.bytes().end(), uint8_t{5}), 0);
    }
}

std::vector<int> plottabletypes() {
    std::vector<int> v;
    for (int n = 1; n <= kStepCount; ++n)
        if (n != 51) v.push_back(n);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Table, AllTypes, ::testing::ValuesIn(plottabletypes()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(stepinfo(i.param).code);
                         });

TEST(AllTypes, EveryEntryButTheSphereCanRun) {
    for (int n = 1; n <= kStepCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stepavailable(n, false), n != 51);
        EXPECT_EQ(stepavailable(n, true), n != 51);
    }
    EXPECT_FALSE(stepavailable(0, false));
    EXPECT_FALSE(stepavailable(102, true));
}

}  // namespace
}  // namespace fylex
