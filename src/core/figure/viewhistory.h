// The views a figure has been zoomed through, for Back and Forward.
//
// A view is the part of the figure that a zoom changes: the three corners of the plane
// and, for the Julia tower, the constants and tower steps that a zoom moves with them.
// Every zoom records the view it leaves; Back returns to it and keeps the view it left
// for Forward; a new zoom after Back drops the views ahead, as a browser does.
#pragma once

#include <cstddef>
#include <vector>

#include "figure/figure.h"

namespace fylex {

struct PlaneView {
    double rmin = 0, imax = 0, rtl = 0, itl = 0, rmax = 0, imin = 0;
    double cr = 0, ci = 0, cj = 0, ck = 0, cx = 0, cy = 0, cz = 0, cw = 0;

    static PlaneView of(const Figure& f);
    // Installs the view; the picture of the old view cannot be continued.
    void applyto(Figure& f) const;
    bool operator==(const PlaneView&) const = default;
};

class ViewHistory {
  public:
    // Oldest views are dropped past this many.
    static constexpr std::size_t kLimit = 100;

    // `before` is the view a zoom is about to leave.
    void record(const Figure& before);
    bool canback() const { return !back_.empty(); }
    bool canforward() const { return !forward_.empty(); }
    // Steps back (or forward) from the figure's current view: false, and the figure
    // untouched, when there is nothing to go to.
    bool back(Figure& f);
    bool forward(Figure& f);
    void clear();

  private:
    std::vector<PlaneView> back_, forward_;
};

}  // namespace fylex
