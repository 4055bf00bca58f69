// The plot driver: prepares a plot of the current figure, runs the scan and records
// how it ended. Also the mapping of a pixel to the plane.
#include "engine/plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/fastscan.h"
#include "engine/guess.h"
#include "engine/parallel.h"
#include "engine/plot3d.h"
#include "engine/plotter.h"
#include "engine/randomfractal.h"
#include "engine/resumepoint.h"
#include "engine/sphere.h"
#include "engine/wavetesseral.h"
#include "figure/codes.h"
#include "formulas/steptable.h"
#include "userformula/compiler.h"

namespace fylex {

Plotter::Plotter(Session& session, PlotHost& h) : StepContext(session.fig, h), s(session) {}

int leadinginteger(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool hyperflagof(const Figure& f) { return f.cj != 0 || f.ck != 0 || f.hj != 0 || f.hk != 0; }

int plotleft(const Session& s) {
    const int W = s.horzx, rs = s.fig.rsteps;
    switch (s.fig.rsteps > W / 2 ? int16_t{sectorcode::Whole} : s.fig.sector) {
        case sectorcode::TopLeft:
        case sectorcode::BottomLeft: return (W / 2 - rs) / 2;
        case sectorcode::TopRight:
        case sectorcode::BottomRight: return (W / 2 - rs) / 2 + W / 2;
        default: return (W - rs) / 2;
    }
}

int plottop(const Session& s) {
    const int H = s.verty, is = s.fig.isteps;
    switch (s.fig.rsteps > s.horzx / 2 ? int16_t{sectorcode::Whole} : s.fig.sector) {
        case sectorcode::TopLeft:
        case sectorcode::TopRight: return (H / 2 - is) / 2;
        case sectorcode::BottomLeft:
        case sectorcode::BottomRight: return (H / 2 - is) / 2 + H / 2;
        default: return (H - is) / 2;
    }
}

Rect sectorarea(const Session& s) {
    const int W = s.horzx, H = s.verty;
    switch (s.fig.rsteps > W / 2 ? int16_t{sectorcode::Whole} : s.fig.sector) {
        case sectorcode::TopLeft: return {0, 0, W / 2, H / 2};
        case sectorcode::TopRight: return {W / 2, 0, W, H / 2};
        case sectorcode::BottomLeft: return {0, H / 2, W / 2, H};
        case sectorcode::BottomRight: return {W / 2, H / 2, W, H};
        default: return {0, 0, W, H};
    }
}

bool plotcommand(Session& s, bool fresh) {
    Figure& f = s.fig;
    if (fresh) {
        if (f.z.empty() && f.z2.empty() && f.code1 != functiontype::Formula) return false;
        f.continueflag = 0;
        if (!is3d(f) && !issphere(f)) {
            const Rect r = sectorarea(s);
            s.image.fill(r.x0, r.y0, r.x1, r.y1, 0);
        }
    }
    return true;
}

void computesteps(Plotter& p) {
    const Figure& f = p.f;
    const PlaneWindow& w = p.s.window;
    const int cols = w.on() ? w.width : f.rsteps;
    const int rows = w.on() ? w.height : f.isteps;
    p.colstepr = (f.rtl - f.rmin) / cols;
    p.colstepi = (f.imax - f.itl) / cols;
    p.rowstepr = (f.rmax - f.rtl) / rows;
    p.rowstepi = (f.itl - f.imin) / rows;
}

void rotateplane(Figure& f) {
    const double bre = f.rmin + f.rmax - f.rtl;
    const double bim = f.imax + f.imin - f.itl;
    // A mirrored plane turns the other way.
    if ((f.imin - bim) * (f.rmin - bre) > (f.rmax - bre) * (f.imax - bim))
        f.rotation = static_cast<int16_t>(-f.rotation);
    const double cx = (f.rmin + f.rmax) / 2;
    const double cy = (f.imax + f.imin) / 2;
    const double a = -f.rotation * 0.01745329;
    const double ca = std::cos(a), sa = std::sin(a);
    auto turn = [&](double& x, double& y) {
        const double nx = cx + (x - cx) * ca - (y - cy) * sa;
        const double ny = cy + (y - cy) * ca + (x - cx) * sa;
        x = nx;
        y = ny;
    };
    turn(f.rtl, f.itl);
    turn(f.rmax, f.imin);
    turn(f.rmin, f.imax);
}

void invertpoint(Plotter& p, double& re, double& im) {
    Figure& f = p.f;
    if (p.autocoords) {
        f.radius = (f.imax - f.imin) / 6;
        f.Ox = (f.rmin + f.rmax) / 2;
        f.Oy = (f.imin + f.imax) / 2;
        p.autocoords = false;
    }
    const double dx = re - f.Ox;
    const double dy = im - f.Oy;
    double d = dx * dx + dy * dy;
    if (d < 1.1754943508222875e-38) d = 1.1754943508222875e-38;
    const double fac = f.radius * f.radius / d;
    re = f.Ox + dx * fac;
    im = f.Oy + dy * fac;
}

void setpixelvalue(Plotter& p, double re, double im) {
    Figure& f = p.f;
    if (f.phflag) std::swap(re, im);
    OrbitState& o = p.o;
    if (isjulia(f)) {
        o.zreal = re;
        o.zimag = im;
        if (f.invert) invertpoint(p, o.zreal, o.zimag);
    } else {
        o.creal = re;
        o.cimag = im;
        if (f.invert) invertpoint(p, o.creal, o.cimag);
        if (f.julia == plottype::MandelbrotP) {
            o.zreal = o.creal + f.cr;
            o.zimag = o.cimag + f.ci;
        } else {
            o.zreal = f.cr;
            o.zimag = f.ci;
        }
    }
}

void mappixel(Plotter& p, int column, int row) {
    Figure& f = p.f;
    if (f.rotation != 0) {
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    const double x = column + p.s.window.left, y = row + p.s.window.top;
    setpixelvalue(p, f.rmin + x * p.colstepr + y * p.rowstepr,
                  f.imax - (x * p.colstepi + y * p.rowstepi));
}

void pumpmessages(Plotter& p) {
    if (p.host.stoprequested()) p.stopflag = true;
    if (p.host.autosavedue()) autosavetick(p);
}

void autosavetick(Plotter& p) {
    // One tick a minute; the figure is written every thirty minutes.
    if (++p.autosaveminutes >= 31) {
        p.autosaveminutes = 1;
        p.f.resumecr = p.o.creal;
        p.f.resumeci = p.o.cimag;
        p.f.resumecol = std::floor(p.curcolumn) - 1;
        if (p.f.autosaveflag) {
            p.s.image = p.bits;  // the picture as far as it has got
            p.host.autosave(p.s, AutosaveKind::Plot);
        }
    }
}

namespace {

// Compiles the figure's formula texts, in the order Init, Arg, Formula or fun #1, fun #2,
// Bail, into the plot's slots. A text that names a built-in type selects that type's step.
// Returns false after showing why when a text fails to compile (the plot is not run) or
// names a type that has no step to run.
bool compileformulas(Plotter& p) {
    Figure& f = p.f;
    resetformulas(p.uf);
    const std::array<int16_t, 4> fns{f.fn1, f.fn2, f.fn3, f.fn4};
    auto compile = [&](const std::string& text, FormulaSlot& out, bool secondary,
                       const char* what) {
        out = FormulaSlot{};
        const CompileResult r = formulacompile(p.uf, text, secondary, fns, out.program);
        if (!r.ok) {
            p.host.messagebox(r.error.text, r.error.caption, MsgButtons::Ok, MsgIcon::Information);
            p.stopflag = true;
            return false;
        }
        if (r.reference == 0) return true;
        if (!stepavailable(r.reference, p.hyperflag)) {
            p.host.messagebox(std::string("The formula type named in the ") + what +
                                  " text has no step that can plot it here.",
                              "Formula type", MsgButtons::Ok, MsgIcon::Information);
            return false;
        }
        out.step = r.reference;
        return true;
    };
    p.initon = p.bailon = false;
    p.initslot = p.argslot = p.fun1slot = p.fun2slot = p.bailslot = FormulaSlot{};
    if (!f.init.empty()) {
        if (!compile(f.init, p.initslot, true, "Init")) return false;
        p.initon = true;
    }
    const bool formula = f.code1 == functiontype::Formula;
    if (f.code1 == functiontype::Ifs && !compile(f.z3, p.argslot, true, "Arg")) return false;
    if (f.code1 != functiontype::FunTwo &&
        !compile(formula ? f.formula : f.z, p.fun1slot, false, formula ? "Formula" : "fun #1"))
        return false;
    // fun #2 is a secondary text when fun #1 is a built-in step.
    if (f.code1 != functiontype::FunOne && !formula &&
        !compile(f.z2, p.fun2slot, p.fun1slot.step != 0, "fun #2"))
        return false;
    if (!f.bail.empty()) {
        if (!compile(f.bail, p.bailslot, true, "Bail")) return false;
        p.bailon = true;
    }
    return true;
}
}  // namespace

bool checkformulas(Session& s, PlotHost& host) {
    Plotter p(s, host);
    p.hyperflag = hyperflagof(s.fig);
    return compileformulas(p);
}

bool prepareplot(Plotter& p) {
    p.bits = p.s.image;
    return preparefigure(p);
}

bool preparefigure(Plotter& p) {
    Session& s = p.s;
    Figure& f = s.fig;
    p.hyperflag = hyperflagof(f);
    p.autocoords = s.autocoords;

    // Symmetry.
    p.symon = f.symmetry != symmetrymode::None && !is3d(f) && !issphere(f) && !israndom(f) &&
              f.solidflag != scanmode::Tesseral;
    if (f.symmetry == symmetrymode::Horizontal || f.symmetry == symmetrymode::Vertical) {
        const int steps = f.symmetry == symmetrymode::Horizontal ? f.isteps : f.rsteps;
        p.symhalf = steps / 2 - (steps % 2 == 0 ? 1 : 0);
    }

    p.argnumber = leadinginteger(f.z3);
    p.o.cjval = f.cj;
    p.o.ckval = f.ck;
    p.histlen = std::min(f.iterations / 5, 200);
    p.histstart = 5;
    // Only a damaged figure holds a negative split (loading repairs it): the palette is not
    // split rather than divided by zero. Written only when wrong, before any worker reads it.
    if (f.splitflag < 0) f.splitflag = 0;
    p.splitcount = f.splitflag + 1;
    if (f.qflag) f.attractorcount = (isjulia(f) && p.argnumber < 3) ? 3 : 2;
    p.twopass = f.code1 == functiontype::Alternate || f.code1 == functiontype::Sequence;
    p.fastpath = (f.code1 == functiontype::FunOne || issphere(f) ||
                  f.code1 == functiontype::NoOverflow || f.code1 == functiontype::Formula) &&
                 f.switchflag == switchmode::Off && f.newflag == 0 && f.epflag == orbittrap::Off &&
                 f.qflag == 0 && f.deffnflag == 0 && f.bioflag == biomode::Off &&
                 f.boundflag == 0 && f.limitflag == mapcode::AbsZ &&
                 f.levelflag <= levelmap::LogMap;
    const double zl = f.zlimit;
    const double it = f.iterations;
    p.potconst1 = it / std::log(zl * zl + 1.1);
    p.potconst2 = levelconstant(f.iterations);
    p.stopflag = false;
    p.rootsknown = p.rootspending = true;

    configuremath(p.m, f.code1 == functiontype::NoOverflow, f.limit, f.si, f.arglimit, f.z3);
    if (issphere(f) && is3dback(f)) {
        // Only a file can ask for it (the dialog plots type 4 as a sphere or a relief).
        p.host.messagebox(
            "The sphere of type 4 cannot be drawn as a 3D background: plot it "
            "with Okay or 3DPlot.",
            "3D Background", MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    if (f.rsteps <= 0 || f.isteps <= 0) {
        // Only a file can hold such a size (the dialog's smallest is 60).
        p.host.messagebox("The plot size is 0: choose a Size in the Parameters dialog.",
                          "Nothing to plot", MsgButtons::Ok, MsgIcon::Information);
        return false;
    }

    // Colour range.
    const int shown = s.palettes.curpalette;
    const int count = shown >= 0 && shown < kPaletteCount ? s.palettes.palettecount[shown] : 0;
    p.maxcolor = std::max(count > 0 ? count : s.numcolors, 2) - 1;
    if (is3dback(f)) p.maxcolor /= 4;
    p.ncolors = p.maxcolor + 1;
    if (f.splitflag != 0) p.partsize = p.maxcolor / (f.splitflag + 1);

    // Continue point.
    p.leftedge = plotleft(s);
    if (f.continueflag && resumable(f.resumecol, f.rsteps)) {
        p.o.creal = f.resumecr;
        p.o.cimag = f.resumeci;
        p.startcol = resumecolumn(f.resumecol, f.rsteps);
        p.screenx = std::max(0, static_cast<int>(f.resumex));
        p.continued = true;
    } else {
        p.o.creal = f.cr;
        p.o.cimag = f.ci;
        p.screenx = p.leftedge;
        p.startcol = 0;
        f.resumecol = 0;
        p.continued = false;
    }
    p.yoffset = plottop(s);
    p.bailout = f.limitflag == mapcode::AbsZ ? static_cast<double>(f.zlimit) * f.zlimit : f.zlimit;

    // The random fractal iterates no formula.
    if (israndom(f)) return true;
    if (!compileformulas(p)) return false;
    computesteps(p);
    return true;
}

PlotOutcome newplot(Session& s, PlotHost& host) {
    PlotOutcome out;
    Plotter p(s, host);
    Figure& f = s.fig;
    // The plot draws into the session's own image, taken for the time of the plot and given
    // back at its end (a copy into a new buffer would cost a page fault a page, serially,
    // on every plot).
    std::swap(p.bits, s.image);
    if (!preparefigure(p)) {
        std::swap(p.bits, s.image);
        return out;
    }
    s.autocoords = false;  // taken by this plot
    // The 3D plot and the random fractal keep the session's image until they end.
    if (is3dplot(f) || israndom(f)) s.image = p.bits;

    if (is3dplot(f)) {
        // The 3D plot does its own ending (continue point, alert, autosave).
        const End3d end = render3d(p);
        if (f.deffnflag) f.newflag = f.qflag = 0;
        s.changed = true;
        host.progress(1.0);
        out.ran = true;
        out.complete = end.complete;
        out.row = end.row;
        return out;
    }

    if (israndom(f)) {
        // A landscape, not a scan: there is no continue point.
        bool stopped = false;
        const bool ok = randomfractal(p, nullptr, stopped);
        if (!ok)
            host.beep();
        else if (f.alertflag)
            host.beep();
        s.changed = ok;
        host.progress(1.0);
        out.ran = ok;
        out.complete = ok && !stopped;
        return out;
    }

    // The sphere display draws its columns on one thread: each is one polyline.
    SphereState sphere;
    if (issphere(f)) {
        spheresetup(p, sphere);
        p.sphere = &sphere;
    }
    const bool plain = !israndom(f) && !issphere(f);
    const bool guessing = f.solidflag == scanmode::SolidGuessing && !is3dplot(f) && plain;
    // Figures with a kernel take it, on every core.
    const FastPlan fast = planfast(p);
    const int threads = plotthreads(s);
    ScanEnd end;
    if (f.solidflag == scanmode::Tesseral && f.plot3d == plot3dmode::Flat && plain) {
        // A fresh plot takes a generation of rectangles at a time, on the kernels and on
        // every core; Continue Draw replays the recursion up to where it stopped.
        const bool waves = !p.continued && (fast.on || (threads > 1 && parallelsafe(p)));
        end = waves ? wavetesseral(p, fast, threads) : tesseralscan(p);
    } else if (guessing && fast.on && !p.symon)
        end = fastsolidguess(p, fast, threads);
    else if (guessing) {
        end = threads > 1 && parallelsafe(p) ? parallelsolidguess(p, threads) : solidguess(p);
    } else if (plain && fast.on)
        end = fastcolumnscan(p, fast, threads);
    else if (plain && threads > 1 && parallelsafe(p))
        end = parallelcolumnscan(p, threads);
    else
        end = columnscan(p);
    out.ran = true;
    out.column = end.column;
    out.row = end.row;
    std::swap(p.bits, s.image);

    if (end.column == f.rsteps && end.row == f.isteps) {
        out.complete = true;
        if (f.alertflag) host.beep();
        f.continueflag = 0;
        f.resumecol = f.rsteps;
    } else {
        f.continueflag = 1;
        f.resumecr = p.o.creal;
        f.resumeci = p.o.cimag;
        if (guessing) {
            // Solid guessing goes on from the top of the interrupted strip.
            f.resumecol = end.column;
            f.resumex = static_cast<int16_t>(end.row);
        } else {
            // The interrupted column and the one before it are computed again.
            f.resumecol = end.column - 1;
            f.resumex = static_cast<int16_t>(p.screenx - 1);
        }
        if (f.alertflag) host.beep();
    }
    if (f.deffnflag) f.newflag = f.qflag = 0;
    if (f.autosaveflag) host.autosave(s, AutosaveKind::Plot);
    s.changed = true;
    host.progress(1.0);
    return out;
}

}  // namespace fylex
