// Zoom movies: frames from a figure's plane to a target plane, each a full render.
//
// A plane is its centre, width, height and the angle of its top edge (from the three
// corners the figure keeps), plus the figure's pending rotation. Between the two planes
// the width and height change geometrically (in log scale: each frame magnifies by the
// same factor), the centre moves in step with the width, so that the one point that
// both planes hold at the same place in the picture stays there, and the angles turn
// linearly. The first and last frames take the two planes exactly as they are.
#pragma once

#include <string>
#include <string_view>

#include "figure/figure.h"

namespace fylex::cli {

struct PlaneView {
    double cx = 0, cy = 0;  // centre
    double width = 0, height = 0;
    double angle = 0;       // of the top edge, radians
    bool mirrored = false;  // the rows run the other way
    double rotation = 0;    // the figure's pending rotation, degrees
};

PlaneView viewof(const Figure& f);
// Sets the figure's corners and rotation (rounded to whole degrees) from a view.
void setview(Figure& f, const PlaneView& v);

// The plane of frame `i` of `n` (0 .. n-1) from `from` to `to`: frame 0 is `from`'s
// plane and frame n-1 `to`'s, exactly.
void zoomframe(Figure& f, const Figure& from, const Figure& to, int i, int n);

// The target of --center X,Y --factor F: the plane of `from` moved to centre (x, y) and
// made F times smaller (F below 1: larger).
Figure zoomtarget(const Figure& from, double x, double y, double factor);

// True when `pattern` holds exactly one frame number, %d with an optional 0 flag and
// width (%05d), and otherwise only %% for a percent sign; `error` says what is wrong.
bool framepattern(std::string_view pattern, std::string& error);
// The name of frame `number` (from 1) by such a pattern.
std::string framename(std::string_view pattern, int number);

}  // namespace fylex::cli
