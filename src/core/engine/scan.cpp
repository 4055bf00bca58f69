// The column scan, the computation of one pixel and the iteration loop of one orbit.
#include <array>
#include <cfenv>
#include <cmath>

#include "engine/fpflags.h"
#include "engine/plot.h"
#include "engine/plot3d.h"
#include "engine/plotter.h"
#include "engine/sphere.h"
#include "engine/traps.h"
#include "figure/codes.h"
#include "formulas/steptable.h"
#include "formulas/steptest.h"
#include "userformula/interpreter.h"

namespace fylex {

// Runs the built-in step or the program of a slot, whichever it has.
static void runone(Plotter& p, const FormulaSlot& slot) {
    if (slot.step != 0) {
        runstep(p, slot.step);
        return;
    }
    formularun(p, p.uf, slot.program);
    // The jump past the per-pixel part of the main program starts after its first run.
    if (!p.secondarymode) p.uf.firstpass = false;
}

// In checked mode a floating-point fault raised inside the step or program (invalid
// operation, division by zero, overflow, underflow) raises overflowflag, which ends the
// pixel. The thread's sticky flags are cleared first so that a fault outside the formulas
// (in the Map value, say) is not blamed on them.
void runslot(Plotter& p, const FormulaSlot& slot) {
    if (!slot.present()) return;
    if (!p.checkfaults) {
        runone(p, slot);
        return;
    }
    if (fpfaults()) clearfpfaults();
    runone(p, slot);
    if (fpfaults()) {
        p.m.overflowflag = 1;
        clearfpfaults();
    }
}

namespace {

constexpr double kHuge = 3.4028234663852886e+38;

void runsecondary(Plotter& p, const FormulaSlot& slot) {
    p.secondarymode = true;
    runslot(p, slot);
    p.secondarymode = false;
}

// fun #2: its program always runs in secondary mode, its built-in step only where the
// function type composes (types 3 and 5, the second branch of type 2).
void runfun2(Plotter& p, bool secondary) {
    if (secondary || p.fun2slot.isprogram())
        runsecondary(p, p.fun2slot);
    else
        runslot(p, p.fun2slot);
}

// The step(s) of one iteration by function type.
void stepbytype(Plotter& p, bool composeall) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    if (p.twopass && !composeall) {
        if (p.pass == 0)
            runslot(p, p.fun1slot);
        else
            runfun2(p, false);
        return;
    }
    switch (composeall ? int32_t{functiontype::Compose} : f.code1) {
        case functiontype::FunOne:
        case functiontype::Sphere:
        case functiontype::NoOverflow:
        case functiontype::Formula: runslot(p, p.fun1slot); return;
        case functiontype::FunTwo: runfun2(p, false); return;
        case functiontype::Ifs: {
            // The Arg program chooses: its result at or above the Limit takes fun #1,
            // below it fun #2. The chosen step starts from z as it was.
            const double zr = o.zreal, zi = o.zimag;
            if (p.argslot.present()) {
                runsecondary(p, p.argslot);
            } else {
                o.newreal = zr;
                o.newimag = zi;
            }
            const bool first = o.newreal >= f.arglimit;
            if (o.zreal != zr || o.zimag != zi) {
                o.zreal = zr;
                o.zimag = zi;
                p.m.squaresok = false;
            }
            if (first)
                runslot(p, p.fun1slot);
            else
                runfun2(p, true);
            return;
        }
        default:
            // Composition: fun #2 after fun #1.
            runslot(p, p.fun1slot);
            if (p.fun2slot.present()) {
                o.zreal = o.newreal;
                o.zimag = o.newimag;
                p.m.squaresok = false;
                runfun2(p, true);
            }
            return;
    }
}

int abortending(Plotter& p, int count) {
    OrbitState& o = p.o;
    p.m.overflowflag = 0;
    o.zreal = o.zimag = 0;
    o.newreal = o.newimag = 0;
    o.mapvalue = 0;
    return count;
}

}  // namespace

void resetpixel(Plotter& p) {
    OrbitState& o = p.o;
    o.levelmin2 = 100;
    o.levelmin = 100;
    o.oldreal = o.oldimag = 0;
    o.mapvalue = 0;
    o.leveliter = 0;
    p.histindex = -1;
    o.trapped = false;
    o.attractor = 0;
    o.selfconv = false;
    p.m.squaresok = false;
    o.interior = false;
    o.converged = false;
    o.trapiter = 0;
    o.countbonus = 0;
    p.m.halleyflag = 0;
    o.hzready = false;
}

