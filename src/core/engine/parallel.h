// Plotting on several threads.
//
// The column scan can hand its columns to several workers when no pixel of the figure
// depends on what an earlier pixel left behind: no Newton or Renormalize tests (they
// keep attractor state in the figure), no Default Function mode, no typed formulas
// (their variables carry over from pixel to pixel) and none of the types that rewrite
// a working parameter as they run. Every worker plots into its own copy of the session
// with the same preparation; the columns it finished are copied into the plot's image.
// The picture is therefore byte for byte the one a single thread draws.
#pragma once

#include "engine/plotter.h"

namespace fylex {

// The number of threads a plot of this session will use (at least 1).
int plotthreads(const Session& s);

// True when the prepared plot may be split among threads.
bool parallelsafe(const Plotter& p);

// The column scan on `threads` workers; same results and continue point as columnscan.
ScanEnd parallelcolumnscan(Plotter& p, int threads);

// Solid guessing with its strips spread over `threads` workers; same results and
// continue point as solidguess.
ScanEnd parallelsolidguess(Plotter& p, int threads);

}  // namespace fylex
