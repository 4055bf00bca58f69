// The window at work: plots on the worker thread, the keys and clicks that stop them,
// the palette keys, the letter keys, the mouse modes and the picture window.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>

#include "commands.h"
#include "displayimage.h"
#include "engine/plot.h"
#include "guitest.h"
#include "imageview.h"
#include "menubar.h"
#include "picturewindow.h"
#include "statusline.h"

namespace fylex {
namespace {

// The plot area of the current figure as image coordinates.
PlotArea area(MainWindow& w) {
    const Session& s = w.session();
    return {plotleft(s), plottop(s), s.fig.rsteps, s.fig.isteps};
}

TEST(Plot, DefaultMandelbrotFillsTheImage) {
    TestWindow t;
    Session& s = t.w.session();
    t.plot(cmd::NewPlot);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_FALSE(t.w.menus().enabled(cmd::Continue));
    EXPECT_TRUE(s.changed);
    // The window shows what the engine drew: the origin is inside the set, (-2, 1.5)
    // escapes at once.
    const Image8 shown = t.w.display().snapshot();
    EXPECT_EQ(shown, s.image);
    const int cx = s.horzx / 2, cy = s.verty / 2;
    EXPECT_NE(shown.byte(cx, cy), shown.byte(0, 0));
    EXPECT_EQ(t.w.windowTitle(), "Fylex");
    EXPECT_FALSE(t.w.menus().bar()->isHidden());
}

TEST(Plot, NewPlotWithoutFormulaDoesNothing) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.z.clear();
    s.fig.z2.clear();
    s.image.setindex(5, 5, 77);
    const Image8 before = s.image;
    t.w.runcommand(cmd::NewPlot);
    EXPECT_FALSE(t.w.plotting());
    EXPECT_EQ(s.image, before);
}

TEST(Plot, StopKeyThenContinueFinishesThePicture) {
    TestWindow t;
    Session& s = t.w.session();
    t.holdplot();
    t.w.runcommand(cmd::NewPlot);
    ASSERT_TRUE(t.w.plotting());
    // While a plot runs the menu bar and the status line are gone and the title
    // shows the progress.
    EXPECT_TRUE(t.w.menus().bar()->isHidden());
    EXPECT_TRUE(t.w.statusline().isHidden());
    EXPECT_TRUE(t.w.windowTitle().startsWith("Fylex - "));
    EXPECT_TRUE(t.w.windowTitle().endsWith("%"));
    // Commands cannot run meanwhile.
    t.w.runcommand(cmd::Figure2);
    QTest::keyClick(&t.w.view(), Qt::Key_A);
    t.release();
    t.w.waitforplot();
    EXPECT_EQ(s.curfigure, 0);
    EXPECT_EQ(s.fig.continueflag, 1);
    EXPECT_TRUE(t.w.menus().enabled(cmd::Continue));
    EXPECT_FALSE(t.w.menus().bar()->isHidden());

    t.w.runner().setpollhook({});
    const Image8 partial = s.image;
    t.plot(cmd::Continue);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_FALSE(t.w.menus().enabled(cmd::Continue));
    EXPECT_NE(s.image, partial);

    // The continued picture is the one a plot without a stop draws.
    TestWindow whole;
    whole.plot(cmd::NewPlot);
    EXPECT_EQ(whole.w.session().image, s.image);
}

TEST(Plot, ClickAndCloseStopAPlot) {
    for (int how = 0; how < 2; ++how) {
        TestWindow t;
        t.w.show();
        t.holdplot();
        t.w.runcommand(cmd::NewPlot);
        if (how == 0)
            QTest::mouseClick(&t.w.view(), Qt::LeftButton, {}, QPoint(10, 10));
        else
            EXPECT_FALSE(t.w.close());  // Close during a plot only stops it
        t.release();
        t.w.waitforplot();
        EXPECT_EQ(t.w.session().fig.continueflag, 1) << how;
        EXPECT_TRUE(t.w.isVisible());
        EXPECT_TRUE(t.prompts.empty());
    }
}

TEST(Plot, PaletteKeyDuringAPlotDoesNotStopIt) {
    TestWindow t;
    const QVector<QRgb> before = t.w.display().colortable();
    t.holdplot();
    t.w.runcommand(cmd::NewPlot);
    QTest::keyClick(&t.w.view(), Qt::Key_Right);
    EXPECT_NE(t.w.display().colortable(), before);  // cycled at once
    t.release();
    t.w.waitforplot();
    EXPECT_EQ(t.w.session().fig.continueflag, 0);
    // The palette cycled during the plot is the session's afterwards.
    QTest::keyClick(&t.w.view(), Qt::Key_Left);
    EXPECT_EQ(t.w.display().colortable(), before);
}

TEST(PaletteKeys, CycleAndChoose) {
    TestWindow t;
    Palettes& p = t.w.palettes();
    const QVector<QRgb> start = t.w.display().colortable();
    QTest::keyClick(&t.w.view(), Qt::Key_End);
    EXPECT_NE(t.w.display().colortable(), start);
    QTest::keyClick(&t.w.view(), Qt::Key_End);
    EXPECT_EQ(t.w.display().colortable(), start);

    QTest::keyClick(&t.w.view(), Qt::Key_Up);
    QTest::keyClick(&t.w.view(), Qt::Key_F1);  // resets palette 0
    EXPECT_EQ(t.w.display().colortable(), start);

    QTest::keyClick(&t.w.view(), Qt::Key_3);
    EXPECT_EQ(p.curpalette, 13);
    EXPECT_EQ(
        t.w.display().colortable()[10],
        qRgb(p.livepalette[13][0].red, p.livepalette[13][0].green, p.livepalette[13][0].blue));
    QTest::keyClick(&t.w.view(), Qt::Key_3, Qt::KeypadModifier);  // the number pad is not
    EXPECT_EQ(p.curpalette, 13);
    QTest::keyClick(&t.w.view(), Qt::Key_F10);
    EXPECT_EQ(p.curpalette, 13);
}

TEST(LetterKeys, OnlyUpperCase) {
    QFile::remove("tempplot.fy");
    TestWindow t;
    Session& s = t.w.session();
    t.plot(cmd::NewPlot);
    const Image8 plotted = s.image;
    QTest::keyClick(&t.w.view(), 'c');  // "c": nothing
    EXPECT_EQ(s.image, plotted);
    QTest::keyClick(&t.w.view(), 's');  // "s": no quick save
    EXPECT_FALSE(QFile::exists("tempplot.fy"));

    QTest::keyClick(&t.w.view(), 'S');
    EXPECT_TRUE(QFile::exists("tempplot.fy"));
    EXPECT_TRUE(QFile::exists("tempplot.bmp"));
    QTest::keyClick(&t.w.view(), 'C');  // "C" clears the area
    EXPECT_EQ(s.image, Image8(s.horzx, s.verty));
    EXPECT_EQ(t.w.display().snapshot(), s.image);

    // "Q" brings back the saved picture and figure, shown through its own palette.
    s.fig.iterations = 999;
    QTest::keyClick(&t.w.view(), 'Q');
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(s.image, plotted);
    EXPECT_EQ(t.w.display().snapshot(), plotted);
    EXPECT_NE(s.fig.iterations, 999);
    EXPECT_EQ(t.w.palettes().curpalette, 10);
    EXPECT_FALSE(s.changed);
}

TEST(LetterKeys, QuickParameterFile) {
    QFile::remove("function.fy");
    TestWindow t;
    Session& s = t.w.session();
    QTest::keyClick(&t.w.view(), 'R');  // nothing saved yet: an error, nothing changes
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].caption, "I/O Error");
    s.fig.iterations = 321;
    s.fig.limitflag = 8;
    QTest::keyClick(&t.w.view(), 'F');
    EXPECT_TRUE(QFile::exists("function.fy"));
    s.fig.iterations = 50;
    s.fig.limitflag = 2;
    QTest::keyClick(&t.w.view(), 'R');
    EXPECT_EQ(s.fig.iterations, 321);
    EXPECT_TRUE(t.w.menus().checked(cmd::MapAbsSum));  // the menu follows the loaded figure
    EXPECT_EQ(t.prompts.size(), 1u);
}

