/*
 * Copies a figure's plane corners and tower constants into a PlaneView and keeps two stacks of
 * them. record pushes the view a zoom leaves and empties the forward stack. back and forward each
 * push the figure's current view onto the opposite stack before installing the stored one.
 */
#include "figure/viewhistory.h"

namespace fylex {

PlaneView PlaneView::of(const Figure& f) {
    return {f.rmin, f.imax, f.rtl, f.itl, f.rmax, f.imin, f.cr,
            f.ci,   f.cj,   f.ck,  f.cx,  f.cy,   f.cz,   f.cw};
}

void PlaneView::applyto(Figure& f) const {
    f.rmin = rmin;
    f.imax = imax;
    f.rtl = rtl;
    f.itl = itl;
    f.rmax = rmax;
    f.imin = imin;
    f.cr = cr;
    f.ci = ci;
    f.cj = cj;
    f.ck = ck;
    f.cx = cx;
    f.cy = cy;
    f.cz = cz;
    f.cw = cw;
    // Rotation is not part of a view and goes back to 0; clearing continueflag stops the next plot
    // from continuing the old picture.
    f.rotation = 0;
    f.continueflag = 0;
}

void ViewHistory::record(const Figure& before) {
    const PlaneView v = PlaneView::of(before);
    // Replotting the same view (a refused zoom) leaves no step behind.
    if (back_.empty() || !(back_.back() == v)) back_.push_back(v);
    if (back_.size() > kLimit) back_.erase(back_.begin());
    forward_.clear();
}

bool ViewHistory::back(Figure& f) {
    if (back_.empty()) return false;
    forward_.push_back(PlaneView::of(f));
    back_.back().applyto(f);
    back_.pop_back();
    return true;
}

bool ViewHistory::forward(Figure& f) {
    if (forward_.empty()) return false;
    back_.push_back(PlaneView::of(f));
    forward_.back().applyto(f);
    forward_.pop_back();
    return true;
}

void ViewHistory::clear() {
    back_.clear();
    forward_.clear();
}

}  // namespace fylex
