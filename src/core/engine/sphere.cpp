// The sphere display (see sphere.h and the engine README).
#include "engine/sphere.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/colourmath.h"
#include "engine/plotter.h"

namespace fylex {
namespace {

constexpr double kLeast = 2.2250738585072014e-308;

}  // namespace

void spheresetup(Plotter& p, SphereState& sp) {
    Session& s = p.s;
    const Figure& f = p.f;
    sp.frame = frame3d(f.sector, s.horzx, s.verty, f.rsteps, f.isteps);
    const Frame3d& fr = sp.frame;
    const int originx = fr.sectleft + (fr.sectright - fr.sectleft) / 2;
    double& yoff = s.yoffset3d[s.curfigure];
    yoff = std::isnan(yoff) ? 0.0 : std::clamp(yoff, 0.0, 1.0);  // the figure keeps it
    const int originy = toint(itrunc((fr.sectbottom - fr.secttop) * yoff + fr.secttop));
    // From 45 degrees to the side and 20 degrees above.
    sp.view = view3d(0.7853981633974483, 0.3490658503988659, 0.0, originx, originy);
    sp.magnify = f.magnify;
    sp.rsteps = f.rsteps;
    sp.isteps = f.isteps;
    sp.edgecols = f.rsteps / 20;
    const int main = f.rsteps - sp.edgecols;
    sp.ustep = main > 0 ? 5.999 / main : 0.0;
    // With fewer than 40 columns there is at most one edge column: it lies at u = 3.
    sp.uedgestep = sp.edgecols > 1 ? (6.0 - (main - 1) * sp.ustep) / (sp.edgecols - 1) : 0.0;
    sp.haslast = false;
}

double sphereucolumn(const SphereState& sp, int i) {
    // Up to the last twentieth u steps from -3 by ustep; the edge columns step back
    // from exactly 3.0 at the last column.
    if (i < sp.rsteps - sp.edgecols) return -3.0 + i * sp.ustep;
    return 3.0 - (sp.rsteps - 1 - i) * sp.uedgestep;
}

void spherecolumn(SphereState& sp, int i) {
    sp.sphereu = sphereucolumn(sp, i);
    sp.haslast = false;
}

double spherevrow(const SphereState& sp, int j) {
    const double u = sp.sphereu;
    const double q = 9 - u * u;
    if (q <= kLeast) return 0;
    const double s = std::sqrt(q);
    // v runs from -s at row 0 to s at the last row; a single row lies at -s.
    if (sp.isteps <= 1) return -s;
    return s * 2 / (sp.isteps - 1) * j - s;
}

double sphereheight(double u, double v) {
    const double q = 9 - u * u - v * v;
    return q <= kLeast ? 0.0 : std::sqrt(q);
}

void spherepoint(SphereState& sp, Image8& bits, int i, int j, int colour) {
    (void)i;
    const double u = sp.sphereu;
    const double v = spherevrow(sp, j);
    const double h = sphereheight(u, v);
    // The rotation alone (origin 0): X is k, Y is -g; magnified and moved as a whole.
    View3d turn = sp.view;
    turn.originx = turn.originy = 0;
    const Point3d kg = project3d(turn, u, v, h);
    const double xr = kg.X * sp.magnify + sp.view.originx;
    const double yr = sp.view.originy - (-kg.Y) * sp.magnify;
    const Frame3d& fr = sp.frame;
    // A point outside the sector closes the line (itrunc saturates huge values).
    const long long X = itrunc(xr), Y = itrunc(yr);
    if (!std::isfinite(xr) || !std::isfinite(yr) || X < fr.sectleft || X > fr.sectright - 1 ||
        Y > fr.sectbottom - 1 || Y < fr.secttop) {
        sp.haslast = false;
        return;
    }
    // The first point of a line is a line of one point.
    if (!sp.haslast) {
        sp.lastx = static_cast<int>(X);
        sp.lasty = static_cast<int>(Y);
        sp.haslast = true;
    }
    drawline(bits, sp.lastx, sp.lasty, static_cast<int>(X), static_cast<int>(Y), colour);
    sp.lastx = static_cast<int>(X);
    sp.lasty = static_cast<int>(Y);
}

void drawline(Image8& bits, int x1, int y1, int x2, int y2, int c) {
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    const long long ax = std::llabs(dx), ay = std::llabs(dy);
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    const int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const uint8_t byte = static_cast<uint8_t>(c + kColorOffset);
    long long e = 0;
    long long x = x1, y = y1;
    auto plot = [&] {
        if (x >= 0 && y >= 0 && x < bits.width() && y < bits.height())
            bits.setbyte(static_cast<int>(x), static_cast<int>(y), byte);
    };
    // The error term is raised before the point is set, so on a diagonal the minor
    // coordinate steps before the first point.
    if (ax < ay) {
        for (long long n = 0; n <= ay; ++n) {
            e += ax;
            if (e >= ay) {
                x += sx;
                e -= ay;
            }
            plot();
            y += sy;
        }
    } else {
        for (long long n = 0; n <= ax; ++n) {
            e += ay;
            if (e >= ax) {
                y += sy;
                e -= ax;
            }
            plot();
            x += sx;
        }
    }
}

}  // namespace fylex