namespace {

void refreshcolumn(Plotter& p) {
    // A sphere column lands anywhere in the sector.
    if (p.sphere) {
        p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height());
        return;
    }
    if (p.screenx >= 0 && p.screenx < p.bits.width())
        p.host.showcolumns(p.bits, p.screenx, p.screenx + 1, 0, p.bits.height());
}

}  // namespace

void storepixelat(const Plotter& p, Image8& to, int x, int y, int column, int row, int c) {
    const uint8_t b = static_cast<uint8_t>(c + kColorOffset);
    if (to.contains(x, y)) to.setbyte(x, y, b);
    if (!p.symon) return;
    if (p.f.symmetry == symmetrymode::Vertical) {
        const int mx = p.leftedge + p.f.rsteps - column - 1;
        if (to.contains(mx, y)) to.setbyte(mx, y, b);
    } else if (p.f.symmetry == symmetrymode::Horizontal) {
        const int my = p.yoffset + p.f.isteps - row - 1;
        if (to.contains(x, my)) to.setbyte(x, my, b);
    }
}

ScanEnd columnscan(Plotter& p) {
    const Figure& f = p.f;
    int i = p.startcol;
    int c = f.isteps;
    for (; i < f.rsteps; ++i) {
        if (p.stopflag) return {i, c};
        if (p.symon && f.symmetry == symmetrymode::Vertical && i > p.symhalf) {
            // The mirrors complete the plot.
            i = f.rsteps;
            c = f.isteps;
            break;
        }
        p.curcolumn = i + 0.001;
        if (p.sphere) {
            spherecolumn(*p.sphere, i);
            p.curcolumn = p.sphere->sphereu;
        }
        p.screeny = p.yoffset;
        for (c = 0; c < f.isteps; ++c) {
            if (!plotpoint(p, i, c)) {
                if (is3dback(f)) {
                    c = f.isteps;
                    break;
                }
                // Stopped inside this column: Continue Draw computes it again.
                refreshcolumn(p);
                return {i, c};
            }
            if (p.symon && f.symmetry == symmetrymode::Horizontal && c > p.symhalf) {
                c = f.isteps;
                break;
            }
        }
        refreshcolumn(p);
        p.host.progress(static_cast<double>(i + 1) / f.rsteps);
        ++p.screenx;
    }
    if (p.symon) p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height());
    return {i, c};
}

// The passes of one pixel (two for function types 7 and 8); returns the count.
static int runpasses(Plotter& p, int column, int row) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    // The first pass's result, kept for function types 7 and 8.
    struct Result {
        double zreal, zimag;
        int count;
        double mapvalue, levelmin2, levelmin;
        int attractor, trapiter;
        bool trapped, interior, converged;
    } first{};
    auto keep = [&](int count) {
        return Result{o.zreal,     o.zimag,    count,     o.mapvalue, o.levelmin2, o.levelmin,
                      o.attractor, o.trapiter, o.trapped, o.interior, o.converged};
    };

    int count = 0;
    const int passes = p.twopass ? 2 : 1;
    for (p.pass = 0; p.pass < passes; ++p.pass) {
        resetpixel(p);
        if (p.grid3d)
            map3d(p, column, row);
        else
            mappixel(p, column, row);
        if (f.code1 == functiontype::Sequence && p.pass == 1) {
            o.zreal = first.zreal;
            o.zimag = first.zimag;
        }
        if (f.switchflag == switchmode::ZForC) {
            std::swap(o.zreal, o.creal);
            std::swap(o.zimag, o.cimag);
        }
        p.firststep = true;
        count = iterate(p, column, row);
        if (!p.twopass) break;
        if (p.pass == 0) {
            first = keep(count);
            continue;
        }
        if (f.code1 == functiontype::Alternate) {
            if (f.newflag || f.qflag) {
                if (count > first.count) {
                    o.zreal = first.zreal;
                    o.zimag = first.zimag;
                    count = first.count;
                    o.mapvalue = first.mapvalue;
                    o.attractor = first.attractor;
                    o.levelmin2 = first.levelmin2;
                }
            } else if (count < first.count) {
                o.zreal = first.zreal;
                o.zimag = first.zimag;
                count = first.count;
                o.mapvalue = first.mapvalue;
                o.levelmin = first.levelmin;
                o.trapiter = first.trapiter;
                o.trapped = first.trapped;
                o.interior = first.interior;
                o.converged = first.converged;
            }
        }
    }
    p.pass = 0;
    return count;
}

