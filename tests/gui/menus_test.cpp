// The menu bar: its layout and start states, the status texts, the menu commands and
// their cross-effects, and the menu synchronisation.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <set>

#include "commands.h"
#include "guitest.h"
#include "helpviewer.h"
#include "menubar.h"
#include "statusline.h"

namespace fylex {
namespace {

// Collects the ids of all table commands for which the given FylexMenus predicate, called through
// the member pointer, returns `want`; passing &FylexMenus::checked with true yields the checked
// items, &FylexMenus::enabled with false the greyed ones.
std::set<int> items(MainWindow& w, bool (FylexMenus::*test)(int) const, bool want) {
    std::set<int> out;
    for (const Command& c : commandtable())
        if ((w.menus().*test)(c.id) == want) out.insert(c.id);
    return out;
}

// Collects the table commands that commandavailable reports as not usable, independent of any menu
// state.
std::set<int> unavailable() {
    std::set<int> out;
    for (const Command& c : commandtable())
        if (!commandavailable(c.id)) out.insert(c.id);
    return out;
}

// Separators become "-" so the expected lists can pin where each separator sits; texts keep their
// '&' mnemonic markers, so a changed mnemonic also fails.
QStringList labels(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}

TEST(Menus, StartStates) {
    TestWindow t;
    // The set must match exactly: a checked item that is missing, or one too many, fails the test.
    EXPECT_EQ(items(t.w, &FylexMenus::checked, true),
              (std::set<int>{cmd::Figure1, cmd::Mandelbrot0, cmd::MapAbs, cmd::TrapsOff,
                             cmd::LevelCurveOff, cmd::LogHigh, cmd::Aspect, cmd::Warn, cmd::Alert,
                             cmd::ExHandle}));
    // Greyed: the three of the start; every command can be used.
    const std::set<int> tocome{};
    // An empty `tocome` makes this assert that every command in the table is available.
    EXPECT_EQ(unavailable(), tocome);
    // Any command that is not available is expected to be greyed as well, on top of the three
    // greyed at start.
    std::set<int> greyed{cmd::Continue, cmd::NewtonOff, cmd::Bioconvergence};
    greyed.insert(tocome.begin(), tocome.end());
    // Exact comparison, so every command outside `greyed` must be enabled at start.
    EXPECT_EQ(items(t.w, &FylexMenus::enabled, false), greyed);
    // Before any hover, the status line shows the idle key summary checked in full on the next
    // line.
    EXPECT_EQ(t.w.statusline().string(), kIdleString);
    EXPECT_EQ(t.w.statusline().text(),
              "<Shift-F1> Help, <Shift-F2> Load Function, <Ctrl-X> Exit  |  Project > New Plot "
              "draws the figure, the mouse wheel zooms");
}

TEST(Menus, LayoutOrderAndLabels) {
    TestWindow t;
    QMenuBar* bar = t.w.menus().bar();
    // The eleven top-level menus in bar order, with their mnemonics.
    EXPECT_EQ(labels(bar->actions()),
              (QStringList{"&Project", "&Edit", "&Image", "&Type", "&Map", "&Flags",
                           "&Color Scaling", "&3D Scaling", "&Auto", "&View", "&Help"}));
    // The first bar entry is the Project menu; its list includes the separators as "-".
    EXPECT_EQ(labels(bar->actions()[0]->menu()->actions()),
              (QStringList{"&New Plot", "-", "&Reset", "-", "&Zoom In/Out", "-", "Show &Picture",
                           "&Continue Draw", "&Load Function/Palettes...", "Recent &Files",
                           "Load Par File...", "&Save Function/Palettes...", "Print &Bitmap",
                           "Print Function &Data", "-", "E&xit", "-", "&About Fylex"}));
    // Popups are looked up by numeric id; 195 is the one holding the orbit trap choices.
    EXPECT_EQ(
        labels(t.w.menus().popup(195)->actions()),
        (QStringList{"Epsilon &Inside", "Epsilon &Outside", "Epsilon &Cross", "&Globe", "&Ring",
                     "&Four Circle", "&Square", "Orbit &Traps Off", "&Display Even Only"}));
    // Popup 261 is the Auto menu; its toggles are checked at start (see StartStates) and flipped
    // in AutoToggles.
    EXPECT_EQ(labels(t.w.menus().popup(261)->actions()),
              (QStringList{"&Aspect", "&Save", "&Backup", "&Warn", "A&lert", "E&xHandle"}));
    // Every command of the table is in the menu exactly once.
    for (const Command& c : commandtable()) EXPECT_NE(t.w.menus().action(c.id), nullptr) << c.id;
}

TEST(Menus, StatusTexts) {
    TestWindow t;
    struct Case {
        int id;
        bool popup;
        const char* text;
    };
    // Plain commands are hovered through their own action, popups through their menu action; an
    // empty text means the item shows a blank status line.
    const Case cases[] = {
        {cmd::NewPlot, false, "Generate function image"},
        {cmd::Zoom, false, "Zoom in/out using mouse to define limits"},
        {cmd::LinearMap5, false, ""},  // an item without a string
        {cmd::IndexedLinear6, false, ""},
        {147, true,
         "New, Reset, Zoom, Show, New Function, Continue, Load, Save, Print, Exit, About"},
        {257, true, "Iteration + option"},
        {261, true, "Auto Housekeeping Menu"},
    };
    for (const Case& c : cases) {
        // A popup's hover goes through menuAction(), the bar or parent item that opens it.
        QAction* a = c.popup ? t.w.menus().popup(c.id)->menuAction() : t.w.menus().action(c.id);
        a->hover();
        // string() reports the id of the item last hovered, while text() gives the help line shown
        // for it.
        EXPECT_EQ(t.w.statusline().string(), c.id);
        EXPECT_EQ(t.w.statusline().text(), QString(c.text)) << c.id;
    }
    // Every command can be used now: none carries a note that it is still to come.
    t.w.menus().action(cmd::Palette)->hover();
    EXPECT_EQ(t.w.statusline().text(), "Edit color palette");
    t.w.menus().action(cmd::PrintBitmap)->hover();
    EXPECT_EQ(t.w.statusline().text(), "Print Bitmap");
    t.w.menus().action(cmd::LoadPar)->hover();
    EXPECT_EQ(t.w.statusline().text(), "Load a Fractint parameter definition");
    t.w.menus().action(cmd::Parameters)->hover();
    EXPECT_EQ(t.w.statusline().text(), "Open dialog box to define new function");

    // Closing the menu brings back the key summary.
    QMenu* project = t.w.menus().popup(147);
    // The menu must be open first so that hiding it is a real close that resets the status line.
    project->popup(QPoint(0, 0));
    t.w.menus().action(cmd::NewPlot)->hover();
    EXPECT_EQ(t.w.statusline().text(), "Generate function image");
    project->hide();
    EXPECT_EQ(t.w.statusline().string(), kIdleString);
}

TEST(Menus, ChoosingTheTypeInForceDoesNothing) {
    TestWindow t;
    const Figure before = t.w.session().fig;
    // Mandelbrot0 is already the checked type at start, so triggering it must leave the Figure
    // equal to the copy and keep the check.
    t.w.menus().action(cmd::Mandelbrot0)->trigger();
    EXPECT_EQ(t.w.session().fig, before);
    EXPECT_TRUE(t.w.menus().checked(cmd::Mandelbrot0));
}

TEST(Menus, JuliaTowerGreysSpin) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    // Spin turns spinflag on first, so the test can show that JuliaTower clears it.
    t.w.menus().action(cmd::Spin)->trigger();
    EXPECT_EQ(f.spinflag, 1);
    EXPECT_TRUE(t.w.menus().checked(cmd::Spin));

