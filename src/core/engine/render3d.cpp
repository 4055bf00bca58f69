// The 3D relief plot: grid rows front to back, each point iterated, lifted to its height,
// projected and drawn behind the floating horizon.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/colourmath.h"
#include "engine/horizon.h"
#include "engine/parallel.h"
#include "engine/plot.h"
#include "engine/plot3d.h"
#include "engine/randomfractal.h"
#include "figure/codes.h"

namespace fylex {
namespace {

// c of the Julia types for grid row r (the tower steps by isteps, as for a pixel row).
void rowconstant(Plotter& p, int r) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    if (isjuliatower(f)) {
        const double y = r;
        o.creal = f.cr + f.cx * y / f.isteps;
        o.cimag = f.ci + f.cy * y / f.isteps;
        o.cjval = f.cj + f.cz * y / f.isteps;
        o.ckval = f.ck + f.cw * y / f.isteps;
    } else if (f.julia == plottype::Julia) {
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
    if (f.epflag == orbittrap::EpsilonInside && o.trapped) {
        if (count >= f.iterations || o.interior || o.converged) return o.trapiter;
        o.trapped = false;
    } else if (f.epflag == orbittrap::EpsilonOutside && o.trapped) {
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
    if ((f.newflag || f.qflag) && f.colorflag != colorscaling::ContinuousPotential &&
        f.colorflag != colorscaling::GradedLevelBefore320) {
        o.mapvalue = static_cast<double>(n) * n;
        p.m.squaresok = true;
        if (o.trapped) {
            const double t = 1000 * o.mapvalue;
            o.mapvalue = t * t;
        }
    }
    const double m = p.m.squaresok ? o.mapvalue : o.zreal * o.zreal + o.zimag * o.zimag;
    const bool high = f.scale3d == scale3dmode::PotentialHigh || f.scale3d == scale3dmode::LogHigh;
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
        if (f.colorflag == colorscaling::Level)
            p.potential = K * std::log(n1 * n1);
        else if (f.colorflag == colorscaling::ContinuousPotential)
            p.potential = qterm();
    } else {
        ph = f.magnify * h;
        if (ph > p.maxcolor) ph = p.maxcolor;
        if (f.colorflag == colorscaling::Level)
            p.potential = f.iterations - K * std::log(n1 * n1);
        else if (f.colorflag == colorscaling::ContinuousPotential)
            p.potential = qterm();

        if (p.potential < 0) p.potential = 0;
    }
    return ph;
}

// A host for the threads that compute heights: stop requests and messages go through;
// the picture, progress and the autosave tick stay with the plot's own thread.
class HeightHost : public PlotHost {
  public:
    explicit HeightHost(PlotHost& h) : h_(h) {}
    bool stoprequested() override { return h_.stoprequested(); }
    void showcolumns(const Image8&, int, int, int, int) override {}
    void progress(double) override {}
    MsgResult messagebox(const std::string& t, const std::string& c, MsgButtons b,
                         MsgIcon i) override {
        return h_.messagebox(t, c, b, i);
    }
    void beep() override { h_.beep(); }
    bool autosavedue() override { return false; }
    bool autosave(Session&, AutosaveKind) override { return true; }  // never asked
    double clock() override { return h_.clock(); }

  private:
    PlotHost& h_;
};

// What a computed point hands to the drawing: its count and orbit state.
struct Computed {
    bool done = false;
    int n = 0;
    OrbitState o;
    MathContext m;
};

// One prepared copy of the plot per thread, each on its own copy of the session.
struct RowWorkers {
    struct One {
        std::unique_ptr<Session> session;
        std::unique_ptr<HeightHost> host;
        std::unique_ptr<Plotter> plotter;
    };
    std::vector<One> all;

    bool empty() const { return all.empty(); }
    void start(Plotter& p, int threads) {
        all.resize(threads);
        for (One& w : all) {
            w.session = std::make_unique<Session>(p.s);
            w.host = std::make_unique<HeightHost>(p.host);
            w.plotter = std::make_unique<Plotter>(*w.session, *w.host);
            prepareplot(*w.plotter);
            w.plotter->grid3d = p.grid3d;
        }
    }
    // Computes the points xs of grid row r into out (same order).
    void compute(int r, const std::vector<int>& xs, std::vector<Computed>& out) {
        out.assign(xs.size(), Computed{});
        std::atomic<size_t> next{0};
        auto work = [&](size_t id) {
            Plotter& wp = *all[id].plotter;
            for (size_t i = next++; i < xs.size(); i = next++) {
                rowconstant(wp, r);
                pumpmessages(wp);
                if (wp.stopflag) return;
                const int n = pointcount(wp, xs[i], r);
                if (wp.stopflag) return;
                out[i] = {true, n, wp.o, wp.m};
            }
        };
        std::vector<std::thread> pool;
        for (size_t id = 1; id < all.size(); ++id) pool.emplace_back(work, id);
        work(0);
        for (std::thread& t : pool) t.join();
    }
};

// The drawing of the grid rows.
struct Relief {
    Plotter& p;
    const View3d& view;
    const Frame3d& fr;
    const Grid3d& grid;
    double half, wedgeslope, K;
    HorizonView hv;

