// Helpers for the engine tests: a small session with a plain escape-time figure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/plot.h"
#include "engine/plotter.h"
#include "figure/figureops.h"
#include "files/fixednames.h"
#include "platform/headlesshost.h"

namespace fylex::testing {

// A session whose image is w x h and whose current figure is the start-up figure
// plotted over the whole image, with the column scan.
inline Session smallsession(int w = 64, int h = 48) {
    Session s(w, h);
    setstartupdefaults(s);
    s.fig.alertflag = 0;
    return s;
}

// A headless host that writes the autosave files, as the programs' hosts do.
struct SavingHost : HeadlessHost {
    bool autosave(Session& s, AutosaveKind kind) override {
        HeadlessHost::autosave(s, kind);
        return writeautosave(s, *this, kind);
    }
};

// Renders the current figure; returns the image.
inline Image8 render(Session& s) {
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);
    return s.image;
}

// Colour index of the one pixel of a 1 x 1 plot at the plane point (re, im): c for the
// Mandelbrot types, z0 for the Julia types.
inline int colourat(Session& s, double re, double im) {
    s.fig.rmin = re;
    s.fig.imax = im;
    s.fig.rtl = re + 1;
    s.fig.itl = im;
    s.fig.rmax = re + 1;
    s.fig.imin = im - 1;
    return render(s).index(0, 0);
}

// A plotter ready for colouring single pixels with 236 colours (maxcolor 235) and 1000
// iterations: set the orbit state, then colour(count) gives the stored colour index.
struct ColourFixture : ::testing::Test {
    Session s{64, 48};
    HeadlessHost host;
    Plotter p{s, host};
    ColourFixture() {
        p.maxcolor = 235;
        p.ncolors = 236;
        s.fig.iterations = 1000;
    }
    int colour(int count) {
        p.colorcount = count;
        colordispatch(p);
        return storecolor(p);
    }
};

}  // namespace fylex::testing
