// Real-valued counterparts of the complex functions, used by the real-Newton steps and the
// real function table. Guards as in the complex library: rdiv/rrecip by zero give 0, rlog at
// or below tiny gives ln(tiny) (0 in guard mode), rpow of a zero base gives 0; each raises
// the overflow flag in guard mode. rsin/rcos reduce their argument modulo 2 pi beyond +-20.
// rexp, rsinh, rcosh, rasin, racos, ratan are the plain library functions (a domain error
// yields NaN, as the C library gives it).
#pragma once

#include <cmath>

#include "complex/arithmetic.h"
#include "complex/mathcontext.h"

namespace fylex {

inline double rabs(double x) { return std::fabs(x); }
inline double rsqr(double x) { return x * x; }
inline double rcube(double x) { return x * x * x; }
inline double rmul(double a, double b) { return a * b; }
inline double rexp(double x) { return std::exp(x); }

double rlog(MathContext& ctx, double x);
double rpow(MathContext& ctx, double x, double p);

inline double rsin(double x) { return std::sin(reduceangle(x)); }
inline double rcos(double x) { return std::cos(reduceangle(x)); }
double rtan(MathContext& ctx, double x);
double rcot(MathContext& ctx, double x);
double rsec(MathContext& ctx, double x);
double rcsc(MathContext& ctx, double x);

inline double rsinh(double x) { return std::sinh(x); }
inline double rcosh(double x) { return std::cosh(x); }
double rtanh(MathContext& ctx, double x);
double rcoth(MathContext& ctx, double x);
double rsech(MathContext& ctx, double x);
double rcsch(MathContext& ctx, double x);

inline double rasin(double x) { return std::asin(x); }
inline double racos(double x) { return std::acos(x); }
inline double ratan(double x) { return std::atan(x); }
double racot(MathContext& ctx, double x);

double rasinh(MathContext& ctx, double x);
double racosh(MathContext& ctx, double x);
double ratanh(MathContext& ctx, double x);
double racoth(MathContext& ctx, double x);

}  // namespace fylex
