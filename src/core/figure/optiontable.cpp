/*
 * Keeps every option menu command in one constant table and runs the commands from it. Each entry
 * is built from an OptionValue (a getter and setter pair over the session), an apply kind, a check
 * kind and optional follow-up, greying and label functions. applyoption and afterdialog find the
 * entry by command number, change the value as the apply kind says and then run the follow-up,
 * which clears whatever options the new value excludes. optionchecked, optionenabled and
 * optionlabel read the same entries, so a menu item's state always comes from the values the
 * commands set.
 */
#include "figure/optiontable.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "figure/codes.h"
#include "figure/figureops.h"

namespace fylex {

namespace {

using Followup = void (*)(Session&);

// --- The values the commands set --------------------------------------------------

// A member of the working parameters, whatever its integer or enum type.
template <auto Member>
constexpr OptionValue fig() {
    // Both lambdas capture nothing, so they convert to the plain function pointers of OptionValue
    // and the whole entry stays constexpr.
    return {[](const Session& s) { return static_cast<int>(s.fig.*Member); },
            [](Session& s, int v) {
                using T = std::remove_cvref_t<decltype(s.fig.*Member)>;
                // Casting through the member's own type lets one template serve int16_t fields and
                // enum fields alike, since the table works only in int.
                s.fig.*Member = static_cast<T>(v);
            }};
}

// The current figure: setting it switches figures (packing the old one first).
constexpr OptionValue curfigure{[](const Session& s) { return s.curfigure; },
                                [](Session& s, int v) { switchfigure(s, v); }};
// Floating-point faults end the pixel; an option of the program run, not of a figure.
constexpr OptionValue exhandle{[](const Session& s) { return s.exhandle ? 1 : 0; },
                               [](Session& s, int v) { s.exhandle = v != 0; }};

// Each of these wraps the Figure member of the same name, so a command's entry reads and writes
// s.fig directly.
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
    // The follow-ups call this after the new value is in place. For example, after Newton is
    // turned off while Convergence is still on, bioconvergence stays, because converge is not Off.
    if (f.newflag == 0 && f.converge == convergence::Off && f.qflag == 0 &&
        f.bioflag == biomode::Bioconvergence)
        f.bioflag = biomode::Off;
}

// Runs when a convergence option turns on, so that a zero limit is not used; any other limit is
// kept.
void fixconvlimit(Figure& f) {
    if (f.convlimit == 0) f.convlimit = 0.0001;
}

// Follow-up of Julia Tower. The Spin item is greyed while the Julia tower is chosen, so spin can't
// be turned back on there.
void spinoff(Session& s) { s.fig.spinflag = 0; }

// Turning Boundary Scan off changes nothing else. Turning it on clears Renormalize, Newton,
// Convergence and the default function, but leaves Period Check, so bioconvergence survives when
// converge is PeriodCheck.
void boundaryscan(Session& s) {
    Figure& f = s.fig;
    if (f.boundflag == 0) return;
    f.qflag = 0;
    f.newflag = 0;
    if (f.converge == convergence::Convergence) f.converge = convergence::Off;
    f.deffnflag = 0;
    endbioconvergence(f);
}

// Traps Off also resets exclude to -1.
void trapsoff(Session& s) { s.fig.exclude = -1; }

// An orbit trap or Biomorph: the Default Function gives way.
void nodefault(Session& s) { s.fig.deffnflag = 0; }

// Follow-up of Newton Off, which has already set newflag to 0, so bioconvergence ends unless
// Convergence, Period Check or Renormalize is still on.
void newtonoff(Session& s) { endbioconvergence(s.fig); }

// Newton's method excludes the other convergence options.
void newtonset(Session& s) {
    // Runs after the Newton dialog has set newflag to 1.
    Figure& f = s.fig;
    f.deffnflag = 0;
    f.converge = convergence::Off;
    f.qflag = 0;
    f.boundflag = 0;
    fixconvlimit(f);
}

// A flip of qflag: when it has just turned off, only bioconvergence may end.
void renormalize(Session& s) {
    Figure& f = s.fig;
    if (f.qflag == 0) {
        endbioconvergence(f);
        return;
    }
    f.deffnflag = 0;
    f.converge = convergence::Off;
    f.newflag = 0;
    f.boundflag = 0;
    // Renormalize fixes the attractor count at 2.
    f.attractorcount = 2;
    fixconvlimit(f);
}

// Convergence and Period Check end the other convergence options; only Convergence
// also ends Boundary Scan.
void convergenceoption(Session& s) {
    // Both Convergence and Period Check are toggles sharing converge. Choosing Period Check while
    // Convergence is on replaces it, and choosing the current one again sets converge to 0, which
    // reaches the Off branch.
    Figure& f = s.fig;
    if (f.converge == convergence::Off) {
        endbioconvergence(f);
        return;
    }
    // Period Check leaves boundflag as it is, so it can run with Boundary Scan.
    if (f.converge == convergence::Convergence) f.boundflag = 0;
    f.deffnflag = 0;
    f.qflag = 0;
    f.newflag = 0;
    fixconvlimit(f);
}

// Only turning bioconvergence on clears the default function; turning it off needs nothing else.
void bioconvergence(Session& s) {
    if (s.fig.bioflag == biomode::Bioconvergence) s.fig.deffnflag = 0;
}

// `preflag` holds both choices: off, binary or continuous, each either external or
// internal (off remembers Internal as OffInternal).
bool internalchosen(int16_t p) {
    // Every other preflag code counts as external.
    return p == decomposition::BinaryInternal || p == decomposition::ContinuousInternal ||
           p == decomposition::OffInternal;
}

// Binary on or off, keeping External or Internal.
void binary(Session& s) {
    // The internal choice is read before preflag changes, so a binary switch in either direction
    // keeps the side.
    int16_t& p = s.fig.preflag;
    const bool internal = internalchosen(p);
    if (isbinarydecomposition(s.fig))
        p = internal ? decomposition::OffInternal : decomposition::Off;
    else
        p = internal ? decomposition::BinaryInternal : decomposition::BinaryExternal;
}

// External and Internal swap, keeping binary, continuous or off.
void externalinternal(Session& s) {
    // Codes above ContinuousExternal are treated as internal and moved down by the distance from
    // BinaryExternal to BinaryInternal, while codes at or below it move up. The internal code of
    // each kind must therefore lie that same distance above its external code. OffInternal and Off
    // are paired by hand instead.
    constexpr int kInward = decomposition::BinaryInternal - decomposition::BinaryExternal;
    int16_t& p = s.fig.preflag;
    if (p > decomposition::ContinuousExternal)
        p = p == decomposition::OffInternal ? int16_t{decomposition::Off}
                                            : static_cast<int16_t>(p - kInward);
    else
        p = p == decomposition::Off ? int16_t{decomposition::OffInternal}
                                    : static_cast<int16_t>(p + kInward);
}

// Continuous decomposition after its dialog: on with angles, keeping internal or
// external; with 0 angles only the internal choice remains.
void continuousdecomposition(Session& s) {
    // preflag is saved first because both branches choose from the old code. With 0 angles,
    // BinaryInternal becomes OffInternal and BinaryExternal becomes Off.
    Figure& f = s.fig;
    const int16_t before = f.preflag;
    if (f.decompangle != 0)
        f.preflag = internalchosen(before) ? decomposition::ContinuousInternal
                                           : decomposition::ContinuousExternal;
    else
        f.preflag =
            before == decomposition::BinaryInternal || before == decomposition::ContinuousInternal
                ? decomposition::OffInternal
                : decomposition::Off;
}

// Inversion is on unless the radius is 0 and Auto Coords was not used.
void inversion(Session& s) { s.fig.invert = s.fig.radius <= 0 && !s.autocoords ? 0 : 1; }

// Biomorph: on with a colour, off with -1.
void biomorph(Session& s) {
    // The Biomorph dialog has stored the colour before this runs.
    Figure& f = s.fig;
    if (f.biomorph != -1) {
        f.bioflag = biomode::Biomorph;
        f.deffnflag = 0;
    } else if (f.bioflag == biomode::Biomorph) {
        // With -1, only the Biomorph mode is turned off; a bioconvergence mode is left alone.
        f.bioflag = biomode::Off;
    }
}

// A different scan cannot continue the old plot.
void scanchanged(Session& s) { s.fig.continueflag = 0; }

// Tesseral: the tesseral scan, or none for an outline colour below -1.
void tesseral(Session& s) {
    // The item is checked only when solidflag equals Tesseral, so an outline below -1 leaves it
    // unchecked after OK.
    s.fig.solidflag = s.fig.outline < -1 ? scanmode::Columns : scanmode::Tesseral;
    // Any change of scan mode clears continueflag, which also greys the Continue item through
    // continuable.
    scanchanged(s);
}

// Turning the default function off changes nothing else. Turning it on clears every option that
// the other follow-ups clear deffnflag for.
void defaultfunction(Session& s) {
    Figure& f = s.fig;
    if (f.deffnflag == 0) return;
    f.boundflag = 0;
    f.bioflag = biomode::Off;
    f.epflag = orbittrap::Off;
    f.converge = convergence::Off;
    f.qflag = 0;
    f.newflag = 0;
}

// The colour scalings exclude each other: the one chosen clears the others.
void colourscaling(Figure& f, int16_t colour, int16_t add, int16_t mult, int16_t angle) {
    // Takes all four values, so each only* helper states in one call which value survives.
    f.colorflag = colour;
    f.addflag = add;
    f.multflag = mult;
    f.angleflag = angle;
}
// For example, Add Real sets addflag first, then onlyadd resets colorflag to Escape and clears
// multflag and angleflag, keeping the new addflag.
void onlycolour(Session& s) { colourscaling(s.fig, s.fig.colorflag, 0, 0, 0); }
void onlyadd(Session& s) { colourscaling(s.fig, colorscaling::Escape, s.fig.addflag, 0, 0); }
void onlymult(Session& s) { colourscaling(s.fig, colorscaling::Escape, 0, s.fig.multflag, 0); }
void onlyangle(Session& s) { colourscaling(s.fig, colorscaling::Escape, 0, 0, s.fig.angleflag); }

// --- When items are checked, greyed or relabelled ----------------------------------

bool plainiteration(const Session& s) {
    // The Iteration item is checked only when no other colour scaling is in force, which holds
    // right after its own command runs.
    const Figure& f = s.fig;
    return f.colorflag == colorscaling::Escape && f.addflag == 0 && f.multflag == 0 &&
           f.angleflag == anglemode::Off;
}
bool binarychecked(const Session& s) { return isbinarydecomposition(s.fig); }
bool continuouschecked(const Session& s) { return iscontinuousdecomposition(s.fig); }

// Bioconvergence is greyed unless one of these is on, matching the condition that
// endbioconvergence tests.
bool somethingconverges(const Session& s) {
    return s.fig.newflag != 0 || s.fig.converge != convergence::Off || s.fig.qflag != 0;
}
// Tests for exactly 1, the value the Newton dialog sets, and greys Newton Off otherwise.
bool newtonon(const Session& s) { return s.fig.newflag == 1; }
bool notjuliatower(const Session& s) { return !isjuliatower(s.fig); }
bool zoomable(const Session& s) { return canzoom(s.fig); }
bool continuable(const Session& s) { return s.fig.continueflag != 0; }

// The label reads the current side: any code below BinaryInternal shows External.
const char* externallabel(const Session& s) {
    return s.fig.preflag < decomposition::BinaryInternal ? "Ex&ternal" : "In&ternal";
}

// --- Table builders ----------------------------------------------------------------

constexpr OptionCommand set(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    // Set and Choose check the item when the value equals v; they differ only in Choose returning
    // early when nothing would change.
    return {id, f, v, OptionApply::Set, OptionCheck::Equals, fu};
}
constexpr OptionCommand choose(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::Choose, OptionCheck::Equals, fu};
}
// value 1 is only what Flip would write; the mark follows any nonzero value.
constexpr OptionCommand flip(int id, OptionValue f, Followup fu = nullptr) {
    return {id, f, 1, OptionApply::Flip, OptionCheck::NonZero, fu};
}
constexpr OptionCommand toggle(int id, OptionValue f, int16_t v, Followup fu = nullptr) {
    return {id, f, v, OptionApply::Toggle, OptionCheck::Equals, fu};
}
// Rule entries have no check until checkwhen or labelled gives them one.
constexpr OptionCommand rule(int id, OptionValue f, Followup fu) {
    return {id, f, 0, OptionApply::Rule, OptionCheck::None, fu};
}
// The Dialog kinds are skipped by applyoption and acted on by afterdialog.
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
    choose(cmd::Mandelbrot0, julia, plottype::Mandelbrot0),
    choose(cmd::MandelbrotP, julia, plottype::MandelbrotP),
    choose(cmd::Julia, julia, plottype::Julia),
    choose(cmd::JuliaTower, julia, plottype::JuliaTower, spinoff),
    // Map
    set(cmd::MapReal, limitflag, mapcode::Real),
    set(cmd::MapImag, limitflag, mapcode::Imag),
    set(cmd::MapAbsReal, limitflag, mapcode::AbsReal),
    set(cmd::MapAbsImag, limitflag, mapcode::AbsImag),
    set(cmd::MapSum, limitflag, mapcode::RealPlusImag),
    set(cmd::MapAbsSum, limitflag, mapcode::AbsSum),
    set(cmd::MapMax, limitflag, mapcode::LargerPart),
    set(cmd::MapMin, limitflag, mapcode::SmallerPart),
    set(cmd::MapAbs, limitflag, mapcode::AbsZ),
    // Flags
    dialogrule(cmd::Biomorph, bioflag, biomorph).checkequals(biomode::Biomorph),
    flip(cmd::BoundaryScan, boundflag, boundaryscan),
    dialogset(cmd::EpsilonInside, epflag, orbittrap::EpsilonInside, nodefault),
    dialogset(cmd::EpsilonOutside, epflag, orbittrap::EpsilonOutside, nodefault),
    dialogset(cmd::EpsilonCross, epflag, orbittrap::EpsilonCross, nodefault),
    dialogset(cmd::TrapGlobe, epflag, orbittrap::Globe, nodefault),
    dialogset(cmd::TrapRing, epflag, orbittrap::Ring, nodefault),
    dialogset(cmd::TrapFourCircle, epflag, orbittrap::FourCircle, nodefault),
    dialogset(cmd::TrapSquare, epflag, orbittrap::Square, nodefault),
    set(cmd::TrapsOff, epflag, orbittrap::Off, trapsoff),
    flip(cmd::EvenOnly, evenonly),
    set(cmd::LogMap1, levelflag, levelmap::LogMap),
    set(cmd::SmallLog2, levelflag, levelmap::SmallLog),
    set(cmd::IndexedLog3, levelflag, levelmap::IndexedLog),
    set(cmd::LinearMap4, levelflag, levelmap::LinearMap4),
    set(cmd::LinearMap5, levelflag, levelmap::LinearMap5),
    set(cmd::IndexedLinear6, levelflag, levelmap::IndexedLinear),
    set(cmd::LevelCurveOff, levelflag, levelmap::Off),
    flip(cmd::SetOnly, setflag),
    dialogset(cmd::NewtonSet, newflag, 1, newtonset),
    set(cmd::NewtonOff, newflag, 0, newtonoff).nocheck().greyunless(newtonon),
    flip(cmd::Renormalize, qflag, renormalize).checkequals(1),
    toggle(cmd::Convergence, converge, convergence::Convergence, convergenceoption),
    toggle(cmd::Bioconvergence, bioflag, biomode::Bioconvergence, bioconvergence)
        .greyunless(somethingconverges),
    toggle(cmd::PeriodCheck, converge, convergence::PeriodCheck, convergenceoption),
    rule(cmd::Binary, preflag, binary).checkwhen(binarychecked),
    dialogrule(cmd::Decomposition, preflag, continuousdecomposition).checkwhen(continuouschecked),
    rule(cmd::External, preflag, externalinternal).labelled(externallabel),
    flip(cmd::AngleOnly, angleonly),
    toggle(cmd::SwitchZParts, switchflag, switchmode::RealForImag),
    toggle(cmd::ZForC, switchflag, switchmode::ZForC),
    flip(cmd::Spin, spinflag).greyunless(notjuliatower),
    flip(cmd::Phoenix, phflag),
    dialogrule(cmd::Invert, invert, inversion).checknonzero(),
    toggle(cmd::Horizontal, symmetry, symmetrymode::Horizontal),
    toggle(cmd::Vertical, symmetry, symmetrymode::Vertical),
    toggle(cmd::SolidGuessing, solidflag, scanmode::SolidGuessing, scanchanged),
    dialogrule(cmd::Tesseral, solidflag, tesseral).checkequals(scanmode::Tesseral),
    dialogrule(cmd::SplitPalette, splitflag).checknonzero(),
    flip(cmd::HyperSlice, sliceflag),
    flip(cmd::DefaultFunction, deffnflag, defaultfunction),
    // Color Scaling
    set(cmd::Iteration, colorflag, colorscaling::Escape, onlycolour).checkwhen(plainiteration),
    set(cmd::AddReal, addflag, mapoption(mapcode::Real), onlyadd),
    set(cmd::AddImag, addflag, mapoption(mapcode::Imag), onlyadd),
    set(cmd::AddAbsReal, addflag, mapoption(mapcode::AbsReal), onlyadd),
    set(cmd::AddAbsImag, addflag, mapoption(mapcode::AbsImag), onlyadd),
    set(cmd::AddSum, addflag, mapoption(mapcode::RealPlusImag), onlyadd),
    set(cmd::AddAbsSum, addflag, mapoption(mapcode::AbsSum), onlyadd),
    set(cmd::AddMax, addflag, mapoption(mapcode::LargerPart), onlyadd),
    set(cmd::AddMin, addflag, mapoption(mapcode::SmallerPart), onlyadd),
    set(cmd::AddAbs, addflag, mapoption(mapcode::AbsZ), onlyadd),
    set(cmd::MultRealByImag, multflag, mapoption(mapcode::Real), onlymult),
    set(cmd::MultImagByAbsReal, multflag, mapoption(mapcode::Imag), onlymult),
    set(cmd::MultAbsRealByAbsImag, multflag, mapoption(mapcode::AbsReal), onlymult),
    set(cmd::MultAbsImagByAbsReal, multflag, mapoption(mapcode::AbsImag), onlymult),
    set(cmd::MultSum, multflag, mapoption(mapcode::RealPlusImag), onlymult),
    set(cmd::MultAbsSum, multflag, mapoption(mapcode::AbsSum), onlymult),
    set(cmd::MultMax, multflag, mapoption(mapcode::LargerPart), onlymult),
    set(cmd::MultMin, multflag, mapoption(mapcode::SmallerPart), onlymult),
    set(cmd::MultAbs, multflag, mapoption(mapcode::AbsZ), onlymult),
    set(cmd::Angle, angleflag, anglemode::Angle, onlyangle),
    set(cmd::AngleIteration, angleflag, anglemode::AngleIteration, onlyangle),
    dialogset(cmd::Level, colorflag, colorscaling::Level, onlycolour),
    dialogset(cmd::ContPotential, colorflag, colorscaling::ContinuousPotential, onlycolour),
    set(cmd::Background, colorflag, colorscaling::Background, onlycolour),
    set(cmd::UseLevelCurve, colorflag, colorscaling::LevelCurve, onlycolour),
    flip(cmd::GradedPalette, gradflag),
    // 3D Scaling
    set(cmd::LogHigh, scale3d, scale3dmode::LogHigh),
    set(cmd::LogLow, scale3d, scale3dmode::LogLow),
    set(cmd::PotentialHigh, scale3d, scale3dmode::PotentialHigh),
    set(cmd::PotentialLow, scale3d, scale3dmode::PotentialLow),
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
    // Entries without a setter, the window commands, are left unchanged.
    if (o.field.set != nullptr) o.field.set(s, v);
}

