#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/typecode.h"

namespace fylex {
namespace {

// What the workers see of the host: stop requests, finished columns and messages go
// through; progress and the autosave tick belong to the coordinating thread.
class WorkerHost : public PlotHost {
public:
    explicit WorkerHost(PlotHost& h) : h_(h) {}
    bool stoprequested() override { return h_.stoprequested(); }
    void showcolumns(const Image8& b, int x0, int x1, int y0, int y1) override {
        h_.showcolumns(b, x0, x1, y0, y1);
    }
    void progress(double) override {}
    MsgResult messagebox(const std::string& t, const std::string& c, MsgButtons b,
                         MsgIcon i) override {
        return h_.messagebox(t, c, b, i);
    }
    void beep() override { h_.beep(); }
    bool autosavedue() override { return false; }
    double clock() override { return h_.clock(); }

private:
    PlotHost& h_;
};

// Types whose steps rewrite a working parameter (the Phoenix degree, the Limit of the
// root-counting Newton types and b5, a8's function).
bool rewritesfigure(int type) {
    switch (type) {
        case 8:   // p7
        case 36:  // s5
        case 40:  // s9
        case 41:  // t0
        case 60:  // a8
        case 67:  // b5
            return true;
        default:
            return false;
    }
}

bool safeslot(const FormulaSlot& slot) {
    return !slot.isprogram() && !rewritesfigure(slot.step);
}

struct Worker {
    std::unique_ptr<Session> session;
    std::unique_ptr<WorkerHost> host;
    std::unique_ptr<Plotter> plotter;
};

}  // namespace

int plotthreads(const Session& s) {
    int n = s.threads;
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, 64);
}

bool parallelsafe(const Plotter& p) {
    const Figure& f = p.f;
    if (f.newflag || f.qflag || f.deffnflag || p.autocoords || f.plot3d != 0) return false;
    if (f.code1 == 2 || f.code1 == 9) return false;
    return safeslot(p.initslot) && safeslot(p.fun1slot) && safeslot(p.fun2slot) &&
           safeslot(p.bailslot) && safeslot(p.argslot);
}

ScanEnd parallelcolumnscan(Plotter& p, int threads) {
    const Figure& f = p.f;
    const int first = p.startcol;
    const int end = p.symon && f.symmetry == 2 ? std::min<int>(f.rsteps, p.symhalf + 1)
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

    // Every worker gets the session as it stands, prepared exactly like the plot.
    std::vector<Worker> workers(threads);
    for (Worker& w : workers) {
        w.session = std::make_unique<Session>(p.s);
        w.host = std::make_unique<WorkerHost>(p.host);
        w.plotter = std::make_unique<Plotter>(*w.session, *w.host);
        prepareplot(*w.plotter);
    }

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
                    if (wp.symon && f.symmetry == 1 && c > wp.symhalf) break;
                }
                if (wp.screenx >= 0 && wp.screenx < wp.bits.width())
                    wp.host.showcolumns(wp.bits, wp.screenx, wp.screenx + 1, 0, H);
                if (!complete) return;
                done[i - start] = 1;
            }
        };
        std::vector<std::thread> pool;
        for (int id = 1; id < threads; ++id) pool.emplace_back(work, id);
        work(0);
        for (std::thread& t : pool) t.join();

        // Copy the finished columns (and their mirrors) into the plot's image.
        auto copycolumn = [&](const Image8& from, int x) {
            if (x < 0 || x >= p.bits.width()) return;
            for (int y = 0; y < H; ++y) p.bits.setbyte(x, y, from.byte(x, y));
        };
        int firstopen = -1;
        for (int i = start; i < stop; ++i) {
            const int k = i - start;
            if (owner[k] >= 0) {
                const Image8& from = workers[owner[k]].plotter->bits;
                copycolumn(from, imagecolumn(i));
                if (p.symon && f.symmetry == 2)
                    copycolumn(from, p.leftedge + f.rsteps - i - 1);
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

}  // namespace fylex