    // Whether grid point (x, r) is drawn: its base position must lie in the sector (a
    // point right of it ends the row) and outside the cut-off back corner.
    enum class Where { Draw, Skip, EndRow };
    Where where(int x, int r) const {
        const double base = project3d(view, x, r, 0).X;
        if (base >= fr.sectright) return Where::EndRow;
        if (base < fr.sectleft) return Where::Skip;
        if (r > half + wedgeslope * x) return Where::Skip;
        return Where::Draw;
    }

    // Lifts, colours and draws a point whose count n has just been computed.
    void draw(int x, int r, int n) {
        Figure& f = p.f;
        Session& s = p.s;
        int N = colourcount(p, n);
        if (p.o.interior) {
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

    // Row r on this thread; a stop ends the row before the point it interrupted.
    void row(int r) {
        for (int x = 0; x < grid.gridcols; ++x) {
            rowconstant(p, r);
            pumpmessages(p);
            if (p.stopflag) return;
            const Where w = where(x, r);
            if (w == Where::EndRow) return;
            if (w == Where::Skip) continue;
            const int n = pointcount(p, x, r);
            if (p.stopflag) return;
            draw(x, r, n);
        }
    }

    // Row r with its heights computed by the workers, drawn in order here.
    void row(int r, RowWorkers& workers) {
        rowconstant(p, r);
        pumpmessages(p);
        if (p.stopflag) return;
        std::vector<int> xs;
        for (int x = 0; x < grid.gridcols; ++x) {
            const Where w = where(x, r);
            if (w == Where::EndRow) break;
            if (w == Where::Draw) xs.push_back(x);
        }
        std::vector<Computed> done;
        workers.compute(r, xs, done);
        for (size_t i = 0; i < xs.size(); ++i) {
            if (!done[i].done) {
                p.stopflag = true;  // the points from here on were stopped
                return;
            }
            p.o = done[i].o;
            p.m = done[i].m;
            draw(xs[i], r, done[i].n);
        }
    }
};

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

    if (israndom(f)) {
        // The random landscape in 3D, with the whole palette; no continue point.
        const int shown = s.palettes.curpalette;
        const int count = shown >= 0 && shown < kPaletteCount ? s.palettes.palettecount[shown] : 0;
        const Random3d in{view, fr, 0.75 * f.rsteps, 0.75 * f.isteps,
                          std::max(1, count > 0 ? count : s.numcolors) - 1};
        bool stopped = false;
        const bool ok = randomfractal(p, &in, stopped);
        if (!ok || f.alertflag) p.host.beep();
        End3d end;
        end.complete = ok && !stopped;
        return end;
    }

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

    Relief rel{p, view, fr, grid, half, wedgeslope, K, {}};
    rel.hv.frame = fr;
    rel.hv.H = H;
    rel.hv.numcolors = s.numcolors;
    rel.hv.maxcolor = p.maxcolor;
    rel.hv.magnified = f.magnify != 0;

    // The heights of a row may be computed on several threads when no point depends on
    // what an earlier one left behind (as for the 2D scans); the points are drawn in
    // order on this thread, so the picture is the same.
    const int threads = plotthreads(s);
    RowWorkers workers;
    if (threads > 1 && parallelsafe(p)) workers.start(p, threads);

    for (; r <= grid.gridrows && !p.stopflag; ++r) {
        // The autosave tick keeps the row before this one as the continue point.
        p.curcolumn = 50.0 * (r - 1) + 1.001;
        if (workers.empty())
            rel.row(r);
        else
            rel.row(r, workers);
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
        f.resumecr = p.o.creal;
        f.resumeci = p.o.cimag;
    }
    if (f.alertflag) p.host.beep();
    s.image = p.bits;
    if (f.autosaveflag) p.host.autosave(s, AutosaveKind::Plot3d);
    return end;
}

}  // namespace fylex
