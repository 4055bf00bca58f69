// From a finished orbit to a colour index: the potential, the choice of colouring,
// the Color Scaling options and the final cutoff, split palette and wrap-around.
#include <cmath>

#include "complex/arithmetic.h"
#include "engine/colourmath.h"
#include "engine/levels.h"
#include "engine/plotter.h"
#include "figure/codes.h"

namespace fylex {
namespace {

constexpr double kSmall = 1.1754943508222875e-38;

// The argument of z in (-pi, pi], as the complex library computes it (so -0 + 0i has
// angle 0, where atan2 would give pi).
double argof(double re, double im) { return carg({re, im}); }

// An orbit counts as escaped when its count stopped short of the iteration limit; a count equal to
// the limit means it ran the full course.
bool escaped(const Plotter& p) { return p.colorcount < p.f.iterations; }

// True when either part of the final z, not necessarily both, is below zlimit in magnitude; the
// biomorph branches of colordispatch use this test.
bool partwithinlimit(const Plotter& p) {
    return std::fabs(p.o.zreal) < p.f.zlimit || std::fabs(p.o.zimag) < p.f.zlimit;
}

// Points treated as inside take the top colour maxcolor.
void inside(Plotter& p) { p.color = p.maxcolor; }

void zero(Plotter& p) {
    p.color = 0;
    // Background scaling also sets nosplit, so storecolor does not move colour 0 into a split part
    // of the palette.
    if (p.f.colorflag == colorscaling::Background) p.nosplit = true;
}

void binaryhalf(Plotter& p) {
    const double a = argof(p.o.zreal, p.o.zimag);
    // A final z with angle in [0, pi] (upper half plane, including the positive real axis) gets
    // maxcolor/2, the lower half maxcolor/4; with maxcolor 255 that is 127 or 63.
    p.color = (a >= 0 && a <= kPi) ? p.maxcolor / 2 : p.maxcolor / 4;
}

void level(Plotter& p) { levelcolor(p); }
void decompose(Plotter& p) { decompcolor(p); }

// The value of the final z that Iteration+ and Iteration* option k (a Map code plus one)
// use.
double optionvalue(Plotter& p, int k) {
    OrbitState& o = p.o;
    const double x = o.zreal, y = o.zimag;
    switch (k) {
        case mapoption(mapcode::RealPlusImag): return x + y;
        case mapoption(mapcode::LargerPart):
            return std::fabs(x) > std::fabs(y) ? std::fabs(x) : std::fabs(y);
        case mapoption(mapcode::AbsZ):
            // When the Map is already Abs(Z), mapz has stored |z| squared in mapvalue, so it is
            // reused; otherwise the squares are recomputed. Either way this option yields |z|
            // squared, and the callers take its square root.
            if (p.f.limitflag == mapcode::AbsZ) return o.mapvalue;
            setsquares(p.m, x * x, y * y);
            return p.m.zreal2 + p.m.zimag2;
        case mapoption(mapcode::Real): return x;
        case mapoption(mapcode::Imag): return y;
        case mapoption(mapcode::SmallerPart):
            return std::fabs(x) < std::fabs(y) ? std::fabs(x) : std::fabs(y);
        case mapoption(mapcode::AbsReal): return std::fabs(x);
        case mapoption(mapcode::AbsImag): return std::fabs(y);
        default: return std::fabs(x) + std::fabs(y);  // Abs(Z-Real)+Abs(Z-Imag)
    }
}

// A negative cutoff divides a nonzero value by its magnitude, in 2-D plots only, and sets noscale
// so storecolor does not divide again; cutoff -4 and c 100 give 25.
void negativecutoff(Plotter& p, double& c) {
    if (!is3dplot(p.f) && p.f.cutoff < 0 && itrunc(c) != 0) {
        c = c / std::fabs(p.f.cutoff);
        p.noscale = true;
    }
}

void splitstep(Plotter& p, double& c) {
    // The split is done here only when the cutoff step above has set noscale; otherwise storecolor
    // splits later. Setting nosplit keeps storecolor from splitting a second time.
    if (p.f.splitflag == 0 || !p.noscale || itrunc(c) == 0) return;
    const int n = p.colorcount;
    if (p.f.splitflag >= 2) {
        // The value shrinks into one part and moves to the part given by the count; splitcount 4,
        // partsize 64, c 100 and count 7 give 25 + 3 * 64 = 217.
        c = c / p.splitcount + (n % p.splitcount) * p.partsize;
    } else {
        // Two parts: odd counts use half the value, even counts the same half shifted by partsize
        // + 1.
        c = (n % 2 != 0) ? 0.5 * c : 0.5 * c + p.partsize + 1;
    }
    p.nosplit = true;
}

// Values below maxcolor are truncated; others wrap modulo maxcolor, or give 0 with a graded
// palette; maxcolor 256 and c 300.5 give 44.
void finish(Plotter& p, double c) {
    const int M = p.maxcolor;
    if (M > c)
        p.color = toint(itrunc(c));
    else
        p.color = p.f.gradflag ? 0 : toint(itrunc(std::fmod(c, M)));
}

// The common tail of Iteration+ and Iteration*.
void scaledtail(Plotter& p, double c) {
    // A positive value below 1 is raised to 1, so a barely positive result does not fall to colour
    // 0.
    if (itrunc(c) == 0 && c > 0) c = 1;
    // A negative value wraps by its magnitude (-10 with maxcolor 256 gives 10), or becomes 0 on a
    // graded palette.
    if (c < 0) c = p.f.gradflag ? 0 : std::fmod(std::fabs(c), p.maxcolor);
    negativecutoff(p, c);
    splitstep(p, c);
    finish(p, c);
}

// A divisor at or below kSmall in magnitude gives 0 instead of a huge or infinite quotient.
double safediv(double a, double b) { return std::fabs(b) > kSmall ? a / b : 0.0; }

}  // namespace

void potentialstep(Plotter& p, int n) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    // A count at the iteration limit has potential 0.
    if (n >= f.iterations) {
        p.potential = 0;
        return;
    }
    if (f.colorflag == colorscaling::Level && !f.gradflag) {
        const double n1 = n + 1.0;
        // Level without Gradient: the potential falls with the log of (n + 1) squared, clipped at
        // 0; iterations 100, qfactor 10 and n 9 give 100 - 10 * ln 100, about 53.9.
        p.potential = f.iterations - f.qfactor * std::log(n1 * n1);
        if (p.potential < 0) p.potential = 0;
        return;
    }
    // The stored Map value is |z| squared only when the squares are valid; otherwise |z| squared
    // is computed here.
    const double m = p.m.squaresok ? o.mapvalue : o.zreal * o.zreal + o.zimag * o.zimag;
    if (f.colorflag == colorscaling::ContinuousPotential) {
        // No potential when the final |z| squared is at most 1, where its log is not positive, or
        // when n exceeds 998.
        if (m <= 1 || n + 2 > 1000) {
            p.potential = 0;
            return;
        }
        const double t = std::log(m) * std::pow(0.5, n + 2);
        // With t = ln(m) / 2^(n + 2), the potential is qfactor * 0.7 * sqrt(t); m = e^4 and n 0
        // give t = 1 and a potential of 0.7 * qfactor.
        p.potential = t <= kTiny ? 0.0 : f.qfactor * 0.7 * std::sqrt(t);
        return;
    }
    const double s = n == 0 ? 0.0 : std::sqrt(static_cast<double>(n));
    // Other scalings: qfactor * ln(m + 1.1) * 0.5^(sqrt(n) + 1.1), with n 0 taken as sqrt 0.
    p.potential = f.qfactor * std::log(m + 1.1) * std::pow(0.5, s + 1.1);
}

