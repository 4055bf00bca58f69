// Slow paths of the guarded arithmetic: exact power-of-two rescaling of operands whose
// squared modulus is not a normal double.
#include "complex/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace fylex::detail {

namespace {

// Exponent that brings the larger part of (x, y) into [1, 2); both parts finite, not both 0.
int scaleexponent(double x, double y) {
    const double larger = std::max(std::fabs(x), std::fabs(y));
    return std::ilogb(larger);
}

}  // namespace

Complex scaledreciprocal(Complex b, double d) {
    if (!std::isfinite(b.re) || !std::isfinite(b.im)) return {b.re / d, -b.im / d};
    const int e = scaleexponent(b.re, b.im);
    const double br = std::scalbn(b.re, -e);
    const double bi = std::scalbn(b.im, -e);
    const double ds = br * br + bi * bi;
    return {std::scalbn(br / ds, -e), std::scalbn(-bi / ds, -e)};
}

double scaledmodulus(double x, double y) {
    const int e = scaleexponent(x, y);
    const double xs = std::scalbn(x, -e);
    const double ys = std::scalbn(y, -e);
    return std::scalbn(std::sqrt(xs * xs + ys * ys), e);
}

double scaledhalflogmodulus(double x, double y) {
    const int e = scaleexponent(x, y);
    const double xs = std::scalbn(x, -e);
    const double ys = std::scalbn(y, -e);
    // ln(m) = ln(ms * 2^(2e)) = ln(ms) + 2e ln 2, halved.
    return 0.5 * std::log(xs * xs + ys * ys) + e * 0.6931471805599453;
}

}  // namespace fylex::detail
