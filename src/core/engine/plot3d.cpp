// The geometry of the 3D plot: sector and drawing window, the view and its projection,
// the grid over the plane, and the height of a grid point.
#include "engine/plot3d.h"

#include <cmath>

#include "figure/codes.h"

namespace fylex {

Frame3d frame3d(int sector, int W, int H, int rsteps, int isteps) {
    Frame3d fr;
    switch (sector) {
        case sectorcode::TopLeft: fr = {0, W / 2, 0, H / 2}; break;
        case sectorcode::TopRight: fr = {W / 2, W, 0, H / 2}; break;
        case sectorcode::BottomLeft: fr = {0, W / 2, H / 2, H}; break;
        case sectorcode::BottomRight: fr = {W / 2, W, H / 2, H}; break;
        default: fr = {0, W, 0, H}; break;
    }
    const bool whole = sector < sectorcode::TopLeft || sector > sectorcode::BottomRight;
    const int w = whole ? W : W / 2, h = whole ? H : H / 2;
    // The window is half the plot size in each direction; a Size of twice the image
    // width makes it the whole sector.
    fr.winleft = fr.sectleft + (w - rsteps / 2) / 2;
    fr.winright = fr.sectright - (w - rsteps / 2) / 2;
    fr.wintop = fr.secttop + (h - isteps / 2) / 2;
    fr.winbottom = fr.sectbottom - (h - isteps / 2) / 2;
    return fr;
}

View3d view3d(double a, double b, double c, int originx, int originy) {
    View3d v;
    v.sina = std::sin(a);
    v.cosa = std::cos(a);
    v.sinb = std::sin(b);
    v.cosb = std::cos(b);
    v.sinc = std::sin(c);
    v.cosc = std::cos(c);
    v.originx = originx;
    v.originy = originy;
    return v;
}

View3d view3d(int originx, int originy) {
    // From the front, 30 degrees to the side and 60 degrees above.
    return view3d(0.5235987755982988, 1.0471975511965976, 0.0, originx, originy);
}

Point3d project3d(const View3d& v, double x, double r, double h) {
    // Turn the grid about the vertical by a, tilt it by b, turn the picture by c.
    const double e = x * v.cosa + r * v.sina;
    const double f = r * v.cosa - x * v.sina;
    const double g = f * v.cosb + h * v.sinb;
    const double k = (h * v.cosb - f * v.sinb) * v.sinc + e * v.cosc;
    return {v.originx + k, v.originy - g};
}

Grid3d grid3d(const Figure& f) {
    Grid3d g;
    g.gridcols = 0.75 * f.rsteps;
    g.gridrows = 0.75 * f.isteps;
    // Row 0 is the bottom edge of the plane, the last row its top edge; columns run
    // from the left edge to the right.
    g.baser = f.rmin;
    g.basei = f.imin;
    g.rowre = (f.rmax - f.rtl) / g.gridrows;
    g.colre = (f.rtl - f.rmin) / g.gridcols;
    g.rowim = (f.itl - f.imin) / g.gridrows;
    g.colim = (f.imax - f.itl) / g.gridcols;
    return g;
}

void map3d(Plotter& p, int x, int r) { setpixelvalue(p, p.grid3d->re(x, r), p.grid3d->im(x, r)); }

int neighbour3d(Plotter& p, int x, int r) {
    OrbitState& o = p.o;
    const Grid3d& g = *p.grid3d;
    // The test changes z, c, the squares and the Map value; they are put back after it.
    struct Saved {
        double zreal, zimag, creal, cimag, mapvalue;
        bool squaresok;
        double zreal2, zimag2, zmod2;
    } const saved{o.zreal,       o.zimag,    o.creal,    o.cimag,  o.mapvalue,
                  p.m.squaresok, p.m.zreal2, p.m.zimag2, p.m.zmod2};
    const double pts[4][2] = {{g.re(x + 1, r + 1), g.im(x, r)},
                              {g.re(x - 1, r - 1), g.im(x, r)},
                              {g.re(x, r), g.im(x + 1, r + 1)},
                              {g.re(x, r), g.im(x - 1, r - 1)}};
    int result = 0;
    for (const auto& pt : pts) {
        setpixelvalue(p, pt[0], pt[1]);
        p.m.squaresok = false;
        if (escapes(p)) {
            result = 1;
            break;
        }
    }
    o.zreal = saved.zreal;
    o.zimag = saved.zimag;
    o.creal = saved.creal;
    o.cimag = saved.cimag;
    o.mapvalue = saved.mapvalue;
    p.m.squaresok = saved.squaresok;
    p.m.zreal2 = saved.zreal2;
    p.m.zimag2 = saved.zimag2;
    p.m.zmod2 = saved.zmod2;
    return result;
}

double levelconstant(int iterations) {
    const double it = iterations;
    const double l = std::log(it * it);
    // ln(1) is 0 and ln(0) is -infinity: no finite constant comes out of the formula.
    if (!(std::fabs(l) > 0) || std::isinf(l)) return 0.0;
    return it / l;
}

double height3d(Figure& f, int N, double m) {
    if (N >= f.iterations) N = f.iterations - 1;
    if (N < 0) N = 0;
    if (f.cutoff < 1.0) f.cutoff = 2.0;  // the figure keeps the new slope
    if (f.scale3d == scale3dmode::LogHigh || f.scale3d == scale3dmode::LogLow) {
        // Log: falls off by the slope for every iteration.
        const double v = std::pow(f.cutoff, -N) * std::log(static_cast<double>(f.iterations - N));
        return v > kTiny ? v : 0.0;
    }
    // Continuous potential.
    const double v = m > 1 ? 0.5 * std::pow(f.cutoff, -N) * std::log(m) : 0.0;
    return v > kTiny ? std::sqrt(v) : 0.0;
}

}  // namespace fylex
