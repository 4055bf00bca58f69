// The preset functions, one file per group of type letters, and the notation they are
// written in. Each group hands its presets to the table with their codes and the palette
// their thumbnails are plotted with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "examples/examples.h"
#include "figure/codes.h"

namespace fylex {

// Sets a text field of a preset. Kept out of line: assigning short literals inline draws
// a false -Wrestrict warning from GCC 12.
void settext(std::string& field, const char* text);

// Writes a preset into a figure a few related values at a time, so that a preset reads
// as one line of settings:
//   Preset(f).type(plottype::Julia).c(0.3, 0.2).plane(-2, 1.5, 2, -1.5)
//       .orbit(150, 4, mapcode::AbsZ).solid().level(60).on(&Figure::phflag);
// Every call assigns exactly the fields it names; what a preset does not name keeps the
// value that resetfigure gave it.
class Preset {
  public:
    explicit Preset(Figure& f) : f_(f) {}

    // The plot type (`julia`).
    Preset& type(int16_t julia) {
        f_.julia = julia;
        return *this;
    }
    // The constant c; cr or ci alone leaves the other part at its reset value.
    Preset& c(double cr, double ci) {
        f_.cr = cr;
        f_.ci = ci;
        return *this;
    }
    Preset& cr(double v) {
        f_.cr = v;
        return *this;
    }
    Preset& ci(double v) {
        f_.ci = v;
        return *this;
    }
    // An upright plane: the top-left and bottom-right corners; the top-right corner is
    // (rmax, imax).
    Preset& plane(double rmin, double imax, double rmax, double imin) {
        return corners(rmin, imax, rmax, imax, rmax, imin);
    }
    // A turned or mirrored plane: top-left, top-right and bottom-right corners.
    Preset& corners(double rmin, double imax, double rtl, double itl, double rmax, double imin) {
        f_.rmin = rmin;
        f_.imax = imax;
        f_.rtl = rtl;
        f_.itl = itl;
        f_.rmax = rmax;
        f_.imin = imin;
        return *this;
    }
    // The iteration limit, the escape radius and the Map (`limitflag`).
    Preset& orbit(int16_t iterations, int16_t zlimit, int16_t map) {
        f_.iterations = iterations;
        f_.zlimit = zlimit;
        f_.limitflag = map;
        return *this;
    }
    Preset& iterations(int16_t n) {
        f_.iterations = n;
        return *this;
    }
    Preset& zlimit(int16_t n) {
        f_.zlimit = n;
        return *this;
    }
    Preset& map(int16_t m) {
        f_.limitflag = m;
        return *this;
    }
    // Solid guessing.
    Preset& solid() {
        f_.solidflag = scanmode::SolidGuessing;
        return *this;
    }
    // Level colouring on the graded palette; `qfactor` sets how fast the levels fall off.
    Preset& level(int16_t qfactor) { return graded(colorscaling::Level, qfactor); }
    // Another colour scaling on the graded palette.
    Preset& graded(int16_t colorflag, int16_t qfactor) {
        f_.colorflag = colorflag;
        f_.qfactor = qfactor;
        f_.gradflag = 1;
        return *this;
    }
    // Newton's method: the orbit stops at a root and the pixel takes its basin's colour.
    Preset& newton() {
        f_.newflag = 1;
        return *this;
    }
    // The Arg text.
    Preset& arg(const char* text) {
        settext(f_.z3, text);
        return *this;
    }
    // The selectable functions.
    Preset& fn1(int16_t n) {
        f_.fn1 = n;
        return *this;
    }
    Preset& fn2(int16_t n) {
        f_.fn2 = n;
        return *this;
    }
    Preset& fn3(int16_t n) {
        f_.fn3 = n;
        return *this;
    }
    Preset& fn4(int16_t n) {
        f_.fn4 = n;
        return *this;
    }
    // The Type (`code1`) and the fun #2 text of a preset that combines two formulas.
    Preset& twofunctions(int32_t code1, const char* fun2) {
        f_.code1 = code1;
        settext(f_.z2, fun2);
        return *this;
    }
    // A fun #1 text other than the type's own label.
    Preset& fun1(const char* text) {
        settext(f_.z, text);
        return *this;
    }
    // Inversion in the circle of centre (Ox, Oy) and the given radius, switched on.
    Preset& invert(double Ox, double Oy, double radius) {
        f_.Ox = Ox;
        f_.Oy = Oy;
        f_.radius = radius;
        return on(&Figure::invert);
    }
    // The hypercomplex parts of the start value (hj, hk) and of the constant (cj, ck).
    Preset& hyper(double hj, double hk, double cj, double ck) {
        f_.hj = hj;
        f_.hk = hk;
        f_.cj = cj;
        f_.ck = ck;
        return *this;
    }
    // Switches one of angleflag, boundflag, invert, setflag and phflag on.
    Preset& on(int16_t Figure::*flag) {
        setupflag(f_.*flag);
        return *this;
    }
    // Any other field.
    template <class T, class V>
    Preset& set(T Figure::*field, V value) {
        f_.*field = static_cast<T>(value);
        return *this;
    }

  private:
    Figure& f_;
};

using PresetSink = std::function<void(const char* code, int palette, PresetFn apply)>;

void addpresetspre(const PresetSink& add);  // p0..p9, r0..r9, e0..e9
void addpresetssta(const PresetSink& add);  // s0..s9, t0..t9, a0..a9
void addpresetsbcd(const PresetSink& add);  // b0..b9, c0..c9, d0..d9

}  // namespace fylex