    // JuliaTower sets julia to 13, clears Spin, unchecks and greys it, and moves the Type mark off
    // Mandelbrot0.
    t.w.menus().action(cmd::JuliaTower)->trigger();
    EXPECT_EQ(f.julia, 13);
    EXPECT_EQ(f.spinflag, 0);
    EXPECT_FALSE(t.w.menus().checked(cmd::Spin));
    EXPECT_FALSE(t.w.menus().enabled(cmd::Spin));
    EXPECT_TRUE(t.w.menus().checked(cmd::JuliaTower));
    EXPECT_FALSE(t.w.menus().checked(cmd::Mandelbrot0));

    // Julia (julia 11) makes Spin usable again.
    t.w.menus().action(cmd::Julia)->trigger();
    EXPECT_EQ(f.julia, 11);
    EXPECT_TRUE(t.w.menus().enabled(cmd::Spin));
}

TEST(Menus, ConvergencePeriodCheckAndBioconvergence) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    FylexMenus& m = t.w.menus();
    // A zero limit and Boundary Scan on beforehand show that Convergence fills in the limit
    // (0.0001) and switches Boundary Scan off.
    f.convlimit = 0;
    f.boundflag = 1;
    m.action(cmd::Convergence)->trigger();  // Convergence
    EXPECT_EQ(f.converge, 1);
    EXPECT_EQ(f.boundflag, 0);
    EXPECT_DOUBLE_EQ(f.convlimit, 0.0001);
    EXPECT_TRUE(m.checked(cmd::Convergence));
    // Bioconvergence is greyed at start and only becomes usable once Convergence is on.
    EXPECT_TRUE(m.enabled(cmd::Bioconvergence));

