// StepContext: everything a formula step may read or write.
//
// A step advances the orbit of the current pixel by one iteration. It reads z, c and zn
// from the orbit state, the working parameters of the figure and the frame flags below,
// calls the complex library through the math context, and writes the new value and its
// convergence results back into the orbit state. Nothing else of a plot is visible to
// it, so the steps and the formula interpreter sit below the engine: the engine's
// per-plot `StepContext` is a StepContext with the driver's own state added.
//
// One context belongs to one thread; several plots (or workers of one plot) each have
// their own.
#pragma once

#include "complex/mathcontext.h"
#include "figure/figure.h"
#include "formulas/orbitstate.h"
#include "platform/host.h"

namespace fylex {

struct StepContext {
    StepContext(Figure& figure, PlotHost& h) : f(figure), host(h) {}

    Figure& f;       // the working parameters; a few steps rewrite limit, arglimit or fn1
    PlotHost& host;  // where a formula error found while running is shown

    OrbitState o;   // the pixel's orbit
    MathContext m;  // overflow flag, squares cache of z, Halley switch, Arg characters

    // Set when the plot starts.
    int argnumber = 0;       // the integer at the start of the Arg text
    double bailout = 4;      // escape bound of the Map value
    bool hyperflag = false;  // run the hypercomplex variant of every step

    // Frame flags.
    bool secondarymode = false;  // the step runs as fun #2, Init or Bail: fn3/fn4 for fn1/fn2
    bool firststep = false;      // set before a pixel's first step; steps that need it clear it
    bool rootsknown = true;      // the attractors hold the roots of the current step
    bool rootspending = true;    // the roots have not been stored in this plot yet
    double iterreal = 0;         // the iteration number as the formulas see it

    bool stopflag = false;  // ends the plot at the next pixel (a formula error raises it)
};

}  // namespace fylex
