// Copying the working parameters to and from figure records, resetting and
// switching figures.
#pragma once

#include "figure/session.h"

namespace fylex {

// Copies the working parameters into `r` (version 324). The shared options go into
// all four slots; the inversion centre and radius only while inversion is on.
void packfigure(Session& s, FigureRecord& r);

// Copies `r` into the working parameters, bringing records of older versions up to
// date and repairing out-of-range values. `r` itself changes only where the version
// rules rewrite it.
void unpackfigure(Session& s, FigureRecord& r);

// Gives the working parameters their reset values and stores them in slot k.
void resetfigure(Session& s, int slot);

// Makes slot k current (packing the current figure first). Returns false when k is
// already current, in which case nothing changes.
bool switchfigure(Session& s, int slot);

// Rounds cj, ck, hj and hk to ten decimals, as the function file stores them.
void roundconstants(Figure& f);

// The built-in start-up figure used when no start-up file could be loaded, packed into
// all four slots so that every figure item starts with a plottable figure.
void setstartupdefaults(Session& s);

}  // namespace fylex
