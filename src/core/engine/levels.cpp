// Level curves and decomposition.
//
// Level curves colour a pixel by how close its orbit came to the origin (the smallest
// level value and the iteration it was seen at, tracked by the iteration loop) or by the
// size of its last value. Decomposition colours it by the angle of its last z: which
// half-plane it lies in (binary) or which of decompangle equal sectors (continuous).
#include "engine/levels.h"

#include <cmath>
#include <cstdlib>

#include "complex/arithmetic.h"
#include "engine/colourmath.h"
#include "engine/plotter.h"
#include "figure/codes.h"

namespace fylex {
namespace {

// The raw level value of the pixel before any scaling.
double levelvalueof(const Plotter& p) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    // Newton and Renormalize track their minimum apart (levelmin holds the distance to
    // the attractor there).
    const double L = (f.newflag || f.qflag) ? o.levelmin2 : o.levelmin;
    const double n = p.ncolors;
    switch (f.levelflag) {
        case levelmap::LogMap: {
            double v = std::log(std::fabs(o.mapvalue) + 1);
            if (v < 0) v = 0;
            return n * v;
        }
        case levelmap::SmallLog: {
            double v = std::log(1 + L);
            if (v < 0) v = 0;
            return n * v;
        }
        case levelmap::IndexedLog: return std::log(o.leveliter + 1.0) * n;
        case levelmap::LinearMap4: return std::fabs(o.mapvalue) * n;
        case levelmap::LinearMap5: return L <= kTiny ? 0.0 : std::sqrt(L) * 75;
        case levelmap::IndexedLinear: return o.leveliter;
        default: return 0;  // "Use Level Curve" without a level curve chosen
    }
}

}  // namespace

void levelcolor(Plotter& p) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    double c = levelvalueof(p);

    // A negative cutoff divides here, once; storecolor then leaves the index alone.
    if (!is3dplot(f) && f.cutoff < 0 && c != 0) {
        p.noscale = true;
        c = c / std::fabs(f.cutoff);
        if (itrunc(c) == 0) c = 1;
    }
    if (f.splitflag != 0 && p.noscale && c != 0) {
        const int n = p.colorcount;
        if (f.splitflag >= 2) {
            c = c / p.splitcount + (p.splitcount != 0 ? n % p.splitcount : 0) * p.partsize;
        } else {
            c = (n % 2 != 0) ? 0.5 * c : 0.5 * c + p.partsize + 1;
        }
        if (itrunc(c) == 0) c = 1;
        p.nosplit = true;
    }
    if (o.interior || o.converged) {
        colorscale(p);
        c += p.color;
    }
    const long long t = itrunc(c);
    p.color = p.maxcolor > 0 ? toint(std::llabs(t % p.maxcolor)) : 0;
}

void decompcolor(Plotter& p) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    const int M = p.maxcolor;
    double a = carg({o.zreal, o.zimag});

    if (iscontinuousdecomposition(f)) {
        if (a < 0) a += kTwoPi;
        const int n = f.decompangle;
        long long k = 0;
        if (n > 0) {
            const double w = kTwoPi / n;
            // The first sector that holds a; near a boundary rounding may leave a in
            // none of them, and then it counts as sector 0.
            for (int i = 0; i < n; ++i) {
                if (i * w <= a && a < i * w + w) {
                    k = i;
                    break;
                }
            }
            if (M < n) k = static_cast<long long>(M) * k / n;
        }
        if (M <= 0) {
            p.color = 0;
            return;
        }
        if (f.angleonly) {
            p.color = toint(k % M);
        } else {
            colorscale(p);
            p.color = toint((k + p.color) % M);
        }
        return;
    }

    // Binary: the upper half-plane (the positive real axis and the negative one
    // included) takes the lower half of the palette, the rest the upper half.
    const int half = (a >= 0 && a <= kPi) ? 1 : 2;
    const int width = p.ncolors / 2;
    const int base = width * (half - 1);
    if (f.angleonly) {
        p.color = base;
    } else {
        colorscale(p);
        p.color = (width > 0 ? p.color % width : 0) + base;
    }
    p.color = std::abs(p.color);
}

}  // namespace fylex
