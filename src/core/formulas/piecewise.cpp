// Piecewise real maps: two folding maps, a strange-attractor map and a discretisation
// of the Volterra-Lotka equations. z is treated as the point (x, y).
#include "formulas/stepcontext.h"
#include "formulas/stephelpers.h"
#include "formulas/steps.h"

namespace fylex::steps {
namespace {

// The snowflake's constants, derived in double precision from r = 1.7320508 (sqrt 3).
constexpr double kR = 1.7320508;
constexpr double kA = 1 / kR;
constexpr double kB = 3 * kR;
constexpr double kThreePlusB = 3 + kB;
constexpr double kTwoB = 6 * kR;

}  // namespace

void e4(StepContext& p) {
    const double x = p.o.zreal, y = p.o.zimag;
    if (y > 0.5)
        put(p, {2 * x, 2 * y - 1});
    else if (x > 0.5)
        put(p, {2 * x - 1, 2 * y});
    else
        put(p, {2 * x, 2 * y});
}

Complex maps::e5(Complex z) {
    const double x = z.re, y = z.im;
    if (y < 0) return {0, -1};
    if (x < 1 - kA * y) return {3 * x, 3 * y};
    if (x < 1.5) return {(9 - kB * y - 3 * x) / 2, (kThreePlusB - kB * x) / 2};
    if (x >= 2 + kA * y) return {9 - 3 * x, 3 * y};
    return {(3 * x - kB * y) / 4, (3 * y + kB * x - kTwoB) / 4};
}

Complex maps::s4(Complex z, Complex c, double s) {
    const double x = z.re, y = z.im;
    if (x > 0) return {s * y + c.re, c.im - s * x};
    return {s * y - c.re, -(s * x + c.im)};
}

Complex maps::t6(Complex z, Complex c) {
    const double x = z.re, y = z.im;
    const double d = c.im;        // predictor step
    const double h = 0.5 * c.re;  // corrector step
    const double u = x * (1 - y);
    const double v = y * (x - 1);
    const double P = x + d * u;
    const double Q = y + d * v;
    return {x + h * (u + P - Q * P), y + h * (Q * P - Q + v)};
}

void e5(StepContext& p) { put(p, maps::e5(zof(p))); }

void s4(StepContext& p) { put(p, maps::s4(zof(p), cof(p), p.f.limit)); }

void t6(StepContext& p) { put(p, maps::t6(zof(p), cof(p))); }

}  // namespace fylex::steps
