// The 3D relief plot: the plane is sampled on a grid, every grid point is iterated like a
// pixel, its escape count becomes a height, and the height field is drawn as an oblique
// view, front row first, behind a floating horizon (horizon.h).
#pragma once

#include <array>
#include <cstdint>

#include "engine/plotter.h"

namespace fylex {

// Integer rectangles of the image the 3D plot works in.
struct Frame3d {
    // The sector: the whole image or one quarter, chosen by `sector` alone.
    int sectleft = 0, sectright = 0, secttop = 0, sectbottom = 0;
    // The drawing window: rsteps/2 by isteps/2 centred in the sector; only pixels inside
    // it are written.
    int winleft = 0, winright = 0, wintop = 0, winbottom = 0;
};
Frame3d frame3d(int sector, int W, int H, int rsteps, int isteps);

// The fixed view: sines and cosines of the three angles and the integer origin.
struct View3d {
    double sina = 0, cosa = 1, sinb = 0, cosb = 1, sinc = 0, cosc = 1;
    int originx = 0, originy = 0;
};
// A view from the angles a (turn about the vertical), b (tilt) and c (turn of the
// picture) and the origin.
View3d view3d(double a, double b, double c, int originx, int originy);
// The 3D plot's view: a = pi/6, b = pi/3, c = 0.
View3d view3d(int originx, int originy);

// The projected position of grid point (x, r) at height h.
struct Point3d {
    double X = 0, Y = 0;
};
Point3d project3d(const View3d& v, double x, double r, double h);

// The grid over the plane: base point (rmin, imin) and the four steps, computed once.
struct Grid3d {
    double gridcols = 0, gridrows = 0;
    double baser = 0, basei = 0;
    double rowre = 0, colre = 0, rowim = 0, colim = 0;
    double re(double x, double r) const { return baser + r * rowre + x * colre; }
    double im(double x, double r) const { return basei + r * rowim + x * colim; }
};
Grid3d grid3d(const Figure& f);

// Sets c or z (by plot type) from grid point (x, r): used in place of mappixel while a
// 3D plot runs (Plotter::grid3d set).
void map3d(Plotter& p, int x, int r);
// The boundary-scan test on the grid: 1 when one of the four neighbours escapes.
int neighbour3d(Plotter& p, int x, int r);

// The unmagnified height of colour count N for the figure's 3D scaling; replaces a
// `cutoff` below 1 by 2. `m` is the squared modulus (or Map value) of the final z.
double height3d(Figure& f, int N, double m);

// The Level constant iterations / ln(iterations²), finite also for 0 and +-1 iterations
// (where it is 0: the Level potential of those plots is 0 or never used).
double levelconstant(int iterations);

// The 3D plot of the prepared plotter; the driver calls it for `plot3d` 1. Returns the
// grid row at which it ended and whether the plot is complete.
struct End3d {
    bool complete = false;
    int row = 0;
};
End3d render3d(Plotter& p);

}  // namespace fylex