// Sets p.color from the Color Scaling choice. Under Escape the options are tried in order:
// Iteration+, then Iteration*, then angle scaling, then the plain count.
void colorscale(Plotter& p) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    const int N = p.colorcount;
    const int M = p.maxcolor;
    p.color = 0;
    switch (f.colorflag) {
        case colorscaling::Escape: {
            if (f.addflag != 0) {
                const double v = optionvalue(p, f.addflag);
                double c;
                // Iteration+ with Abs(Z) adds |z|, the root of the option value, to the count; a
                // value at or below kTiny adds nothing.
                if (f.addflag == mapoption(mapcode::AbsZ))
                    c = v <= kTiny ? N : std::sqrt(v) + N;
                else
                    c = N + v;
                scaledtail(p, c);
            } else if (f.multflag != 0) {
                const int k = f.multflag;
                const double v = optionvalue(p, k);
                double c;
                // Iteration* multiplies the count by the option value over a part of z; Abs(Z)
                // uses |z| over |imag|. A divisor near zero gives colour value 0 through safediv.
                if (k == mapoption(mapcode::AbsZ))
                    c = safediv(std::sqrt(v), std::fabs(o.zimag)) * N;
                else if (k == mapoption(mapcode::Real))
                    c = safediv(N, o.zimag) * v;
                else if (k == mapoption(mapcode::Imag) || k == mapoption(mapcode::AbsImag))
                    c = safediv(N, std::fabs(o.zreal)) * v;
                else
                    c = safediv(N, std::fabs(o.zimag)) * v;
                scaledtail(p, c);
            } else if (isanglescaling(f)) {
                double c;
                if (f.angleflag == anglemode::AngleIteration) {
                    const double dr = o.zreal - o.oldreal;
                    const double a = dr == 0 ? 0.0 : std::atan((o.zimag - o.oldimag) / dr);
                    // The direction of the last step as |atan| in [0, pi/2]; a direction of pi/2
                    // gives M - N, a horizontal step gives -N.
                    c = std::fabs(a) * M * 0.6366197723675814 - N;
                } else {
                    // The angle of the final z; an angle of pi gives about M.
                    c = std::fabs(argof(o.zreal, o.zimag)) * M * 0.3183098861837907;
                }
                // A graded palette has no colour below 0: a negative value there would
                // be stored in the display's reserved entries (and change when the
                // picture is saved and read back), so it is raised to 0 as Iteration+
                // does.
                if (c < 0) c = f.gradflag ? 0.0 : std::fmod(std::fabs(c), M);
                negativecutoff(p, c);
                splitstep(p, c);
                // Angle results wrap modulo maxcolor.
                p.color = toint(itrunc(c) % M);
            } else {
                // A limit of 0 cannot come from the dialogs, but a figure may bring one:
                // every pixel then has count 0.
                p.color = !f.gradflag         ? N % M
                          : f.iterations <= 0 ? 0
                                              : toint(static_cast<long long>(N) * M / f.iterations);
            }
            return;
        }
        case colorscaling::Level:
            // Gradient: potential 0 gives the top of the palette, M 256 giving 256 / 1.01 - 1,
            // truncated to 252, and higher potentials lower colours.
            if (f.gradflag)
                p.color = toint(std::llabs(itrunc(M / (std::fabs(p.potential) + 1.01) - 1)));
            else
                p.color = toint(std::llabs(itrunc(p.potential) % M));
            return;
        case colorscaling::ContinuousPotential: {
            // With Gradient a higher potential gives a lower colour, clipped at 0; without it the
            // potential wraps modulo M.
            double c = f.gradflag ? M - p.potential : std::fmod(std::fabs(p.potential), M);
            if (f.gradflag && c < 0) c = 0;
            negativecutoff(p, c);
            if (f.splitflag && p.noscale && itrunc(c) != 0) {
                splitstep(p, c);
                // A split value that truncates to 0 is lifted to 1, off colour 0.
                if (itrunc(c) == 0) c = 1;
            }
            p.color = toint(itrunc(c) % M);
            return;
        }
        case colorscaling::Background:
            p.color = 0;
            p.nosplit = true;
            return;
        case colorscaling::LevelCurve:
            if (!o.interior && !o.converged) level(p);
            return;
        default: return;  // 2 and 4 are never set by the menus: colour 0
    }
}