TEST(LetterKeys, BackgroundFrame) {
    TestWindow t;
    Session& s = t.w.session();
    s.image.fill(0, 0, s.horzx, s.verty, 100);
    // A horizon 40 rows down, with one column reaching further down.
    for (int x = 0; x < s.horzx; ++x) s.horizon[x] = 40;
    s.horizon[7] = 60;
    QTest::keyClick(&t.w.view(), 'B');
    const Image8& img = s.image;
    EXPECT_EQ(img.byte(5, 0), 0);   // the top edge, in black
    EXPECT_EQ(img.byte(0, 20), 0);  // the left edge
    EXPECT_EQ(img.byte(s.horzx - 1, 20), 0);
    EXPECT_EQ(img.index(5, 20), 0);    // cleared above the horizon
    EXPECT_EQ(img.byte(7, 50), 0);     // the line down to the lower horizon
    EXPECT_EQ(img.index(8, 50), 100);  // below the horizon the picture stays
    EXPECT_EQ(img.index(5, 45), 100);
    EXPECT_EQ(t.w.display().snapshot(), img);
}

TEST(LetterKeys, BackgroundFrameAfterARelief) {
    TestWindow t;
    Session& s = t.w.session();
    // A relief in the top right quarter, as large as the quarter.
    s.fig.plot3d = 1;
    s.fig.sector = 2;
    s.fig.rsteps = static_cast<int16_t>(s.horzx / 2);
    s.fig.isteps = static_cast<int16_t>(s.verty / 2);
    s.fig.iterations = 20;
    s.fig.scale3d = 0;
    s.fig.magnify = 10;
    s.fig.rise = 5;
    s.image.fill(0, 0, s.horzx, s.verty, 100);
    t.plot(cmd::NewPlot);
    ASSERT_EQ(s.fig.continueflag, 0);
    EXPECT_EQ(t.w.display().snapshot(), s.image);
    const Rect r = sectorarea(s);
    ASSERT_EQ(r.x0, s.horzx / 2);
    int h0 = s.horizon[r.x0];
    for (int x = r.x0; x < r.x1; ++x) h0 = std::min<int>(h0, s.horizon[x]);
    ASSERT_GT(h0, 1);
    ASSERT_LT(h0, r.y1);
    // The relief lies in the upper three quarters of the palette, over the old picture,
    // and only in its quarter.
    EXPECT_GE(s.image.index((r.x0 + r.x1) / 2, r.y1 - r.y1 / 4 - 1), 59);
    EXPECT_EQ(s.image.index(r.x0 - 1, 10), 100);

    QTest::keyClick(&t.w.view(), 'B');
    const Image8& img = s.image;
    for (int x = r.x0 + 1; x < r.x1 - 1; ++x) {
        EXPECT_EQ(img.byte(x, 0), 0) << x;  // the top edge
        for (int y = 1; y < h0 - 1; ++y) ASSERT_EQ(img.index(x, y), 0) << x << "," << y;
        // Each column has its line down to its own horizon, and the relief below it.
        if (s.horizon[x] > h0 && s.horizon[x] < r.y1) {
            EXPECT_EQ(img.byte(x, s.horizon[x] - 1), 0) << x;
            EXPECT_GE(img.index(x, s.horizon[x]), 59) << x;
        }
    }
    EXPECT_EQ(img.index(r.x0 - 1, 10), 100);  // other quarters stay
    EXPECT_EQ(t.w.display().snapshot(), img);
}

