// Running a plot of the current figure.
//
// The commands New Plot and Continue Draw prepare the session (plotcommand), then
// newplot runs the plot. newplot may run on a worker thread: while it runs, the host
// must not touch the session; the engine reports finished columns, progress and
// messages through the PlotHost and polls it for stop requests.
#pragma once

#include "figure/session.h"
#include "platform/host.h"

namespace fylex {

// The plot area of the current figure's sector inside the image: the whole image for
// sector 0 (or when the plot is wider than half the image), else one quarter.
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x < x1, y0 <= y < y1
};
Rect sectorarea(const Session& s);

// Where the plot lies inside the image: its left column and top row.
int plotleft(const Session& s);
int plottop(const Session& s);

// The preparation of New Plot (fresh = true) and Continue Draw (fresh = false) before
// newplot: New Plot does nothing and returns false when fun #1 and fun #2 are both empty
// and the Type is not 9; otherwise it clears `continueflag` and clears the plot area.
bool plotcommand(Session& s, bool fresh);

// Compiles the figure's formula texts as the plot will, without plotting: false after
// the host has shown the compile error (or that a named type has no step). The
// window runs it before New Plot clears the picture, so a typo keeps the old picture.
bool checkformulas(Session& s, PlotHost& host);

// True when any of cj, ck, hj, hk is non-zero (the hypercomplex steps are used).
bool hyperflagof(const Figure& f);

// What a plot did.
struct PlotOutcome {
    bool ran = false;       // false: nothing was plotted
    bool complete = false;  // the plot reached its end (otherwise it was stopped)
    int column = 0;         // column and row at which the scan ended
    int row = 0;
};

// The plot driver: plots the current figure into s.image and keeps the continue point.
PlotOutcome newplot(Session& s, PlotHost& host);

}  // namespace fylex
