// Named values of the option codes of a Figure.
//
// The codes are stored in the figure record and in function files as plain numbers, so
// each set is an enum with the width of its field (int16_t, int32_t for the Type). The
// enums are unscoped inside a namespace: `f.julia == plottype::Julia` reads as a name,
// while the Figure fields stay plain integers that any stored value fits, including
// values that no name covers (a record may hold anything; the engine treats unknown
// values as its rules say).
#pragma once

#include <cstdint>

#include "figure/figure.h"

namespace fylex {

// `julia`: the plot type, which of c and z the pixel gives.
namespace plottype {
enum PlotType : int16_t {
    Mandelbrot0 = 10,  // the pixel is c, z starts at 0
    Julia = 11,        // the pixel is z, c is the constant
    MandelbrotP = 12,  // the pixel is c, z starts at the pixel
    JuliaTower = 13,   // Julia sets stacked row by row, c stepping by (cx, cy, cz, cw)
};
}

// `code1`: the Type, how fun #1 and fun #2 combine (the texts "0;  Use fun #1 only" ..
// "9;  Formula").
namespace functiontype {
enum FunctionType : int32_t {
    FunOne = 0,      // Use fun #1 only
    FunTwo = 1,      // Use fun #2 only
    Ifs = 2,         // the Arg program chooses fun #1 or fun #2 in every iteration
    Compose = 3,     // Fun#1 > fun#2
    Sphere = 4,      // Sphere of fun #1
    Random = 5,      // Random fractal
    NoOverflow = 6,  // Use fun #1 w/o overflow
    Alternate = 7,   // Fun#1 or fun#2
    Sequence = 8,    // Fun#1 then fun#2
    Formula = 9,     // the Formula text
};
}

// `limitflag`: the Map, the value of the orbit that the tests and colourings read.
// `addflag` and `multflag` (Iteration+ and Iteration*) hold a Map code plus one.
namespace mapcode {
enum MapCode : int16_t {
    RealPlusImag = 0,  // Z-Real+Z-Imag
    LargerPart = 1,    // >Abs(Z-Real) or Abs(Z-Imag)
    AbsZ = 2,          // Abs(Z)
    Real = 3,          // Z-Real
    Imag = 4,          // Z-Imag
    SmallerPart = 5,   // <Abs(Z-Real) or Abs(Z-Imag)
    AbsReal = 6,       // Abs(Z-Real)
    AbsImag = 7,       // Abs(Z-Imag)
    AbsSum = 8,        // Abs(Z-Real)+Abs(Z-Imag)
};
}

// `switchflag`
namespace switchmode {
enum SwitchMode : int16_t { Off = 0, RealForImag = 1, ZForC = 2 };
}

// `converge`
namespace convergence {
enum ConvergeMode : int16_t { Off = 0, Convergence = 1, PeriodCheck = 2 };
}

// `colorflag`: the colour scaling.
namespace colorscaling {
enum ColorScaling : int16_t {
    Escape = 0,
    Level = 1,
    ContinuousPotential = 3,
    Background = 5,
    LevelCurve = 6,  // Use Level Curve
    // Records before version 320 kept the graded palette in the same number.
    GradedEscapeBefore320 = 2,
    GradedLevelBefore320 = 4,
    // How a record before 319 marks Continuous Potential while it is brought up to date.
    ContinuousPotentialBefore319 = 10,
};
}

// `angleflag`
namespace anglemode {
enum AngleMode : int16_t { Off = 0, AngleIteration = 1, Angle = 2 };
}

// `levelflag`: the level map.
namespace levelmap {
enum LevelMap : int16_t {
    Off = 0,
    LogMap = 1,         // Log Map #1
    SmallLog = 2,       // Small Log #2
    IndexedLog = 3,     // Indexed Log #3
    LinearMap4 = 4,     // Linear Map #4
    LinearMap5 = 5,     // Linear Map #5
    IndexedLinear = 6,  // Indexed Linear #6
};
}

// `epflag`: the orbit trap.
namespace orbittrap {
enum OrbitTrap : int16_t {
    Off = 0,
    EpsilonCross = 1,
    EpsilonInside = 2,
    EpsilonOutside = 3,
    FourCircle = 4,
    Globe = 5,
    Ring = 6,
    Square = 7,
};
}

// `bioflag`
namespace biomode {
enum BioMode : int16_t { Off = 0, Biomorph = 1, Bioconvergence = 2 };
}

// `preflag`: decomposition. Below 3 the External choice is in force, from 3 on the
// Internal one; 5 remembers Internal while decomposition is off.
namespace decomposition {
enum Decomposition : int16_t {
    Off = 0,
    BinaryExternal = 1,
    ContinuousExternal = 2,
    BinaryInternal = 3,
    ContinuousInternal = 4,
    OffInternal = 5,
};
}

// `symmetry`
namespace symmetrymode {
enum SymmetryMode : int16_t { None = 0, Horizontal = 1, Vertical = 2 };
}

// `solidflag`: the scan.
namespace scanmode {
enum ScanMode : int16_t { Columns = 0, SolidGuessing = 1, Tesseral = 2 };
}

// `plot3d`
namespace plot3dmode {
enum Plot3dMode : int16_t { Flat = 0, Plot3d = 1, Back3d = 2 };
}

// `scale3d`: the height scale of the 3D views.
namespace scale3dmode {
enum Scale3dMode : int16_t {
    PotentialLow = 0,   // Continuous Potential Low
    PotentialHigh = 1,  // Continuous Potential High
    LogHigh = 2,
    LogLow = 3,
};
}

// `sector`: where the plot goes in the image.
namespace sectorcode {
enum Sector : int16_t {
    Whole = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomRight = 4,
};
}

// Iteration+ and Iteration* hold a Map code plus one (0 is off).
constexpr int16_t mapoption(int16_t map) { return static_cast<int16_t>(map + 1); }

// The pixel gives z (the Julia types) rather than c.
inline bool isjulia(const Figure& f) {
    return f.julia == plottype::Julia || f.julia == plottype::JuliaTower;
}
inline bool isjuliatower(const Figure& f) { return f.julia == plottype::JuliaTower; }

// The Type draws a sphere, or a landscape instead of iterating a formula.
inline bool issphere(const Figure& f) { return f.code1 == functiontype::Sphere; }
inline bool israndom(const Figure& f) { return f.code1 == functiontype::Random; }

// A 3D view (3DPlot or 3DBack) is chosen; the relief of 3DPlot, or the 3D background.
inline bool is3d(const Figure& f) { return f.plot3d != plot3dmode::Flat; }
inline bool is3dplot(const Figure& f) { return f.plot3d == plot3dmode::Plot3d; }
inline bool is3dback(const Figure& f) { return f.plot3d == plot3dmode::Back3d; }

// Zoom In/Out works on a flat picture without symmetry whose Type iterates over the
// plane: not on a 3D view, the sphere or the random fractal.
inline bool canzoom(const Figure& f) {
    return !(is3d(f) || f.symmetry != symmetrymode::None || issphere(f) || israndom(f));
}

// Decomposition colours the points with the binary (two colours by the sign of the
// angle) or the continuous (one sector per angle) rule, outside or inside the set.
// preflag 5 (Internal remembered while off) is none of these.
inline bool isbinarydecomposition(const Figure& f) {
    return f.preflag == decomposition::BinaryExternal || f.preflag == decomposition::BinaryInternal;
}
inline bool iscontinuousdecomposition(const Figure& f) {
    return f.preflag == decomposition::ContinuousExternal ||
           f.preflag == decomposition::ContinuousInternal;
}
inline bool isexternaldecomposition(const Figure& f) {
    return f.preflag == decomposition::BinaryExternal ||
           f.preflag == decomposition::ContinuousExternal;
}
inline bool isinternaldecomposition(const Figure& f) {
    return f.preflag == decomposition::BinaryInternal ||
           f.preflag == decomposition::ContinuousInternal;
}

// The colour scaling reads the potential (Level or Continuous Potential).
inline bool ispotentialscaling(const Figure& f) {
    return f.colorflag == colorscaling::Level || f.colorflag == colorscaling::ContinuousPotential;
}

// Escape colouring by the angle of z (Angle-Iteration or Angle).
inline bool isanglescaling(const Figure& f) {
    return f.angleflag == anglemode::AngleIteration || f.angleflag == anglemode::Angle;
}

}  // namespace fylex