// What a pixel may change besides its own orbit state: taken before a pixel so that it
// can be computed again in checked mode.
struct PixelSnapshot {
    OrbitState o;
    MathContext m;
    int16_t attractorcount, newflag, qflag, fn1, fn2, fn3, fn4;
    double limit, arglimit;
    std::array<Complex, 6> attractors;
    bool rootsknown, rootspending;
};

// The formulas' variables are kept in the plot's own save area.
static PixelSnapshot snapshot(Plotter& p) {
    const Figure& f = p.f;
    saveformulavalues(p.uf);
    return {p.o,   p.m,   f.attractorcount, f.newflag,  f.qflag,      f.fn1,        f.fn2,
            f.fn3, f.fn4, f.limit,          f.arglimit, f.attractors, p.rootsknown, p.rootspending};
}

static void restore(Plotter& p, const PixelSnapshot& k) {
    Figure& f = p.f;
    p.o = k.o;
    p.m = k.m;
    f.attractorcount = k.attractorcount;
    f.newflag = k.newflag;
    f.qflag = k.qflag;
    f.fn1 = k.fn1;
    f.fn2 = k.fn2;
    f.fn3 = k.fn3;
    f.fn4 = k.fn4;
    restoreformulavalues(p.uf);
    f.limit = k.limit;
    f.arglimit = k.arglimit;
    f.attractors = k.attractors;
    p.rootsknown = k.rootsknown;
    p.rootspending = k.rootspending;
}

void setrowconstant(Plotter& p, int row) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    if (isjuliatower(f)) {
        const PlaneWindow& w = p.s.window;
        const double r = row + w.top;
        const int rows = w.on() ? w.height : f.isteps;
        o.creal = f.cr + f.cx * r / rows;
        o.cimag = f.ci + f.cy * r / rows;
        o.cjval = f.cj + f.cz * r / rows;
        o.ckval = f.ck + f.cw * r / rows;
    } else if (f.julia == plottype::Julia) {
        o.creal = f.cr;
        o.cimag = f.ci;
        o.cjval = f.cj;
        o.ckval = f.ck;
    }
}

int pointcount(Plotter& p, int column, int row) {
    // Floating-point faults are rare: the pixel runs unchecked, and only when the
    // thread's fault flags came up is it computed again, checking every step.
    int count;
    if (p.s.exhandle && p.alwayscheck) {
        p.checkfaults = true;
        count = runpasses(p, column, row);
        p.checkfaults = false;
    } else if (p.s.exhandle) {
        const PixelSnapshot before = snapshot(p);
        clearfpfaults();
        count = runpasses(p, column, row);
        if (fpfaults() && !p.stopflag) {
            restore(p, before);
            p.checkfaults = true;
            count = runpasses(p, column, row);
            p.checkfaults = false;
        }
    } else {
        count = runpasses(p, column, row);
    }
    p.pass = 0;
    return count;
}

bool computepixel(Plotter& p, int column, int row, int& index) {
    const Figure& f = p.f;
    setrowconstant(p, row);
    pumpmessages(p);
    if (p.stopflag) return false;
    // A 3D background stops each column at the horizon of the relief in front of it.
    if (is3dback(f) && column >= 0 && column < kMaxImageWidth && p.s.horizon[column] <= row)
        return false;

    const int count = pointcount(p, column, row);
    if (p.stopflag) return false;
    index = colourpixel(p, count);
    return true;
}

int plotpoint(Plotter& p, int column, int row) {
    int index = 0;
    if (!computepixel(p, column, row, index)) return 0;
    if (p.sphere)
        spherepoint(*p.sphere, p.bits, column, row, index);
    else
        storepixelat(p, p.bits, p.screenx, p.screeny, column, row, index);
    ++p.screeny;
    return 1;
}

int colourpixel(Plotter& p, int count) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    // The count that the colouring uses.
    int cc = count;
    if (f.epflag == orbittrap::EpsilonInside && o.trapped) {
        if (count >= f.iterations || o.interior || o.converged)
            cc = o.trapiter;
        else
            o.trapped = false;
    } else if (f.epflag == orbittrap::EpsilonOutside && o.trapped) {
        if (count >= f.iterations)
            o.trapped = false;
        else
            cc = o.trapiter;
    }
    p.colorcount = cc;
    if (ispotentialscaling(f)) potentialstep(p, cc);
    colordispatch(p);
    return storecolor(p);
}

