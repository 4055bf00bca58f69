// Level curves and decomposition: two colourings of a finished orbit that the colour
// dispatch chooses between (colour.cpp). Both set the plotter's `color`.
#pragma once

namespace fylex {

struct Plotter;

// Colour from the closest approach of the orbit (levelmin, leveliter) or from the size
// of its last value (mapvalue), by the figure's levelflag.
void levelcolor(Plotter& p);

// Colour from the angle of the last z: binary (upper or lower half-plane) or continuous
// (decompangle sectors), by the figure's preflag.
void decompcolor(Plotter& p);

}  // namespace fylex
