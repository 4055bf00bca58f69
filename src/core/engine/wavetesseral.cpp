// The tesseral scan a generation at a time.
//
// The general scan (guess.cpp) walks the recursion depth first, one pixel at a time. Here
// the rectangles are taken a generation at a time: the borders of all rectangles of one
// generation, together with the insides of the small rectangles of the generation before,
// make one wave of pixels. The wave is cut into pieces of a few hundred pixels that the
// threads take from a shared counter and hand to the kernel (or to the general loop) as one
// batch each. The thread that computes the last pixel of a rectangle's border decides for
// it what the recursion decides: fill it (and draw its outline), compute its inside, or
// cut it into four. Between two waves one thread alone, while the others wait, makes the
// quarters, lays out the next wave, reports progress and runs the autosave tick; the
// threads stay up from the first wave to the last.
//
// Why the picture is the depth-first one: the four quarters of a rectangle lie inside its
// border and apart from one another, so every pixel belongs to the border or the inside
// of exactly one rectangle and is computed at most once, and a fill or an outline writes
// only inside its own rectangle. The pixels of these figures do not depend on one another
// (the kernel figures, or figures that parallelsafe lets run on several threads), so the
// order of computing does not matter. Only the very first rectangle is never filled (the
// recursion keeps it from filling by `firstblock`), and the remembered rectangle of a
// finished plot is the last one the recursion would have started: from the first
// rectangle on, the last of the four quarters of each rectangle that was cut.
#include "engine/wavetesseral.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstring>
#include <vector>

#include "engine/plot.h"
#include "engine/workers.h"

namespace fylex {
namespace {

struct Tile {
    int x0, y0, x1, y1;
    int quarters = -1;  // index of the first of its four quarters (they follow it), -1 none
    bool done = false;  // filled, its inside computed, or cut into quarters

    bool small() const { return x1 - x0 < 6 || y1 - y0 <= 3; }
    bool line() const { return y0 == y1 || x0 == x1; }
    // The pixels of its border, each once, in the order blockborder walks it. (A rectangle
    // one pixel high or wide is a line: blockborder walks it twice, to the same colours.)
    int borderlength() const {
        if (line()) return (x1 - x0 + 1) * (y1 - y0 + 1);
        return 2 * (x1 - x0) + 2 * (y1 - y0);
    }
    void borderpixel(int k, int& x, int& y) const {
        if (line()) {
            x = x0 + k / (y1 - y0 + 1);
            y = y0 + k % (y1 - y0 + 1);
            return;
        }
        const int w = x1 - x0, h = y1 - y0;
        if (k < w) {
            x = x0 + k, y = y0;
        } else if (k < w + h) {
            x = x1, y = y0 + (k - w);
        } else if (k < 2 * w + h) {
            x = x1 - (k - w - h), y = y1;
        } else {
            x = x0, y = y1 - (k - 2 * w - h);
        }
    }
    // The pixels of its inside, column by column, top to bottom.
    int insidelength() const { return std::max(0, x1 - x0 - 1) * std::max(0, y1 - y0 - 1); }
    void insidepixel(int k, int& x, int& y) const {
        const int h = y1 - y0 - 1;
        x = x0 + 1 + k / h;
        y = y0 + 1 + k % h;
    }
};

// What the thread that finished a rectangle's border decided for it.
enum class Verdict : char { open, filled, inside, cut };

// One wave: the borders of some rectangles, then the insides of others, as one run of
// pixels. Item i covers pixels start[i] .. start[i + 1] - 1.
struct Wave {
    std::vector<int> borders, insides;  // rectangle numbers
    std::vector<int> start;
    std::vector<int> colour;             // of each border pixel
    std::vector<std::atomic<int>> left;  // border pixels not yet computed, per border
    std::vector<Verdict> verdict;        // per border
    int size() const { return start.empty() ? 0 : start.back(); }
    int items() const { return static_cast<int>(borders.size() + insides.size()); }