bool newtonattractor(Plotter& p) {
    Figure& f = p.f;
    OrbitState& o = p.o;
    const int n = std::max<int>(1, f.attractorcount);
    // Attractors past the sixth are the origin, and the test before each comparison sees
    // the same orbit every time: a pass past the seventh would repeat the seventh. A file
    // may hold a count of up to 32767, so the search ends at the seventh.
    const int last = std::min(n, 7);
    for (int i = 1; i <= last && o.attractor == 0; ++i) {
        if (!o.selfconv || p.argnumber == 5 || p.argnumber == 9) {
            if (attractortest(p)) break;
            if (n == 1) {
                o.attractor = 1;
                break;
            }
        }
        if (!p.rootsknown && p.argnumber != 5) break;
        const Complex a = i <= 6 ? f.attractors[i - 1] : Complex{};
        const double dre = o.zreal - a.re, dim = o.zimag - a.im;
        o.levelmin = dre * dre + dim * dim;
        if (o.levelmin <= f.convlimit) o.attractor = i;
    }
    return o.attractor != 0;
}

int iterate(Plotter& p, int column, int row) {
    Figure& f = p.f;
    OrbitState& o = p.o;
    p.needlevel = (f.newflag || f.qflag) &&
                  (f.bioflag == biomode::Biomorph || f.levelflag != levelmap::Off || f.addflag ||
                   f.multflag || f.colorflag == colorscaling::LevelCurve || f.qflag);
    startpixel(p.uf);  // the typed formulas' per-pixel flags
    const bool mandel = !isjulia(f);
    o.pixelreal = mandel ? o.creal : o.zreal;
    o.pixelimag = mandel ? o.cimag : o.zimag;
    o.bailvalue = 1;
    p.iterreal = 0;
    if (p.initon) runsecondary(p, p.initslot);
    if (f.newflag && f.attractorcount < 1) f.attractorcount = 1;
    int count = 0;
    if (f.iterations <= 0) return 0;

    for (;;) {
        if (f.deffnflag) f.newflag = f.qflag = 0;
        p.iterreal = count;
        if (count % 100 == 0) {
            pumpmessages(p);
        }
        if (p.stopflag) return count;
        if (f.evenonly && f.epflag) o.evenflag = count % 2 == 0 ? 1 : 0;
        if (f.spinflag) {
            o.creal += o.creal * f.cx / f.iterations * count;
            o.cimag += o.cimag * f.cx / f.iterations * count;
        }
        const double zr = o.zreal, zi = o.zimag;

        if (p.fastpath) {
            runslot(p, p.fun1slot);
            o.oldreal = zr;
            o.oldimag = zi;
            if (p.m.overflowflag) return abortending(p, count);
            o.zreal = o.newreal;
            o.zimag = o.newimag;
            setsquares(p.m, o.zreal * o.zreal, o.zimag * o.zimag);
            o.mapvalue = p.m.zreal2 + p.m.zimag2;
            if (escapetest(p)) return count;
            if (f.converge) {
                const int r = historystep(p, count);
                if (r != 0 || o.converged) return r;
            }
            if (++count >= f.iterations) return count;
            continue;
        }

        stepbytype(p, false);
        o.oldreal = zr;
        o.oldimag = zi;
        if (p.m.overflowflag) return abortending(p, count);
        p.m.squaresok = false;
        if (f.switchflag == switchmode::RealForImag) {
            o.zreal = o.newimag;
            o.zimag = o.newreal;
        } else {
            o.zreal = o.newreal;
            o.zimag = o.newimag;
        }

        if (!f.newflag && !f.qflag) {
            mapz(p);
            if (f.bioflag == biomode::Biomorph &&
                (std::fabs(o.zreal) > f.zlimit || std::fabs(o.zimag) > f.zlimit))
                return count;
            if (f.epflag && count > f.exclude && traptest(p, count)) return count;
            if (escapetest(p)) return count;
            if (f.levelflag > levelmap::LogMap && std::fabs(o.levelvalue) < o.levelmin) {
                o.levelmin = std::fabs(o.levelvalue);
                o.leveliter = count + 1;
            }
            if (f.converge) {
                const int r = historystep(p, count);
                if (r != 0 || o.converged) return r;
            }
            if (f.boundflag && count == f.iterations - 1 &&
                (p.grid3d ? neighbour3d(p, column, row) : neighbourtest(p, column, row)) == 0) {
                o.interior = true;
                if (f.epflag == orbittrap::EpsilonOutside) o.trapped = false;
                return 0;
            }
            // With the maps after Abs(Z) an orbit that leaves the float range counts as
            // bounded.
            if (f.limitflag > mapcode::AbsZ &&
                (std::fabs(o.zreal) > kHuge || std::fabs(o.zimag) > kHuge))
                return f.iterations;
            if (++count >= f.iterations) return count;
            continue;
        }

        // Newton and Renormalize.
        if (p.needlevel) {
            mapz(p);
            if ((f.levelflag == levelmap::SmallLog || f.levelflag == levelmap::IndexedLog) &&
                std::fabs(o.levelvalue) < o.levelmin2) {
                o.levelmin2 = std::fabs(o.levelvalue);
                o.leveliter = count + 1;
            }
        }
        if (f.bioflag == biomode::Biomorph &&
            (std::fabs(o.zreal) > f.zlimit || std::fabs(o.zimag) > f.zlimit))
            return count;
        if (f.epflag && count > f.exclude && traptest(p, count)) return count;
        if (f.newflag) {
            if (std::fabs(o.zreal) > kHuge || std::fabs(o.zimag) > kHuge) return count;
            if (newtonattractor(p)) return count;
        }
        if (f.qflag) {
            const bool noescape = f.z3.size() >= 2 && f.z3[1] == 'n';
            if (o.mapvalue > p.bailout && !noescape) return count;
            if (o.attractor) {
                count += o.countbonus;
                return count >= f.iterations ? 0 : count;
            }
            if (!o.selfconv || p.argnumber == 4) {
                const double dre = o.zreal - 1;
                o.levelmin = dre * dre + o.zimag * o.zimag;
                if (o.levelmin > p.bailout) {
                    o.attractor = 1;
                    return count;
                }
                if (o.levelmin <= f.convlimit) {
                    o.attractor = 1;
                    count += 10;
                    return count >= f.iterations ? 0 : count;
                }
                if (isjulia(f)) {
                    const double wr = o.zreal - o.oldreal, wi = o.zimag - o.oldimag;
                    o.levelmin = wr * wr + wi * wi;
                    if (o.levelmin <= f.convlimit) {
                        o.attractor = 2;
                        return count;
                    }
                }
            }
        }
        if (++count >= f.iterations) return count;
    }
}

