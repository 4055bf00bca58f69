#include "figure/codes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace fylex {
namespace {

// Every value a record can hold in a field fits the code type of that field.
static_assert(std::is_same_v<std::underlying_type_t<plottype::PlotType>, int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<functiontype::FunctionType>, int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<mapcode::MapCode>, int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<colorscaling::ColorScaling>, int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<decomposition::Decomposition>, int16_t>);

TEST(Codes, PlotTypePredicates) {
    const struct {
        int16_t julia;
        bool isjulia, tower;
    } cases[] = {{10, false, false}, {11, true, false}, {12, false, false}, {13, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.julia);
        Figure f;
        f.julia = c.julia;
        EXPECT_EQ(isjulia(f), c.isjulia);
        EXPECT_EQ(isjuliatower(f), c.tower);
    }
}

TEST(Codes, TypeAnd3dPredicates) {
    Figure f;
    EXPECT_FALSE(issphere(f));
    EXPECT_FALSE(israndom(f));
    EXPECT_FALSE(is3d(f));
    f.code1 = 4;
    EXPECT_TRUE(issphere(f));
    f.code1 = 5;
    EXPECT_TRUE(israndom(f));
    EXPECT_FALSE(issphere(f));
    for (int16_t p : {1, 2}) {
        f.plot3d = p;
        EXPECT_TRUE(is3d(f)) << p;
    }
}

TEST(Codes, IterationOptionsHoldTheMapPlusOne) {
    EXPECT_EQ(mapoption(mapcode::RealPlusImag), 1);
    EXPECT_EQ(mapoption(mapcode::Real), 4);
    EXPECT_EQ(mapoption(mapcode::AbsSum), 9);
}

TEST(Codes, NamedDefaultsAreTheStoredNumbers) {
    // A new Figure is a Mandelbrot0 figure with the Abs(Z) map and solid guessing.
    const Figure f;
    EXPECT_EQ(f.julia, 10);
    EXPECT_EQ(f.julia, plottype::Mandelbrot0);
    EXPECT_EQ(f.limitflag, 2);
    EXPECT_EQ(f.limitflag, mapcode::AbsZ);
    EXPECT_EQ(f.solidflag, 1);
    EXPECT_EQ(f.solidflag, scanmode::SolidGuessing);
    EXPECT_EQ(f.scale3d, 2);
    EXPECT_EQ(f.scale3d, scale3dmode::LogHigh);
}

}  // namespace
}  // namespace fylex
