// The parameter listing of Print Function Data, as text.
//
// For every figure slot that has a formula (a fun #1, fun #2 or typed formula text)
// the listing gives its parameters in fixed rows: the formula texts, constants, the
// plane's corners, the sizes, the 3D values, the plot type and Map, the option flags,
// the colour scaling and the formula text. The rows come from the slots' records; the
// page structure around them is in pagelayout.h.
#pragma once

#include <string>
#include <vector>

#include "figure/figurerecord.h"
#include "figure/session.h"

namespace fylex {

// True when the record has a fun #1, fun #2 or formula text.
bool haslisting(const FigureRecord& r);

// The listing rows of one figure record; `yoffset3d` is the slot's 3D offset.
std::vector<std::string> figurelisting(const FigureRecord& r, double yoffset3d);

// The rows of the whole listing (without page headers): first the current figure is
// packed into its slot, then the rows of every slot that has a formula, in slot order.
// `onlyslot` 0..3 lists that slot alone (when it has a formula).
std::vector<std::string> listingrows(Session& s, int onlyslot = -1);

}  // namespace fylex
