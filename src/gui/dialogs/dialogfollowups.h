// What a menu command does to the figure once its dialog has ended with OK: the options
// it switches on and the ones it switches off in passing. The window runs the dialog,
// then the follow-up, then synchronises the menu from the parameters (check marks and
// greyed items follow from them).
#pragma once

#include <cstdint>

#include "figure/figure.h"

namespace fylex {

// "Level..." (129) and "Continuous Potential..." (132): the colour scaling, which ends
// Iteration+, Iteration* and the angle scalings.
void afterlevel(Figure& f);
void aftercontpot(Figure& f);

// "Invert" (127): inversion is on unless the radius is 0 and Auto Coords was not used.
void afterinvert(Figure& f, bool autocoords);

// "Continuous..." decomposition (202), given `preflag` as it was before the dialog.
void afterdecomp(Figure& f, int16_t preflagbefore);

// "Tesseral" (220): the tesseral scan, or none for an outline colour below -1; a
// different scan cannot continue the old plot.
void aftertesseral(Figure& f);

// "Biomorph" (119): on with a colour, off with -1 (Bioconvergence ends either way).
void afterbiomorph(Figure& f);

// The orbit-trap items (190, 192, 120, 262, 263, 212, 264): the trap of the item.
// Returns false for another command number.
bool afterorbittrap(Figure& f, int command);

// "Newton Set..." (126): Newton's method excludes the other convergence options.
void afternewton(Figure& f);

}  // namespace fylex
