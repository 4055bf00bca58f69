#include "figure/optiontable.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "figure/figureops.h"

namespace fylex {

namespace {

using Followup = void (*)(Session&);

// --- The values the commands set --------------------------------------------------

// A member of the working parameters, whatever its integer or enum type.
template <auto Member>
constexpr OptionValue fig() {
    return {[](const Session& s) { return static_cast<int>(s.fig.*Member); },
            [](Session& s, int v) {
                using T = std::remove_cvref_t<decltype(s.fig.*Member)>;
                s.fig.*Member = static_cast<T>(v);
            }};
}

// The current figure: setting it switches figures (packing the old one first).
constexpr OptionValue curfigure{[](const Session& s) { return s.curfigure; },
                                [](Session& s, int v) { switchfigure(s, v); }};
// Floating-point faults end the pixel; an option of the program run, not of a figure.
constexpr OptionValue exhandle{[](const Session& s) { return s.exhandle ? 1 : 0; },
                               [](Session& s, int v) { s.exhandle = v != 0; }};

constexpr OptionValue julia = fig<&Figure::julia>();
constexpr OptionValue limitflag = fig<&Figure::limitflag>();
constexpr OptionValue bioflag = fig<&Figure::bioflag>();
constexpr OptionValue boundflag = fig<&Figure::boundflag>();
constexpr OptionValue epflag = fig<&Figure::epflag>();
constexpr OptionValue evenonly = fig<&Figure::evenonly>();
constexpr OptionValue levelflag = fig<&Figure::levelflag>();
constexpr OptionValue setflag = fig<&Figure::setflag>();
constexpr OptionValue newflag = fig<&Figure::newflag>();
constexpr OptionValue qflag = fig<&Figure::qflag>();
constexpr OptionValue converge = fig<&Figure::converge>();
constexpr OptionValue preflag = fig<&Figure::preflag>();
constexpr OptionValue angleonly = fig<&Figure::angleonly>();
constexpr OptionValue switchflag = fig<&Figure::switchflag>();
constexpr OptionValue spinflag = fig<&Figure::spinflag>();
constexpr OptionValue phflag = fig<&Figure::phflag>();
constexpr OptionValue invert = fig<&Figure::invert>();
constexpr OptionValue symmetry = fig<&Figure::symmetry>();
constexpr OptionValue solidflag = fig<&Figure::solidflag>();
constexpr OptionValue splitflag = fig<&Figure::splitflag>();
constexpr OptionValue sliceflag = fig<&Figure::sliceflag>();
constexpr OptionValue deffnflag = fig<&Figure::deffnflag>();
constexpr OptionValue colorflag = fig<&Figure::colorflag>();
constexpr OptionValue addflag = fig<&Figure::addflag>();
constexpr OptionValue multflag = fig<&Figure::multflag>();
constexpr OptionValue angleflag = fig<&Figure::angleflag>();
constexpr OptionValue gradflag = fig<&Figure::gradflag>();
constexpr OptionValue scale3d = fig<&Figure::scale3d>();
constexpr OptionValue aspectflag = fig<&Figure::aspectflag>();
constexpr OptionValue autosaveflag = fig<&Figure::autosaveflag>();
constexpr OptionValue backupflag = fig<&Figure::backupflag>();
constexpr OptionValue warnflag = fig<&Figure::warnflag>();
constexpr OptionValue alertflag = fig<&Figure::alertflag>();

// --- What the commands do in passing -----------------------------------------------

// Bioconvergence needs Newton, Convergence, Period Check or Renormalize: once none of
// them is on it ends too.
void endbioconvergence(Figure& f) {
    if (f.newflag == 0 && f.converge == 0 && f.qflag == 0 && f.bioflag == 2) f.bioflag = 0;
}

void fixconvlimit(Figure& f) {
    if (f.convlimit == 0) f.convlimit = 0.0001;
}

void spinoff(Session& s) { s.fig.spinflag = 0; }

void boundaryscan(Session& s) {
    Figure& f = s.fig;
    if (f.boundflag == 0) return;
    f.qflag = 0;
    f.newflag = 0;
    if (f.converge == 1) f.converge = 0;
    f.deffnflag = 0;
    endbioconvergence(f);
}

void trapsoff(Session& s) { s.fig.exclude = -1; }

// An orbit trap or Biomorph: the Default Function gives way.
void nodefault(Session& s) { s.fig.deffnflag = 0; }

void newtonoff(Session& s) { endbioconvergence(s.fig); }

// Newton's method excludes the other convergence options.
void newtonset(Session& s) {
    Figure& f = s.fig;
    f.deffnflag = 0;
    f.converge = 0;
    f.qflag = 0;
    f.boundflag = 0;
    fixconvlimit(f);
}

void renormalize(Session& s) {
    Figure& f = s.fig;
    if (f.qflag == 0) {
        endbioconvergence(f);
        return;
    }
    f.deffnflag = 0;
    f.converge = 0;
    f.newflag = 0;
    f.boundflag = 0;
    f.attractorcount = 2;
    fixconvlimit(f);
}

// Convergence (1) and Period Check (2) end the other convergence options; only
// Convergence also ends Boundary Scan.
void convergence(Session& s) {
    Figure& f = s.fig;
    if (f.converge == 0) {
        endbioconvergence(f);
        return;
    }
    if (f.converge == 1) f.boundflag = 0;
    f.deffnflag = 0;
    f.qflag = 0;
    f.newflag = 0;
    fixconvlimit(f);
}

void bioconvergence(Session& s) {
    if (s.fig.bioflag == 2) s.fig.deffnflag = 0;
}

// `preflag`: 0 off, 1 binary, 2 continuous (external); 3 binary, 4 continuous, 5 none
// of the two (internal).
void binary(Session& s) {
    int16_t& p = s.fig.preflag;
    if (p == 1 || p == 3)
        p = p == 3 ? 5 : 0;
    else
        p = (p == 4 || p == 5) ? 3 : 1;
}

void externalinternal(Session& s) {
    int16_t& p = s.fig.preflag;
    if (p > 2)
        p = p == 5 ? 0 : static_cast<int16_t>(p - 2);
    else
        p = p == 0 ? 5 : static_cast<int16_t>(p + 2);
}

// Continuous decomposition after its dialog: on with angles, keeping internal or
// external; with 0 angles only the internal choice remains.
void continuousdecomposition(Session& s) {
    Figure& f = s.fig;
    const int16_t before = f.preflag;
    const bool external = before == 3 || before == 4 || before == 5;
    if (f.decompangle != 0)
        f.preflag = external ? 4 : 2;
    else
        f.preflag = before == 3 || before == 4 ? 5 : 0;
}

// Inversion is on unless the radius is 0 and Auto Coords was not used.
void inversion(Session& s) { s.fig.invert = s.fig.radius <= 0 && !s.autocoords ? 0 : 1; }

// Biomorph: on with a colour, off with -1.
void biomorph(Session& s) {
    Figure& f = s.fig;
    if (f.biomorph != -1) {
        f.bioflag = 1;
        f.deffnflag = 0;
    } else if (f.bioflag == 1) {
        f.bioflag = 0;
    }
}

// A different scan cannot continue the old plot.
void scanchanged(Session& s) { s.fig.continueflag = 0; }

// Tesseral: the tesseral scan, or none for an outline colour below -1.
void tesseral(Session& s) {
    s.fig.solidflag = s.fig.outline < -1 ? 0 : 2;
    scanchanged(s);
}

void defaultfunction(Session& s) {
    Figure& f = s.fig;
    if (f.deffnflag == 0) return;
    f.boundflag = 0;
    f.bioflag = 0;
    f.epflag = 0;
    f.converge = 0;
    f.qflag = 0;
    f.newflag = 0;
}

// The colour scalings exclude each other: the one chosen clears the others.
void colourscaling(Figure& f, int16_t colour, int16_t add, int16_t mult, int16_t angle) {
    f.colorflag = colour;
    f.addflag = add;
    f.multflag = mult;
    f.angleflag = angle;
}
void onlycolour(Session& s) { colourscaling(s.fig, s.fig.colorflag, 0, 0, 0); }
void onlyadd(Session& s) { colourscaling(s.fig, 0, s.fig.addflag, 0, 0); }
void onlymult(Session& s) { colourscaling(s.fig, 0, 0, s.fig.multflag, 0); }
void onlyangle(Session& s) { colourscaling(s.fig, 0, 0, 0, s.fig.angleflag); }

// --- When items are checked, greyed or relabelled ----------------------------------

bool plainiteration(const Session& s) {
    const Figure& f = s.fig;
    return f.colorflag == 0 && f.addflag == 0 && f.multflag == 0 && f.angleflag == 0;
}
bool binarychecked(const Session& s) { return s.fig.preflag == 1 || s.fig.preflag == 3; }
bool continuouschecked(const Session& s) { return s.fig.preflag == 2 || s.fig.preflag == 4; }

bool somethingconverges(const Session& s) {
    return s.fig.newflag != 0 || s.fig.converge != 0 || s.fig.qflag != 0;
}
bool newtonon(const Session& s) { return s.fig.newflag == 1; }
bool notjuliatower(const Session& s) { return s.fig.julia != 13; }
// A 3D plot, symmetry, the sphere and the random fractal cannot be zoomed.
bool zoomable(const Session& s) {
    const Figure& f = s.fig;
    return !(f.plot3d != 0 || f.symmetry != 0 || f.code1 == 4 || f.code1 == 5);
}
bool continuable(const Session& s) { return s.fig.continueflag != 0; }

const char* externallabel(const Session& s) {
    return s.fig.preflag < 3 ? "Ex&ternal" : "In&ternal";
}

// --- Table builders ----------------------------------------------------------------

constexpr OptionCommand set(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::Set, OptionCheck::Equals, fu};
}
constexpr OptionCommand choose(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::Choose, OptionCheck::Equals, fu};
}
constexpr OptionCommand flip(int id, OptionValue f, Followup fu = nullptr) {
    return {id, f, 1, OptionApply::Flip, OptionCheck::NonZero, fu};
}
constexpr OptionCommand toggle(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::Toggle, OptionCheck::Equals, fu};
}
constexpr OptionCommand rule(int id, OptionValue f, Followup fu) {
    return {id, f, 0, OptionApply::Rule, OptionCheck::None, fu};
}
constexpr OptionCommand dialogset(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::DialogSet, OptionCheck::Equals, fu};
}
constexpr OptionCommand dialogrule(int id, OptionValue f, Followup fu = nullptr) {
    return {id, f, 0, OptionApply::DialogRule, OptionCheck::None, fu};
}
// A command that the window runs; the table gives its item's state.
constexpr OptionCommand windowcommand(int id) {
    OptionCommand c;
    c.command = id;
    return c;
}