TEST(ZoomModes, ZoomBoxKeepsItsShapeAndPlots) {
    TestWindow t;
    Session& s = t.w.session();
    const PlotArea a = area(t.w);
    t.w.runcommand(cmd::Zoom);
    MouseTracker& m = t.w.tracker();
    ASSERT_EQ(m.mode(), MouseTracker::Mode::ZoomBox);
    EXPECT_TRUE(t.w.menus().bar()->isHidden());
    QTest::keyClick(&t.w.view(), Qt::Key_Return);  // no box yet: nothing to accept
    EXPECT_TRUE(m.active());

    const QPoint c(a.left + a.width / 2, a.top + a.height / 2);
    m.mousemoved(c, Qt::NoButton);
    const ZoomBox b0 = m.box();
    const double r = a.width * 0.25;
    EXPECT_EQ(b0.left, int(c.x() - r));
    EXPECT_EQ(b0.right, int(c.x() + r));
    EXPECT_EQ(b0.bottom - b0.top, int(c.y() + r * 0.75 + 0.5) - int(c.y() - (r * 0.75 + 0.5)));
    EXPECT_EQ(t.w.view().marks().size(), 4);

    // Holding the left button shrinks it on every tick, keeping 4:3.
    m.mousepressed(c, Qt::LeftButton);
    for (int i = 0; i < 10; ++i) m.tick();
    m.mousereleased(c, Qt::LeftButton);
    m.tick();
    const ZoomBox b1 = m.box();
    EXPECT_EQ(b1.right - b1.left, b0.right - b0.left - 20);
    const double r1 = r - 10;
    EXPECT_EQ(b1.top, int(c.y() - (r1 * 0.75 + 0.5)));

    QTest::keyClick(&t.w.view(), Qt::Key_Escape);  // Escape does nothing
    EXPECT_TRUE(m.active());
    QTest::keyClick(&t.w.view(), Qt::Key_Right);
    QTest::keyClick(&t.w.view(), Qt::Key_Right);
    EXPECT_EQ(m.boxangle(), 2);
    QTest::keyClick(&t.w.view(), Qt::Key_Left);
    QTest::keyClick(&t.w.view(), Qt::Key_Left);
    EXPECT_EQ(m.boxangle(), 0);  // unturned, so the plot keeps the corners as they are

    Figure expect = s.fig;
    ASSERT_EQ(applyzoombox(expect, a, b1), ZoomResult::Applied);
    t.w.runner().setpollhook({});
    QTest::keyClick(&t.w.view(), Qt::Key_Space);
    EXPECT_FALSE(m.active());
    EXPECT_TRUE(t.w.plotting());  // the Zoom command plots the new plane
    t.w.waitforplot();
    EXPECT_DOUBLE_EQ(s.fig.rmin, expect.rmin);
    EXPECT_DOUBLE_EQ(s.fig.imax, expect.imax);
    EXPECT_DOUBLE_EQ(s.fig.rmax, expect.rmax);
    EXPECT_DOUBLE_EQ(s.fig.imin, expect.imin);
}

