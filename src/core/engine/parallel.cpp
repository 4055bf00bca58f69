#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/guess.h"
#include "engine/resumepoint.h"
#include "engine/typecode.h"
#include "engine/workers.h"
#include "figure/codes.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

// A slot may run on several threads unless it is a typed formula (its variables carry
// over from pixel to pixel) or a type whose step rewrites the figure as it runs.
bool safeslot(const FormulaSlot& slot) {
    if (slot.isprogram()) return false;
    return slot.step < 1 || slot.step > kStepCount ||
           !(stepinfo(slot.step).flags & kRewritesFigure);
}

}  // namespace

int plotthreads(const Session& s) {
    int n = s.threads;
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, 64);
}

bool parallelsafe(const Plotter& p) {
    const Figure& f = p.f;
    // A 3D background ends its columns at the horizon, which the batches would take
    // for a stop.
    if (f.newflag || f.qflag || f.deffnflag || p.autocoords || is3dback(f)) return false;
    if (f.code1 == functiontype::Ifs || f.code1 == functiontype::Formula) return false;
    return safeslot(p.initslot) && safeslot(p.fun1slot) && safeslot(p.fun2slot) &&
           safeslot(p.bailslot) && safeslot(p.argslot);
}

ScanEnd parallelcolumnscan(Plotter& p, int threads) {
    const Figure& f = p.f;
    const int first = p.startcol;
    const int end = p.symon && f.symmetry == symmetrymode::Vertical
                        ? std::min<int>(f.rsteps, p.symhalf + 1)
                        : static_cast<int>(f.rsteps);
    const int base = p.screenx;  // image column of plot column `first`
    // A pending rotation is applied at the first pixel; do it once, here, so the
    // figure keeps the rotated plane and every worker starts from it.
    if (p.f.rotation != 0) {
        rotateplane(p.f);
        p.f.rotation = 0;
        computesteps(p);
    }
    auto imagecolumn = [&](int i) { return base + (i - first); };

    std::vector<Worker> workers = makeworkers(p, threads);

    const int batch = threads * 8;
    const int H = p.bits.height();
    for (int start = first; start < end; start += batch) {
        const int stop = std::min(end, start + batch);
        std::atomic<int> next{start};
        std::vector<char> done(stop - start, 0);
        std::vector<int> owner(stop - start, -1);
        auto work = [&](int id) {
            Plotter& wp = *workers[id].plotter;
            for (int i = next++; i < stop; i = next++) {
                owner[i - start] = id;
                wp.curcolumn = i + 0.001;
                wp.screenx = imagecolumn(i);
                wp.screeny = wp.yoffset;
                bool complete = true;
                for (int c = 0; c < f.isteps; ++c) {
                    if (!plotpoint(wp, i, c)) {
                        complete = false;
                        break;
                    }
                    if (wp.symon && f.symmetry == symmetrymode::Horizontal && c > wp.symhalf) break;
                }
                if (wp.screenx >= 0 && wp.screenx < wp.bits.width())
                    wp.host.showcolumns(wp.bits, wp.screenx, wp.screenx + 1, 0, H);
                if (!complete) return;
                done[i - start] = 1;
            }
        };
        runall(threads, work);

        // Copy the finished columns (and their mirrors) into the plot's image.
        int firstopen = -1;
        for (int i = start; i < stop; ++i) {
            const int k = i - start;
            if (owner[k] >= 0) {
                const Image8& from = workers[owner[k]].plotter->bits;
                copycolumn(p.bits, from, imagecolumn(i));
                if (p.symon && f.symmetry == symmetrymode::Vertical)
                    copycolumn(p.bits, from, p.leftedge + f.rsteps - i - 1);
            }
            if (!done[k] && firstopen < 0) firstopen = i;
        }
        for (const Worker& w : workers)
            if (w.plotter->stopflag) p.stopflag = true;
        if (firstopen >= 0) {
            // Stopped: Continue Draw goes on from the first column not finished.
            p.screenx = imagecolumn(firstopen);
            return {firstopen, 0};
        }
        p.screenx = imagecolumn(stop);
        p.curcolumn = stop + 0.001;
        p.host.progress(static_cast<double>(stop) / f.rsteps);
        pumpmessages(p);  // the autosave tick, and a stop between batches
        if (p.stopflag && stop < end) return {stop, 0};
    }
    if (p.symon) p.host.showcolumns(p.bits, 0, p.bits.width(), 0, H);
    return {f.rsteps, f.isteps};
}

ScanEnd parallelsolidguess(Plotter& p, int threads) {
    Figure& f = p.f;
    prepareguess(p);
    if (f.rotation != 0) {
        // A pending rotation is applied once, here, so the figure keeps the rotated plane
        // and every worker starts from it.
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    int first = 0, firsty = 0;
    if (p.continued) {
        first = resumestrip(f.resumecol, f.rsteps);
        firsty = std::max(0, static_cast<int>(f.resumex));
    }
    // Strips start every 16 columns; with vertical symmetry the mirrors finish the plot.
    int end = f.rsteps;
    if (p.symon && f.symmetry == symmetrymode::Vertical) end = std::min<int>(end, p.symhalf + 1);
    std::vector<Worker> workers = makeworkers(p, threads);

    const int batch = threads * 2 * 16;
    int lastrow = 0;
    for (int start = first; start < end; start += batch) {
        const int stop = std::min(end, start + batch);
        std::atomic<int> next{start};
        const int count = (stop - start + 15) / 16;
        std::vector<char> done(count, 0);
        std::vector<int> owner(count, -1);
        std::vector<int> rows(count, 0);
        auto work = [&](int id) {
            Plotter& wp = *workers[id].plotter;
            for (int x = next.fetch_add(16); x < stop; x = next.fetch_add(16)) {
                const int k = (x - start) / 16;
                owner[k] = id;
                rows[k] = guessstrip(wp, x, x == first ? firsty : 0);
                if (wp.stopflag) return;
                done[k] = 1;
            }
        };
        runall(threads, work);

        int firstopen = -1;
        for (int k = 0; k < count; ++k) {
            const int x = start + 16 * k;
            if (owner[k] >= 0) {
                const Image8& from = workers[owner[k]].plotter->bits;
                for (int i = x; i < x + 16; ++i) {
                    copycolumn(p.bits, from, p.leftedge + i);
                    if (p.symon && f.symmetry == symmetrymode::Vertical)
                        copycolumn(p.bits, from, p.leftedge + f.rsteps - i - 1);
                }
            }
            if (!done[k] && firstopen < 0) firstopen = x;
            if (done[k]) lastrow = rows[k];
        }
        for (const Worker& w : workers)
            if (w.plotter->stopflag) p.stopflag = true;
        // Stopped: Continue Draw recomputes the first strip not finished from its top.
        if (firstopen >= 0) return {firstopen, 0};
        p.curcolumn = stop + 0.001;
        p.host.progress(static_cast<double>(stop) / f.rsteps);
        pumpmessages(p);  // the autosave tick, and a stop between batches
        if (p.stopflag && stop < end) return {std::max(0, stop - 16), 0};
    }
    if (p.symon) p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height());
    if (end < f.rsteps) return {f.rsteps, f.isteps};
    return {f.rsteps, std::min<int>(lastrow, f.isteps)};
}

}  // namespace fylex