    void layout(const std::vector<Tile>& rects) {
        const int nb = static_cast<int>(borders.size());
        start.assign(1, 0);
        left = std::vector<std::atomic<int>>(nb);
        verdict.assign(nb, Verdict::open);
        for (int i = 0; i < nb; ++i) {
            const int len = rects[borders[i]].borderlength();
            left[i].store(len, std::memory_order_relaxed);
            start.push_back(start.back() + len);
        }
        colour.resize(start.back());
        for (const int r : insides) start.push_back(start.back() + rects[r].insidelength());
    }
};

// Computes a batch: on the kernel when the plan is on, else pixel by pixel on the general
// loop (which polls for a stop at every pixel). False when the plot was stopped.
bool computebatch(Plotter& wp, const FastPlan& plan, PixelBatch& b) {
    if (plan.on) return !stopnow(wp) && computepixels(wp, plan, b);
    const int n = b.size();
    b.colour.resize(n);
    b.index.resize(n);
    for (int k = 0; k < n; ++k) {
        if (!computepixel(wp, b.column[k], b.row[k], b.index[k])) return false;
        b.colour[k] = wp.color;
    }
    return true;
}

void put(Plotter& p, int x, int y, uint8_t byte) {
    const int ix = p.leftedge + x, iy = p.yoffset + y;
    if (p.bits.contains(ix, iy)) p.bits.setbyte(ix, iy, byte);
}

// Fills the inside of r with colour c and draws the outline, as blockborder does.
void fill(Plotter& p, const Tile& r, int c) {
    const uint8_t byte = static_cast<uint8_t>(c + kColorOffset);
    const int ix0 = std::max(p.leftedge + r.x0 + 1, 0);
    const int ix1 = std::min(p.leftedge + r.x1, p.bits.width());
    if (ix1 > ix0)
        for (int y = r.y0 + 1; y < r.y1; ++y) {
            const int iy = p.yoffset + y;
            if (iy >= 0 && iy < p.bits.height())
                std::memset(p.bits.row(iy) + ix0, byte, static_cast<size_t>(ix1 - ix0));
        }
    const int outline = p.f.outline;
    if (outline < 0) return;
    const uint8_t o = static_cast<uint8_t>(outline + kColorOffset);
    for (int x = r.x0 + 1; x < r.x1; ++x) put(p, x, r.y0 + 1, o);
    for (int y = r.y0 + 1; y < r.y1; ++y) put(p, r.x1, y, o);
    for (int x = r.x1; x > r.x0 + 1; --x) put(p, x, r.y1, o);
    for (int y = r.y1; y > r.y0 + 1; --y) put(p, r.x0 + 1, y, o);
}

// The first rectangle, in the order of the recursion, that is not done (-1: none).
int firstopen(const std::vector<Tile>& rects, int r) {
    if (!rects[r].done) return r;
    if (rects[r].quarters < 0) return -1;
    for (int k = 0; k < 4; ++k) {
        const int m = firstopen(rects, rects[r].quarters + k);
        if (m >= 0) return m;
    }
    return -1;
}

void remember(Figure& f, const Tile& r) {
    f.guessleft = static_cast<int16_t>(r.x0);
    f.guessright = static_cast<int16_t>(r.x1);
    f.guesstop = static_cast<int16_t>(r.y0);
    f.guessbottom = static_cast<int16_t>(r.y1);
}

void showall(Plotter& p) { p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height()); }

// Decides for border i of the wave, once all its pixels are in: fill, inside or cut.
void decide(Plotter& p, Wave& w, const std::vector<Tile>& rects, int i) {
    const int r = w.borders[i];
    const Tile& k = rects[r];
    const int from = w.start[i], to = w.start[i + 1];
    const int c = w.colour[from];
    bool uniform = true;
    for (int j = from + 1; uniform && j < to; ++j) uniform = w.colour[j] == c;
    // The first rectangle is always cut (or, when small, computed).
    if (uniform && r != 0) {
        fill(p, k, c);
        w.verdict[i] = Verdict::filled;
    } else {
        w.verdict[i] = k.small() ? Verdict::inside : Verdict::cut;
    }
}

// Computes and stores pixels a .. e - 1 of the wave, and decides for every border whose
// last pixel this was. False when the plot was stopped.
bool computepiece(Plotter& p, Plotter& wp, const FastPlan& plan, PixelBatch& b, Wave& w,
                  const std::vector<Tile>& rects, int a, int e) {
    const int nb = static_cast<int>(w.borders.size());
    // The item that holds pixel a (items without pixels are passed over).
    const int first =
        static_cast<int>(std::upper_bound(w.start.begin(), w.start.end(), a) - w.start.begin()) - 1;
    b.clear();
    int item = first;
    for (int k = a; k < e; ++item) {
        const int stop = std::min(e, w.start[item + 1]);
        int x = 0, y = 0;
        if (item < nb) {
            const Tile& r = rects[w.borders[item]];
            for (; k < stop; ++k) {
                r.borderpixel(k - w.start[item], x, y);
                b.add(x, y);
            }
        } else {
            const Tile& r = rects[w.insides[item - nb]];
            for (; k < stop; ++k) {
                r.insidepixel(k - w.start[item], x, y);
                b.add(x, y);
            }
        }
    }
    if (!computebatch(wp, plan, b)) return false;
    for (int k = 0; k < b.size(); ++k)
        storefast(p, p.leftedge + b.column[k], p.yoffset + b.row[k], b.column[k], b.row[k],
                  b.index[k]);
    const int borderend = std::min(e, w.start[nb]);
    for (int k = a; k < borderend; ++k) w.colour[k] = b.colour[k - a];
    for (int i = first; i < std::min(item, nb); ++i) {
        const int n = std::min(e, w.start[i + 1]) - std::max(a, w.start[i]);
        if (n > 0 && w.left[i].fetch_sub(n, std::memory_order_acq_rel) == n) decide(p, w, rects, i);
    }
    return true;
}

}  // namespace

