// The 3D relief plot: grid rows front to back, each point iterated, lifted to its height,
// projected and drawn behind the floating horizon.
#include <algorithm>
#include <cmath>

#include "engine/colourmath.h"
#include "engine/horizon.h"
#include "engine/plot.h"
#include "engine/plot3d.h"

namespace fylex {
namespace {

// c of the Julia types for grid row r (the tower steps by isteps, as for a pixel row).
void rowconstant(Plotter& p, int r) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    if (f.julia == 13) {
        const double y = r;
        o.creal = f.cr + f.cx * y / f.isteps;
        o.cimag = f.ci + f.cy * y / f.isteps;
        o.cjval = f.cj + f.cz * y / f.isteps;
        o.ckval = f.ck + f.cw * y / f.isteps;
    } else if (f.julia == 11) {
        o.creal = f.cr;
        o.cimag = f.ci;
        o.cjval = f.cj;
        o.ckval = f.ck;
    }
}

// The count that the colouring and the height use (the trap iteration where the trap
// options ask for it).
int colourcount(Plotter& p, int count) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    if (f.epflag == 2 && o.trapped) {
        if (count >= f.iterations || o.interior || o.converged) return o.trapiter;
        o.trapped = false;
    } else if (f.epflag == 3 && o.trapped) {
        if (count >= f.iterations)
            o.trapped = false;
        else
            return o.trapiter;
    }
    return count;
}

// The colour of a point from p.color: split palette, wrap-around and Display Even Only,
// but no division by the slope (the slope shapes the heights instead).
int colour3d(Plotter& p) {
    const Figure& f = p.f;
    long long c = p.color;
    if (f.splitflag != 0 && !p.nosplit && c != p.maxcolor) {
        if (f.splitflag == 1) {
            c = itrunc(p.colorcount % 2 != 0 ? 0.5 * c : 0.5 * c + p.partsize);
        } else {
            c = c / p.splitcount + (p.colorcount % p.splitcount) * p.partsize;
        }
    }
    p.noscale = p.nosplit = false;
    if (c >= p.ncolors) c %= p.ncolors;
    if (f.evenonly && f.epflag) c *= p.o.evenflag;
    return toint(c);
}

// The height of a point with count n and colour count N; sets the potential that the
// Level and Continuous Potential colourings read.
double pointheight(Plotter& p, int n, int N, double K) {
    Figure& f = p.f;
    OrbitState& o = p.o;
    // The squared modulus that the continuous-potential scaling reads. Newton and
    // Renormalize measure it by the count instead.
    if ((f.newflag || f.qflag) && f.colorflag != 3 && f.colorflag != 4) {
        o.mapvalue = static_cast<double>(n) * n;
        p.m.squaresok = true;
        if (o.trapped) {
            const double t = 1000 * o.mapvalue;
            o.mapvalue = t * t;
        }
    }
    const double m = p.m.squaresok ? o.mapvalue : o.zreal * o.zreal + o.zimag * o.zimag;
    const bool high = f.scale3d == 1 || f.scale3d == 2;
    auto qterm = [&] {
        const double s = n <= 0 ? 0.0 : std::sqrt(static_cast<double>(n));
        return f.qfactor * std::log(m + 1.1) * std::pow(0.5, 1.1 + s);
    };
    if (n >= f.iterations) {
        // Points that never escape stand on a plateau set by the rise.
        p.potential = high ? f.iterations : 0;
        return high ? 3.0 * f.rise * 0.25 : 3.0 * f.rise;
    }
    const double n1 = n + 1.0;
    const double h = height3d(f, N, m);
    double ph;
    if (high) {
        ph = p.maxcolor - f.magnify * h;
        if (ph < 0) ph = 0;
        if (f.colorflag == 1)
            p.potential = K * std::log(n1 * n1);
        else if (f.colorflag == 3)
            p.potential = qterm();
    } else {
        ph = f.magnify * h;
        if (ph > p.maxcolor) ph = p.maxcolor;
        if (f.colorflag == 1)
            p.potential = f.iterations - K * std::log(n1 * n1);
        else if (f.colorflag == 3)
            p.potential = qterm();
        if (p.potential < 0) p.potential = 0;
    }
    return ph;
}

}  // namespace

