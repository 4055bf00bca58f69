// When an orbit ends: the Map value, the escape test and the convergence history.
#include <cmath>

#include "engine/plotter.h"
#include "figure/codes.h"

namespace fylex {
namespace {

// True when exactly one of a and b exceeds limit; Bioconvergence accepts this as a match.
bool exactlyoneabove(double a, double b, double limit) {
    return (a > limit && b <= limit) || (b > limit && a <= limit);
}

}  // namespace

// Stores the Map value and the level value that level maps read; apart from Abs(Z), the level
// value equals the Map value.
void mapz(Plotter& p) {
    OrbitState& o = p.o;
    const double x = o.zreal, y = o.zimag;
    switch (p.f.limitflag) {
        case mapcode::RealPlusImag: o.mapvalue = x + y; break;
        case mapcode::LargerPart:
            o.mapvalue = std::fabs(x) > std::fabs(y) ? std::fabs(x) : std::fabs(y);
            break;
        case mapcode::Real: o.mapvalue = x; break;
        case mapcode::Imag: o.mapvalue = y; break;
        case mapcode::SmallerPart:
            o.mapvalue = std::fabs(x) < std::fabs(y) ? std::fabs(x) : std::fabs(y);
            break;
        case mapcode::AbsReal: o.mapvalue = std::fabs(x); break;
        case mapcode::AbsImag: o.mapvalue = std::fabs(y); break;
        case mapcode::AbsSum: o.mapvalue = std::fabs(x) + std::fabs(y); break;
        default:  // Abs(Z), and any value no Map item sets
            setsquares(p.m, x * x, y * y);
            o.mapvalue = p.m.zreal2 + p.m.zimag2;
            // Linear Map #5 and Indexed Linear #6 read the square of Abs(Z) itself.
            if (p.f.levelflag >= levelmap::LinearMap5)
                o.levelvalue = o.mapvalue;
            else
                o.levelvalue = o.mapvalue <= kTiny ? 0.0 : std::sqrt(o.mapvalue);
            return;
    }
    o.levelvalue = o.mapvalue;
}

// The Bail formula, when there is one, decides instead of the Map value; so does a typed
// formula whose last statement is a bare expression (such as |z|<4): 0 means escaped.
bool escapetest(Plotter& p) {
    if (p.bailon) {
        p.secondarymode = true;
        // The bail slot runs with secondarymode set only for its duration.
        runslot(p, p.bailslot);
        p.secondarymode = false;
        return p.o.bailvalue == 0;
    }
    if (p.uf.resultflag) return p.o.bailvalue == 0;
    // Escape needs the Map value strictly above the bailout.
    return p.o.mapvalue > p.bailout;
}

// Records the previous z into a ring of histlen entries once the count passes histstart; when the
// ring fills, it is compared with the new z and a nonzero result replaces the count, 0 meaning go
// on.
int historystep(Plotter& p, int count) {
    if (count <= p.histstart) return 0;
    OrbitState& o = p.o;
    const Figure& f = p.f;
    ++p.histindex;
    if (p.histindex == p.histlen) {
        const int k = historycheck(p);
        if (k >= 1) {
            int result = count;
            if (f.converge == convergence::Convergence)
                result = count + k - p.histlen - 1;
            else if (f.converge == convergence::PeriodCheck)
                result = f.iterations;
            if (f.boundflag) {
                // Boundary tracing overrides the result with 0 and marks the point interior.
                result = 0;
                o.interior = true;
            }
            if (f.epflag == orbittrap::EpsilonOutside) o.trapped = false;
            return result;
        }
        // No match: the ring restarts, and the write below fills slot 0.
        p.histindex = 0;
    }
    if (p.histindex >= 0 && p.histindex < static_cast<int>(p.histreal.size())) {
        p.histreal[p.histindex] = o.oldreal;
        p.histimag[p.histindex] = o.oldimag;
    }
    return 0;
}

int historycheck(Plotter& p) {
    OrbitState& o = p.o;
    const double L = p.f.convlimit;
    const bool bio = p.f.bioflag == biomode::Bioconvergence;

    const int a = p.argnumber;
    const double nr = o.newreal, ni = o.newimag;
    const int slots =
        (a == 6 || a == 7 || a == 8) ? std::min(1, p.histlen) : std::min<int>(p.histlen, 200);
    for (int i = 0; i < slots; ++i) {
        const double hr = p.histreal[i], hi = p.histimag[i];
        bool match;
        if (a < 3) {
            const double dr = nr - hr, di = ni - hi;
            // Arguments below 3 need both parts within L; Bioconvergence also accepts exactly one
            // squared difference above L.
            match = (std::fabs(dr) < L && std::fabs(di) < L) ||
                    (bio && exactlyoneabove(dr * dr, di * di, L));
        } else if (a == 6 || a == 7 || a == 8) {
            const double dr = std::fabs(nr - hr), di = std::fabs(ni - hi);
            const double d = a == 8 ? std::fabs(dr + di) : dr + di;
            match = d < L || (bio && exactlyoneabove(dr, di, L));
        } else {
            // Other arguments compare squared magnitudes.
            const double d = std::fabs((nr * nr + ni * ni) - (hr * hr + hi * hi));
            match =
                d < L || (bio && exactlyoneabove(std::fabs(nr * nr - o.oldreal * o.oldreal),
                                                 std::fabs(ni * ni - o.oldimag * o.oldimag), L));
        }
        if (match) {
            o.converged = true;
            // The slot index plus one is returned, so 0 always means no match.
            return i + 1;
        }
    }
    o.converged = false;
    return 0;
}

}  // namespace fylex
