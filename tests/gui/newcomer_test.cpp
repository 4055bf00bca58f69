// What a newcomer meets in the window: the start-up picture, the wheel zoom and the view
// history, the image view that scrolls or fits the window, the plot's progress, the
// status line after a cancelled menu, a formula error that keeps the picture, and
// dialogs and message boxes whose captions fit.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "commands.h"
#include "dialogs/optiondialogs.h"
#include "displayimage.h"
#include "engine/zoomrect.h"
#include "guitest.h"
#include "imageview.h"
#include "menubar.h"
#include "messagebox.h"
#include "statusline.h"

namespace fylex {
namespace {

PlotArea area(MainWindow& w) {
    const Session& s = w.session();
    return {plotleft(s), plottop(s), s.fig.rsteps, s.fig.isteps};
}

// One wheel event of `notches` notches over image pixel `pixel` of an unscaled view.
void wheel(MainWindow& w, QPoint pixel, int notches) {
    const QPointF pos = w.view().toview(pixel);
    QWheelEvent e(pos, w.view().mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w.view(), &e);
    w.waitforplot();
}

struct Plane {
    double rmin, imax, rtl, itl, rmax, imin;
};
Plane planeof(const Figure& f) { return {f.rmin, f.imax, f.rtl, f.itl, f.rmax, f.imin}; }
void expectplane(const Figure& f, const Plane& p, double tol = 1e-12) {
    EXPECT_NEAR(f.rmin, p.rmin, tol);
    EXPECT_NEAR(f.imax, p.imax, tol);
    EXPECT_NEAR(f.rtl, p.rtl, tol);
    EXPECT_NEAR(f.itl, p.itl, tol);
    EXPECT_NEAR(f.rmax, p.rmax, tol);
    EXPECT_NEAR(f.imin, p.imin, tol);
}

TEST(Newcomer, StartupPictureWithoutTitleFiles) {
    ASSERT_FALSE(QFile::exists("title.fy"));
    ASSERT_FALSE(QFile::exists("title.pl"));
    MainWindow::setshippedstartup(FYLEX_STARTUP_DATA);
    TestWindow t;
    MainWindow::setshippedstartup({});
    // The picture is plotted as soon as the window runs.
    QTRY_VERIFY_WITH_TIMEOUT(t.w.plotting() || !t.w.elapsedtext().isEmpty(), 5000);
    t.w.waitforplot();
    const Session& s = t.w.session();
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(t.w.windowTitle(), "Fylex");  // the shipped file is not the user's file
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(s.fig.rsteps, s.horzx);
    // A real picture: many colours, shown in the window.
    const Image8 shown = t.w.display().snapshot();
    std::set<uint8_t> colours(shown.bytes().begin(), shown.bytes().end());
    EXPECT_GT(colours.size(), 20u);
    EXPECT_EQ(shown, s.image);
    // Nothing was written beside the user's files.
    EXPECT_FALSE(QFile::exists("title.fy"));
    EXPECT_FALSE(QFile::exists("autoplot.fy"));
}

TEST(Newcomer, WheelZoomOneNotchInThenOutReturnsThePlane) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    const Plane start = planeof(f);
    const PlotArea a = area(t.w);
    const QPoint p(a.left + a.width / 3, a.top + a.height / 4);
    Figure expect = f;
    ASSERT_EQ(applyzoomframe(expect, a, wheelframe(a, p.x(), p.y(), 2.0)), ZoomResult::Applied);

    wheel(t.w, p, 1);
    EXPECT_TRUE(t.prompts.empty());
    expectplane(f, planeof(expect), 0);
    // The plane is half as wide and the point under the pointer stayed under it.
    EXPECT_NEAR(f.rtl - f.rmin, (start.rtl - start.rmin) / 2, 1e-12);
    EXPECT_NE(t.w.display().snapshot(), Image8(t.w.session().horzx, t.w.session().verty));

