// The random fractal (see randomfractal.h and the engine README).
#include "engine/randomfractal.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/colourmath.h"
#include "engine/horizon.h"
#include "engine/plotter.h"
#include "figure/codes.h"

namespace fylex {
namespace {

constexpr int kLevels = 9;  // 512 = 2^9

// Adds d to a stored height (in double, stored back in single precision).
void displace(float& cell, double d) { cell = static_cast<float>(cell + d); }

}  // namespace

double Landscape::gauss() {
    // Four uniform samples: their scaled sum has mean 0 and variance 1.
    static const double g1 = std::sqrt(12.0) / 65534.0;
    static const double g2 = std::sqrt(12.0);
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += rng.next();
    return sum * g1 - g2;
}

double roughness(double limit) {
    if (std::isnan(limit) || limit < 0) return 0.0;
    return limit > 1 ? 1.0 : limit;
}

uint16_t randomseed(Plotter& p) {
    Figure& f = p.f;
    if (f.seed != 0) return static_cast<uint16_t>(f.seed);
    // A figure without a seed draws one and keeps it, so the landscape can be drawn again.
    const double t = p.host.clock();
    uint16_t seed = static_cast<uint16_t>(std::isfinite(t) ? static_cast<long long>(t) : 0);
    if (seed == 0) seed = 1;
    f.seed = static_cast<int16_t>(seed);
    return seed;
}

void generatelandscape(Landscape& l, uint16_t seed, double h, bool odd,
                       const std::function<bool()>& pump) {
    l.complete = false;
    l.rng.seed(seed);
    l.grid.assign(static_cast<size_t>(kGridSide) * kGridSide, 0.0f);
    l.sigma = 32767 / std::sqrt(12.0);
    const double shrink = std::pow(0.5, h * 0.5);
    const int last = kGridSide - 1;
    l.at(0, 0) = static_cast<float>(l.sigma * l.gauss());
    l.at(0, last) = static_cast<float>(l.sigma * l.gauss());
    l.at(last, 0) = static_cast<float>(l.sigma * l.gauss());
    l.at(last, last) = static_cast<float>(l.sigma * l.gauss());

    // Every further displacement of a grid of spacing d, row by row.
    auto addall = [&](int d) {
        for (int r = 0; r < kGridSide; r += d)
            for (int c = 0; c < kGridSide; c += d) displace(l.at(r, c), l.sigma * l.gauss());
    };
    for (int level = 0, s = 512; level < kLevels; ++level, s /= 2) {
        const int e = s / 2;
        // The centres of the squares of side s.
        l.sigma *= shrink;
        for (int r = e; r < kGridSide; r += s) {
            for (int c = e; c < kGridSide; c += s) {
                const double sum = static_cast<double>(l.at(r - e, c - e)) + l.at(r - e, c + e) +
                                   l.at(r + e, c - e) + l.at(r + e, c + e);
                l.at(r, c) = static_cast<float>(sum / 4 + l.sigma * l.gauss());
            }
        }
        if (odd) addall(s);
        // The edge midpoints: the points of the half-step grid that are neither corners
        // nor centres, with the mean of their neighbours inside the grid.
        l.sigma *= shrink;
        for (int r = 0; r < kGridSide; r += e) {
            for (int c = (r / e) % 2 == 0 ? e : 0; c < kGridSide; c += s) {
                double sum = 0;
                int n = 0;
                if (r >= e) sum += l.at(r - e, c), ++n;
                if (c >= e) sum += l.at(r, c - e), ++n;
                if (c + e < kGridSide) sum += l.at(r, c + e), ++n;
                if (r + e < kGridSide) sum += l.at(r + e, c), ++n;
                l.at(r, c) = static_cast<float>(sum / n + l.sigma * l.gauss());
            }
        }
        if (odd) addall(e);
        if (pump()) return;  // stopped: the grid stays incomplete
    }

    // The highest point becomes 32767.
    double top = 1.0;
    for (float v : l.grid) top = std::max(top, static_cast<double>(v));
    const double scale = 32767 / top;
    for (float& v : l.grid) v = static_cast<float>(v * scale);
    l.complete = true;
}

void paintrow(Landscape& l, int y, bool noise, std::vector<float>& row) {
    row.assign(kRowPoints, 0.0f);
    // Rows beyond the grid repeat its last row.
    const int r0 = std::min(y / 3, kGridSide - 1);
    const int r1 = std::min((y + 3) / 3, kGridSide - 1);
    const double t = y / 3.0 - y / 3;
    for (int c = 0; c < kGridSide; ++c) {
        const double a = l.at(r0, c), b = l.at(r1, c);
        double v = a + (b - a) * t;
        if (noise) v += l.sigma * l.gauss();
        row[4 * c] = static_cast<float>(v);
    }
    for (int c = 0; c + 1 < kGridSide; ++c) {
        const double a = row[4 * c], b = row[4 * c + 4];
        for (int k = 1; k < 4; ++k) {
            double v = a + (b - a) * (k * 0.25);
            if (noise) v += l.sigma * l.gauss();
            row[4 * c + k] = static_cast<float>(v);
        }
    }
}

PaintScale paintscale(int argnumber, double factor, double magnify, double cutoff, int C) {
    PaintScale ps;
    ps.argnumber = argnumber;
    ps.C = C;
    ps.k = (factor * C - 2) / 32767;
    ps.m = magnify > 0 && magnify <= 1 ? magnify : 1.0;
    const double cut = std::isnan(cutoff) ? 0.0 : std::fabs(cutoff);
    ps.cut = std::min(cut, static_cast<double>(C - 1));
    return ps;
}

bool paintheight(const PaintScale& ps, double value, double& v) {
    if (!(value > 0)) return false;
    // Low Arg numbers colour by the height, the others by its square root.
    v = ps.argnumber < 2 ? value * ps.k * ps.m : std::sqrt(value) * ps.m;
    return v >= 1.0;
}

int flatindex(const PaintScale& ps, double v) {
    v += ps.cut;
    // Colours above the range wrap around to its start (C - 1 colours, 0 .. C - 2).
    while (ps.C > 1 && v > ps.C - 2) v -= ps.C - 1;
    return toint(itrunc(v));
}

bool randomfractal(Plotter& p, const Random3d* in3d, bool& stopped) {
    Figure& f = p.f;
    Session& s = p.s;
    stopped = false;
    Landscape l;
    std::vector<float> row;
    try {
        l.grid.reserve(static_cast<size_t>(kGridSide) * kGridSide);
        row.reserve(kRowPoints);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const uint16_t seed = randomseed(p);
    const bool odd = p.argnumber % 2 != 0;
    generatelandscape(l, seed, roughness(f.limit), odd, [&] {
        pumpmessages(p);
        return p.stopflag;
    });
    if (!l.complete) {
        stopped = true;
        return true;
    }
    const int C = s.numcolors;
    auto endrow = [&](double done) {
        p.host.showcolumns(p.bits, 0, p.bits.width(), 0, p.bits.height());
        p.host.progress(std::min(1.0, done));
        pumpmessages(p);
        return p.stopflag;
    };

    if (!in3d) {
        // Flat: picture column x of row y takes row-buffer point x. The 3D background
        // keeps to the lowest quarter of the palette.
        const PaintScale ps =
            paintscale(p.argnumber, is3dback(f) ? 0.25 : 1.0, f.magnify, f.cutoff, C);
        for (int y = 0; y < f.isteps; ++y) {
            paintrow(l, y, true, row);
            const int iy = p.yoffset + y;
            for (int x = 0; x < f.rsteps && x < kRowPoints; ++x) {
                double v;
                if (!paintheight(ps, row[x], v)) continue;
                const int ix = p.leftedge + x;
                if (p.bits.contains(ix, iy))
                    p.bits.setbyte(ix, iy, static_cast<uint8_t>(flatindex(ps, v) + kColorOffset));
            }
            if (endrow(static_cast<double>(y + 1) / f.isteps)) {
                stopped = true;
                break;
            }
        }
    } else {
        // 3D: the heights stand up from the grid of the 3D plot, front row first.
        const PaintScale ps = paintscale(p.argnumber, 0.75, f.magnify, f.cutoff, C);
        HorizonView hv;
        hv.frame = in3d->frame;
        hv.H = s.verty;
        hv.numcolors = s.numcolors;
        hv.maxcolor = in3d->maxcolor;
        hv.magnified = f.magnify != 0;
        hv.owncolour = f.newflag || f.qflag;
        const Frame3d& fr = in3d->frame;
        for (int y = 0; y <= in3d->gridrows; ++y) {
            // The front rows, which lie on grid row 0, are drawn without noise.
            paintrow(l, y, y / 3 != 0, row);
            for (int x = 0; x < in3d->gridcols && x < kRowPoints; ++x) {
                const double base = project3d(in3d->view, x, y, 0).X;
                if (base < fr.sectleft || base >= fr.sectright) continue;
                double v;
                if (!paintheight(ps, row[x], v)) continue;
                const Point3d at = project3d(in3d->view, x, y, v);
                horizonline(hv, s.horizon, s.horizoncolor, p.bits, at.X, at.Y,
                            toint(itrunc(v + ps.cut)));
            }
            if (endrow((y + 1) / (in3d->gridrows + 1))) {
                stopped = true;
                break;
            }
        }
    }
    s.image = p.bits;
    return true;
}

}  // namespace fylex
