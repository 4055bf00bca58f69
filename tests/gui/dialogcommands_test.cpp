// The menu commands that open a dialog, run from the main window's menu: which dialog
// opens, what OK does to the figure and the menu afterwards, that Cancel changes
// nothing, and the plots that New Formula and Parameters lead to.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "commands.h"
#include "dialogs/newformuladialog.h"
#include "dialogs/newtondialog.h"
#include "dialogs/optiondialogs.h"
#include "dialogs/parametersdialog.h"
#include "displayimage.h"
#include "guitest.h"
#include "helpviewer.h"
#include "imageview.h"
#include "menubar.h"

namespace fylex {
namespace {

// Chooses the item as the user does (Qt flips a check mark itself before the command).
void choose(TestWindow& t, int id) {
    // The lookup fails if the item is missing or disabled, so a test cannot run a command the user
    // could not reach.
    QAction* a = t.w.menus().action(id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    // Triggering runs the command, which opens its dialog. The step queued by script acts inside
    // that dialog, so the figure and menu can be checked once this returns.
    a->trigger();
}

// A step that types `texts` into an option dialog's fields and presses the button.
TestWindow::Step option(std::vector<const char*> texts, bool okay = true) {
    // The texts are copied into the step, which runs later when the dialog opens; field k takes
    // the k-th text.
    return [texts, okay](FylexDialog& d) {
        // The cast gives null when the dialog is no option dialog, and the assertion then names
        // the dialog that did open.
        auto* o = qobject_cast<OptionDialog*>(&d);
        ASSERT_NE(o, nullptr) << d.objectName().toStdString();
        for (size_t k = 0; k < texts.size(); ++k) o->field(static_cast<int>(k))->setText(texts[k]);
        QTest::mouseClick(okay ? o->okaybutton() : o->cancelbutton(), Qt::LeftButton);
    };
}

// Each case uses a new window, queues one step and chooses the item. It then checks that exactly
// the named dialog opened, what that dialog left in the figure and menu, and that the session is
// not marked changed.
TEST(DialogCommands, OpenTheirDialogAndApplyTheFollowUp) {
    using Check = std::function<void(const Figure&, const FylexMenus&)>;
    const struct Case {
        const char* what;
        int id;
        const char* dialog;
        TestWindow::Step step;
        Check check;
    } cases[] = {
        {"Level", cmd::Level, "LevelBox", option({"50"}),
         [](const Figure& f, const FylexMenus& m) {
             // Level stores 1 in colorflag and the entry in qfactor, and its check mark replaces
             // that of Iteration.
             EXPECT_EQ(f.colorflag, 1);
             EXPECT_EQ(f.qfactor, 50);
             EXPECT_TRUE(m.checked(cmd::Level));
             EXPECT_FALSE(m.checked(cmd::Iteration));
         }},
        {"Continuous Potential", cmd::ContPotential, "ContBox", option({"300"}),
         [](const Figure& f, const FylexMenus& m) {
             // Continuous Potential is colour flag 3, with its entry in qfactor.
             EXPECT_EQ(f.colorflag, 3);
             EXPECT_EQ(f.qfactor, 300);
             EXPECT_TRUE(m.checked(cmd::ContPotential));
         }},
        {"Level refused, then cancelled", cmd::Level, "LevelBox", option({"0"}),
         [](const Figure& f, const FylexMenus& m) {
             // A 0 is refused: colorflag stays 0 and Iteration keeps its check mark.
             EXPECT_EQ(f.colorflag, 0);
             EXPECT_FALSE(m.checked(cmd::Level));
             EXPECT_TRUE(m.checked(cmd::Iteration));
         }},
        {"Invert, tiny radius", cmd::Invert, "InvertBox", option({"0.0005", "1", "2"}),
         [](const Figure& f, const FylexMenus& m) {
             // A radius of 0.0005 is stored as 0 and leaves inversion off, while the centre field
             // is still stored.
             EXPECT_EQ(f.radius, 0);
             EXPECT_EQ(f.Ox, 1);
             EXPECT_EQ(f.invert, 0);
             EXPECT_FALSE(m.checked(cmd::Invert));
         }},
        {"Invert, radius", cmd::Invert, "InvertBox", option({"0.5", "0", "0"}),
         [](const Figure& f, const FylexMenus& m) {
             EXPECT_EQ(f.radius, 0.5);
             EXPECT_EQ(f.invert, 1);
             EXPECT_TRUE(m.checked(cmd::Invert));
         }},
        {"Continuous decomposition 300", cmd::Decomposition, "DeCompBox", option({"300"}),
         [](const Figure& f, const FylexMenus& m) {
             // An entry of 300 is stored as an angle of 256 with preflag 2. The entry of 1 in the
             // next case leaves both at 0 and the item unchecked.
             EXPECT_EQ(f.decompangle, 256);
             EXPECT_EQ(f.preflag, 2);
             EXPECT_TRUE(m.checked(cmd::Decomposition));
         }},
        {"Continuous decomposition 1", cmd::Decomposition, "DeCompBox", option({"1"}),
         [](const Figure& f, const FylexMenus& m) {
             EXPECT_EQ(f.decompangle, 0);
             EXPECT_EQ(f.preflag, 0);
             EXPECT_FALSE(m.checked(cmd::Decomposition));
         }},
        {"Tesseral", cmd::Tesseral, "TessBox", option({"7"}),
         [](const Figure& f, const FylexMenus& m) {
             // Tesseral stores its entry in outline and sets solidflag 2, which unchecks Solid
             // Guessing. The -2 in the next case turns it off.
             EXPECT_EQ(f.outline, 7);
             EXPECT_EQ(f.solidflag, 2);
             EXPECT_TRUE(m.checked(cmd::Tesseral));
             EXPECT_FALSE(m.checked(cmd::SolidGuessing));
         }},
        {"Tesseral off below -1", cmd::Tesseral, "TessBox", option({"-2"}),
         [](const Figure& f, const FylexMenus& m) {
             EXPECT_EQ(f.solidflag, 0);
             EXPECT_FALSE(m.checked(cmd::Tesseral));
         }},
        {"Biomorph 999", cmd::Biomorph, "BioBox", option({"999"}),
         [](const Figure& f, const FylexMenus& m) {
             // An entry of 999 is stored as 235, and the item is checked.
             EXPECT_EQ(f.biomorph, 235);
             EXPECT_EQ(f.bioflag, 1);
             EXPECT_TRUE(m.checked(cmd::Biomorph));
         }},
        {"Biomorph cancelled", cmd::Biomorph, "BioBox", option({"5"}, false),
         [](const Figure& f, const FylexMenus& m) {
             // Cancel keeps the biomorph of -1 and the item unchecked.
             EXPECT_EQ(f.biomorph, -1);
             EXPECT_EQ(f.bioflag, 0);
             EXPECT_FALSE(m.checked(cmd::Biomorph));
         }},
        {"Split 3", cmd::SplitPalette, "SplitBox", option({"3"}),
         [](const Figure& f, const FylexMenus& m) {
             // An entry of 3 gives splitflag 2. The 11 in the next case is refused and leaves 0.
             EXPECT_EQ(f.splitflag, 2);
             EXPECT_TRUE(m.checked(cmd::SplitPalette));
         }},
        {"Split 11 refused", cmd::SplitPalette, "SplitBox", option({"11"}),
         [](const Figure& f, const FylexMenus& m) {
             EXPECT_EQ(f.splitflag, 0);
             EXPECT_FALSE(m.checked(cmd::SplitPalette));
         }},
        {"Newton Set", cmd::NewtonSet, "NewtonDialog",
         [](FylexDialog& d) {
             auto* n = qobject_cast<NewtonDialog*>(&d);
             ASSERT_NE(n, nullptr);
             // Only the real part of the second attractor and the count are typed; the other
             // fields keep what the dialog shows.
             n->realfield(1)->setText("-1");
             n->countfield()->setText("2");
             QTest::mouseClick(n->okaybutton(), Qt::LeftButton);
         },
         [](const Figure& f, const FylexMenus& m) {
             // Turning the Newton set on also enables Newton Off and Bioconvergence.
             EXPECT_EQ(f.newflag, 1);
             EXPECT_EQ(f.attractorcount, 2);
             EXPECT_EQ(f.attractors[1].re, -1);
             EXPECT_TRUE(m.checked(cmd::NewtonSet));
             EXPECT_TRUE(m.enabled(cmd::NewtonOff));
             EXPECT_TRUE(m.enabled(cmd::Bioconvergence));
         }},
        {"Newton Set cancelled", cmd::NewtonSet, "NewtonDialog", nullptr,
         [](const Figure& f, const FylexMenus& m) {
             // With no step the dialog is cancelled: newflag stays 0 and Newton Off stays
             // disabled.
             EXPECT_EQ(f.newflag, 0);
             EXPECT_FALSE(m.checked(cmd::NewtonSet));
             EXPECT_FALSE(m.enabled(cmd::NewtonOff));
         }},
    };
    for (const Case& c : cases) {
        TestWindow t;
        t.script({c.step});
        choose(t, c.id);
        EXPECT_EQ(t.opened, std::vector<std::string>{c.dialog}) << c.what;
        c.check(t.w.session().fig, t.w.menus());
        // None of these dialogs marks the session changed, whether OK or Cancel was pressed.
        EXPECT_FALSE(t.w.session().changed) << c.what;
    }
}

// The seven trap items share one dialog and differ only in the epflag number, 1 to 7, they store.
TEST(DialogCommands, EveryOrbitTrapItemSetsItsTrap) {
    const std::pair<int, int> traps[] = {{cmd::EpsilonCross, 1},   {cmd::EpsilonInside, 2},
                                         {cmd::EpsilonOutside, 3}, {cmd::TrapFourCircle, 4},
                                         {cmd::TrapGlobe, 5},      {cmd::TrapRing, 6},
                                         {cmd::TrapSquare, 7}};
    for (const auto& [id, trap] : traps) {
        TestWindow t;
        const Figure& f = t.w.session().fig;
        // Epsilon 0.5 and a second field of 0, which the figure holds as exclude -1.
        t.script({option({"0.5", "0"})});
        choose(t, id);
        EXPECT_EQ(t.opened, std::vector<std::string>{"ExcludeBox"}) << id;
        EXPECT_EQ(f.epflag, trap) << id;
        EXPECT_EQ(f.exclude, -1) << id;
        EXPECT_EQ(f.epsilon, 0.5) << id;
        // The chosen trap's item is checked and Traps Off is not.
        EXPECT_TRUE(t.w.menus().checked(id)) << id;
        EXPECT_FALSE(t.w.menus().checked(cmd::TrapsOff)) << id;

        // Cancel leaves the trap in force and the menu as it was.
        t.script({option({"1.5", "3"}, false)});
        // Cancel is pressed in the dialog of another trap item: EpsilonInside for the cross, the
        // cross for the rest. epflag, epsilon and the first item's check mark stay as they were.
        choose(t, id == cmd::EpsilonCross ? cmd::EpsilonInside : cmd::EpsilonCross);
        EXPECT_EQ(f.epflag, trap) << id;
        EXPECT_EQ(f.epsilon, 0.5) << id;
        EXPECT_TRUE(t.w.menus().checked(id)) << id;
    }
}

// The Auto button of the invert dialog turns inversion on without a radius and leaves the
// coordinates to the next plot.
TEST(DialogCommands, AutoCoordsReachesTheNextPlot) {
    TestWindow t;
    Session& s = t.w.session();
    t.script({[](FylexDialog& d) {
        auto* inv = qobject_cast<InvertDialog*>(&d);
        ASSERT_NE(inv, nullptr);
        QTest::mouseClick(inv->autobutton(), Qt::LeftButton);
    }});
    choose(t, cmd::Invert);
    EXPECT_TRUE(s.autocoords);
    EXPECT_EQ(s.fig.invert, 1);
    EXPECT_TRUE(t.w.menus().checked(cmd::Invert));
    t.plot(cmd::NewPlot);
    // The plot clears autocoords once it has used it, and leaves a positive radius.
    EXPECT_FALSE(s.autocoords);  // taken by the plot
    EXPECT_GT(s.fig.radius, 0);
}

// Help is pressed inside the scripted step, while the dialog is still open.
TEST(DialogCommands, HelpButtonsShowTheirTopics) {
    const struct {
        int id, topic;
        std::function<QPushButton*(FylexDialog&)> help;
    } cases[] = {
        {cmd::NewFormula, kNewFormulaHelp,
         [](FylexDialog& d) { return qobject_cast<NewFormulaDialog*>(&d)->helpbutton(); }},
        {cmd::Parameters, kParametersHelp,
         [](FylexDialog& d) { return qobject_cast<ParametersDialog*>(&d)->helpbutton(); }},
    };
    for (const auto& c : cases) {
        TestWindow t;
        // t and c are captured by reference; the step runs during choose below, while both still
        // exist.
        t.script({[&](FylexDialog& d) {
            QPushButton* b = c.help(d);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            // The help window is there while the dialog still waits.
            ASSERT_NE(t.w.help(), nullptr);
            EXPECT_TRUE(d.isVisible());
        }});
        choose(t, c.id);
        // The help window outlives the dialog and shows that dialog's topic.
        ASSERT_NE(t.w.help(), nullptr);
        EXPECT_EQ(t.w.help()->topic(), c.topic);
    }
}

TEST(DialogCommands, NewFormulaOkayThenNewPlotPlotsTheNewType) {
    TestWindow t;
    Session& s = t.w.session();
    t.plot(cmd::NewPlot);
    const Image8 before = s.image;
    // changed is cleared after the first plot, so the check after OK reflects the dialog alone.
    s.changed = false;

    t.script({[](FylexDialog& d) {
        auto* nf = qobject_cast<NewFormulaDialog*>(&d);
        ASSERT_NE(nf, nullptr);
        auto* fun1 = qobject_cast<QComboBox*>(nf->widget(FormulaField::Fun1));
        // The entry is picked from the list by its text, as a user would pick it.
        fun1->setCurrentIndex(fun1->findText("p3; cz^2-1"));
        QTest::mouseClick(nf->okaybutton(), Qt::LeftButton);
    }});
    choose(t, cmd::NewFormula);
    EXPECT_EQ(t.opened, std::vector<std::string>{"NewFormulaDialog"});
    EXPECT_EQ(s.fig.z, "p3; cz^2-1");
    EXPECT_TRUE(s.changed);
    // OK only stores the formula: nothing plots and the image stays as before.
    EXPECT_FALSE(t.w.plotting());  // the dialog itself plots nothing
    EXPECT_EQ(s.image, before);

    t.plot(cmd::NewPlot);
    EXPECT_NE(s.image, before);
    // A reference window plotting the same formula from its defaults gives the same image.
    TestWindow reference;
    reference.w.session().fig.z = "p3; cz^2-1";
    reference.plot(cmd::NewPlot);
    EXPECT_EQ(s.image, reference.w.session().image);
}

TEST(DialogCommands, NewFormulaGreysZoomByTheRule) {
    const struct {
        const char* type;
        bool zoom;
    } cases[] = {{"4", false}, {"5", false}, {"3", true}, {"0", true}};
    for (const auto& c : cases) {
        TestWindow t;
        t.script({[&](FylexDialog& d) {
            auto* nf = qobject_cast<NewFormulaDialog*>(&d);
            ASSERT_NE(nf, nullptr);
            // The type is typed into the combo box's edit field, and code1 takes its number.
            qobject_cast<QComboBox*>(nf->widget(FormulaField::Type))->setEditText(c.type);
            QTest::mouseClick(nf->okaybutton(), Qt::LeftButton);
        }});
        choose(t, cmd::NewFormula);
        EXPECT_EQ(t.w.session().fig.code1, std::atoi(c.type));
        EXPECT_EQ(t.w.menus().enabled(cmd::Zoom), c.zoom) << c.type;
    }
}

TEST(DialogCommands, NewFormulaRefusalThenCancelKeepsTheFigure) {
    TestWindow t;
    Session& s = t.w.session();
    t.script({[](FylexDialog& d) {
        auto* nf = qobject_cast<NewFormulaDialog*>(&d);
        ASSERT_NE(nf, nullptr);
        qobject_cast<QComboBox*>(nf->widget(FormulaField::Fun1))->setEditText("p3; cz^2-1");
        // An F3 of 43 lies outside 0 to 42, so OK is refused with kMsgFn, which is checked while
        // the dialog is still open.
        qobject_cast<QComboBox*>(nf->widget(FormulaField::F3))->setEditText("43");
        QTest::mouseClick(nf->okaybutton(), Qt::LeftButton);
        EXPECT_EQ(nf->message().toStdString(), kMsgFn);
    }});
    choose(t, cmd::NewFormula);
    // The refused dialog ends without OK, so fig.z keeps "P0" and the session stays unchanged.
    EXPECT_EQ(s.fig.z, "P0");
    EXPECT_FALSE(s.changed);
}

// Sets the fields of the Parameters dialog and presses one of its buttons.
TestWindow::Step parameters(std::vector<std::pair<ParamField, const char*>> texts,
                            ParamsButton button, int iterations = 0) {
    // The step sets the listed fields, moves the iterations bar only when a positive count is
    // given, then presses the button.
    return [texts, button, iterations](FylexDialog& d) {
        auto* p = qobject_cast<ParametersDialog*>(&d);
        ASSERT_NE(p, nullptr);
        for (const auto& [f, text] : texts) p->field(f)->setText(text);
        if (iterations > 0) p->iterationsbar()->setValue(iterations);
        QTest::mouseClick(p->button(button), Qt::LeftButton);
    };
}

TEST(DialogCommands, ParametersOkayPlotsAtOnce) {
    TestWindow t;
    Session& s = t.w.session();
    // Julia is chosen first, so the picture depends on cr and ci and a changed c shows.
    choose(t, cmd::Julia);  // Julia: the picture depends on c
    t.script({parameters({{ParamField::Cr, "-0.75"}, {ParamField::Ci, "0.11"}}, ParamsButton::Okay,
                         64)});
    choose(t, cmd::Parameters);
    // OK starts a plot at once, so the test waits for it to finish.
    t.w.waitforplot();
    EXPECT_EQ(t.opened, std::vector<std::string>{"ParametersDialog"});
    EXPECT_EQ(s.fig.cr, -0.75);
    EXPECT_EQ(s.fig.ci, 0.11);
    EXPECT_EQ(s.fig.iterations, 64);
    EXPECT_TRUE(s.changed);
    // A fresh plot leaves nothing to continue: continueflag is 0 and Continue is disabled.
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_FALSE(t.w.menus().enabled(cmd::Continue));

    TestWindow reference;
    Figure& rf = reference.w.session().fig;
    // The reference sets julia 11, the value that choosing Julia gave, and the same c and
    // iterations, then plots by New Plot.
    rf.julia = 11;
    rf.cr = -0.75;
    rf.ci = 0.11;
    rf.iterations = 64;
    reference.plot(cmd::NewPlot);
    EXPECT_EQ(s.image, reference.w.session().image);
    // What the window shows matches the session's image.
    EXPECT_EQ(t.w.display().snapshot(), s.image);
}

// Neither Cancel nor Continue without a stopped plot starts a plot, and the image stays blank at
// the window's size.
TEST(DialogCommands, ParametersWithoutAPlot) {
    const struct {
        const char* what;
        bool cancel;
        bool changed;
    } cases[] = {
        {"Cancel", true, false},
        {"Continue with nothing to continue", false, true},
    };
    for (const auto& c : cases) {
        TestWindow t;
        Session& s = t.w.session();
        // An empty step stands for Cancel.
        t.script({c.cancel ? TestWindow::Step{}
                           : parameters({{ParamField::Cr, "0.25"}}, ParamsButton::Continue)});
        choose(t, cmd::Parameters);
        EXPECT_FALSE(t.w.plotting()) << c.what;
        EXPECT_EQ(s.image, Image8(s.horzx, s.verty)) << c.what;
        EXPECT_EQ(s.changed, c.changed) << c.what;
        // Continue still stores the typed cr and marks the session changed; Cancel does neither.
        EXPECT_EQ(s.fig.cr == 0.25, c.changed) << c.what;
    }
}

TEST(DialogCommands, ParametersContinueFinishesAStoppedPlot) {
    TestWindow t;
    Session& s = t.w.session();
    // The plot is held so that the key press below lands while it runs. A stops it, and the
    // stopped plot leaves continueflag 1.
    t.holdplot();
    t.w.runcommand(cmd::NewPlot);
    QTest::keyClick(&t.w.view(), Qt::Key_A);  // stop
    t.release();
    t.w.waitforplot();
    ASSERT_EQ(s.fig.continueflag, 1);
    // The poll hook is cleared so the continued plot runs to its end.
    t.w.runner().setpollhook({});

    // Continue with no field changed finishes the stopped plot and clears continueflag.
    t.script({parameters({}, ParamsButton::Continue)});
    choose(t, cmd::Parameters);
    t.w.waitforplot();
    EXPECT_EQ(s.fig.continueflag, 0);

    TestWindow whole;
    whole.plot(cmd::NewPlot);
    // The finished picture is the same as one plotted whole.
    EXPECT_EQ(s.image, whole.w.session().image);
}

}  // namespace
}  // namespace fylex
