#include "engine/zoomrect.h"

#include <array>

#include "figure/codes.h"

namespace fylex {

namespace {

// Zooming is refused when a value would leave (-1000, 1000): far out there the
// formulas only overflow. NaN (a degenerate plane) fails the test too.
bool inrange(double v) { return v > -1000.0 && v < 1000.0; }

}  // namespace

Complex planeat(const Figure& f, double fx, double fy) {
    const double re = f.rmin + fy * (f.rmax - f.rtl) + fx * (f.rtl - f.rmin);
    const double im = f.imax - fy * (f.itl - f.imin) - fx * (f.imax - f.itl);
    return {re, im};
}

ZoomResult applyzoombox(Figure& f, const PlotArea& area, const ZoomBox& box) {
    return applyzoomframe(f, area,
                          {static_cast<double>(box.left), static_cast<double>(box.top),
                           static_cast<double>(box.right), static_cast<double>(box.bottom)});
}

ZoomFrame wheelframe(const PlotArea& area, double x, double y, double factor) {
    const double l = area.left, r = area.left + area.width - 1;
    const double t = area.top, b = area.top + area.height - 1;
    return {x - (x - l) / factor, y - (y - t) / factor, x + (r - x) / factor, y + (b - y) / factor};
}

ZoomResult applyzoomframe(Figure& f, const PlotArea& area, const ZoomFrame& box) {
    const int l = area.left, r = area.left + area.width - 1;
    const int t = area.top, b = area.top + area.height - 1;
    if (r == l || b == t) return ZoomResult::Nothing;

    const double fxl = (box.left - l) / (r - l);
    const double fxr = (box.right - l) / (r - l);
    const double fyt = (box.top - t) / (b - t);
    const double fyb = (box.bottom - t) / (b - t);

    const Complex tl = planeat(f, fxl, fyt);
    const Complex tr = planeat(f, fxr, fyt);
    const Complex br = planeat(f, fxr, fyb);
    for (double v : {tl.re, tl.im, tr.re, tr.im, br.re, br.im}) {
        if (!inrange(v)) {
            f.rotation = 0;
            return ZoomResult::OutOfRange;
        }
    }

    const double oldimax = f.imax, oldimin = f.imin;
    f.rmin = tl.re;
    f.imax = tl.im;
    f.rtl = tr.re;
    f.itl = tr.im;
    f.rmax = br.re;
    f.imin = br.im;
    f.continueflag = 0;

    if (isjuliatower(f)) {
        // The tower's constant runs down the rows: move its start to the new top row
        // and scale its steps to the new height.
        const double u = (f.imax - oldimax) / (oldimax - oldimin);
        const double v = (f.imax - f.imin) / (oldimax - oldimin);
        const std::array<double, 8> next{f.cr - u * f.cx, f.ci - u * f.cy, f.cj - u * f.cz,
                                         f.ck - u * f.cw, f.cx * v,        f.cy * v,
                                         f.cz * v,        f.cw * v};
        for (double x : next) {
            if (!inrange(x)) {
                f.rotation = 0;
                return ZoomResult::TowerOutOfRange;
            }
        }
        f.cr = next[0];
        f.ci = next[1];
        f.cj = next[2];
        f.ck = next[3];
        f.cx = next[4];
        f.cy = next[5];
        f.cz = next[6];
        f.cw = next[7];
    }
    return ZoomResult::Applied;
}

bool pickplanepoint(const Figure& f, const PlotArea& area, int x, int y, Complex& out) {
    if (area.width <= 0 || area.height <= 0) return false;
    // The same fractions as the plot's own pixel mapping, so the picked constant is the
    // one the pixel under the mouse was plotted with.
    Complex p = planeat(f, static_cast<double>(x - area.left) / area.width,
                        static_cast<double>(y - area.top) / area.height);
    if (f.phflag) p = {p.im, p.re};
    if (!inrange(p.re) || !inrange(p.im)) return false;
    out = p;
    return true;
}

}  // namespace fylex
