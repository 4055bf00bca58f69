// The option commands run on a session without a window: what each command sets, what
// it switches off in passing, and the check, grey and label state of its menu item.
#include "figure/optiontable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "figure/figureops.h"

namespace fylex {
namespace {

// Looks up the table row for a command id, and records the id as a failure when the table has no
// row for it.
const OptionCommand& entry(int id) {
    const OptionCommand* o = findoption(id);
    EXPECT_NE(o, nullptr) << id;
    return *o;
}

// These helpers ask for a menu item's check mark or enabled state by command id rather than by
// table row.
bool checked(const Session& s, int id) { return optionchecked(s, entry(id)); }
bool enabled(const Session& s, int id) { return optionenabled(s, entry(id)); }

// Runs a command as the window does: a dialog command after its dialog's OK.
void choose(Session& s, int id) {
    // applyoption returns false for a command it does not handle directly, and such a command then
    // counts as a dialog command. afterdialog must accept it, or the failed assertion returns from
    // choose.
    if (!applyoption(s, id)) {
        ASSERT_TRUE(afterdialog(s, id)) << id;
    }
}

// Command ids must be unique in the table. No two Equals rows may pair the same getter with the
// same value, or two radio items could show as checked at once.
TEST(OptionTable, EachCommandOnce) {
    std::set<int> seen;
    for (const OptionCommand& o : optiontable())
        EXPECT_TRUE(seen.insert(o.command).second) << o.command;
    // No two items show the same value of a field as checked.
    std::set<std::pair<int (*)(const Session&), int>> shown;
    // The key is the getter's function pointer plus the value. For example, Mandelbrot0 and Julia
    // share the julia getter but hold 10 and 11, so both keys are accepted.
    for (const OptionCommand& o : optiontable()) {
        if (o.check == OptionCheck::Equals) {
            EXPECT_TRUE(shown.insert({o.field.get, o.value}).second) << o.command;
        }
    }
    // NewPlot has no row, and 0 is not a command id, so lookups for both find nothing.
    EXPECT_EQ(findoption(cmd::NewPlot), nullptr);
    EXPECT_EQ(findoption(0), nullptr);
}

// Every listed id must be declined by applyoption without touching the figure. Level and
// EpsilonCross are among them although RadioValues checks the values they set: those values arrive
// through afterdialog, which choose calls after the decline.
TEST(OptionTable, CommandsTheWindowRunsAreNotApplied) {
    Session s(16, 16);
    // The whole figure is copied so that the comparison afterwards catches a change to any field.
    const Figure before = s.fig;
    for (int id : {cmd::NewPlot, cmd::Zoom, cmd::Continue, cmd::Level, cmd::Biomorph,
                   cmd::EpsilonCross, cmd::NewtonSet, cmd::Tesseral, cmd::Load, 0})
        EXPECT_FALSE(applyoption(s, id)) << id;
    EXPECT_EQ(s.fig, before);
    // afterdialog declines Julia, which applyoption handles directly, and it declines NewPlot as
    // well.
    EXPECT_FALSE(afterdialog(s, cmd::Julia));
    EXPECT_FALSE(afterdialog(s, cmd::NewPlot));
}

// After a command that gives a value to its field, its item is the one checked among
// the items that show the same field as equal to a value.
TEST(OptionTable, ChosenRadioItemIsTheCheckedOne) {
    // Equals rows grouped by getter, which gives the items that show the same field as equal to
    // some value.
    std::map<int (*)(const Session&), std::vector<const OptionCommand*>> groups;
    for (const OptionCommand& o : optiontable())
        if (o.check == OptionCheck::Equals) groups[o.field.get].push_back(&o);
    for (const OptionCommand& o : optiontable()) {
        // Only Equals rows are tried here, and NewtonOff is left out.
        if (o.check != OptionCheck::Equals || o.command == cmd::NewtonOff) continue;
        // Only apply kinds that give the field a value are kept; Flip rows and other kinds are
        // skipped.
        if (o.apply != OptionApply::Set && o.apply != OptionApply::Choose &&
            o.apply != OptionApply::Toggle && o.apply != OptionApply::DialogSet)
            continue;
        // Each row gets a fresh session with startup defaults, so side effects of one command do
        // not carry into the next.
        Session s(16, 16);
        setstartupdefaults(s);
        s.fig.newflag = 1;  // keeps Bioconvergence enabled
        // A toggle chosen while in force switches off: start from off.
        if (o.apply == OptionApply::Toggle) o.field.set(s, 0);
        // choose routes dialog commands such as Level through afterdialog, as the window would
        // after OK.
        choose(s, o.command);
        EXPECT_TRUE(optionchecked(s, o)) << o.command;
        // Every other row in the same group with a different value must now be unchecked. For
        // example, after MapMax (limitflag 1), MapSum and MapAbs are both unchecked.
        for (const OptionCommand* other : groups[o.field.get]) {
            if (other->value != o.value) {
                EXPECT_FALSE(optionchecked(s, *other)) << o.command << " " << other->command;
            }
        }
    }
}

// The value each radio item gives to its parameter.
TEST(OptionTable, RadioValues) {
    using M = int16_t Figure::*;
    // One row per case: the command, the int16_t member of Figure it writes, and the value
    // expected there afterwards.
    const struct {
        int id;
        M field;
        int value;
    } cases[] = {
        {cmd::Mandelbrot0, &Figure::julia, 10},
        {cmd::MandelbrotP, &Figure::julia, 12},
        {cmd::Julia, &Figure::julia, 11},
        {cmd::JuliaTower, &Figure::julia, 13},
        {cmd::MapSum, &Figure::limitflag, 0},
        {cmd::MapMax, &Figure::limitflag, 1},
        {cmd::MapAbs, &Figure::limitflag, 2},
        {cmd::MapReal, &Figure::limitflag, 3},
        {cmd::MapImag, &Figure::limitflag, 4},
        {cmd::MapMin, &Figure::limitflag, 5},
        {cmd::MapAbsReal, &Figure::limitflag, 6},
        {cmd::MapAbsImag, &Figure::limitflag, 7},
        {cmd::MapAbsSum, &Figure::limitflag, 8},
        {cmd::LogMap1, &Figure::levelflag, 1},
        {cmd::SmallLog2, &Figure::levelflag, 2},
        {cmd::IndexedLog3, &Figure::levelflag, 3},
        {cmd::LinearMap4, &Figure::levelflag, 4},
        {cmd::LinearMap5, &Figure::levelflag, 5},
        {cmd::IndexedLinear6, &Figure::levelflag, 6},
        {cmd::LevelCurveOff, &Figure::levelflag, 0},
        {cmd::AddSum, &Figure::addflag, 1},
        {cmd::AddMax, &Figure::addflag, 2},
        {cmd::AddAbs, &Figure::addflag, 3},
        {cmd::AddReal, &Figure::addflag, 4},
        {cmd::AddImag, &Figure::addflag, 5},
        {cmd::AddMin, &Figure::addflag, 6},
        {cmd::AddAbsReal, &Figure::addflag, 7},
        {cmd::AddAbsImag, &Figure::addflag, 8},
        {cmd::AddAbsSum, &Figure::addflag, 9},
        {cmd::MultSum, &Figure::multflag, 1},
        {cmd::MultMax, &Figure::multflag, 2},
        {cmd::MultAbs, &Figure::multflag, 3},
        {cmd::MultRealByImag, &Figure::multflag, 4},
        {cmd::MultImagByAbsReal, &Figure::multflag, 5},
        {cmd::MultMin, &Figure::multflag, 6},
        {cmd::MultAbsRealByAbsImag, &Figure::multflag, 7},
        {cmd::MultAbsImagByAbsReal, &Figure::multflag, 8},
        {cmd::MultAbsSum, &Figure::multflag, 9},
        {cmd::AngleIteration, &Figure::angleflag, 1},
        {cmd::Angle, &Figure::angleflag, 2},
        {cmd::Background, &Figure::colorflag, 5},
        {cmd::UseLevelCurve, &Figure::colorflag, 6},
        {cmd::Level, &Figure::colorflag, 1},
        {cmd::ContPotential, &Figure::colorflag, 3},
        {cmd::EpsilonCross, &Figure::epflag, 1},
        {cmd::EpsilonInside, &Figure::epflag, 2},
        {cmd::EpsilonOutside, &Figure::epflag, 3},
        {cmd::TrapFourCircle, &Figure::epflag, 4},
        {cmd::TrapGlobe, &Figure::epflag, 5},
        {cmd::TrapRing, &Figure::epflag, 6},
        {cmd::TrapSquare, &Figure::epflag, 7},
        {cmd::TrapsOff, &Figure::epflag, 0},
        {cmd::PotentialLow, &Figure::scale3d, 0},
        {cmd::PotentialHigh, &Figure::scale3d, 1},
        {cmd::LogHigh, &Figure::scale3d, 2},
        {cmd::LogLow, &Figure::scale3d, 3},
        {cmd::SwitchZParts, &Figure::switchflag, 1},
        {cmd::ZForC, &Figure::switchflag, 2},
        {cmd::Horizontal, &Figure::symmetry, 1},
        {cmd::Vertical, &Figure::symmetry, 2},
    };
    // Each case starts its field at -1, a value no case expects, so a passing check shows the
    // command wrote the field itself.
    for (const auto& c : cases) {
        Session s(16, 16);
        s.fig.*c.field = -1;
        choose(s, c.id);
        EXPECT_EQ(s.fig.*c.field, c.value) << c.id;
        // The item must also be the checked one, which ties the written value to the table's
        // Equals value.
        EXPECT_TRUE(checked(s, c.id)) << c.id;
    }
}

// Applying a Flip row twice must turn its check mark one way and then back, whatever the fresh
// session's default is.
TEST(OptionTable, TogglesFlipTheirValueAndMark) {
    for (const OptionCommand& o : optiontable()) {
        if (o.apply != OptionApply::Flip) continue;
        Session s(16, 16);
        const bool before = optionchecked(s, o);
        // Flip commands are handled directly, so applyoption has to return true, with no dialog
        // involved.
        ASSERT_TRUE(applyoption(s, o.command));
        EXPECT_NE(optionchecked(s, o), before) << o.command;
        ASSERT_TRUE(applyoption(s, o.command));
        EXPECT_EQ(optionchecked(s, o), before) << o.command;
    }
    Session s(16, 16);
    // One flip from a fresh session leaves exhandle false and autosaveflag at 1, which pins what
    // each flip produces from the defaults.
    applyoption(s, cmd::ExHandle);
    EXPECT_FALSE(s.exhandle);
    applyoption(s, cmd::AutoSave);
    EXPECT_EQ(s.fig.autosaveflag, 1);
}

TEST(OptionTable, ChoosingTheTypeInForceDoesNothing) {
    Session s(16, 16);
    s.fig.julia = 13;
    s.fig.spinflag = 1;  // as a loaded figure may have it
    const Figure before = s.fig;
    EXPECT_TRUE(applyoption(s, cmd::JuliaTower));
    EXPECT_EQ(s.fig, before);
}

// Spin is enabled under the default type. Switching to JuliaTower sets julia to 13, clears
// spinflag and greys Spin, and switching to MandelbrotP (julia 12) enables it again.
TEST(OptionTable, JuliaTowerEndsAndGreysSpin) {
    Session s(16, 16);
    applyoption(s, cmd::Spin);
    EXPECT_EQ(s.fig.spinflag, 1);
    EXPECT_TRUE(enabled(s, cmd::Spin));
    applyoption(s, cmd::JuliaTower);
    EXPECT_EQ(s.fig.julia, 13);
    EXPECT_EQ(s.fig.spinflag, 0);
    EXPECT_FALSE(enabled(s, cmd::Spin));
    applyoption(s, cmd::Spin);  // greyed: nothing happens
    EXPECT_EQ(s.fig.spinflag, 0);
    applyoption(s, cmd::MandelbrotP);
    EXPECT_EQ(s.fig.julia, 12);
    EXPECT_TRUE(enabled(s, cmd::Spin));
}

// The sequence runs from nothing converging, to Period Check, to Convergence, to Convergence
// switched off. Bioconvergence is enabled only while some convergence option is in force.
TEST(OptionTable, ConvergenceAndPeriodCheckExcludeEachOther) {
    Session s(16, 16);
    Figure& f = s.fig;
    f.convlimit = 0;
    f.boundflag = 1;
    f.deffnflag = 1;
    EXPECT_FALSE(enabled(s, cmd::Bioconvergence));
    applyoption(s, cmd::Bioconvergence);  // greyed: nothing
    EXPECT_EQ(f.bioflag, 0);

    // Period Check sets converge to 2 and clears deffnflag. It also raises convlimit from 0 to
    // 0.0001.
    applyoption(s, cmd::PeriodCheck);
    EXPECT_EQ(f.converge, 2);
    EXPECT_EQ(f.boundflag, 1);  // Period Check leaves Boundary Scan alone
    EXPECT_EQ(f.deffnflag, 0);
    EXPECT_EQ(f.convlimit, 0.0001);
    EXPECT_TRUE(enabled(s, cmd::Bioconvergence));
    // Bioconvergence stores 2 in bioflag, and Biomorph is not checked at that value although both
    // items read bioflag.
    applyoption(s, cmd::Bioconvergence);
    EXPECT_EQ(f.bioflag, 2);
    EXPECT_TRUE(checked(s, cmd::Bioconvergence));
    EXPECT_FALSE(checked(s, cmd::Biomorph));

    // Convergence takes converge from 2 to 1 and clears Boundary Scan, while bioflag survives
    // because something still converges.
    applyoption(s, cmd::Convergence);
    EXPECT_EQ(f.converge, 1);
    EXPECT_EQ(f.boundflag, 0);
    EXPECT_TRUE(checked(s, cmd::Convergence));
    EXPECT_FALSE(checked(s, cmd::PeriodCheck));
    EXPECT_EQ(f.bioflag, 2);

    applyoption(s, cmd::Convergence);  // again: off, and Bioconvergence ends with it
    EXPECT_EQ(f.converge, 0);
    EXPECT_EQ(f.bioflag, 0);
    EXPECT_FALSE(enabled(s, cmd::Bioconvergence));
}

// Renormalize sets qflag to 1 and attractorcount to 2, and supplies convlimit 0.0001 when it is 0.
// It clears newflag and converge, and Bioconvergence is still allowed under it.
TEST(OptionTable, RenormalizeAndBoundaryScan) {
    Session s(16, 16);
    Figure& f = s.fig;
    f.convlimit = 0;
    f.newflag = 1;
    f.converge = 2;
    applyoption(s, cmd::Renormalize);
    EXPECT_EQ(f.qflag, 1);
    EXPECT_EQ(f.attractorcount, 2);
    EXPECT_EQ(f.convlimit, 0.0001);
    // The sum is 0 here because both fields end at 0, having started at 1 and 2.
    EXPECT_EQ(f.newflag + f.converge, 0);
    applyoption(s, cmd::Bioconvergence);
    EXPECT_EQ(f.bioflag, 2);

    // Boundary Scan ends Renormalize, and with it bioflag, since no convergence option is left.
    applyoption(s, cmd::BoundaryScan);
    EXPECT_EQ(f.boundflag, 1);
    EXPECT_EQ(f.qflag, 0);
    EXPECT_EQ(f.bioflag, 0);  // nothing converges any more
    EXPECT_FALSE(checked(s, cmd::Renormalize));

    // Boundary Scan ends Convergence but not Period Check.
    for (int16_t kind : {1, 2}) {
        // converge 1 is Convergence and 2 is Period Check. Boundary Scan takes 1 to 0 and leaves 2
        // as it is.
        f.boundflag = 0;
        f.converge = kind;
        applyoption(s, cmd::BoundaryScan);
        EXPECT_EQ(f.converge, kind == 1 ? 0 : 2);
    }
}

// Switching Default Function on clears boundflag, bioflag, epflag, converge, qflag and newflag.
// The test shows the effect through the menu state too: TrapsOff is checked and NewtonOff is
// greyed.
TEST(OptionTable, DefaultFunctionEndsTheOtherOptions) {
    Session s(16, 16);
    Figure& f = s.fig;
    f.boundflag = f.bioflag = f.epflag = f.converge = f.qflag = f.newflag = 1;
    applyoption(s, cmd::DefaultFunction);
    EXPECT_EQ(f.deffnflag, 1);
    EXPECT_EQ(f.boundflag + f.bioflag + f.epflag + f.converge + f.qflag + f.newflag, 0);
    EXPECT_TRUE(checked(s, cmd::TrapsOff));
    EXPECT_FALSE(enabled(s, cmd::NewtonOff));
    f.boundflag = 1;
    applyoption(s, cmd::DefaultFunction);  // off: the others stay as they are
    EXPECT_EQ(f.deffnflag, 0);
    EXPECT_EQ(f.boundflag, 1);
}

// Only newflag 1 checks NewtonSet and enables NewtonOff, and newflag 2 does neither. NewtonOff
// clears newflag and bioflag, which greys itself.
TEST(OptionTable, NewtonOffOnlyForNewtonSet) {
    Session s(16, 16);
    s.fig.newflag = 2;  // set by a formula under Default Function
    EXPECT_FALSE(checked(s, cmd::NewtonSet));
    EXPECT_FALSE(enabled(s, cmd::NewtonOff));
    s.fig.newflag = 1;
    s.fig.bioflag = 2;
    EXPECT_TRUE(enabled(s, cmd::NewtonOff));
    applyoption(s, cmd::NewtonOff);
    EXPECT_EQ(s.fig.newflag, 0);
    EXPECT_EQ(s.fig.bioflag, 0);
    EXPECT_FALSE(enabled(s, cmd::NewtonOff));
}

TEST(OptionTable, OrbitTrapsOffClearsExclude) {
    Session s(16, 16);
    s.fig.epflag = 4;
    s.fig.exclude = 7;
    // TrapsOff sets epflag to 0 and also resets exclude to -1.
    applyoption(s, cmd::TrapsOff);
    EXPECT_EQ(s.fig.epflag, 0);
    EXPECT_EQ(s.fig.exclude, -1);
}

// Iteration is checked only when no add, mult, angle or colour scaling is in force. AddAbsSum sets
// addflag to 9 and clears multflag from 4.
TEST(OptionTable, ColourScalingsExcludeEachOther) {
    Session s(16, 16);
    Figure& f = s.fig;
    EXPECT_TRUE(checked(s, cmd::Iteration));
    f.multflag = 4;
    applyoption(s, cmd::AddAbsSum);
    EXPECT_EQ(f.addflag, 9);
    EXPECT_EQ(f.multflag, 0);
    EXPECT_FALSE(checked(s, cmd::Iteration));

    // With angleflag 2, Angle is checked, and neither Iteration nor any add or mult item is.
    f.colorflag = 0;
    f.addflag = 0;
    f.angleflag = 2;
    EXPECT_TRUE(checked(s, cmd::Angle));
    EXPECT_FALSE(checked(s, cmd::Iteration));
    for (const OptionCommand& o : optiontable()) {
        // Add and mult rows are found by matching their getter to the one used by the AddAbs or
        // MultAbs row.
        const bool addormult = o.field.get == entry(cmd::AddAbs).field.get ||
                               o.field.get == entry(cmd::MultAbs).field.get;
        if (addormult) {
            EXPECT_FALSE(optionchecked(s, o)) << o.command;
        }
    }

    // Background (colorflag 5) clears angleflag, MultSum clears colorflag, and Iteration zeroes
    // all four fields.
    applyoption(s, cmd::Background);
    EXPECT_EQ(f.colorflag, 5);
    EXPECT_EQ(f.angleflag, 0);
    applyoption(s, cmd::MultSum);
    EXPECT_EQ(f.colorflag, 0);
    EXPECT_EQ(f.multflag, 1);
    applyoption(s, cmd::Iteration);
    EXPECT_EQ(f.addflag + f.multflag + f.angleflag + f.colorflag, 0);
    EXPECT_TRUE(checked(s, cmd::Iteration));
}

// Binary and External each map preflag through a fixed table. For example, preflag 2 becomes 1
// under Binary and 4 under External, and preflag 3 becomes 5 and 1.
TEST(OptionTable, DecompositionItems) {
    // preflag before -> after Binary, after External/Internal.
    const struct {
        int16_t before, binary, external;
    } cases[] = {{0, 1, 5}, {1, 0, 3}, {2, 1, 4}, {3, 5, 1}, {4, 3, 2}, {5, 3, 0}};
    for (const auto& c : cases) {
        Session s(16, 16);
        s.fig.preflag = c.before;
        // Binary is checked for preflag 1 or 3 and Decomposition for 2 or 4. The External label
        // reads Ex&ternal below 3 and In&ternal from 3 up.
        EXPECT_EQ(checked(s, cmd::Binary), c.before == 1 || c.before == 3) << c.before;
        EXPECT_EQ(checked(s, cmd::Decomposition), c.before == 2 || c.before == 4) << c.before;
        EXPECT_STREQ(optionlabel(s, entry(cmd::External)),
                     c.before < 3 ? "Ex&ternal" : "In&ternal");
        applyoption(s, cmd::Binary);
        EXPECT_EQ(s.fig.preflag, c.binary) << c.before;
        // preflag is put back so that External is applied to the same starting value as Binary
        // was.
        s.fig.preflag = c.before;
        applyoption(s, cmd::External);
        EXPECT_EQ(s.fig.preflag, c.external) << c.before;
    }
    // Binary has no label of its own, so optionlabel returns nullptr for it.
    EXPECT_EQ(optionlabel(Session(16, 16), entry(cmd::Binary)), nullptr);
}

TEST(OptionTable, SolidGuessingCannotContinue) {
    Session s(16, 16);
    s.fig.solidflag = 2;
    s.fig.continueflag = 1;
    EXPECT_TRUE(enabled(s, cmd::Continue));
    // From 2, Solid Guessing goes to 1 and clears continueflag, which greys Continue; a second
    // apply takes it from 1 to 0.
    applyoption(s, cmd::SolidGuessing);
    EXPECT_EQ(s.fig.solidflag, 1);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_FALSE(enabled(s, cmd::Continue));
    applyoption(s, cmd::SolidGuessing);
    EXPECT_EQ(s.fig.solidflag, 0);
}

// Zoom is greyed when plot3d is nonzero, when symmetry is 2, or when code1 is 4 or 5. code1 6 and
// the all-zero case leave it enabled.
TEST(OptionTable, ZoomIsGreyedFor3DSymmetrySphereAndRandom) {
    const struct {
        int plot3d, symmetry, code1;
        bool zoom;
    } cases[] = {{0, 0, 0, true},  {1, 0, 0, false}, {0, 2, 0, false},
                 {0, 0, 4, false}, {0, 0, 5, false}, {0, 0, 6, true}};
    for (const auto& c : cases) {
        Session s(16, 16);
        s.fig.plot3d = static_cast<int16_t>(c.plot3d);
        s.fig.symmetry = static_cast<int16_t>(c.symmetry);
        s.fig.code1 = c.code1;
        EXPECT_EQ(enabled(s, cmd::Zoom), c.zoom) << c.plot3d << c.symmetry << c.code1;
    }
    Session s(16, 16);
    // Vertical sets symmetry to 2, which greys Zoom; applied again, it takes symmetry away from 2
    // and Zoom is enabled.
    applyoption(s, cmd::Vertical);
    EXPECT_FALSE(enabled(s, cmd::Zoom));
    applyoption(s, cmd::Vertical);
    EXPECT_TRUE(enabled(s, cmd::Zoom));
}

// Figure3 makes slot 2 current, and each slot keeps its own settings. After the switch, MapAbs is
// the checked item, while slot 0 keeps the limitflag 8 that MapAbsSum gave it.
TEST(OptionTable, FigureItemsSwitchFigures) {
    Session s(16, 16);
    setstartupdefaults(s);
    applyoption(s, cmd::MapAbsSum);
    EXPECT_TRUE(applyoption(s, cmd::Figure3));
    EXPECT_EQ(s.curfigure, 2);
    EXPECT_TRUE(checked(s, cmd::Figure3));
    EXPECT_FALSE(checked(s, cmd::Figure1));
    EXPECT_TRUE(checked(s, cmd::MapAbs));
    s.fig.continueflag = 1;
    applyoption(s, cmd::Figure3);  // the current figure: nothing happens
    EXPECT_EQ(s.fig.continueflag, 1);
    applyoption(s, cmd::Figure1);
    EXPECT_EQ(s.fig.limitflag, 8);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_TRUE(checked(s, cmd::MapAbsSum));
    EXPECT_FALSE(checked(s, cmd::MapAbs));
}

}  // namespace
}  // namespace fylex
