// The two faster scans: solid guessing in 16 x 12 blocks, and the tesseral scan that
// cuts the plot into quarters recursively. Both compute the border of a rectangle and
// fill its inside without iterating when the whole border got one colour.
#pragma once

#include "engine/plotter.h"

namespace fylex {

ScanEnd solidguess(Plotter& p);
ScanEnd tesseralscan(Plotter& p);

}  // namespace fylex
