// Piecewise real maps: two folding maps, a strange-attractor map and a discretisation
// of the Volterra-Lotka equations. z is treated as the point (x, y).
#include "engine/plotter.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

void put(Plotter& p, double x, double y) {
    p.o.newreal = x;
    p.o.newimag = y;
}

// The snowflake's constants, derived in double precision from r = 1.7320508 (sqrt 3).
constexpr double kR = 1.7320508;
constexpr double kA = 1 / kR;
constexpr double kB = 3 * kR;
constexpr double kThreePlusB = 3 + kB;
constexpr double kTwoB = 6 * kR;

}  // namespace

void e4(Plotter& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    if (y > 0.5) put(p, 2 * x, 2 * y - 1);
    else if (x > 0.5) put(p, 2 * x - 1, 2 * y);
    else put(p, 2 * x, 2 * y);
}

void e5(Plotter& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    if (y < 0) put(p, 0, -1);
    else if (x < 1 - kA * y) put(p, 3 * x, 3 * y);
    else if (x < 1.5) put(p, (9 - kB * y - 3 * x) / 2, (kThreePlusB - kB * x) / 2);
    else if (x >= 2 + kA * y) put(p, 9 - 3 * x, 3 * y);
    else put(p, (3 * x - kB * y) / 4, (3 * y + kB * x - kTwoB) / 4);
}

void s4(Plotter& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    const double s = p.f.limit;
    if (x > 0) put(p, s * y + p.o.creal, p.o.cimag - s * x);
    else put(p, s * y - p.o.creal, -(s * x + p.o.cimag));
}

void t6(Plotter& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    const double d = p.o.cimag;       // predictor step
    const double h = 0.5 * p.o.creal;  // corrector step
    const double u = x * (1 - y);
    const double v = y * (x - 1);
    const double P = x + d * u;
    const double Q = y + d * v;
    put(p, x + h * (u + P - Q * P), y + h * (Q * P - Q + v));
}

}  // namespace fylex::steps