// clang-format off
const std::array kOptions = {
    // Project
    windowcommand(cmd::Zoom).greyunless(zoomable),
    windowcommand(cmd::Continue).greyunless(continuable),
    // Image
    choose(cmd::Figure1, curfigure, 0),
    choose(cmd::Figure2, curfigure, 1),
    choose(cmd::Figure3, curfigure, 2),
    choose(cmd::Figure4, curfigure, 3),
    // Type
    choose(cmd::Mandelbrot0, julia, 10),
    choose(cmd::MandelbrotP, julia, 12),
    choose(cmd::Julia, julia, 11),
    choose(cmd::JuliaTower, julia, 13, spinoff),
    // Map
    set(cmd::MapReal, limitflag, 3),
    set(cmd::MapImag, limitflag, 4),
    set(cmd::MapAbsReal, limitflag, 6),
    set(cmd::MapAbsImag, limitflag, 7),
    set(cmd::MapSum, limitflag, 0),
    set(cmd::MapAbsSum, limitflag, 8),
    set(cmd::MapMax, limitflag, 1),
    set(cmd::MapMin, limitflag, 5),
    set(cmd::MapAbs, limitflag, 2),
    // Flags
    dialogrule(cmd::Biomorph, bioflag, biomorph).checkequals(1),
    flip(cmd::BoundaryScan, boundflag, boundaryscan),
    dialogset(cmd::EpsilonInside, epflag, 2, nodefault),
    dialogset(cmd::EpsilonOutside, epflag, 3, nodefault),
    dialogset(cmd::EpsilonCross, epflag, 1, nodefault),
    dialogset(cmd::TrapGlobe, epflag, 5, nodefault),
    dialogset(cmd::TrapRing, epflag, 6, nodefault),
    dialogset(cmd::TrapFourCircle, epflag, 4, nodefault),
    dialogset(cmd::TrapSquare, epflag, 7, nodefault),
    set(cmd::TrapsOff, epflag, 0, trapsoff),
    flip(cmd::EvenOnly, evenonly),
    set(cmd::LogMap1, levelflag, 1),
    set(cmd::SmallLog2, levelflag, 2),
    set(cmd::IndexedLog3, levelflag, 3),
    set(cmd::LinearMap4, levelflag, 4),
    set(cmd::LinearMap5, levelflag, 5),
    set(cmd::IndexedLinear6, levelflag, 6),
    set(cmd::LevelCurveOff, levelflag, 0),
    flip(cmd::SetOnly, setflag),
    dialogset(cmd::NewtonSet, newflag, 1, newtonset),
    set(cmd::NewtonOff, newflag, 0, newtonoff).nocheck().greyunless(newtonon),
    flip(cmd::Renormalize, qflag, renormalize).checkequals(1),
    toggle(cmd::Convergence, converge, 1, convergence),
    toggle(cmd::Bioconvergence, bioflag, 2, bioconvergence).greyunless(somethingconverges),
    toggle(cmd::PeriodCheck, converge, 2, convergence),
    rule(cmd::Binary, preflag, binary).checkwhen(binarychecked),
    dialogrule(cmd::Decomposition, preflag, continuousdecomposition).checkwhen(continuouschecked),
    rule(cmd::External, preflag, externalinternal).labelled(externallabel),
    flip(cmd::AngleOnly, angleonly),
    toggle(cmd::SwitchZParts, switchflag, 1),
    toggle(cmd::ZForC, switchflag, 2),
    flip(cmd::Spin, spinflag).greyunless(notjuliatower),
    flip(cmd::Phoenix, phflag),
    dialogrule(cmd::Invert, invert, inversion).checknonzero(),
    toggle(cmd::Horizontal, symmetry, 1),
    toggle(cmd::Vertical, symmetry, 2),
    toggle(cmd::SolidGuessing, solidflag, 1, scanchanged),
    dialogrule(cmd::Tesseral, solidflag, tesseral).checkequals(2),
    dialogrule(cmd::SplitPalette, splitflag).checknonzero(),
    flip(cmd::HyperSlice, sliceflag),
    flip(cmd::DefaultFunction, deffnflag, defaultfunction),
    // Color Scaling
    set(cmd::Iteration, colorflag, 0, onlycolour).checkwhen(plainiteration),
    set(cmd::AddReal, addflag, 4, onlyadd),
    set(cmd::AddImag, addflag, 5, onlyadd),
    set(cmd::AddAbsReal, addflag, 7, onlyadd),
    set(cmd::AddAbsImag, addflag, 8, onlyadd),
    set(cmd::AddSum, addflag, 1, onlyadd),
    set(cmd::AddAbsSum, addflag, 9, onlyadd),
    set(cmd::AddMax, addflag, 2, onlyadd),
    set(cmd::AddMin, addflag, 6, onlyadd),
    set(cmd::AddAbs, addflag, 3, onlyadd),
    set(cmd::MultRealByImag, multflag, 4, onlymult),
    set(cmd::MultImagByAbsReal, multflag, 5, onlymult),
    set(cmd::MultAbsRealByAbsImag, multflag, 7, onlymult),
    set(cmd::MultAbsImagByAbsReal, multflag, 8, onlymult),
    set(cmd::MultSum, multflag, 1, onlymult),
    set(cmd::MultAbsSum, multflag, 9, onlymult),
    set(cmd::MultMax, multflag, 2, onlymult),
    set(cmd::MultMin, multflag, 6, onlymult),
    set(cmd::MultAbs, multflag, 3, onlymult),
    set(cmd::Angle, angleflag, 2, onlyangle),
    set(cmd::AngleIteration, angleflag, 1, onlyangle),
    dialogset(cmd::Level, colorflag, 1, onlycolour),
    dialogset(cmd::ContPotential, colorflag, 3, onlycolour),
    set(cmd::Background, colorflag, 5, onlycolour),
    set(cmd::UseLevelCurve, colorflag, 6, onlycolour),
    flip(cmd::GradedPalette, gradflag),
    // 3D Scaling
    set(cmd::LogHigh, scale3d, 2),
    set(cmd::LogLow, scale3d, 3),
    set(cmd::PotentialHigh, scale3d, 1),
    set(cmd::PotentialLow, scale3d, 0),
    // Auto
    flip(cmd::Aspect, aspectflag),
    flip(cmd::AutoSave, autosaveflag),
    flip(cmd::Backup, backupflag),
    flip(cmd::Warn, warnflag),
    flip(cmd::Alert, alertflag),
    flip(cmd::ExHandle, exhandle),
};
// clang-format on