int value(const Session& s, const OptionCommand& o) {
    // Reads 0 for entries without a getter.
    return o.field.get != nullptr ? o.field.get(s) : 0;
}

}  // namespace

std::span<const OptionCommand> optiontable() { return kOptions; }

// A linear search that returns the first entry with the number, so a duplicated command number
// would reach only its first entry.
const OptionCommand* findoption(int command) {
    const auto it =
        std::find_if(kOptions.begin(), kOptions.end(),
                     [command](const OptionCommand& o) { return o.command == command; });
    return it == kOptions.end() ? nullptr : &*it;
}

// Returns false for numbers outside the table and for the kinds the window must handle itself, so
// the caller knows to open the dialog or run the command.
bool applyoption(Session& s, int command) {
    const OptionCommand* o = findoption(command);
    if (o == nullptr) return false;
    switch (o->apply) {
        case OptionApply::None:
        case OptionApply::DialogSet:
        case OptionApply::DialogRule: return false;
        default: break;
    }
    // A greyed command still counts as handled: it returns true with no change and no follow-up.
    if (!optionenabled(s, *o)) return true;
    // The old value is read before any change, because Choose, Flip and Toggle decide from it.
    const int v = value(s, *o);
    switch (o->apply) {
        case OptionApply::Set: setvalue(s, *o, o->value); break;
        case OptionApply::Choose:
            // Returning before the follow-up matters for the figure items: choosing the current
            // figure never calls switchfigure, so nothing is packed.
            if (v == o->value) return true;
            setvalue(s, *o, o->value);
            break;
        // Any nonzero value counts as on, so a stored 2 flips to 0.
        case OptionApply::Flip: setvalue(s, *o, v != 0 ? 0 : 1); break;
        // For example, with converge at PeriodCheck, Convergence writes Convergence; choosing it
        // again writes 0.
        case OptionApply::Toggle: setvalue(s, *o, v == o->value ? 0 : o->value); break;
        default: break;
    }
    // The follow-up sees the value just written, so a single function handles both directions.
    if (o->followup != nullptr) o->followup(s);
    return true;
}

// Called only after OK. DialogSet writes its fixed value first; DialogRule leaves the change to
// the follow-up, since the dialog has already stored its fields.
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

// NewtonOff is set with nocheck, so here it reports no mark even though its set entry started with
// an Equals check.
bool optionhascheck(const OptionCommand& o) { return o.check != OptionCheck::None; }

bool optionchecked(const Session& s, const OptionCommand& o) {
    // Equals compares with the entry's value, which checkequals may have replaced; for Biomorph
    // and Tesseral the dialog kinds had no value of their own.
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

// Only External has a rule; the window keeps its own label whenever this is nullptr.
const char* optionlabel(const Session& s, const OptionCommand& o) {
    return o.label != nullptr ? o.label(s) : nullptr;
}

}  // namespace fylex
