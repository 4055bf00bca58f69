// The working parameters: the complete parameter set of the current figure.
//
// Every part of the program reads and writes the current figure through one `Figure`
// value. The names are those used throughout the program (and in the file formats);
// integers are 16-bit unless noted, reals are doubles, texts have a fixed capacity
// (terminator included) that `packfigure` enforces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "complex/complex.h"

namespace fylex {

// Capacities of the text fields, terminator included.
inline constexpr int kTextZ = 81;   // z, z2: fun #1 and fun #2
inline constexpr int kTextZ3 = 61;  // z3: the Arg text
inline constexpr int kTextFormula = 1024;
inline constexpr int kTextInit = 52;
inline constexpr int kTextBail = 52;

inline constexpr int16_t kCurrentVersion = 324;

struct Figure {
    // Constants and start values.
    double cr = 0, ci = 0, cj = 0, ck = 0;
    double cx = 0, cy = 0, cz = 0, cw = 0;
    double hj = 0, hk = 0;

    // The plane: top-left, top-right and bottom-right corners.
    double rmin = -2.0, imax = 1.5;
    double rtl = 2.0, itl = 1.5;
    double rmax = 2.0, imin = -1.5;
    int16_t rotation = 0;

    int32_t code1 = 0;  // Type 0..9
    std::string z, z2, z3;
    int16_t fn1 = 0, fn2 = 0, fn3 = 0, fn4 = 0;
    double limit = 0;
    double si = 0;
    double arglimit = 0;
    double convlimit = 0.0001;
    std::string formula, init, bail;

    int16_t iterations = 150;
    int16_t zlimit = 4;
    int16_t julia = 10;  // 10 Mandelbrot0, 11 Julia, 12 MandelbrotP, 13 Julia Tower
    int16_t limitflag = 2;
    int16_t switchflag = 0;
    int16_t spinflag = 0;
    int16_t converge = 0;
    int16_t newflag = 0;
    int16_t qflag = 0;
    int16_t phflag = 0;
    int16_t invert = 0;
    double Ox = 0, Oy = 0, radius = 0;
    int16_t sliceflag = 0;
    int16_t deffnflag = 0;
    int16_t attractorcount = 1;
    std::array<Complex, 6> attractors{};

    int16_t colorflag = 0;
    int16_t addflag = 0, multflag = 0;
    int16_t angleflag = 0;
    int16_t angleonly = 0;
    int16_t levelflag = 0;
    int16_t qfactor = 150;
    int16_t epflag = 0;
    double epsilon = 0.001;
    int16_t exclude = -1;
    int16_t evenonly = 0;
    int16_t setflag = 0;
    int16_t bioflag = 0;
    int16_t biomorph = -1;
    int16_t preflag = 0;
    int16_t decompangle = 256;
    int16_t splitflag = 0;
    int16_t gradflag = 0;
    int16_t outline = -1;
    int16_t symmetry = 0;
    int16_t boundflag = 0;
    int16_t solidflag = 1;
    int16_t rsteps = 0, isteps = 0;
    int16_t sector = 0;
    int16_t plot3d = 0;
    int16_t scale3d = 2;
    double magnify = 0, cutoff = 0;
    int16_t rise = 0;

    int16_t continueflag = 0;
    double resumecr = 0, resumeci = 0, resumecol = 0;
    int16_t resumex = 0;
    int16_t guessleft = 0, guessright = 0, guesstop = 0, guessbottom = 0;
    int16_t seed = 0;
    int16_t version = kCurrentVersion;

    // Options of the whole program run (shared by all four figures) and Aspect.
    int16_t alertflag = 1, autosaveflag = 0, backupflag = 0, warnflag = 1;
    int16_t aspectflag = 1;

    bool operator==(const Figure&) const = default;
};

// Gives the working parameters their reset values. Values that a reset keeps
// (si, the inversion centre and radius, the attractors, epsilon, exclude,
// decompangle, rsteps, the resume point, the guessing block, seed and the Auto
// options) are left as they are.
void resetworking(Figure& f);

}  // namespace fylex
