// The tesseral scan a generation of rectangles at a time, on the iteration kernels and on
// every core (see wavetesseral.cpp).
#pragma once

#include "engine/fastpixels.h"
#include "engine/plotter.h"

namespace fylex {

// The tesseral scan of a fresh plot; same picture and, when it runs to the end, the same
// remembered rectangle as tesseralscan. Pixels are computed on the kernel of `plan` when
// it is on, else on the general loop (then the figure must be parallelsafe, or threads 1).
// A stopped plot remembers the first rectangle, in the order of the recursion, that was
// not finished, so that Continue Draw (tesseralscan) goes on from there.
ScanEnd wavetesseral(Plotter& p, const FastPlan& plan, int threads);

}  // namespace fylex