End3d render3d(Plotter& p) {
    Session& s = p.s;
    Figure& f = p.f;
    const int W = s.horzx, H = s.verty;
    p.stopflag = false;
    const double K = levelconstant(f.iterations);

    const Frame3d fr = frame3d(f.sector, W, H, f.rsteps, f.isteps);
    if (!p.continued) starthorizon(fr, H, s.horizon, s.horizoncolor);
    const int originx =
        toint(itrunc(((fr.sectright - fr.sectleft) - 0.92 * f.rsteps) * 0.5 + fr.sectleft));
    const int originy = toint(
        itrunc((s.yoffset3d[s.curfigure] + 0.62) * (fr.sectbottom - fr.secttop) + fr.secttop));
    const View3d view = view3d(originx, originy);

    // The surface takes the upper three quarters of the palette.
    const int shown = s.palettes.curpalette;
    const int count = shown >= 0 && shown < kPaletteCount ? s.palettes.palettecount[shown] : 0;
    p.maxcolor = std::max(0, static_cast<int>(0.75 * ((count > 0 ? count : s.numcolors) - 1)));
    p.ncolors = p.maxcolor + 1;
    if (f.splitflag != 0) p.partsize = p.maxcolor / (f.splitflag + 1);

    int r = p.continued ? std::max(0, toint(itrunc(0.02 * f.resumecol))) : 0;

    // A pending rotation turns the plane before it is sampled.
    if (f.rotation != 0) {
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    const Grid3d grid = grid3d(f);
    p.grid3d = &grid;
    // The back corner behind the line from (0, rows/2) to (2/3 cols, rows) is cut off.
    const double half = 0.5 * grid.gridrows;
    const double wedgeslope = (grid.gridrows - half) / (0.6666667 * grid.gridcols);

    HorizonView hv;
    hv.frame = fr;
    hv.H = H;
    hv.numcolors = s.numcolors;
    hv.maxcolor = p.maxcolor;
    hv.magnified = f.magnify != 0;

    OrbitState& o = p.o;
    for (; r <= grid.gridrows && !p.stopflag; ++r) {
        // The autosave tick keeps the row before this one as the continue point.
        p.curcolumn = 50.0 * (r - 1) + 1.001;
        for (int x = 0; x < grid.gridcols; ++x) {
            rowconstant(p, r);
            pumpmessages(p);
            if (p.stopflag) break;
            // Every later point of the row lies further right.
            const double base = project3d(view, x, r, 0).X;
            if (base >= fr.sectright) break;
            if (base < fr.sectleft) continue;
            if (r > half + wedgeslope * x) continue;

            int n = pointcount(p, x, r);
            if (p.stopflag) break;
            int N = colourcount(p, n);
            if (o.interior) {
                // Inside by the boundary scan: it stands as high as a slow escape.
                n = 0;
                N = f.iterations - 1;
            }
            p.colorcount = N;
            const double h = pointheight(p, n, N, K);
            const Point3d at = project3d(view, x, r, h);
            colordispatch(p);
            hv.owncolour = f.newflag || f.qflag;
            horizonline(hv, s.horizon, s.horizoncolor, p.bits, at.X, at.Y, colour3d(p));
        }
        p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height());
        p.host.progress(std::min(1.0, (r + 1) / (grid.gridrows + 1)));
    }
    p.grid3d = nullptr;

    End3d end;
    end.row = r;
    end.complete = r > grid.gridrows;
    if (end.complete) {
        f.continueflag = 0;
        f.resumecol = 0;
    } else {
        // Continue Draw starts again with the interrupted row.
        f.continueflag = 1;
        f.resumecol = 50.0 * (r - 1);
        f.resumecr = o.creal;
        f.resumeci = o.cimag;
    }
    if (f.alertflag) p.host.beep();
    s.image = p.bits;
    if (f.autosaveflag) autosave3d(s, p.host);
    return end;
}

}  // namespace fylex
