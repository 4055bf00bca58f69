// Orbit traps: the iteration ends, or remembers the iteration, when z comes within
// epsilon of a fixed shape.
#pragma once

namespace fylex {

struct Plotter;

// Tests the current z against the figure's trap (epflag 1..7). Returns true when the
// orbit ends here with `count`; otherwise the iteration goes on (the Inside and Outside
// traps only record the iteration in trapiter).
bool traptest(Plotter& p, int count);

}  // namespace fylex