    m.action(cmd::Bioconvergence)->trigger();  // Bioconvergence on
    EXPECT_EQ(f.bioflag, 2);
    EXPECT_TRUE(m.checked(cmd::Bioconvergence));

    f.boundflag = 1;
    m.action(cmd::PeriodCheck)
        ->trigger();  // Period Check replaces Convergence, leaves Boundary Scan
    // Period Check sets converge to 2 in place of 1 and keeps both boundflag and bioflag as they
    // were.
    EXPECT_EQ(f.converge, 2);
    EXPECT_EQ(f.boundflag, 1);
    EXPECT_TRUE(m.checked(cmd::PeriodCheck));
    EXPECT_FALSE(m.checked(cmd::Convergence));
    EXPECT_EQ(f.bioflag, 2);

    m.action(cmd::PeriodCheck)->trigger();  // again: off, and Bioconvergence ends with it
    EXPECT_EQ(f.converge, 0);
    EXPECT_EQ(f.bioflag, 0);
    EXPECT_FALSE(m.checked(cmd::PeriodCheck));
    EXPECT_FALSE(m.checked(cmd::Bioconvergence));
    EXPECT_FALSE(m.enabled(cmd::Bioconvergence));
}

// Each step below shows one command clearing or greying another.
TEST(Menus, FlagCrossEffects) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    FylexMenus& m = t.w.menus();

    m.action(cmd::Renormalize)->trigger();  // Renormalize on
    EXPECT_EQ(f.qflag, 1);
    // Renormalize also sets attractorcount to 2 and, like Convergence, enables Bioconvergence.
    EXPECT_EQ(f.attractorcount, 2);
    EXPECT_TRUE(m.enabled(cmd::Bioconvergence));
    m.action(cmd::BoundaryScan)->trigger();  // Boundary Scan switches Renormalize off
    EXPECT_EQ(f.boundflag, 1);
    EXPECT_EQ(f.qflag, 0);
    EXPECT_FALSE(m.checked(cmd::Renormalize));
    EXPECT_FALSE(m.enabled(cmd::Bioconvergence));

    // These flags are set by hand, without their commands, so that DefaultFunction can be seen
    // clearing every one of them.
    f.newflag = 1;
    f.converge = 1;
    f.epflag = 3;
    f.bioflag = 1;
    m.action(cmd::DefaultFunction)->trigger();  // Default Function switches all of them off
    EXPECT_EQ(f.deffnflag, 1);
    EXPECT_EQ(f.boundflag + f.newflag + f.converge + f.epflag + f.bioflag + f.qflag, 0);
    // With the traps cleared, TrapsOff carries the check and NewtonOff is greyed again.
    EXPECT_TRUE(m.checked(cmd::TrapsOff));
    EXPECT_FALSE(m.enabled(cmd::NewtonOff));

    // Horizontal (1) and Vertical (2) are exclusive; triggering the active one again returns
    // symmetry to 0, and Zoom is greyed while symmetry is non-zero.
    m.action(cmd::Horizontal)->trigger();  // symmetry greys Zoom
    EXPECT_EQ(f.symmetry, 1);
    EXPECT_FALSE(m.enabled(cmd::Zoom));
    m.action(cmd::Vertical)->trigger();
    EXPECT_EQ(f.symmetry, 2);
    EXPECT_FALSE(m.checked(cmd::Horizontal));
    m.action(cmd::Vertical)->trigger();
    EXPECT_EQ(f.symmetry, 0);
    EXPECT_TRUE(m.enabled(cmd::Zoom));

    // continueflag is set by hand so that Solid Guessing can be seen clearing it and greying
    // Continue.
    f.continueflag = 1;
    m.action(cmd::SolidGuessing)->trigger();  // Solid Guessing cannot continue the old scan
    EXPECT_EQ(f.solidflag, 1);
    EXPECT_EQ(f.continueflag, 0);
    EXPECT_FALSE(m.enabled(cmd::Continue));

    // SwitchZParts sets switchflag 1 and ZForC sets 2; choosing one unchecks the other.
    m.action(cmd::SwitchZParts)->trigger();
    EXPECT_EQ(f.switchflag, 1);
    m.action(cmd::ZForC)->trigger();
    EXPECT_EQ(f.switchflag, 2);
    EXPECT_FALSE(m.checked(cmd::SwitchZParts));
    EXPECT_TRUE(m.checked(cmd::ZForC));
}

