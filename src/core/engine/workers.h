// The workers of a plot on several threads: each has its own copy of the session,
// prepared exactly like the plot, and a host that passes stop requests, finished
// columns and messages through (progress and the autosave tick stay with the
// coordinating thread).
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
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

// Every worker gets the session as it stands, prepared exactly like the plot; with
// `ownimage` it draws into a copy of the plot's image, without it its image is empty (for
// workers that never store a pixel themselves: the copies of a full-size image would cost
// more than a small plot on two threads).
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

// Lets the coordinating thread (id 0) of a crew hold the other threads between their pieces
// of work, so that it sees the image still (the autosave tick copies it) while the pieces
// are handed out with no wait at the end of every round.
class Gate {
  public:
    explicit Gate(int others) : others_(others) {}
    // A worker, before it takes a piece: waits while the gate is closed.
    void pass() {
        if (!closed_.load(std::memory_order_acquire)) return;
        std::unique_lock<std::mutex> lock(mu_);
        ++waiting_;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !closed_.load(std::memory_order_relaxed); });
        --waiting_;
    }
    // A worker that takes no more pieces.
    void leave() {
        std::lock_guard<std::mutex> lock(mu_);
        ++left_;
        cv_.notify_all();
    }
    // The coordinator: returns once every other thread waits at the gate or has left.
    void close() {
        std::unique_lock<std::mutex> lock(mu_);
        closed_.store(true, std::memory_order_release);
        cv_.wait(lock, [this] { return waiting_ + left_ == others_; });
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mu_);
            closed_.store(false, std::memory_order_release);
        }
        cv_.notify_all();
    }

  private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::atomic<bool> closed_{false};
    int waiting_ = 0;
    int left_ = 0;
    const int others_;
};

// Copies image column x (all rows) from one image into another of the same size.
void copycolumn(Image8& to, const Image8& from, int x);

}  // namespace fylex