    wheel(t.w, p, -1);
    expectplane(f, start);
    EXPECT_TRUE(t.w.viewaction("back")->isEnabled());
}

TEST(Newcomer, BackAndForwardAcrossThreeZooms) {
    TestWindow t;
    Figure& f = t.w.session().fig;
    const PlotArea a = area(t.w);
    std::vector<Plane> views{planeof(f)};
    EXPECT_FALSE(t.w.viewaction("back")->isEnabled());
    // A wheel notch, a zoom box and two notches at once.
    wheel(t.w, QPoint(a.left + 100, a.top + 80), 1);
    views.push_back(planeof(f));
    t.w.runcommand(cmd::Zoom);
    MouseTracker& m = t.w.tracker();
    m.mousemoved(QPoint(a.left + a.width / 2, a.top + a.height / 2), Qt::NoButton);
    QTest::keyClick(&t.w.view(), Qt::Key_Return);
    t.w.waitforplot();
    views.push_back(planeof(f));
    wheel(t.w, QPoint(a.left + a.width - 50, a.top + 40), 2);
    views.push_back(planeof(f));
    ASSERT_EQ(views.size(), 4u);

    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(t.w.viewaction("back")->isEnabled()) << i;
        t.w.viewaction("back")->trigger();
        EXPECT_TRUE(t.w.plotting() || t.w.session().fig.continueflag == 0);
        t.w.waitforplot();
        expectplane(f, views[static_cast<size_t>(i)], 0);
    }
    EXPECT_FALSE(t.w.viewaction("back")->isEnabled());
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(t.w.viewaction("forward")->isEnabled()) << i;
        t.w.viewaction("forward")->trigger();
        t.w.waitforplot();
        expectplane(f, views[static_cast<size_t>(i)], 0);
    }
    EXPECT_FALSE(t.w.viewaction("forward")->isEnabled());
    // The standard keys.
    EXPECT_EQ(t.w.viewaction("back")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(t.w.viewaction("forward")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    // Each figure keeps its own history.
    t.w.runcommand(cmd::Figure1 + 1);
    EXPECT_FALSE(t.w.viewaction("back")->isEnabled());
    t.w.runcommand(cmd::Figure1);
    t.w.runcommand(cmd::Figure1);
}

TEST(Newcomer, PointerMapsToImagePixelsScaledAndScrolled) {
    TestWindow t;
    t.w.resize(500, 400);
    t.w.show();
    ImageView& v = t.w.view();
    auto* scroller = qobject_cast<QScrollArea*>(v.parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    const int W = t.w.display().width(), H = t.w.display().height();

    // Scrolled: the view keeps the image's size and the pointer's view position is
    // the pixel, wherever the scroll bars stand.
    QTRY_VERIFY(scroller->verticalScrollBar()->maximum() > 0);
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    EXPECT_EQ(v.size(), QSize(W, H));
    const QPoint corner =
        v.mapFrom(scroller->viewport(),
                  QPoint(scroller->viewport()->width() - 1, scroller->viewport()->height() - 1));
    EXPECT_EQ(v.toimage(corner), QPoint(W - 1, H - 1));  // the bottom row can be reached

    // Fit to Window: the whole image in the window, pixel centres map back exactly.
    t.w.viewaction("fit")->trigger();
    QTRY_VERIFY(v.size().width() <= scroller->viewport()->width() + 1);
    ASSERT_TRUE(v.fit());
    EXPECT_LT(v.scale(), 1.0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    for (QPoint px : {QPoint(0, 0), QPoint(W - 1, H - 1), QPoint(W / 3, H / 2), QPoint(17, 600)}) {
        const QPointF centre = v.toview(QPointF(px) + QPointF(0.5, 0.5));
        EXPECT_EQ(v.toimage(centre), px);
    }
    // The pixel under a view point, worked out here from the scale and the centring.
    const double k = std::min(double(v.width()) / W, double(v.height()) / H);
    const QPointF offset((v.width() - W * k) / 2, (v.height() - H * k) / 2);
    const QPoint click(v.width() / 3, v.height() / 2);
    const QPoint pixel(int(std::floor((click.x() - offset.x()) / k)),
                       int(std::floor((click.y() - offset.y()) / k)));
    EXPECT_EQ(v.toimage(click), pixel);
    // The pick point mode gets that pixel.
    const PlotArea a = area(t.w);
    QTest::keyClick(&v, 'P');
    QTest::mouseClick(&v, Qt::LeftButton, {}, click);
    Complex expect;
    ASSERT_TRUE(pickplanepoint(t.w.session().fig, a, pixel.x(), pixel.y(), expect));
    EXPECT_DOUBLE_EQ(t.w.session().fig.cr, expect.re);
    EXPECT_DOUBLE_EQ(t.w.session().fig.ci, expect.im);
    t.w.viewaction("fit")->trigger();
    EXPECT_FALSE(v.fit());
    EXPECT_EQ(v.size(), QSize(W, H));
}

TEST(Newcomer, StatusLineReturnsToTheKeySummary) {
    TestWindow t;
    StatusLine& status = t.w.statusline();
    QMenuBar* bar = t.w.menus().bar();
    // Alt+T, Esc, Esc: the popup closes, the bar keeps the Type item highlighted (its
    // text shows), and leaving the bar brings back the key summary.
    QAction* typemenu = t.w.menus().popup(148)->menuAction();
    typemenu->hover();  // the bar highlights the item
    EXPECT_EQ(status.string(), 148);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(status.string(), kIdleString);

    // And after the Load dialog, whatever it was left with.
    t.w.menus().action(cmd::Load)->hover();
    EXPECT_EQ(status.string(), cmd::Load);
    t.script({});  // the dialog is cancelled
    t.w.runcommand(cmd::Load);
    EXPECT_EQ(status.string(), kIdleString);
}

TEST(Newcomer, FormulaErrorKeepsThePicture) {
    TestWindow t;
    t.plot(cmd::NewPlot);
    const Image8 before = t.w.display().snapshot();
    ASSERT_NE(before, Image8(t.w.session().horzx, t.w.session().verty));
    t.w.session().fig.code1 = 9;
    t.w.session().fig.formula = "z=F1#+1";
    t.w.runcommand(cmd::NewPlot);
    EXPECT_FALSE(t.w.plotting());
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].caption, "Syntax Error:");
    EXPECT_FALSE(formulareason("Syntax Error:").empty());
    EXPECT_EQ(t.w.display().snapshot(), before);
    EXPECT_EQ(t.w.session().image, before);
}

TEST(Newcomer, NewPlotAfterResetSaysWhyNothingHappens) {
    TestWindow t;
    t.w.runcommand(cmd::ResetFigure);
    t.prompts.clear();
    t.w.runcommand(cmd::NewPlot);
    EXPECT_FALSE(t.w.plotting());
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_NE(t.prompts[0].text.find("fun #1"), std::string::npos);
}

TEST(Newcomer, ProgressBarAndStopHintDuringAPlotAndTimeAfter) {
    TestWindow t;
    t.holdplot();
    t.w.runcommand(cmd::NewPlot);
    ASSERT_TRUE(t.w.plotting());
    EXPECT_TRUE(t.w.plotbar()->isVisibleTo(&t.w));
    auto* hint = t.w.plotbar()->findChild<QLabel*>("stophint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), "Any key or click stops the plot");
    EXPECT_FALSE(t.w.toolbar()->isEnabled());
    EXPECT_FALSE(t.w.viewaction("back")->isEnabled());
    t.release();
    t.w.waitforplot();
    EXPECT_FALSE(t.w.plotbar()->isVisibleTo(&t.w));
    EXPECT_TRUE(t.w.toolbar()->isEnabled());
    EXPECT_TRUE(t.w.elapsedtext().startsWith("Plot time ")) << t.w.elapsedtext().toStdString();
}

TEST(Newcomer, DialogCaptionsFitTheirWindows) {
    TestWindow t;
    struct Case {
        int id;
        const char* caption;
    } cases[] = {{cmd::Level, "Level Color Scaling"},
                 {cmd::ContPotential, "Continuous Potential"},
                 {cmd::Decomposition, "Continuous Decomposition"},
                 {cmd::Invert, "Inversion"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool seen = false;
        t.script({[&](FylexDialog& d) {
            seen = true;
            EXPECT_EQ(d.windowTitle(), c.caption);
            EXPECT_GE(d.width(), FylexDialog::captionwidth(d.windowTitle()));
            if (auto* o = qobject_cast<OptionDialog*>(&d)) {
                EXPECT_EQ(o->okaybutton()->text(), "Okay");
            }
        }});
        t.w.runcommand(c.id);
        EXPECT_TRUE(seen);
    }
}

TEST(Newcomer, ToolbarMenusAndAbout) {
    TestWindow t;
    QToolBar* bar = t.w.toolbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(t.w.viewaction("toolbar")->isChecked());
    QStringList texts;
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && !a->text().isEmpty()) texts << a->text();
    for (const char* want :
         {"New Plot", "Continue", "Zoom", "&Back", "&Forward", "Formula", "Parameters", "Palette"})
        EXPECT_TRUE(texts.contains(want)) << want;
    EXPECT_NE(bar->findChild<QComboBox*>("palettechooser"), nullptr);
    t.w.viewaction("toolbar")->trigger();
    EXPECT_TRUE(bar->isHidden());

    // Exclusive choices are radio items.
    for (int id : {cmd::Figure1, cmd::Mandelbrot0, cmd::MapAbs}) {
        QAction* a = t.w.menus().action(id);
        ASSERT_NE(a->actionGroup(), nullptr) << id;
        EXPECT_TRUE(a->actionGroup()->isExclusive()) << id;
    }
    // Choosing another Type moves the mark.
    t.w.menus().action(cmd::Mandelbrot0 + 2)->trigger();
    EXPECT_TRUE(t.w.menus().checked(cmd::Mandelbrot0 + 2));
    EXPECT_FALSE(t.w.menus().checked(cmd::Mandelbrot0));
}

TEST(Newcomer, MnemonicsDoNotClashWithinAMenu) {
    TestWindow t;
    std::function<void(QMenu*)> check = [&](QMenu* m) {
        std::map<QChar, QString> seen;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            const QString text = a->text();
            const int amp = text.indexOf('&');
            if (amp >= 0 && amp + 1 < text.size()) {
                const QChar key = text.at(amp + 1).toLower();
                EXPECT_FALSE(seen.count(key))
                    << text.toStdString() << " and " << seen[key].toStdString();
                seen[key] = text;
            }
            if (a->menu() != nullptr) check(a->menu());
        }
    };
    for (QAction* a : t.w.menus().bar()->actions()) check(a->menu());
    // The Auto menu has mnemonics.
    for (QAction* a : t.w.menus().popup(261)->actions()) EXPECT_TRUE(a->text().contains('&'));
}

TEST(Newcomer, RecentFilesListsLoadedAndSavedFiles) {
    TestWindow t;
    EXPECT_TRUE(t.w.recentfiles().isEmpty());
    QTest::keyClick(&t.w.view(), 'S');  // tempplot.fy: a fixed name, not a recent file
    EXPECT_TRUE(t.w.recentfiles().isEmpty());
    ASSERT_TRUE(QFile::copy("tempplot.fy", "spiral.fy"));
    ASSERT_TRUE(QFile::copy("tempplot.bmp", "spiral.bmp"));
    t.w.addrecent("spiral.fy");
    ASSERT_EQ(t.w.recentfiles().size(), 1);
    EXPECT_TRUE(t.w.recentfiles()[0].endsWith("/spiral.fy"));
    t.w.session().fig.iterations = 321;
    t.w.session().changed = false;
    QAction* item = t.w.recentmenu()->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&1 spiral.fy");
    item->trigger();
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_NE(t.w.session().fig.iterations, 321);
    EXPECT_EQ(t.w.windowTitle(), "Fylex - spiral.fy");
    for (const char* n : {"tempplot.fy", "tempplot.bmp", "spiral.fy", "spiral.bmp"})
        QFile::remove(n);
}

TEST(Newcomer, MessageBoxCarriesThePreciseReason) {
    TestWindow t;
    QFile f("function.fy");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FYLEX\0", 6);  // the magic, then nothing: a record cut short
    f.close();
    QTest::keyClick(&t.w.view(), 'R');
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_FALSE(lastdetail().empty());
    QFile::remove("function.fy");
}

}  // namespace
}  // namespace fylex
