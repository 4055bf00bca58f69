// Solid guessing and the tesseral scan.
//
// A rectangle's border is computed pixel by pixel through plotpoint, walking the top
// edge left to right, the right edge down, the bottom edge right to left and the left
// edge up. When every border pixel got the first pixel's colour, the inside is filled
// with that colour. `firstblock` keeps the very first uniform border from filling (the
// tesseral scan always subdivides its outermost rectangle); the tesseral scan also uses
// it as its call counter, so any count makes later uniform borders fill.
//
// Solid guessing works in strips of 16 columns of 16 x 12 blocks; a block whose border
// is not uniform is split into four 7 x 5 blocks whose borders are computed in turn,
// and whose 5 x 3 insides are computed pixel by pixel when their borders differ.
//
// The tesseral scan remembers the rectangle it is working on in the figure's guessing
// block (guessleft, guessright, guesstop, guessbottom). Continue Draw replays the
// recursion without computing anything until it meets that rectangle again.
#include "engine/guess.h"

#include <algorithm>

#include "engine/plot.h"
#include "engine/resumepoint.h"
#include "figure/codes.h"

namespace fylex {
namespace {

struct Guess {
    Plotter& p;
    int firstblock = 0;
};

// Computes the plot pixel (x, y) at its image position. Returns plotpoint's result.
int pixel(Plotter& p, int x, int y) {
    p.screenx = p.leftedge + x;
    p.screeny = p.yoffset + y;
    p.curcolumn = x + 0.001;
    return plotpoint(p, x, y);
}

void put(Plotter& p, int x, int y, int byte) {
    const int ix = p.leftedge + x, iy = p.yoffset + y;
    if (p.bits.contains(ix, iy)) p.bits.setbyte(ix, iy, static_cast<uint8_t>(byte));
}

// Writes a filled pixel and, with symmetry, its mirror. Returns false at the first
// position beyond the mirror line, where the column's fill stops.
bool fillpixel(Plotter& p, int x, int y, int byte) {
    const Figure& f = p.f;
    if (p.symon) {
        if (f.symmetry == symmetrymode::Horizontal && y > p.symhalf) return false;
        if (f.symmetry == symmetrymode::Vertical && x > p.symhalf) return false;
    }
    put(p, x, y, byte);
    if (p.symon) {
        if (f.symmetry == symmetrymode::Vertical)
            put(p, f.rsteps - x - 1, y, byte);
        else if (f.symmetry == symmetrymode::Horizontal)
            put(p, x, f.isteps - y - 1, byte);
    }
    return true;
}

int blockborder(Guess& g, int x0, int y0, int x1, int y1) {
    Plotter& p = g.p;
    bool uniform = true;
    int c = 0;
    bool first = true;
    auto edgepixel = [&](int x, int y) {
        if (p.stopflag) return false;
        if (!pixel(p, x, y)) {
            uniform = false;
            return !p.stopflag;  // a pixel below the 3D horizon: go on
        }
        if (first) {
            c = p.color;
            first = false;
        } else if (p.color != c) {
            uniform = false;
        }
        return true;
    };
    for (int x = x0; x < x1; ++x)
        if (!edgepixel(x, y0)) break;
    for (int y = y0; y < y1; ++y)
        if (!edgepixel(x1, y)) break;
    for (int x = x1; x > x0; --x)
        if (!edgepixel(x, y1)) break;
    for (int y = y1; y > y0; --y)
        if (!edgepixel(x0, y)) break;
    if (p.stopflag || first || !uniform) return 0;
    if (g.firstblock == 0) {
        g.firstblock = 1;
        return 0;
    }
    const int byte = c + kColorOffset;
    for (int x = x0 + 1; x < x1; ++x)
        for (int y = y0 + 1; y < y1; ++y)
            if (!fillpixel(p, x, y, byte)) break;
    const Figure& f = p.f;
    if (f.solidflag == scanmode::Tesseral && f.outline >= 0) {
        const int o = f.outline + kColorOffset;
        for (int x = x0 + 1; x < x1; ++x) put(p, x, y0 + 1, o);
        for (int y = y0 + 1; y < y1; ++y) put(p, x1, y, o);
        for (int x = x1; x > x0 + 1; --x) put(p, x, y1, o);
        for (int y = y1; y > y0 + 1; --y) put(p, x0 + 1, y, o);
    }
    return 1;
}

// The inside of a small rectangle, pixel by pixel, column by column.
void interior(Plotter& p, int x0, int y0, int x1, int y1) {
    for (int x = x0 + 1; x < x1; ++x) {
        if (p.stopflag) return;
        for (int y = y0 + 1; y < y1; ++y)
            if (!pixel(p, x, y)) break;
    }
}

void refreshall(Plotter& p) { p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height()); }

}  // namespace

