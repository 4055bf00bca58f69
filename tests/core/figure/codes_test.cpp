/*
 * Checks the figure-code helpers. Static asserts pin the integer type under each code enum.
 * Table-driven cases set one field of a default Figure and compare each predicate with the
 * expected boolean. Because every case starts from a default Figure, each field other than the one
 * set keeps the constructor values that the last test pins.
 */
#include "figure/codes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace fylex {
namespace {

// Every value a record can hold in a field fits the code type of that field.
static_assert(std::is_same_v<std::underlying_type_t<plottype::PlotType>, int16_t>);
// The function-type code is 32-bit, while the other codes are 16-bit.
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
    // code1 4 is the sphere and 5 the random type; a default Figure is neither, and it is flat.
    f.code1 = 4;
    EXPECT_TRUE(issphere(f));
    f.code1 = 5;
    EXPECT_TRUE(israndom(f));
    EXPECT_FALSE(issphere(f));
    // Both nonzero plot3d values count as 3D.
    for (int16_t p : {1, 2}) {
        f.plot3d = p;
        EXPECT_TRUE(is3d(f)) << p;
    }
}

TEST(Codes, ThreeDimensionalViews) {
    const struct {
        int16_t plot3d;
        bool any, plot, back;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plot3d);
        Figure f;
        f.plot3d = c.plot3d;
        EXPECT_EQ(is3d(f), c.any);
        EXPECT_EQ(is3dplot(f), c.plot);
        EXPECT_EQ(is3dback(f), c.back);
    }
}

// Decomposition: 1 and 2 colour outside the set, 3 and 4 inside; 1 and 3 are binary, 2
// and 4 continuous. Off (0) and Internal remembered while off (5) are neither.
TEST(Codes, DecompositionPredicates) {
    const struct {
        int16_t preflag;
        bool binary, continuous, external, internal;
    } cases[] = {
        {0, false, false, false, false}, {1, true, false, true, false},
        {2, false, true, true, false},   {3, true, false, false, true},
        {4, false, true, false, true},   {5, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preflag);
        Figure f;
        f.preflag = c.preflag;
        EXPECT_EQ(isbinarydecomposition(f), c.binary);
        EXPECT_EQ(iscontinuousdecomposition(f), c.continuous);
        EXPECT_EQ(isexternaldecomposition(f), c.external);
        EXPECT_EQ(isinternaldecomposition(f), c.internal);
    }
}

// Level (1) and Continuous Potential (3) read the potential; Angle-Iteration (1) and
// Angle (2) colour by the angle.
TEST(Codes, ScalingPredicates) {
    // colorflag 0 to 6 and angleflag 0 to 3 are swept, so every other value in these ranges must
    // answer false.
    for (int16_t k = 0; k <= 6; ++k) {
        Figure f;
        f.colorflag = k;
        EXPECT_EQ(ispotentialscaling(f), k == 1 || k == 3) << "colorflag " << k;
    }
    for (int16_t k = 0; k <= 3; ++k) {
        Figure f;
        f.angleflag = k;
        EXPECT_EQ(isanglescaling(f), k == 1 || k == 2) << "angleflag " << k;
    }
}

// Zoom needs a flat picture without symmetry whose Type iterates over the plane.
TEST(Codes, ZoomOnlyOnAFlatPlaneWithoutSymmetry) {
    // A default Figure can zoom; each case below changes one field away from that.
    EXPECT_TRUE(canzoom(Figure()));
    const struct {
        const char* what;
        void (*change)(Figure&);
    } cases[] = {
        {"3DPlot", [](Figure& f) { f.plot3d = 1; }},
        {"3DBack", [](Figure& f) { f.plot3d = 2; }},
        {"horizontal symmetry", [](Figure& f) { f.symmetry = 1; }},
        {"vertical symmetry", [](Figure& f) { f.symmetry = 2; }},
        {"sphere", [](Figure& f) { f.code1 = 4; }},
        {"random fractal", [](Figure& f) { f.code1 = 5; }},
    };
    for (const auto& c : cases) {
        Figure f;
        c.change(f);
        EXPECT_FALSE(canzoom(f)) << c.what;
    }
    // Types 0 to 3 and 6 to 9 keep zoom; 4 and 5 are the sphere and random types rejected above.
    for (int32_t type : {0, 1, 2, 3, 6, 7, 8, 9}) {
        Figure f;
        f.code1 = type;
        EXPECT_TRUE(canzoom(f)) << "Type " << type;
    }
}

TEST(Codes, IterationOptionsHoldTheMapPlusOne) {
    // RealPlusImag gives option 1, Real gives 4 and AbsSum gives 9.
    EXPECT_EQ(mapoption(mapcode::RealPlusImag), 1);
    EXPECT_EQ(mapoption(mapcode::Real), 4);
    EXPECT_EQ(mapoption(mapcode::AbsSum), 9);
}

TEST(Codes, NamedDefaultsAreTheStoredNumbers) {
    // A new Figure is a Mandelbrot0 figure with the Abs(Z) map and solid guessing.
    const Figure f;
    // Each default is checked both as a bare number and as its named constant, which ties the enum
    // values to the stored numbers.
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
