// MathContext: everything the complex library reads or writes besides its operands.
//
// One MathContext per plotting thread (or per plot when a plot runs on one thread). Guarded
// operations and the function tables take it as their first parameter; nothing else in the
// library keeps state, so threads with their own contexts never disturb each other.
//
// Set-up by the plot engine:
//   per plot:   configuremath(ctx, guarded, limit, si, arglimit, z3);
//               keep ctx.limit / ctx.arglimit current when a step changes them.
//   per pixel:  ctx.squaresok = false; ctx.halleyflag = 0; ctx.overflowflag = 0 (the loop
//               also clears the flag whenever it acts on it); set ctx.c (and ctx.c4).
//   per step:   ctx.z = current orbit value before the step (ctx.hz for hypercomplex steps);
//               after z changes: setsquares(ctx, x, y) when the squares are at hand,
//               else ctx.squaresok = false.
//   after step: test ctx.overflowflag.
#pragma once

#include <cstdint>
#include <string_view>

#include "complex/complex.h"

namespace fylex {

struct MathContext {
    // Raised (set to 1) by a guarded operation whose guard fired, but only in guard mode.
    // Never cleared by the library.
    int16_t overflowflag = 0;
    // True when the figure's Type (code1) is 6, "Use fun #1 w/o overflow".
    bool guardmode = false;

    // Squares cache of the current orbit value z = x + iy, read by csqrz, ccubez, crecipz.
    bool squaresok = false;
    double zreal2 = 0.0;  // x^2
    double zimag2 = 0.0;  // y^2
    double zmod2 = 0.0;   // x^2 + y^2

    // Operands of the function table and of the Newton update.
    Complex c;              // constant of the current iteration
    Complex z;              // orbit value before the step that calls the evaluator
    HyperComplex c4;        // four-component constant of the hypercomplex steps
    HyperComplex hz;        // hypercomplex orbit value
    double limit = 0.0;     // "S:" (exponent of rows 38, 40; relaxation of newtonstep)
    double si = 0.0;        // "Si:"
    double arglimit = 0.0;  // "Limit:" (only its integrality matters to the tables)

    // Set by the Newton/Halley steps when the second character of the Arg text is 'h'.
    int16_t halleyflag = 0;
    // Second and third characters of the Arg text (0 when the text is shorter).
    char argchar1 = 0;
    char argchar2 = 0;
};

// Sets the guard mode (`guarded`: the Type is "Use fun #1 w/o overflow"), the parameters and
// the Arg-text characters, and clears the flags and the squares cache. The Arg text ends at
// its first NUL, as the stored text does.
inline void configuremath(MathContext& ctx, bool guarded, double limit, double si, double arglimit,
                          std::string_view argtext) {
    const std::size_t nul = argtext.find('\0');
    if (nul != std::string_view::npos) argtext = argtext.substr(0, nul);
    ctx.guardmode = guarded;
    ctx.overflowflag = 0;
    ctx.squaresok = false;
    ctx.halleyflag = 0;
    ctx.limit = limit;
    ctx.si = si;
    ctx.arglimit = arglimit;
    ctx.argchar1 = argtext.size() > 1 ? argtext[1] : 0;
    ctx.argchar2 = argtext.size() > 2 ? argtext[2] : 0;
}

// Guard hook: every guard of the library calls this when it substitutes a value.
inline void raiseoverflow(MathContext& ctx) {
    if (ctx.guardmode) ctx.overflowflag = 1;
}

// Stores the squares of the current orbit value and marks them valid.
inline void setsquares(MathContext& ctx, double x2, double y2) {
    ctx.zreal2 = x2;
    ctx.zimag2 = y2;
    ctx.zmod2 = x2 + y2;
    ctx.squaresok = true;
}

}  // namespace fylex
