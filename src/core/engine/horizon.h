// The floating horizon: hidden-line removal for the 3D views without a depth buffer.
//
// Each image column remembers the row of the highest point drawn in it so far
// (`horizon`, rows grow downward) and that point's colour (`horizoncolor`). Points are
// drawn front to back; a point at or below its column's horizon is hidden, a point above
// it is drawn and the gap down to the old horizon is filled with a colour blend.
#pragma once

#include <array>
#include <cstdint>

#include "engine/plot3d.h"
#include "platform/image.h"

namespace fylex {

using HorizonArray = std::array<int16_t, kMaxImageWidth>;

// What horizonline needs besides the arrays and the image.
struct HorizonView {
    Frame3d frame;
    int H = 0;               // image height
    int numcolors = 236;     // the display's colour count
    int maxcolor = 176;      // the 3D colour range is 0 .. maxcolor
    bool magnified = false;  // `magnify` is not 0: the first point of a column gets a skirt
    bool owncolour = false;  // Newton or Renormalize: the span takes the point's colour
};

// Starts the horizon of the sector's columns: nothing drawn yet.
void starthorizon(const Frame3d& fr, int H, HorizonArray& horizon, HorizonArray& horizoncolor);

// Draws the projected point (X, Y) of colour c with the floating-horizon rule.
void horizonline(const HorizonView& v, HorizonArray& horizon, HorizonArray& horizoncolor,
                 Image8& bits, double X, double Y, int c);

// A negative colour folded into the 3D colour range 0 .. maxcolor.
long long foldcolour(long long t, int maxcolor);

}  // namespace fylex