// Chooses the colouring routine by a fixed precedence: figures with newflag or qflag first, then
// biomorph modes, then orbit traps, then the plain escape cases. Each branch leaves p.color set by
// one helper, starting from 0.
void colordispatch(Plotter& p) {
    const Figure& f = p.f;
    const OrbitState& o = p.o;
    const bool trap = f.epflag != orbittrap::Off;
    const bool esc = escaped(p);
    const bool decomp34 = isinternaldecomposition(f);
    const bool decomp12 = isexternaldecomposition(f);
    p.color = 0;

    if (f.newflag || f.qflag) {
        // A found attractor decides the colour by itself, before traps and biomorphs.
        if (o.attractor != 0) {
            p.color = attractorcolour(p);
        } else if (trap && o.trapped) {
            if (decomp34)
                decompose(p);
            else if (f.levelflag == levelmap::Off || f.bioflag != biomode::Off)
                colorscale(p);
            else
                level(p);
        } else if (f.bioflag == biomode::Biomorph && partwithinlimit(p)) {
            if (f.preflag == decomposition::BinaryExternal)
                binaryhalf(p);
            else if (f.preflag == decomposition::ContinuousExternal)
                decompose(p);
            else if (f.setflag)
                colorscale(p);
            else
                inside(p);
        } else if (esc && f.setflag) {
            // Escaped points of a setflag figure take colour 0.
            p.color = 0;
        } else if (esc && f.bioflag == biomode::Biomorph) {
            colorscale(p);
        } else if (decomp34) {
            decompose(p);
        } else if (f.levelflag != levelmap::Off) {
            level(p);
        } else if (f.qflag) {
            colorscale(p);
        } else {
            inside(p);
        }
        return;
    }

    if (f.bioflag != biomode::Off) {
        // Points that ran to the limit, converged or were found interior.
        if (p.colorcount == f.iterations || o.converged || o.interior) {
            if (decomp34)
                decompose(p);
            else if (f.levelflag != levelmap::Off)
                level(p);
            else if ((o.converged || o.interior) && f.converge != convergence::PeriodCheck)
                colorscale(p);
            else
                inside(p);
        } else if (trap && o.trapped) {
            if (decomp34)
                decompose(p);
            else if (f.levelflag != levelmap::Off && f.bioflag != biomode::Biomorph)
                level(p);
            else
                colorscale(p);
        } else if (partwithinlimit(p)) {
            if (f.preflag == decomposition::BinaryExternal)
                binaryhalf(p);
            else if (f.preflag == decomposition::ContinuousExternal)
                decompose(p);
            else if (f.setflag)
                colorscale(p);
            else
                p.color = f.biomorph;
        } else {
            if (f.setflag)
                zero(p);
            else if (decomp12)
                decompose(p);
            else
                colorscale(p);
        }
        return;
    }

    if (trap) {
        if (o.trapped) {
            if (decomp34)
                decompose(p);
            else if (f.levelflag != levelmap::Off)
                level(p);
            else
                colorscale(p);
        } else if (!esc || o.converged || o.interior) {
            if (decomp34)
                decompose(p);
            else if (f.colorflag == colorscaling::Background)
                zero(p);
            else if (f.levelflag != levelmap::Off)
                level(p);
            else if (o.converged || o.interior)
                colorscale(p);
            else
                inside(p);
        } else {
            if (f.setflag)
                zero(p);
            else if (decomp12)
                decompose(p);
            else if (f.levelflag != levelmap::Off)
                level(p);
            else
                colorscale(p);
        }
        return;
    }

    // No traps and no biomorphs: escaped set points are 0 unless converged or interior.
    if (esc && f.setflag) {
        if (o.converged || o.interior)
            colorscale(p);
        else
            zero(p);
    } else if (esc && decomp12) {
        if (o.interior || o.converged) {
            if (f.levelflag != levelmap::Off)
                level(p);
            else
                colorscale(p);
        } else {
            decompose(p);
        }
    } else if (esc) {
        if (f.levelflag != levelmap::Off && (o.interior || o.converged))
            level(p);
        else
            colorscale(p);
    } else {
        if (decomp34)
            decompose(p);
        else if (f.levelflag != levelmap::Off)
            level(p);
        else if (f.addflag != 0 || f.multflag != 0)
            colorscale(p);
        else
            inside(p);
    }
}

