// The workers of a plot on several threads: each has its own copy of the session,
// prepared exactly like the plot, and a host that passes stop requests, finished
// columns and messages through (progress and the autosave tick stay with the
// coordinating thread).
#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "engine/fastpixels.h"
#include "engine/plotter.h"

namespace fylex {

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
    bool autosave(Session&, AutosaveKind) override { return true; }  // never asked
    double clock() override { return h_.clock(); }

  private:
    PlotHost& h_;
};

struct Worker {
    std::unique_ptr<Session> session;
    std::unique_ptr<WorkerHost> host;
    std::unique_ptr<Plotter> plotter;
};

// Every worker gets the session as it stands, prepared exactly like the plot; without
// `ownimage` its image is empty (for workers that never store a pixel themselves: the
// copies of a full-size image would cost more than a small plot on two threads).
std::vector<Worker> makeworkers(Plotter& p, int threads, bool ownimage = true);

// Runs work(id) on `threads` threads (id 0 on the calling one) and waits for them.
template <typename Work>
void runall(int threads, Work work) {
    std::vector<std::thread> pool;
    for (int id = 1; id < threads; ++id) pool.emplace_back(work, id);
    work(0);
    for (std::thread& t : pool) t.join();
}

// The plotters that do the work of a plot handed out in pieces: the plot's own on one
// thread, one prepared worker per thread otherwise, and a batch of pixels for each.
struct Crew {
    Plotter& p;
    int threads;
    std::vector<Worker> workers;
    std::vector<PixelBatch> batches;

    // `ownimage`: whether the workers need an image of their own (those whose pixels the
    // coordinating plot stores do not).
    Crew(Plotter& plot, int n, bool ownimage) : p(plot), threads(n < 1 ? 1 : n), batches(threads) {
        if (threads > 1) workers = makeworkers(p, threads, ownimage);
    }
    Plotter& plotter(int id) { return threads > 1 ? *workers[id].plotter : p; }
    bool stopped() const {
        if (p.stopflag) return true;
        for (const Worker& w : workers)
            if (w.plotter->stopflag) return true;
        return false;
    }
};

// A stop request seen by a worker between two pieces.
inline bool stopnow(Plotter& wp) {
    if (wp.host.stoprequested()) wp.stopflag = true;
    return wp.stopflag;
}

// Copies image column x (all rows) from one image into another of the same size.
void copycolumn(Image8& to, const Image8& from, int x);

}  // namespace fylex
