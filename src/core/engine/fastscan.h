// The column scan and solid guessing on the iteration kernels, on every core.
//
// Work is handed out in small pieces from a shared counter (tiles of up to 64 columns by
// 64 rows, or runs of blocks of one strip of solid guessing, taken so that two threads
// never write into the same cache lines of the image). The column scan goes in rounds:
// between rounds the coordinating thread reports progress and runs the autosave tick.
// Solid guessing hands out all its pieces at once: the coordinating thread reports
// between its own pieces, holding the others for the autosave tick. Every pixel's colour
// comes from computepixels, which gives plotpoint's colour; pixels are stored in the order
// the general scans store them, so the picture is byte for byte the general scan's.
#pragma once

#include "engine/fastpixels.h"
#include "engine/plotter.h"

namespace fylex {

// The column scan; same results and continue point as columnscan.
ScanEnd fastcolumnscan(Plotter& p, const FastPlan& plan, int threads);

// Solid guessing without symmetry; same results and continue point as solidguess. Each
// piece hands the kernel the borders of all its blocks at once, then the borders of the
// inner blocks that it needs, then the insides that it needs.
ScanEnd fastsolidguess(Plotter& p, const FastPlan& plan, int threads);

}  // namespace fylex