// Turns p.color into the stored colour index: a positive cutoff divides it unless a step already
// scaled, the split applies unless already done, and maxcolor itself is left for both; cutoff 2
// and colour 101 give 50.
int storecolor(Plotter& p) {
    const Figure& f = p.f;
    long long c = p.color;
    // Cutoffs below about 0.001 are ignored.
    if (f.cutoff > 0.00099999 && !p.noscale && c != p.maxcolor) c = itrunc(c / f.cutoff);
    if (f.splitflag != 0 && !p.nosplit && c != p.maxcolor) {
        if (f.splitflag == 1) {
            c = itrunc(p.colorcount % 2 != 0 ? 0.5 * c : 0.5 * c + p.partsize);
        } else {
            c = c / p.splitcount + (p.colorcount % p.splitcount) * p.partsize;
        }
    }
    // The flags are per pixel and cleared here for the next one.
    p.noscale = p.nosplit = false;
    if (c >= p.ncolors) c %= p.ncolors;
    // With even-only on a trap figure, the index is multiplied by the orbit's evenflag.
    if (f.evenonly && f.epflag) c *= p.o.evenflag;
    return toint(c);
}

// Gives each of n attractors a band of the palette, starting at its number k, optionally refined
// by the angle of the final z or by colorscale.
int attractorcolour(Plotter& p) {
    const Figure& f = p.f;
    OrbitState& o = p.o;
    const int C = p.ncolors;
    const int M = p.maxcolor;
    const int n = std::max<int>(1, f.attractorcount);
    int k = o.attractor;
    double theta = carg({o.zreal, o.zimag});
    // theta lies in [0, 2 pi).
    if (theta < 0) theta += kTwoPi;
    // The sector s with s*w <= theta < (s+1)*w.
    auto sector = [theta](double w, int count) {
        long long s = itrunc(theta / w);  // an orbit that ended in NaN gives sector 0
        if (s < 0) s = 0;
        while (s > 0 && s * w > theta) --s;
        while ((s + 1) * w <= theta && s + 1 < count) ++s;
        return s;
    };
    if (iscontinuousdecomposition(f)) {
        const int m = std::max<int>(1, f.decompangle);
        long long s = sector(kTwoPi / m, m);
        // With more sectors than colours, sectors scale down to the palette; m 512 and M 256 turn
        // sector 300 into 150.
        if (M < m) s = s * M / m;
        s = s / n;
        // Attractor k's band starts at (k - 1) * M / n, and the sector offset is divided by n to
        // fit the band.
        const long long b = static_cast<long long>(k - 1) * M / n;
        if (f.angleonly) return toint((b + s) % M);
        colorscale(p);
        return toint((b + s + p.color) % M);
    }
    int a;
    if (isbinarydecomposition(f)) {
        // Binary decomposition uses bands of half the width, C / (2n) - 1, and moves the attractor
        // number past the sector of theta; the new number is written back into o.attractor.
        a = C / (2 * n) - 1;
        // A single attractor is split into two halves of pi; otherwise there are n sectors.
        const double w = n > 1 ? kTwoPi / n : kPi;
        const long long s = sector(w, n > 1 ? n : 2);
        k += static_cast<int>(s) + 1;
        o.attractor = k;
    } else {
        // Bands of width C / n - 1, one per attractor.
        a = C / n - 1;
    }
    long long d;
    if (f.angleonly) {
        d = static_cast<long long>(a) * (k - 1);
    } else {
        colorscale(p);
        // The scaled colour is folded into the band; a zero band width adds nothing, avoiding
        // modulo by zero.
        d = static_cast<long long>(a) * (k - 1) + (a != 0 ? p.color % a : 0);
    }
    d = std::llabs(d);
    // A result equal to maxcolor is moved down one.
    return toint(d == M ? M - 1 : d);
}

}  // namespace fylex
