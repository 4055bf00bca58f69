// The sphere display of function type 4: every column of the plot is wrapped onto the
// front of a sphere of radius 3 seen from an oblique angle, and the coloured pixels of a
// column are joined into a polyline on it.
#pragma once

#include "engine/plot3d.h"
#include "platform/image.h"

namespace fylex {

struct Plotter;

struct SphereState {
    View3d view;         // the sphere's angles and origin
    Frame3d frame;       // only the sector rectangle is used
    double magnify = 0;  // scale of the projection
    int rsteps = 0, isteps = 0;
    int edgecols = 0;  // the last twentieth of the columns, finer steps
    double ustep = 0, uedgestep = 0;
    double sphereu = 0;    // the column's coordinate on the sphere
    bool haslast = false;  // whether the open line has a last point
    int lastx = 0, lasty = 0;
};

// Sets the display up for the plotter's figure (clamps the slot's Y-Offset into [0, 1]).
void spheresetup(Plotter& p, SphereState& sp);
// The sphere coordinate of plot column i.
double sphereucolumn(const SphereState& sp, int i);
// Starts plot column i: its u, and the line of the previous column is closed.
void spherecolumn(SphereState& sp, int i);
// The sphere's second coordinate of row j and the height of (u, v) on the sphere.
double spherevrow(const SphereState& sp, int j);
double sphereheight(double u, double v);
// Hands the coloured pixel (column i, row j) to the sphere.
void spherepoint(SphereState& sp, Image8& bits, int i, int j, int colour);
// Draws the line from (x1, y1) to (x2, y2) of colour index c into the image (points
// outside it are left out).
void drawline(Image8& bits, int x1, int y1, int x2, int y2, int c);

}  // namespace fylex