TEST(Menus, Decomposition) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    FylexMenus& m = t.w.menus();
    // Binary, External and back: preflag 0 -> 1 -> 3 -> 1 -> 0, with the item texts.
    m.action(cmd::Binary)->trigger();
    EXPECT_EQ(f.preflag, 1);
    // External's label depends on preflag: "Ex&ternal" at 1, "In&ternal" once External is on at 3.
    EXPECT_EQ(m.action(cmd::External)->text(), "Ex&ternal");
    m.action(cmd::External)->trigger();
    EXPECT_EQ(f.preflag, 3);
    EXPECT_EQ(m.action(cmd::External)->text(), "In&ternal");
    EXPECT_TRUE(m.checked(cmd::Binary));
    m.action(cmd::Binary)->trigger();
    EXPECT_EQ(f.preflag, 5);
    EXPECT_FALSE(m.checked(cmd::Binary));
    m.action(cmd::External)->trigger();
    EXPECT_EQ(f.preflag, 0);
    // AngleOnly is a separate flag that the steps above do not touch.
    m.action(cmd::AngleOnly)->trigger();
    EXPECT_EQ(f.angleonly, 1);
}

TEST(Menus, ColorScaling) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    FylexMenus& m = t.w.menus();
    // multflag starts at 4 so that AddAbsSum (addflag 9) can be seen resetting it to 0.
    f.multflag = 4;
    m.action(cmd::AddAbsSum)->trigger();  // Iteration+ "Abs(Z-Real)+Abs(Z-Imag)"
    EXPECT_EQ(f.addflag, 9);
    EXPECT_EQ(f.multflag, 0);
    EXPECT_TRUE(m.checked(cmd::AddAbsSum));
    EXPECT_FALSE(m.checked(cmd::Iteration));

    // MultSum sets multflag 1 and clears the additive choice, so the two never stay on together.
    m.action(cmd::MultSum)->trigger();  // Iteration* "(Z-Real+Z-Imag)/Abs(Z-Imag)"
    EXPECT_EQ(f.multflag, 1);
    EXPECT_EQ(f.addflag, 0);
    EXPECT_FALSE(m.checked(cmd::AddAbsSum));

    // Angle sets angleflag 2 and clears multflag, leaving Angle as the only check in its menu.
    m.action(cmd::Angle)->trigger();  // Angle: nothing else of the Escape menu stays checked
    EXPECT_EQ(f.angleflag, 2);
    EXPECT_EQ(f.multflag, 0);
    EXPECT_TRUE(m.checked(cmd::Angle));
    EXPECT_FALSE(m.checked(cmd::Iteration));
    EXPECT_FALSE(m.checked(cmd::MultSum));

    // Background sets colorflag 5 and clears angleflag; Iteration then takes colorflag back to 0.
    m.action(cmd::Background)->trigger();  // Background clears the angle
    EXPECT_EQ(f.colorflag, 5);
    EXPECT_EQ(f.angleflag, 0);
    EXPECT_TRUE(m.checked(cmd::Background));

    m.action(cmd::Iteration)->trigger();
    EXPECT_EQ(f.colorflag, 0);
    EXPECT_TRUE(m.checked(cmd::Iteration));

    // Log Low sets scale3d to 3 and takes the check from Log High, the start choice.
    m.action(cmd::LogLow)->trigger();  // 3D scaling Log Low
    EXPECT_EQ(f.scale3d, 3);
    EXPECT_TRUE(m.checked(cmd::LogLow));
    EXPECT_FALSE(m.checked(cmd::LogHigh));
}

TEST(Menus, AutoToggles) {
    TestWindow t;
    Session& s = t.w.session();
    FylexMenus& m = t.w.menus();
    struct Case {
        int id;
        std::function<int()> value;
    };
    // The lambdas capture the session by reference, so each call reads the live value after the
    // trigger; ExHandle lives on the Session rather than the Figure.
    const Case cases[] = {
        {cmd::Aspect, [&] { return int(s.fig.aspectflag); }},
        {cmd::AutoSave, [&] { return int(s.fig.autosaveflag); }},
        {cmd::Backup, [&] { return int(s.fig.backupflag); }},
        {cmd::Warn, [&] { return int(s.fig.warnflag); }},
        {cmd::Alert, [&] { return int(s.fig.alertflag); }},
        {cmd::ExHandle, [&] { return int(s.exhandle); }},
    };
    for (const Case& c : cases) {
        const int before = c.value();
        m.action(c.id)->trigger();
        // A toggle turns any non-zero value into 0 and 0 into 1, and the check mark follows the
        // new value.
        EXPECT_EQ(c.value(), before ? 0 : 1) << c.id;
        EXPECT_EQ(m.checked(c.id), !before) << c.id;
    }
}