void prepareguess(Plotter& p) {
    Figure& f = p.f;
    Session& s = p.s;
    // Whole blocks: the plot grows to a multiple of 16 columns (32 with symmetry) and
    // takes three quarters of that in rows.
    // A tile of a larger picture keeps its size: its blocks are those of the picture
    // (tiles start on block edges), and the picture's own size gives the pixel steps.
    if (!s.window.on()) {
        const int unit = p.symon ? 32 : 16;
        f.rsteps = static_cast<int16_t>((f.rsteps + unit - 1) / unit * unit);
        f.isteps = static_cast<int16_t>(f.rsteps * 3 / 4);
    }
    computesteps(p);
    p.leftedge = plotleft(s);
    p.yoffset = plottop(s);
    if (f.symmetry == symmetrymode::Horizontal)
        p.symhalf = f.isteps / 2 - 1;
    else if (f.symmetry == symmetrymode::Vertical)
        p.symhalf = f.rsteps / 2 - 1;
}

int guessstrip(Plotter& p, int x, int y0) {
    const Figure& f = p.f;
    // Solid guessing fills from its first uniform block on.
    Guess g{p, 1};
    int y = y0;
    for (; y < f.isteps; y += 12) {
        if (p.symon && f.symmetry == symmetrymode::Horizontal && y > p.symhalf) {
            y = f.isteps;
            break;
        }
        if (blockborder(g, x, y, x + 15, y + 11)) continue;
        const int inner[4][4] = {{x + 1, y + 1, x + 7, y + 5},
                                 {x + 8, y + 1, x + 14, y + 5},
                                 {x + 8, y + 6, x + 14, y + 10},
                                 {x + 1, y + 6, x + 7, y + 10}};
        for (const auto& b : inner)
            if (!blockborder(g, b[0], b[1], b[2], b[3])) interior(p, b[0], b[1], b[2], b[3]);
    }
    const int ix = std::max(p.leftedge + x, 0);
    const int w = std::min(16, p.bits.width() - ix);
    if (w > 0) p.host.showcolumns(p.bits, ix, ix + w, 0, p.bits.height());
    return y;
}

ScanEnd solidguess(Plotter& p) {
    const Figure& f = p.f;
    prepareguess(p);
    int x = 0, y0 = 0;
    if (p.continued) {
        x = resumestrip(f.resumecol, f.rsteps);
        y0 = std::max(0, static_cast<int>(f.resumex));
    }
    int y = 0;
    for (; x < f.rsteps; x += 16) {
        if (p.stopflag) return {std::max(0, x - 16), 0};
        if (p.symon && f.symmetry == symmetrymode::Vertical && x > p.symhalf) {
            refreshall(p);
            return {f.rsteps, f.isteps};
        }
        y = guessstrip(p, x, y0);
        y0 = 0;
        p.host.progress(static_cast<double>(x + 16) / f.rsteps);
        if (p.stopflag) return {x, 0};
    }
    if (p.symon) refreshall(p);
    // The last blocks may reach past a tile whose size is not a whole number of blocks.
    return {std::min<int>(x, f.rsteps), std::min<int>(y, f.isteps)};
}

namespace {

struct Tesseral {
    Guess g;
    bool replaying;  // a continued plot that has not met its remembered rectangle yet

    void run(int x0, int y0, int x1, int y1) {
        Plotter& p = g.p;
        Figure& f = p.f;
        const int w = x1 - x0, h = y1 - y0;
        const bool small = w < 6 || h <= 3;
        bool compute = true;
        if (replaying) {
            if (x0 == f.guessleft && x1 == f.guessright && y0 == f.guesstop &&
                y1 == f.guessbottom) {
                replaying = false;
            } else if (small) {
                return;
            } else {
                compute = false;
            }
        }
        if (compute) {
            f.guessleft = static_cast<int16_t>(x0);
            f.guessright = static_cast<int16_t>(x1);
            f.guesstop = static_cast<int16_t>(y0);
            f.guessbottom = static_cast<int16_t>(y1);
            if (blockborder(g, x0, y0, x1, y1)) return;
            if (small) {
                interior(p, x0, y0, x1, y1);
                return;
            }
            if (p.stopflag) return;
            if (++g.firstblock % 100 == 0 && !replaying) refreshall(p);
        }
        const int xm = x0 + w / 2, ym = y0 + h / 2;
        run(x0 + 1, y0 + 1, xm, ym);
        if (p.stopflag) return;
        run(xm + 1, y0 + 1, x1 - 1, ym);
        if (p.stopflag) return;
        run(xm + 1, ym + 1, x1 - 1, y1 - 1);
        if (p.stopflag) return;
        run(x0 + 1, ym + 1, xm, y1 - 1);
    }
};

}  // namespace

ScanEnd tesseralscan(Plotter& p) {
    Figure& f = p.f;
    p.leftedge = plotleft(p.s);
    p.yoffset = plottop(p.s);
    Tesseral t{Guess{p, 0}, p.continued};
    t.run(0, 0, f.rsteps - 1, f.isteps - 1);
    refreshall(p);
    if (p.stopflag) return {1, 1};
    return {f.rsteps, f.isteps};
}

}  // namespace fylex
