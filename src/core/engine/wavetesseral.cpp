// The tesseral scan a generation at a time.
//
// The general scan (guess.cpp) walks the recursion depth first, one pixel at a time. Here
// the rectangles are taken a generation at a time: the borders of all rectangles of one
// generation, together with the insides of the small rectangles of the generation before,
// make one wave of pixels. The wave is cut into pieces that the threads take from a shared
// counter and hand to the kernel (or to the general loop) as one batch each. Then the
// coordinating thread decides for every rectangle of the wave what the recursion decides:
// fill it, compute its inside, or cut it into four, whose borders go into the next wave.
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
#include <cstring>
#include <vector>

#include "engine/plot.h"
#include "engine/workers.h"

namespace fylex {
namespace {

struct Tile {
    int x0, y0, x1, y1;
    int quarters = -1;  // index of the first of its four quarters (they follow it), -1 none
    int from = 0;       // its border in the wave: entries from .. from + len - 1
    int len = 0;
    bool done = false;  // filled, its inside computed, or cut into quarters

    bool small() const { return x1 - x0 < 6 || y1 - y0 <= 3; }
};

// The pixels of one wave, in the order they are handed out.
struct Wave {
    std::vector<int> x, y, colour;
    int size() const { return static_cast<int>(x.size()); }
    void add(int px, int py) {
        x.push_back(px);
        y.push_back(py);
    }
};

// The border of r, each pixel once, in the order blockborder walks it. (A rectangle one
// pixel high or wide is a line: blockborder walks it twice, to the same colours.)
void addborder(Wave& w, const Tile& r) {
    if (r.y0 == r.y1 || r.x0 == r.x1) {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y) w.add(x, y);
        return;
    }
    for (int x = r.x0; x < r.x1; ++x) w.add(x, r.y0);
    for (int y = r.y0; y < r.y1; ++y) w.add(r.x1, y);
    for (int x = r.x1; x > r.x0; --x) w.add(x, r.y1);
    for (int y = r.y1; y > r.y0; --y) w.add(r.x0, y);
}

// The inside of r, column by column, top to bottom.
void addinside(Wave& w, const Tile& r) {
    for (int x = r.x0 + 1; x < r.x1; ++x)
        for (int y = r.y0 + 1; y < r.y1; ++y) w.add(x, y);
}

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

// Computes and stores every pixel of the wave. False when the plot was stopped.
bool computewave(Crew& crew, const FastPlan& plan, Wave& w) {
    Plotter& p = crew.p;
    // Pieces of a few hundred pixels keep the vector lanes full and both cores busy to
    // the end of a wave.
    constexpr int kPiece = 256;
    const int n = w.size();
    const int pieces = (n + kPiece - 1) / kPiece;
    w.colour.resize(n);
    std::atomic<int> next{0};
    std::vector<char> done(pieces, 0);
    runall(crew.threads, [&](int id) {
        Plotter& wp = crew.plotter(id);
        PixelBatch& b = crew.batches[id];
        for (int k = next++; k < pieces; k = next++) {
            const int a = k * kPiece, e = std::min(n, a + kPiece);
            b.clear();
            for (int i = a; i < e; ++i) b.add(w.x[i], w.y[i]);
            if (!computebatch(wp, plan, b)) return;
            for (int i = a; i < e; ++i) {
                w.colour[i] = b.colour[i - a];
                storefast(p, p.leftedge + w.x[i], p.yoffset + w.y[i], w.x[i], w.y[i],
                          b.index[i - a]);
            }
            done[k] = 1;
        }
    });
    return std::find(done.begin(), done.end(), 0) == done.end();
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
    std::vector<int> borders{0}, insides, next;
    Wave w;
    const double area = static_cast<double>(f.rsteps) * f.isteps;
    double covered = 0;

    while (!borders.empty() || !insides.empty()) {
        w.x.clear();
        w.y.clear();
        for (const int r : borders) {
            rects[r].from = w.size();
            addborder(w, rects[r]);
            rects[r].len = w.size() - rects[r].from;
        }
        for (const int r : insides) addinside(w, rects[r]);
        p.curcolumn = rects[borders.empty() ? insides.front() : borders.front()].x0 + 0.001;
        if (!computewave(crew, plan, w)) break;
        covered += w.size();
        for (const int r : insides) rects[r].done = true;
        insides.clear();
        next.clear();
        for (const int r : borders) {
            const Tile k = rects[r];
            const int c = k.len > 0 ? w.colour[k.from] : 0;
            bool uniform = k.len > 0;
            for (int i = k.from + 1; uniform && i < k.from + k.len; ++i) uniform = w.colour[i] == c;
            // The first rectangle is always cut (or, when small, computed).
            if (uniform && r != 0) {
                fill(p, k, c);
                covered += static_cast<double>(k.x1 - k.x0 - 1) * (k.y1 - k.y0 - 1);
                rects[r].done = true;
            } else if (k.small()) {
                insides.push_back(r);
            } else {
                const int xm = k.x0 + (k.x1 - k.x0) / 2, ym = k.y0 + (k.y1 - k.y0) / 2;
                rects[r].quarters = static_cast<int>(rects.size());
                rects[r].done = true;
                rects.push_back({k.x0 + 1, k.y0 + 1, xm, ym});
                rects.push_back({xm + 1, k.y0 + 1, k.x1 - 1, ym});
                rects.push_back({xm + 1, ym + 1, k.x1 - 1, k.y1 - 1});
                rects.push_back({k.x0 + 1, ym + 1, xm, k.y1 - 1});
                for (int q = 0; q < 4; ++q) next.push_back(rects[r].quarters + q);
            }
        }
        borders.swap(next);
        showall(p);
        p.host.progress(std::min(covered / area, 1.0));
        pumpmessages(p);  // the autosave tick, and a stop between waves
        if (crew.stopped()) break;
    }
    if (crew.stopped()) p.stopflag = true;
    const int open = firstopen(rects, 0);
    if (open >= 0) {
        // Stopped: Continue Draw replays the recursion up to the first rectangle not done.
        remember(f, rects[open]);
        showall(p);
        return {1, 1};
    }
    int last = 0;
    while (rects[last].quarters >= 0) last = rects[last].quarters + 3;
    remember(f, rects[last]);
    return {f.rsteps, f.isteps};
}

}  // namespace fylex