TEST(ZoomModes, FarBoxOnlyBeeps) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.rmin = -900;
    s.fig.rtl = s.fig.rmax = 900;
    const Figure before = s.fig;
    t.w.runcommand(cmd::Zoom);
    MouseTracker& m = t.w.tracker();
    m.mousemoved(QPoint(0, 0), Qt::NoButton);  // the box reaches left of the plane
    m.mousepressed(QPoint(0, 0), Qt::RightButton);
    for (int i = 0; i < 50; ++i) m.tick();
    const int beeps = t.w.beeps();
    QTest::keyClick(&t.w.view(), Qt::Key_Return);
    EXPECT_EQ(t.w.beeps(), beeps + 1);
    EXPECT_FALSE(t.w.plotting());
    EXPECT_EQ(s.fig, before);
}

TEST(ZoomModes, ZKeyOnAJuliaTowerHalvesTheTower) {
    TestWindow t;
    Session& s = t.w.session();
    MouseTracker& m = t.w.tracker();
    QTest::keyClick(&t.w.view(), 'Z');
    ASSERT_EQ(m.mode(), MouseTracker::Mode::ZoomBox);
    m.cancel();
    EXPECT_FALSE(t.w.menus().bar()->isHidden());

    s.fig.julia = 13;
    s.fig.cr = 0.3;
    s.fig.cx = 0.5;
    s.fig.aspectflag = 0;
    const PlotArea a = area(t.w);
    QTest::keyClick(&t.w.view(), 'Z');
    ASSERT_EQ(m.mode(), MouseTracker::Mode::FreeZoom);
    // Crosshair, first corner, rubber band, second corner, accept: the upper half.
    const QPoint tl(a.left, a.top), br(a.left + a.width - 1, a.top + (a.height - 1) / 2);
    m.mousemoved(tl, Qt::NoButton);
    EXPECT_EQ(t.w.view().marks().size(), 2);  // the crosshair
    m.mousepressed(tl, Qt::LeftButton);
    m.mousemoved(br, Qt::NoButton);
    EXPECT_EQ(t.w.view().marks().size(), 4);  // the rubber band
    m.mousepressed(br, Qt::LeftButton);
    m.mousereleased(br, Qt::LeftButton);
    QTest::keyClick(&t.w.view(), Qt::Key_Return);
    EXPECT_FALSE(m.active());
    EXPECT_FALSE(t.w.plotting());  // the Z key does not plot
    EXPECT_DOUBLE_EQ(s.fig.cr, 0.3);
    EXPECT_DOUBLE_EQ(s.fig.cx, 0.5 * ((a.height - 1) / 2) / (a.height - 1));
}

TEST(ZoomModes, PickPointAndRotation) {
    TestWindow t;
    Session& s = t.w.session();
    const PlotArea a = area(t.w);
    QTest::keyClick(&t.w.view(), 'P');
    MouseTracker& m = t.w.tracker();
    ASSERT_EQ(m.mode(), MouseTracker::Mode::PickPoint);
    const QPoint centre(a.left + a.width / 2, a.top + a.height / 2);
    QTest::mouseClick(&t.w.view(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(m.active());
    EXPECT_NEAR(s.fig.cr, 0.0, 0.01);
    EXPECT_NEAR(s.fig.ci, 0.0, 0.01);

    QTest::keyClick(&t.w.view(), 'O');
    ASSERT_EQ(m.mode(), MouseTracker::Mode::Rotate);
    m.mousemoved(centre, Qt::NoButton);
    m.mousepressed(centre, Qt::RightButton);
    for (int i = 0; i < 5; ++i) m.tick();
    m.mousereleased(centre, Qt::RightButton);
    QTest::keyClick(&t.w.view(), Qt::Key_X);
    EXPECT_FALSE(m.active());
    EXPECT_EQ(s.fig.rotation, 5);
}

TEST(PictureWindow, PaletteKeysCycleOtherKeysClose) {
    TestWindow t;
    t.w.runcommand(cmd::ShowPicture);
    ASSERT_NE(t.w.picture(), nullptr);
    PictureWindow* p = t.w.picture();
    const QVector<QRgb> before = t.w.display().colortable();
    QTest::keyClick(p, Qt::Key_Left);
    EXPECT_NE(t.w.display().colortable(), before);
    EXPECT_TRUE(p->isVisible());
    QTest::keyClick(p, Qt::Key_A);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.w.picture(), nullptr);
}

}  // namespace
}  // namespace fylex