void setvalue(Session& s, const OptionCommand& o, int v) {
    if (o.field.set != nullptr) o.field.set(s, v);
}

int value(const Session& s, const OptionCommand& o) {
    return o.field.get != nullptr ? o.field.get(s) : 0;
}

}  // namespace

std::span<const OptionCommand> optiontable() { return kOptions; }

const OptionCommand* findoption(int command) {
    const auto it =
        std::find_if(kOptions.begin(), kOptions.end(),
                     [command](const OptionCommand& o) { return o.command == command; });
    return it == kOptions.end() ? nullptr : &*it;
}

bool applyoption(Session& s, int command) {
    const OptionCommand* o = findoption(command);
    if (o == nullptr) return false;
    switch (o->apply) {
        case OptionApply::None:
        case OptionApply::DialogSet:
        case OptionApply::DialogRule: return false;
        default: break;
    }
    if (!optionenabled(s, *o)) return true;
    const int v = value(s, *o);
    switch (o->apply) {
        case OptionApply::Set: setvalue(s, *o, o->value); break;
        case OptionApply::Choose:
            if (v == o->value) return true;
            setvalue(s, *o, o->value);
            break;
        case OptionApply::Flip: setvalue(s, *o, v != 0 ? 0 : 1); break;
        case OptionApply::Toggle: setvalue(s, *o, v == o->value ? 0 : o->value); break;
        default: break;
    }
    if (o->followup != nullptr) o->followup(s);
    return true;
}

bool afterdialog(Session& s, int command) {
    const OptionCommand* o = findoption(command);
    if (o == nullptr) return false;
    if (o->apply == OptionApply::DialogSet)
        setvalue(s, *o, o->value);
    else if (o->apply != OptionApply::DialogRule)
        return false;
    if (o->followup != nullptr) o->followup(s);
    return true;
}

bool optionhascheck(const OptionCommand& o) { return o.check != OptionCheck::None; }

bool optionchecked(const Session& s, const OptionCommand& o) {
    switch (o.check) {
        case OptionCheck::Equals: return value(s, o) == o.value;
        case OptionCheck::NonZero: return value(s, o) != 0;
        case OptionCheck::Rule: return o.checkrule(s);
        case OptionCheck::None: break;
    }
    return false;
}

bool optionenabled(const Session& s, const OptionCommand& o) {
    return o.enabled == nullptr || o.enabled(s);
}

const char* optionlabel(const Session& s, const OptionCommand& o) {
    return o.label != nullptr ? o.label(s) : nullptr;
}

}  // namespace fylex
