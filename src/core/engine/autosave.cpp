#include "engine/plot.h"

namespace fylex {

// Filled in with the function-file writer.
bool autosavefigure(Session&, PlotHost&) { return false; }

}  // namespace fylex
