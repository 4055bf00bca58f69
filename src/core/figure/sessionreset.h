// Resetting the session: the current figure, all four figures, the 3D horizon.
//
// These are the effects of the Reset commands once the user has agreed (the window
// asks first when Warn is on).
#pragma once

#include "figure/session.h"

namespace fylex {

// A fresh 3D background: every column of the image starts below the image (row
// 2 x height) with colour 0.
void resethorizon(Session& s);

// Gives the current figure its reset values.
void resetcurrentfigure(Session& s);

// Resets the horizon and all four figures; the current figure stays current and the
// working parameters are its reset values.
void resetallfigures(Session& s);

}  // namespace fylex