int neighbourtest(Plotter& p, int column, int row) {
    OrbitState& o = p.o;
    const Figure& f = p.f;
    // The test changes z, c, the squares and the Map value; they are put back after it.
    // (The pixel value, the level value and the new z stay as the last neighbour left
    // them: the pixel ends right after this test.)
    struct Saved {
        double zreal, zimag, creal, cimag, mapvalue;
        bool squaresok;
        double zreal2, zimag2, zmod2;
    } const saved{o.zreal,       o.zimag,    o.creal,    o.cimag,  o.mapvalue,
                  p.m.squaresok, p.m.zreal2, p.m.zimag2, p.m.zmod2};
    // Tile pixels are mapped as the pixels of the whole picture they belong to.
    const int left = p.s.window.left, top = p.s.window.top;
    auto re = [&](int x, int y) {
        return f.rmin + (x + left) * p.colstepr + (y + top) * p.rowstepr;
    };
    auto im = [&](int x, int y) {
        return f.imax - (static_cast<double>(x + left) * p.colstepi + (y + top) * p.rowstepi);
    };
    const double pts[4][2] = {{re(column + 1, row + 1), im(column, row)},
                              {re(column - 1, row - 1), im(column, row)},
                              {re(column, row), im(column - 1, row - 1)},
                              {re(column, row), im(column + 1, row + 1)}};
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

int escapes(Plotter& p) {
    Figure& f = p.f;
    OrbitState& o = p.o;
    startpixel(p.uf);
    const bool mandel = !isjulia(f);
    o.pixelreal = mandel ? o.creal : o.zreal;
    o.pixelimag = mandel ? o.cimag : o.zimag;
    o.bailvalue = 1;
    p.iterreal = 0;
    if (p.initon) runsecondary(p, p.initslot);
    for (int count = 0; count < f.iterations; ++count) {
        p.iterreal = count;
        if (f.spinflag) {
            o.creal += o.creal * f.cx / f.iterations * count;
            o.cimag += o.cimag * f.cx / f.iterations * count;
        }
        const bool compose = f.code1 == functiontype::Compose || israndom(f) ||
                             f.code1 == functiontype::Alternate ||
                             f.code1 == functiontype::Sequence;
        stepbytype(p, compose);
        o.zreal = o.newreal;
        o.zimag = o.newimag;
        p.m.squaresok = false;
        if (p.m.overflowflag) p.m.overflowflag = 0;
        mapz(p);
        if (escapetest(p)) return 1;
        if (std::fabs(o.zreal) > kHuge || std::fabs(o.zimag) > kHuge) break;
    }
    return escapetest(p) ? 1 : 0;
}

}  // namespace fylex
