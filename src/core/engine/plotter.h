// Plotter: the state of one running plot.
//
// A Plotter is the step context of the formula steps (orbit state, math context, figure,
// frame flags; formulas/stepcontext.h) plus everything the driver prepares (colour range,
// symmetry, pixel steps, the chosen steps of the formula texts), the history ring, the
// colouring temporaries and the engine's own copy of the image. The steps see only the
// StepContext part. One Plotter belongs to one thread; nothing here is shared.
#pragma once

#include <array>
#include <cstdint>

#include "figure/session.h"
#include "formulas/stepcontext.h"
#include "platform/host.h"
#include "platform/image.h"
#include "userformula/program.h"

namespace fylex {

struct Grid3d;
struct SphereState;

// One of the figure's formula texts as the plot uses it: a built-in step (type number
// 1..101), a compiled program, or nothing.
struct FormulaSlot {
    int step = 0;            // built-in type number, 0 = none
    FormulaProgram program;  // the compiled text when it names no built-in type
    bool present() const { return step != 0 || program.compiled; }
    bool isprogram() const { return step == 0 && program.compiled; }
};

struct Plotter : StepContext {
    Plotter(Session& session, PlotHost& h);

    Session& s;
    Image8 bits;  // the engine's image; the session's image is updated from it at the end

    // Prepared by the driver.
    bool symon = false;
    int symhalf = 0;
    int histlen = 0;
    int histstart = 5;
    int splitcount = 1;
    int partsize = 0;
    bool twopass = false;
    bool fastpath = false;
    bool needlevel = false;
    double potconst1 = 0;  // iterations / ln(zlimit² + 1.1)
    double potconst2 = 0;  // iterations / ln(iterations²)
    int maxcolor = 235;
    int ncolors = 236;
    bool continued = false;
    int startcol = 0;
    int leftedge = 0;  // image column of plot column 0
    int yoffset = 0;   // image row of plot row 0
    int screenx = 0, screeny = 0;
    double colstepr = 0, colstepi = 0, rowstepr = 0, rowstepi = 0;
    bool autocoords = false;
    double curcolumn = 0;  // the column being computed, for the autosave
    int autosaveminutes = 1;

    FormulaSlot initslot, argslot, fun1slot, fun2slot, bailslot;
    bool initon = false;
    bool bailon = false;
    UserFormulas uf;  // the stores the programs share and the interpreter's pixel flags

    int pass = 0;  // 0 first pass (fun #1), 1 second pass (fun #2)

    // Convergence history.
    std::array<double, 200> histreal{};
    std::array<double, 200> histimag{};
    int histindex = -1;

    // Colouring.
    int colorcount = 0;
    double potential = 0;
    bool noscale = false;
    bool nosplit = false;
    int color = 0;

    bool checkfaults = false;  // test the floating-point fault flags after every step
    bool alwayscheck = false;  // check every pixel's steps, not only those that faulted
    int lastfailedrefresh = 0;

    // Set while a 3D plot runs: points are grid points of this grid (plot3d.h), mapped
    // by map3d and tested by neighbour3d.
    const Grid3d* grid3d = nullptr;
    // Set while the sphere display of function type 4 runs: the coloured pixels go onto
    // the sphere (sphere.h) instead of their own places.
    SphereState* sphere = nullptr;
};

// Prepares a plot of the session's current figure (everything up to the scan), starting
// from a copy of the session's image. Returns false, after telling the host why, when the
// figure cannot be plotted.
bool prepareplot(Plotter& p);
// The same, with the plotter's image left as it is.
bool preparefigure(Plotter& p);

// Pixel mapping (also used by the neighbour test of the boundary scan).
void computesteps(Plotter& p);
void mappixel(Plotter& p, int column, int row);
// Sets c or z (by plot type) from a plane value, with the Phoenix exchange and inversion.
void setpixelvalue(Plotter& p, double re, double im);
void invertpoint(Plotter& p, double& re, double& im);
void rotateplane(Figure& f);

// Polls the host: raises stopflag on a stop request and runs the autosave tick when it
// is due.
void pumpmessages(Plotter& p);
// The autosave tick of the plot (it may copy the plot's image: nothing may write it).
void autosavetick(Plotter& p);

// Runs a formula slot once: its built-in step or its program (scan.cpp).
void runslot(Plotter& p, const FormulaSlot& slot);

// The scan and the pixel (scan.cpp).
struct ScanEnd {
    int column = 0;
    int row = 0;
};
ScanEnd columnscan(Plotter& p);
int plotpoint(Plotter& p, int column, int row);
// The count of one point (both passes of the two-pass types, floating-point faults
// handled); check stopflag afterwards.
int pointcount(Plotter& p, int column, int row);
// The parts of plotpoint. setrowconstant: c of the Julia types for a pixel row.
// computepixel: the pixel's colour index (the colour before the cutoff and split palette
// is left in p.color); false when the plot was stopped. colourpixel: the colouring of a
// finished orbit with this count. storepixelat: writes colour index c at image position
// (x, y) of `to`, and at its mirror position under symmetry.
void setrowconstant(Plotter& p, int row);
bool computepixel(Plotter& p, int column, int row, int& index);
int colourpixel(Plotter& p, int count);
void storepixelat(const Plotter& p, Image8& to, int x, int y, int column, int row, int c);
// Clears the per-pixel orbit state before a pixel is iterated.
void resetpixel(Plotter& p);
int iterate(Plotter& p, int column, int row);
// The Newton attractor search of one iteration: sets `attractor` when z has reached one
// of the figure's attractors (or its own test says so); returns whether it is set.
bool newtonattractor(Plotter& p);
int neighbourtest(Plotter& p, int column, int row);
int escapes(Plotter& p);

// Escape test and convergence history (escape.cpp).
void mapz(Plotter& p);
bool escapetest(Plotter& p);
int historystep(Plotter& p, int count);
int historycheck(Plotter& p);

// Colouring (colour.cpp).
void potentialstep(Plotter& p, int count);
void colordispatch(Plotter& p);
void colorscale(Plotter& p);
int storecolor(Plotter& p);
int attractorcolour(Plotter& p);

// Reads the leading integer of a text as atoi does.
int leadinginteger(const std::string& text);

}  // namespace fylex
