#include "engine/fastscan.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/guess.h"
#include "engine/resumepoint.h"
#include "engine/workers.h"
#include "figure/codes.h"

namespace fylex {
namespace {

void showall(Plotter& p) { p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height()); }

}  // namespace

ScanEnd fastcolumnscan(Plotter& p, const FastPlan& plan, int threads) {
    Figure& f = p.f;
    const int first = p.startcol;
    const int end = p.symon && f.symmetry == symmetrymode::Vertical
                        ? std::min<int>(f.rsteps, p.symhalf + 1)
                        : static_cast<int>(f.rsteps);
    // With horizontal symmetry the column scan computes rows 0 .. symhalf + 1.
    const int rows = p.symon && f.symmetry == symmetrymode::Horizontal
                         ? std::min<int>(f.isteps, p.symhalf + 2)
                         : static_cast<int>(f.isteps);
    if (f.rotation != 0) {
        // Applied once, here, so that the figure keeps the rotated plane and every
        // worker starts from it.
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    const int base = p.screenx;
    auto imagecolumn = [&](int i) { return base + (i - first); };
    Crew crew(p, threads, false);
    // The pieces are tiles of up to 64 columns, cut where the image column is a multiple
    // of 64, by bands of 64 rows: each thread then writes cache lines of its own (pieces
    // of a few columns would have both cores writing into the same lines all the time),
    // and a piece of a few thousand pixels keeps the vector lanes full. With horizontal
    // symmetry a row's mirror may overwrite a row that another band computes, so the
    // bands are whole columns there. Rounds of several hundred columns keep the window
    // and the autosave tick up to date.
    constexpr int kLine = 64;
    const int band = p.symon && f.symmetry == symmetrymode::Horizontal ? std::max(rows, 1) : kLine;
    const int bands = (rows + band - 1) / band;
    const int round = 4 * kLine;
    struct Tile {
        int a, e, r0, r1;  // plot columns a .. e - 1, rows r0 .. r1 - 1
    };
    std::vector<Tile> tiles;
    std::vector<int> groupend;  // the end column of each group of columns in the round

    for (int start = first; start < end; start += round) {
        const int stop = std::min(end, start + round);
        tiles.clear();
        groupend.clear();
        for (int a = start; a < stop;) {
            const int ia = imagecolumn(a);
            const int e = std::min(stop, a + (kLine - ((ia % kLine) + kLine) % kLine));
            for (int k = 0; k < bands; ++k)
                tiles.push_back({a, e, k * band, std::min(rows, (k + 1) * band)});
            groupend.push_back(e);
            a = e;
        }
        const int count = static_cast<int>(tiles.size());
        std::atomic<int> next{0};
        std::vector<char> done(count, 0);
        runall(crew.threads, [&](int id) {
            Plotter& wp = crew.plotter(id);
            PixelBatch& b = crew.batches[id];
            for (int t = next++; t < count; t = next++) {
                if (stopnow(wp)) return;
                const Tile& k = tiles[t];
                // Column by column, top to bottom.
                const int h = k.r1 - k.r0;
                b.column.resize(static_cast<size_t>(k.e - k.a) * h);
                b.row.resize(b.column.size());
                for (int i = k.a, j = 0; i < k.e; ++i)
                    for (int c = k.r0; c < k.r1; ++c, ++j) {
                        b.column[j] = i;
                        b.row[j] = c;
                    }
                if (!computepixels(wp, plan, b)) return;
                // Column by column, top to bottom, as the column scan stores them.
                for (int j = 0; j < b.size(); ++j)
                    storefast(p, imagecolumn(b.column[j]), p.yoffset + b.row[j], b.column[j],
                              b.row[j], b.index[j]);
                const int x0 = std::max(0, imagecolumn(k.a));
                const int x1 = std::min(p.bits.width(), imagecolumn(k.e));
                const int y0 = band < rows ? std::max(0, p.yoffset + k.r0) : 0;
                const int y1 =
                    band < rows ? std::min(p.bits.height(), p.yoffset + k.r1) : p.bits.height();
                if (x1 > x0 && y1 > y0) wp.host.showcolumns(p.bits, x0, x1, y0, y1);
                done[t] = 1;
            }
        });
        // The first group of columns with a tile not done.
        int finished = stop;
        for (int g = 0; g < static_cast<int>(groupend.size()); ++g) {
            bool whole = true;
            for (int k = 0; k < bands; ++k) whole = whole && done[g * bands + k];
            if (!whole) {
                finished = g == 0 ? start : groupend[g - 1];
                break;
            }
        }
        if (crew.stopped()) p.stopflag = true;
        if (finished < stop) {
            // Stopped: Continue Draw goes on from the first column not finished.
            p.screenx = imagecolumn(finished);
            return {finished, 0};
        }
        p.screenx = imagecolumn(stop);
        p.curcolumn = stop + 0.001;
        p.host.progress(static_cast<double>(stop) / f.rsteps);
        pumpmessages(p);  // the autosave tick, and a stop between rounds
        if (p.stopflag && stop < end) return {stop, 0};
    }
    if (p.symon) showall(p);
    return {f.rsteps, f.isteps};
}

namespace {

// The border of the rectangle (x0, y0)-(x1, y1) in the order blockborder walks it.
void addborder(PixelBatch& b, int x0, int y0, int x1, int y1) {
    for (int x = x0; x < x1; ++x) b.add(x, y0);
    for (int y = y0; y < y1; ++y) b.add(x1, y);
    for (int x = x1; x > x0; --x) b.add(x, y1);
    for (int y = y1; y > y0; --y) b.add(x0, y);
}

struct Block {
    int x0, y0, x1, y1;
};

// The blocks of one strip of solid guessing whose top rows are y0, y0 + 12, ... below y1,
// on the kernel. Returns false when stopped.
bool guessblocks(Plotter& p, Plotter& wp, const FastPlan& plan, PixelBatch& b, int x, int y0,
                 int y1) {
    auto store = [&](int from) {
        for (int k = from; k < b.size(); ++k)
            storefast(p, p.leftedge + b.column[k], p.yoffset + b.row[k], b.column[k], b.row[k],
                      b.index[k]);
    };
    // Fills the inside of a block whose border (entries from .. from + len - 1 of the
    // batch) has one colour; returns false when it has not.
    auto fillifuniform = [&](const Block& k, int from, int len) {
        const int c = b.colour[from];
        for (int i = from + 1; i < from + len; ++i)
            if (b.colour[i] != c) return false;
        const uint8_t byte = static_cast<uint8_t>(c + kColorOffset);
        for (int x1 = k.x0 + 1; x1 < k.x1; ++x1)
            for (int yi = k.y0 + 1; yi < k.y1; ++yi) {
                const int ix = p.leftedge + x1, iy = p.yoffset + yi;
                if (p.bits.contains(ix, iy)) p.bits.setbyte(ix, iy, byte);
            }
        return true;
    };
    auto pass = [&](const std::vector<Block>& blocks, std::vector<Block>& rest) {
        b.clear();
        for (const Block& k : blocks) addborder(b, k.x0, k.y0, k.x1, k.y1);
        if (stopnow(wp) || !computepixels(wp, plan, b)) return false;
        store(0);
        int from = 0;
        for (const Block& k : blocks) {
            const int len = 2 * (k.x1 - k.x0) + 2 * (k.y1 - k.y0);
            if (!fillifuniform(k, from, len)) rest.push_back(k);
            from += len;
        }
        return true;
    };

    std::vector<Block> outer, inner, insides;
    for (int y = y0; y < y1; y += 12) outer.push_back({x, y, x + 15, y + 11});
    std::vector<Block> mixed;
    if (!pass(outer, mixed)) return false;
    for (const Block& k : mixed) {
        const int bx = k.x0, by = k.y0;
        inner.push_back({bx + 1, by + 1, bx + 7, by + 5});
        inner.push_back({bx + 8, by + 1, bx + 14, by + 5});
        inner.push_back({bx + 8, by + 6, bx + 14, by + 10});
        inner.push_back({bx + 1, by + 6, bx + 7, by + 10});
    }
    if (!pass(inner, insides)) return false;
    b.clear();
    for (const Block& k : insides)
        for (int xi = k.x0 + 1; xi < k.x1; ++xi)
            for (int yi = k.y0 + 1; yi < k.y1; ++yi) b.add(xi, yi);
    if (stopnow(wp) || !computepixels(wp, plan, b)) return false;
    store(0);
    return true;
}

}  // namespace

ScanEnd fastsolidguess(Plotter& p, const FastPlan& plan, int threads) {
    Figure& f = p.f;
    prepareguess(p);
    if (f.rotation != 0) {
        // Applied once, here, so that the figure keeps the rotated plane and every
        // worker starts from it.
        rotateplane(f);
        f.rotation = 0;
        computesteps(p);
    }
    int first = 0, firsty = 0;
    if (p.continued) {
        first = resumestrip(f.resumecol, f.rsteps);
        firsty = std::max(0, static_cast<int>(f.resumex));
    }
    const int end = f.rsteps;
    Crew crew(p, threads, false);
    const int strips = std::max(0, (end - first + 15) / 16);
    if (strips == 0) return {f.rsteps, f.isteps};

    // The blocks of one strip do not depend on one another, nor on those of other strips,
    // so the pieces handed out are parts of strips: on several threads each strip is cut
    // into two runs of block rows, so that the last pieces of the plot are short and no
    // thread waits long for the others. (The first strip of a continued plot starts at
    // its own row and stays whole.) All pieces come from one counter, with no wait
    // between rounds; the coordinating thread reports progress between its pieces.
    struct Piece {
        int strip, y0, y1;
    };
    std::vector<Piece> pieces;
    const int blockrows = (f.isteps + 11) / 12;
    const int cut = crew.threads > 1 ? std::max(1, blockrows / 2) : blockrows;
    auto addstrip = [&](int k) {
        const int x = first + 16 * k;
        if (x == first && firsty > 0) {
            pieces.push_back({k, firsty, f.isteps});
            return;
        }
        for (int r = 0; r < blockrows; r += cut)
            pieces.push_back({k, 12 * r, std::min<int>(f.isteps, 12 * (r + cut))});
    };
    // On several threads, strips taken one after the other lie four strips (64 columns)
    // apart, so that two threads do not write into the same cache lines of the image;
    // the strips still come in groups of 16, so that the finished strips at the left
    // grow steadily (the progress, and the continue point of a stopped plot).
    const int apart = crew.threads > 1 ? 4 : 1;
    for (int g = 0; g < strips; g += 16)
        for (int r = 0; r < apart; ++r)
            for (int k = g + r; k < std::min(strips, g + 16); k += apart) addstrip(k);
    std::vector<std::atomic<int>> open(strips);
    for (const Piece& piece : pieces) open[piece.strip].fetch_add(1, std::memory_order_relaxed);
    std::vector<std::atomic<bool>> done(strips);

    const int count = static_cast<int>(pieces.size());
    std::atomic<int> next{0};
    Gate gate(crew.threads - 1);
    int finished = 0;  // strips 0 .. finished - 1 are done (the coordinator's count)
    runall(crew.threads, [&](int id) {
        Plotter& wp = crew.plotter(id);
        for (;;) {
            if (id != 0) gate.pass();
            const int n = next++;
            if (n >= count) break;
            const Piece& piece = pieces[n];
            const int x = first + 16 * piece.strip;
            if (!guessblocks(p, wp, plan, crew.batches[id], x, piece.y0, piece.y1)) break;
            if (open[piece.strip].fetch_sub(1, std::memory_order_acq_rel) == 1) {
                // The strip is whole: show it.
                const int ix = std::max(p.leftedge + x, 0);
                const int w = std::min(16, p.bits.width() - ix);
                if (w > 0) wp.host.showcolumns(p.bits, ix, ix + w, 0, p.bits.height());
                done[piece.strip].store(true, std::memory_order_release);
            }
            if (id != 0) continue;
            // The coordinator: progress, the autosave tick and a stop, between its pieces.
            while (finished < strips && done[finished].load(std::memory_order_acquire)) ++finished;
            const int column = std::min(end, first + 16 * finished);
            p.curcolumn = column + 0.001;
            p.host.progress(static_cast<double>(column) / f.rsteps);
            if (p.host.stoprequested()) {
                p.stopflag = true;
                break;
            }
            if (p.host.autosavedue()) {
                gate.close();
                autosavetick(p);
                gate.open();
            }
        }
        if (id != 0) gate.leave();
    });
    if (crew.stopped()) p.stopflag = true;
    for (finished = 0; finished < strips; ++finished)
        if (!done[finished].load(std::memory_order_acquire)) break;
    // Stopped: Continue Draw recomputes the first strip not finished from its top.
    if (finished < strips) return {first + 16 * finished, 0};
    p.curcolumn = end + 0.001;
    p.host.progress(1.0);
    pumpmessages(p);  // the autosave tick
    return {f.rsteps, f.isteps};
}

}  // namespace fylex
