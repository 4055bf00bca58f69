// The two faster scans: solid guessing in 16 x 12 blocks, and the tesseral scan that
// cuts the plot into quarters recursively. Both compute the border of a rectangle and
// fill its inside without iterating when the whole border got one colour.
#pragma once

#include "engine/plotter.h"

namespace fylex {

ScanEnd solidguess(Plotter& p);

// The parts of solid guessing: rounding the plot to whole blocks (and recomputing what
// depends on its size), and one strip of 16 columns from row y0 down. Returns the row
// the strip ended at.
void prepareguess(Plotter& p);
int guessstrip(Plotter& p, int x, int y0);
ScanEnd tesseralscan(Plotter& p);

}  // namespace fylex
