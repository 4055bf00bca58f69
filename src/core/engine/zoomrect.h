// Turning a rectangle chosen with the mouse into a new plane, and a picked pixel into a
// new constant.
//
// The rectangle is in image coordinates. Its edges are located inside the plot area as
// fractions of the area's width and height, and those fractions are carried over to
// the plane's parallelogram (which may be rotated or mirrored), so the new plane is
// exactly the part of the old one that the box covered. The left edge may lie right of
// the right edge (a mirrored box), which mirrors the new plane.
#pragma once

#include "complex/complex.h"
#include "figure/figure.h"

namespace fylex {

// The plot area in the image: its left column, top row and size (rsteps x isteps).
struct PlotArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// A mouse rectangle in image coordinates; left > right or top > bottom mirrors.
struct ZoomBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The same rectangle in fractional pixels: the wheel zooms about a point that need not
// fall on whole pixels, and zooming out gives a frame larger than the area.
struct ZoomFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
};

enum class ZoomResult {
    Nothing,         // the plot area is one pixel wide or high: nothing changed
    Applied,         // the new corners (and tower constants) are installed
    OutOfRange,      // a new corner would leave (-1000, 1000): beep, plane kept
    TowerOutOfRange  // corners installed but the tower constants would leave the range:
                     // beep, constants kept, no new plot
};

// The plane point at fractions (fx, fy) of the plot area (0,0 = top left corner,
// 1,1 = bottom right corner).
Complex planeat(const Figure& f, double fx, double fy);

// Installs the plane under `box`. On OutOfRange and TowerOutOfRange the pending
// rotation is cancelled; whenever the corners change, continueflag is cleared (a new
// plane cannot continue the old picture). For the Julia tower the constants are
// moved and the tower steps scaled so the tower keeps its place in the new plane.
ZoomResult applyzoombox(Figure& f, const PlotArea& area, const ZoomBox& box);
// The conversion behind applyzoombox, for a frame in fractional pixels.
ZoomResult applyzoomframe(Figure& f, const PlotArea& area, const ZoomFrame& frame);

// The frame of one wheel step: the plot area scaled by 1/`factor` about pixel (x, y),
// so the plane point under (x, y) stays under it (factor 2 zooms in twice, 0.5 out).
// Zooming in and then out about the same pixel gives back the first frame.
ZoomFrame wheelframe(const PlotArea& area, double x, double y, double factor);

// The plane point of pixel (x, y) for the P key: false (and nothing written) when the
// area is degenerate or the point lies outside (-1000, 1000); Phoenix exchanges the
// parts, as the plot mapping does.
bool pickplanepoint(const Figure& f, const PlotArea& area, int x, int y, Complex& out);

}  // namespace fylex
