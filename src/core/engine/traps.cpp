// Orbit traps. The shape traps (Four Circle, Globe, Ring, Square) end the orbit as soon
// as z comes within epsilon of the shape and leave the depth of the hit in mapvalue for
// the colouring. The epsilon traps watch the two axes: Cross ends the orbit there,
// Inside and Outside only note the first iteration that came close, and the pixel's
// colour count is chosen from it afterwards (plotpoint).
#include "engine/traps.h"

#include <cmath>

#include "engine/plotter.h"

namespace fylex {
namespace {

// The four circles of the Four Circle trap, in the order they are tried.
constexpr double kCircles[4][2] = {{0, 0.5}, {0, -0.5}, {0.5, 0}, {-0.5, 0}};

// Squared distance from z to the nearest-listed circle centre that lies within e;
// -1 when none does.
double fourcircle(double x, double y, double e) {
    for (const auto& c : kCircles) {
        const double dx = x - c[0];
        const double dy = y - c[1];
        const double d = dx * dx + dy * dy;
        if (d < e) return d;
    }
    return -1;
}

}  // namespace

bool traptest(Plotter& p, int count) {
    OrbitState& o = p.o;
    const int trap = p.f.epflag;
    const double e = p.f.epsilon;
    const double x = o.zreal, y = o.zimag;

    if (trap >= 4 && trap <= 7) {
        double d;
        if (trap == 7) {
            d = std::fabs(std::fabs(x) + std::fabs(y) - 1) / 2;
        } else if (trap == 6) {
            d = std::fabs(x * x + y * y - 0.25);
        } else if (trap == 5) {
            d = x * x + y * y;
        } else {
            d = fourcircle(x, y, e);
            if (d < 0) return false;
        }
        if (d < e) {
            o.trapped = true;
            o.mapvalue = e - d;
            return true;
        }
        return false;
    }

    if (trap < 1 || trap > 3 || o.trapped) return false;
    // Both axes are looked at in the same iteration; a hit on both records the same
    // iteration twice.
    if (std::fabs(x) < e) {
        o.trapped = true;
        if (trap == 1) return true;
        o.trapiter = count;
    }
    if (std::fabs(y) < e) {
        o.trapped = true;
        if (trap == 1) return true;
        o.trapiter = count;
    }
    return false;
}

}  // namespace fylex