ScanEnd wavetesseral(Plotter& p, const FastPlan& plan, int threads) {
    Figure& f = p.f;
    p.leftedge = plotleft(p.s);
    p.yoffset = plottop(p.s);
    if (f.rotation != 0) {
        // Applied once, here, so that the figure keeps the rotated plane and every worker
        // starts from it.
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    Crew crew(p, threads, false);
    std::vector<Tile> rects{{0, 0, f.rsteps - 1, f.isteps - 1}};
    Wave w;
    w.borders = {0};
    w.layout(rects);
    p.curcolumn = 0.001;
    const double area = static_cast<double>(f.rsteps) * f.isteps;
    double covered = 0;
    // Pieces of a few hundred pixels keep the vector lanes full and every core busy to the
    // end of a wave.
    constexpr int kPiece = 256;
    int pieces = (w.size() + kPiece - 1) / kPiece;
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    bool last = false;

    // Between two waves, on one thread while the others wait: the verdicts taken, the next
    // wave laid out. False when there is none (or the plot was stopped).
    auto nextwave = [&]() {
        if (stopped.load()) return false;
        covered += w.size();
        for (const int r : w.insides) rects[r].done = true;
        std::vector<int> borders, insides;
        for (int i = 0; i < static_cast<int>(w.borders.size()); ++i) {
            const int r = w.borders[i];
            const Tile k = rects[r];
            switch (w.verdict[i]) {
                case Verdict::filled:
                    covered += static_cast<double>(k.x1 - k.x0 - 1) * (k.y1 - k.y0 - 1);
                    rects[r].done = true;
                    break;
                case Verdict::inside: insides.push_back(r); break;
                case Verdict::cut: {
                    const int xm = k.x0 + (k.x1 - k.x0) / 2, ym = k.y0 + (k.y1 - k.y0) / 2;
                    rects[r].quarters = static_cast<int>(rects.size());
                    rects[r].done = true;
                    rects.push_back({k.x0 + 1, k.y0 + 1, xm, ym});
                    rects.push_back({xm + 1, k.y0 + 1, k.x1 - 1, ym});
                    rects.push_back({xm + 1, ym + 1, k.x1 - 1, k.y1 - 1});
                    rects.push_back({k.x0 + 1, ym + 1, xm, k.y1 - 1});
                    for (int q = 0; q < 4; ++q) borders.push_back(rects[r].quarters + q);
                    break;
                }
                case Verdict::open: break;  // only when stopped
            }
        }
        showall(p);
        p.host.progress(std::min(covered / area, 1.0));
        pumpmessages(p);  // the autosave tick, and a stop between waves
        if (crew.stopped() || (borders.empty() && insides.empty())) return false;
        w.borders.swap(borders);
        w.insides.swap(insides);
        w.layout(rects);
        p.curcolumn = rects[w.borders.empty() ? w.insides.front() : w.borders.front()].x0 + 0.001;
        pieces = (w.size() + kPiece - 1) / kPiece;
        next = 0;
        return true;
    };

    // The last thread to finish its pieces of a wave lays out the next one, while the
    // others wait: one wait a wave.
    auto between = [&]() noexcept { last = !nextwave(); };
    std::barrier sync(crew.threads, between);
    runall(crew.threads, [&](int id) {
        Plotter& wp = crew.plotter(id);
        PixelBatch& b = crew.batches[id];
        while (!last) {
            for (int k = next++; k < pieces && !stopped.load(std::memory_order_relaxed); k = next++)
                if (!computepiece(p, wp, plan, b, w, rects, k * kPiece,
                                  std::min(w.size(), (k + 1) * kPiece)))
                    stopped = true;
            sync.arrive_and_wait();
        }
    });
    if (crew.stopped() || stopped.load()) p.stopflag = true;
    const int open = firstopen(rects, 0);
    if (open >= 0) {
        // Stopped: Continue Draw replays the recursion up to the first rectangle not done.
        remember(f, rects[open]);
        showall(p);
        return {1, 1};
    }
    int leaf = 0;
    while (rects[leaf].quarters >= 0) leaf = rects[leaf].quarters + 3;
    remember(f, rects[leaf]);
    return {f.rsteps, f.isteps};
}

}  // namespace fylex