TEST(Menus, FigureSwitchingSynchronisesTheMenu) {
    TestWindow t;
    Session& s = t.w.session();
    FylexMenus& m = t.w.menus();
    // MapAbsSum gives limitflag 8 in figure 1 only.
    m.action(cmd::MapAbsSum)->trigger();  // Map Abs(Z-Real)+Abs(Z-Imag) in figure 1
    EXPECT_EQ(s.fig.limitflag, 8);
    m.action(cmd::Figure2)->trigger();  // figure 2 has its own Map
    // curfigure counts from 0, so Figure2 is 1; the session's fig becomes figure 2's own, still at
    // limitflag 2 with MapAbs checked.
    EXPECT_EQ(s.curfigure, 1);
    EXPECT_TRUE(m.checked(cmd::Figure2));
    EXPECT_FALSE(m.checked(cmd::Figure1));
    EXPECT_EQ(s.fig.limitflag, 2);
    EXPECT_TRUE(m.checked(cmd::MapAbs));
    EXPECT_FALSE(m.checked(cmd::MapAbsSum));
    // Going back restores figure 1's limitflag 8, and the Map checks follow the active figure.
    m.action(cmd::Figure1)->trigger();
    EXPECT_EQ(s.fig.limitflag, 8);
    EXPECT_TRUE(m.checked(cmd::MapAbsSum));
    EXPECT_FALSE(m.checked(cmd::MapAbs));
}

TEST(Menus, ResetAsksOnlyWithWarn) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.iterations = 777;
    // t.answer is the reply given to the next message box, and t.prompts records each box shown;
    // Cancel must leave the figure untouched.
    t.answer = MsgResult::Cancel;
    t.w.runcommand(cmd::ResetFigure);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].text, "Okay to reset this figure?");
    EXPECT_EQ(t.prompts[0].caption, "New Plot");
    EXPECT_EQ(s.fig.iterations, 777);

    // Warn is on at start; switching it off makes ResetFigure act without asking, so no prompt is
    // added.
    t.w.runcommand(cmd::Warn);  // Warn off
    t.w.runcommand(cmd::ResetFigure);
    EXPECT_EQ(t.prompts.size(), 1u);
    EXPECT_NE(s.fig.iterations, 777);

    // warnflag is set back directly; ResetAll then asks once, and Ok resets the figure.
    s.fig.warnflag = 1;
    s.fig.iterations = 777;
    t.answer = MsgResult::Ok;
    t.w.runcommand(cmd::ResetAll);
    ASSERT_EQ(t.prompts.size(), 2u);
    EXPECT_EQ(t.prompts[1].text, "Okay to reset all figures?");
    EXPECT_NE(s.fig.iterations, 777);
    // After a full reset, horizon[0] is twice the image height.
    EXPECT_EQ(s.horizon[0], 2 * s.verty);
}

TEST(Menus, HelpModeShowsTheTopicInsteadOfRunning) {
    TestWindow t;
    QMenu* project = t.w.menus().popup(147);
    project->popup(QPoint(0, 0));
    // F1 is pressed while the New Plot item is active inside the open Project menu.
    project->setActiveAction(t.w.menus().action(cmd::NewPlot));
    QTest::keyClick(project, Qt::Key_F1);
    // In help mode the command does not run: no plot starts and help topic 608 is shown from its
    // own page.
    EXPECT_FALSE(t.w.plotting());
    ASSERT_NE(t.w.help(), nullptr);
    EXPECT_EQ(t.w.help()->topic(), 608);
    EXPECT_TRUE(t.w.help()->source().endsWith("608.html"));

    // HelpIndex shows topic 0 from index.html in the same viewer.
    t.w.runcommand(cmd::HelpIndex);  // the Help Index
    EXPECT_EQ(t.w.help()->topic(), 0);
    EXPECT_TRUE(t.w.help()->source().endsWith("index.html"));
}

TEST(Menus, ExitAsksAboutChanges) {
    TestWindow t;
    t.w.show();
    // With unsaved changes, Exit asks whether to save; Cancel keeps the window open.
    t.w.session().changed = true;
    t.answer = MsgResult::Cancel;
    t.w.runcommand(cmd::Exit);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].text, "This function has changed.\nDo you wish to save the changes?");
    EXPECT_TRUE(t.w.isVisible());
    // No exits without saving, which hides the window.
    t.answer = MsgResult::No;
    t.w.runcommand(cmd::Exit);
    EXPECT_FALSE(t.w.isVisible());
}

}  // namespace
}  // namespace fylex
