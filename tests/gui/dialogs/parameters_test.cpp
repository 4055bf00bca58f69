// The Parameters dialog: the ten checks with their messages, the storing rules and the
// four ways out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <functional>

#include "dialogs/parametersdialog.h"
#include "dialogtest.h"

namespace fylex {
namespace {

using PF = ParamField;
using PB = ParamsButton;

// Every test gets a fresh session, and `in` is formatted from it when the fixture is built.
// Changes to s.fig made later do not show in `in` unless paramfields is called again.
class ParametersTest : public ::testing::Test {
  protected:
    Session s = startsession();  // 800 x 600, 236 colours
    ParamFields in = paramfields(s);
};

// Constants show 12 decimals, corners 15, magnify and y-offset 5, and rotation as an integer. The
// y-offset is taken from yoffset3d at curfigure.
TEST_F(ParametersTest, FieldsShowTheFigure) {
    s.fig.cr = 0.5;
    s.fig.rmin = -2;
    s.fig.magnify = 1.25;
    s.fig.rotation = -40;
    s.fig.rsteps = 30;  // below the scroll range: shown at its lower end
    s.fig.iterations = 250;
    s.yoffset3d[s.curfigure] = 3;
    const ParamFields f = paramfields(s);
    EXPECT_EQ(f[PF::Cr], "0.500000000000");
    EXPECT_EQ(f[PF::TopLeftRe], "-2.000000000000000");
    EXPECT_EQ(f[PF::Magnify], "1.25000");
    EXPECT_EQ(f[PF::Yoffset], "3.00000");
    EXPECT_EQ(f[PF::Rotate], "-40");
    EXPECT_EQ(f.size, kMinSize);
    EXPECT_EQ(f.iterations, 250);
}

// checkparams returns the first failing field with a message number; PF::None with 0 means the
// fields are accepted. Constants must lie strictly between -10000 and 10000 (807), while h uses
// 812, real corners 801, imaginary corners 802, magnify 809, y-offset 811 and equal corners 803. A
// negative magnify and a y-offset of 10000 pass under Okay but are refused under 3DPlot, while
// -10000 is refused under both.
TEST_F(ParametersTest, ChecksInOrder) {
    const struct {
        const char* what;
        std::function<void(ParamFields&)> edit;
        PB button;
        PF field;
        int message;
    } cases[] = {
        {"valid", [](auto&) {}, PB::Okay, PF::None, 0},
        {"cr = 10000", [](auto& p) { p[PF::Cr] = "10000"; }, PB::Okay, PF::Cr, 807},
        {"cr just below", [](auto& p) { p[PF::Cr] = "9999.999999999"; }, PB::Okay, PF::None, 0},
        {"cx = -10000", [](auto& p) { p[PF::Cx] = "-10000"; }, PB::Okay, PF::Cx, 807},
        {"ck = 1e9", [](auto& p) { p[PF::Ck] = "1e9"; }, PB::Okay, PF::Ck, 807},
        {"hk = 10000", [](auto& p) { p[PF::Hk] = "10000"; }, PB::Okay, PF::Hk, 812},
        {"top-left re", [](auto& p) { p[PF::TopLeftRe] = "-20000"; }, PB::Okay, PF::TopLeftRe, 801},
        {"top-right im", [](auto& p) { p[PF::TopRightIm] = "10000"; }, PB::Okay, PF::TopRightIm,
         802},
        {"top-right re", [](auto& p) { p[PF::TopRightRe] = "10000"; }, PB::Okay, PF::TopRightRe,
         801},
        {"negative magnify, Okay", [](auto& p) { p[PF::Magnify] = "-2"; }, PB::Okay, PF::None, 0},
        {"negative magnify, 3DPlot", [](auto& p) { p[PF::Magnify] = "-2"; }, PB::Plot3d,
         PF::Magnify, 809},
        {"magnify 100000", [](auto& p) { p[PF::Magnify] = "100000"; }, PB::Okay, PF::Magnify, 809},
        {"y-offset -10000", [](auto& p) { p[PF::Yoffset] = "-10000"; }, PB::Okay, PF::Yoffset, 811},
        {"y-offset 10000, Okay", [](auto& p) { p[PF::Yoffset] = "10000"; }, PB::Okay, PF::None, 0},
        {"y-offset 10000, 3DPlot", [](auto& p) { p[PF::Yoffset] = "10000"; }, PB::Plot3d,
         PF::Yoffset, 811},
        {"bottom-right re", [](auto& p) { p[PF::BottomRightRe] = "10000"; }, PB::Okay,
         PF::BottomRightRe, 801},
        {"bottom-right im high", [](auto& p) { p[PF::BottomRightIm] = "10000"; }, PB::Okay,
         PF::BottomRightIm, 802},
        {"top-left im high", [](auto& p) { p[PF::TopLeftIm] = "10000"; }, PB::Okay, PF::TopLeftIm,
         802},
        {"bottom-right im low", [](auto& p) { p[PF::BottomRightIm] = "-10000"; }, PB::Okay,
         PF::BottomRightIm, 802},
        {"top-left im low", [](auto& p) { p[PF::TopLeftIm] = "-10000"; }, PB::Okay, PF::TopLeftIm,
         802},
        {"equal left and right",
         [](auto& p) {
             // The equality check compares numbers, not text, so "1" and "1.000" count as equal.
             p[PF::TopLeftRe] = "1";
             p[PF::BottomRightRe] = "1.000";
         },
         PB::Okay, PF::TopLeftRe, 803},
        {"equal top and bottom",
         [](auto& p) {
             // "+.5" equals "0.5". For equal top and bottom the error goes to BottomRightIm,
             // whereas equal left and right reports TopLeftRe.
             p[PF::TopLeftIm] = "0.5";
             p[PF::BottomRightIm] = "+.5";
         },
         PB::Okay, PF::BottomRightIm, 803},
        // Two bad fields: the earlier check reports.
        {"constants before h",
         [](auto& p) {
             // Ci is checked before Hj, so Ci is the one reported even though both are out of
             // range.
             p[PF::Hj] = "1e6";
             p[PF::Ci] = "1e6";
         },
         PB::Okay, PF::Ci, 807},
        {"magnify before bottom-right",
         [](auto& p) {
             p[PF::BottomRightRe] = "1e6";
             p[PF::Magnify] = "1e6";
         },
         PB::Okay, PF::Magnify, 809},
        {"range before equality",
         [](auto& p) {
             // Equal real corners would give 803, but the out-of-range TopLeftIm is reported
             // first.
             p[PF::TopLeftRe] = "2";
             p[PF::BottomRightRe] = "2";
             p[PF::TopLeftIm] = "1e5";
         },
         PB::Okay, PF::TopLeftIm, 802},
    };
    // Each case edits its own copy of `in`, so no edit carries into the next case.
    for (const auto& c : cases) {
        ParamFields p = in;
        c.edit(p);
        const ParamsError e = checkparams(p, c.button);
        EXPECT_EQ(e.field, c.field) << c.what;
        EXPECT_EQ(e.message, c.message) << c.what;
    }
    EXPECT_STREQ(paramsmessage(807), "Re-enter C: -10000.0 < C < 10000.0");
    EXPECT_STREQ(paramsmessage(803), "Re-enter Left/Right: Right cannot equal Left");
}

// Under Okay on a plain 2D figure a negative cutoff is stored as its absolute value (-0.5 becomes
// 0.5). The sign is kept when colorflag is 3 or 4, or when levelflag, addflag or multflag is set.
// 3DPlot, and Okay on a figure with plot3d 1, drop the sign, while 3DBack keeps it. A nonzero
// magnitude below 0.001 is raised to 0.001 with its sign kept, and 0 stays 0.
TEST_F(ParametersTest, CutoffRules) {
    const struct {
        const char* what;
        const char* cutoff;
        PB button;
        std::function<void(Figure&)> setup;
        double stored;
    } cases[] = {
        {"2D, plain colouring", "-0.5", PB::Okay, [](Figure&) {}, 0.5},
        {"2D, continuous potential", "-0.5", PB::Okay, [](Figure& f) { f.colorflag = 3; }, -0.5},
        {"2D, colorflag 4", "-0.5", PB::Okay, [](Figure& f) { f.colorflag = 4; }, -0.5},
        {"2D, level curves", "-0.5", PB::Okay, [](Figure& f) { f.levelflag = 2; }, -0.5},
        {"2D, Iteration+", "-0.5", PB::Okay, [](Figure& f) { f.addflag = 3; }, -0.5},
        {"2D, Iteration*", "-0.5", PB::Okay, [](Figure& f) { f.multflag = 1; }, -0.5},
        {"3DPlot", "-0.5", PB::Plot3d, [](Figure& f) { f.colorflag = 3; }, 0.5},
        {"3D figure, Okay", "-0.5", PB::Okay,
         [](Figure& f) {
             f.colorflag = 3;
             f.plot3d = 1;
         },
         0.5},
        {"3DBack keeps the sign", "-0.5", PB::Back3d, [](Figure& f) { f.colorflag = 3; }, -0.5},
        {"small positive", "0.0001", PB::Okay, [](Figure&) {}, 0.001},
        {"small negative", "-0.0001", PB::Okay, [](Figure& f) { f.colorflag = 3; }, -0.001},
        {"zero", "0", PB::Okay, [](Figure&) {}, 0},
        {"the minimum itself", "0.001", PB::Okay, [](Figure&) {}, 0.001},
    };
    // pressparams writes into the session, so every case builds its own session and fields.
    for (const auto& c : cases) {
        Session t = startsession();
        c.setup(t.fig);
        ParamFields p = paramfields(t);
        p[PF::Cutoff] = c.cutoff;
        const ParamsOutcome out = pressparams(p, c.button, t);
        ASSERT_FALSE(out.error) << c.what;
        EXPECT_EQ(t.fig.cutoff, c.stored) << c.what;
    }
}

// Rotation keeps the sign of C++ remainder by 360: 725 gives 5, -400 gives -40, 360 gives 0 and
// "abc" gives 0. For rise, 999 and -1 both store 235, 235 and 100 are kept, and "0" and "" give 0.
TEST_F(ParametersTest, RotationAndRise) {
    const struct {
        const char* rotate;
        int rotation;
        const char* rise;
        int stored;
    } cases[] = {
        {"725", 5, "999", 235}, {"-400", -40, "-1", 235}, {"359", 359, "235", 235},
        {"-359", -359, "0", 0}, {"360", 0, "100", 100},   {"abc", 0, "", 0},
    };
    for (const auto& c : cases) {
        ParamFields p = in;
        p[PF::Rotate] = c.rotate;
        p[PF::Rise] = c.rise;
        // Every case stores into the shared s, overwriting the previous case's rotation and rise.
        ASSERT_EQ(pressparams(p, PB::Okay, s).paramsresult, kParamsPlot);
        EXPECT_EQ(s.fig.rotation, c.rotation) << c.rotate;
        EXPECT_EQ(s.fig.rise, c.stored) << c.rise;
    }
}

// Okay with a size wider than the 800 x 600 image falls back to 800 x 600 and resets the sector to
// 0. 3DPlot with sector 0 takes the size as is, with height size * 600 / 800 (1000 gives 750, 1600
// gives 1200). 3DPlot with sector 2 falls back to the image and keeps the sector. A width of 400
// keeps sector 2, but 401 resets it to 0, and its height comes out as 300 after integer division.
// Only 3DPlot leaves plot3d at 1.
TEST_F(ParametersTest, SizeRules) {
    const struct {
        const char* what;
        PB button;
        int size, sector;
        int rsteps, isteps, storedsector;
    } cases[] = {
        {"Okay, wider than the image", PB::Okay, 1000, 2, 800, 600, 0},
        {"3DPlot, sector 0", PB::Plot3d, 1000, 0, 1000, 1000 * 600 / 800, 0},
        {"3DPlot, sector 2", PB::Plot3d, 1000, 2, 800, 600, 2},
        {"3DPlot, twice the width", PB::Plot3d, 1600, 0, 1600, 1200, 0},
        {"Okay, a quarter", PB::Okay, 400, 2, 400, 300, 2},
        {"Okay, too wide for a quarter", PB::Okay, 401, 2, 401, 300, 0},
        {"Okay, the smallest", PB::Okay, 60, 4, 60, 45, 4},
    };
    for (const auto& c : cases) {
        Session t = startsession();
        ParamFields p = paramfields(t);
        p.size = c.size;
        p.sector = c.sector;
        ASSERT_EQ(pressparams(p, c.button, t).paramsresult, kParamsPlot) << c.what;
        EXPECT_EQ(t.fig.rsteps, c.rsteps) << c.what;
        EXPECT_EQ(t.fig.isteps, c.isteps) << c.what;
        EXPECT_EQ(t.fig.sector, c.storedsector) << c.what;
        EXPECT_EQ(t.fig.plot3d, c.button == PB::Plot3d ? 1 : 0) << c.what;
    }
}

// With code1 4 and plot3d 1, Okay keeps the 1000-wide size as under 3DPlot, yet still clears
// plot3d to 0.
TEST_F(ParametersTest, SphereTypeUsesThe3DSizeRule) {
    s.fig.code1 = 4;
    s.fig.plot3d = 1;
    in.size = 1000;
    ASSERT_EQ(pressparams(in, PB::Okay, s).paramsresult, kParamsPlot);
    EXPECT_EQ(s.fig.rsteps, 1000);
    EXPECT_EQ(s.fig.plot3d, 0);
}

// Continue gives kParamsContinue when continueflag is set or code1 is 5, and kParamsNothing
// otherwise. The fields are stored either way, the 1000 size is capped at 800, and continueflag is
// left as it was.
TEST_F(ParametersTest, ContinueStoresAndReports) {
    const struct {
        const char* what;
        int continueflag, code1, result;
    } cases[] = {
        {"nothing to continue", 0, 0, kParamsNothing},
        {"an interrupted plot", 1, 0, kParamsContinue},
        {"the random fractal", 0, 5, kParamsContinue},
    };
    for (const auto& c : cases) {
        Session t = startsession();
        t.fig.continueflag = static_cast<int16_t>(c.continueflag);
        t.fig.code1 = c.code1;
        ParamFields p = paramfields(t);
        p[PF::Cr] = "0.25";
        p.iterations = 500;
        p.size = 1000;
        const ParamsOutcome out = pressparams(p, PB::Continue, t);
        ASSERT_FALSE(out.error) << c.what;
        EXPECT_EQ(out.paramsresult, c.result) << c.what;
        // The values are stored whatever the result.
        EXPECT_EQ(t.fig.cr, 0.25) << c.what;
        EXPECT_EQ(t.fig.iterations, 500) << c.what;
        EXPECT_EQ(t.fig.rsteps, 800) << c.what;
        EXPECT_EQ(t.fig.continueflag, c.continueflag) << c.what;
    }
}

// Okay clears both continueflag and plot3d. 3DBack then sets plot3d to 2.
TEST_F(ParametersTest, OkayClearsContinueAnd3DBackKeepsItsMode) {
    s.fig.continueflag = 1;
    s.fig.plot3d = 1;
    EXPECT_EQ(pressparams(in, PB::Okay, s).paramsresult, kParamsPlot);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_EQ(s.fig.plot3d, 0);
    EXPECT_EQ(pressparams(in, PB::Back3d, s).paramsresult, kParamsPlot);
    EXPECT_EQ(s.fig.plot3d, 2);
}

// A refused 3DBack has already set plot3d to 2 but writes no field, so the valid Ci of 0.75 is not
// stored.
TEST_F(ParametersTest, Bad3DBackLeavesTheModeSetAndStoresNothingElse) {
    Figure before = s.fig;
    in[PF::Cr] = "20000";
    in[PF::Ci] = "0.75";
    const ParamsOutcome out = pressparams(in, PB::Back3d, s);
    EXPECT_EQ(out.error.message, 807);
    EXPECT_EQ(s.fig.plot3d, 2);
    // Setting plot3d in the copy lets the whole-figure comparison prove that nothing besides
    // plot3d changed.
    before.plot3d = 2;
    EXPECT_EQ(s.fig, before);
}

TEST_F(ParametersTest, StoresEveryRealIntoItsParameter) {
    const PF reals[] = {PF::Cx,
                        PF::Cy,
                        PF::Cz,
                        PF::Cw,
                        PF::Cj,
                        PF::Ck,
                        PF::Cr,
                        PF::Ci,
                        PF::Hj,
                        PF::Hk,
                        PF::TopLeftRe,
                        PF::TopLeftIm,
                        PF::TopRightRe,
                        PF::TopRightIm,
                        PF::BottomRightRe,
                        PF::BottomRightIm,
                        PF::Magnify,
                        PF::Yoffset};
    // Each real field gets its own value, 0.125 + 0.25k, so swapping any two parameters would
    // show. Multiples of 1/8 survive the 15-decimal text exactly, which lets EXPECT_EQ compare
    // doubles. The top-left corner maps to rmin/imax, top-right to rtl/itl, and bottom-right to
    // rmax/imin.
    double v = 0.125;
    for (PF f : reals) {
        in[f] = cformat("%1.15lf", v);
        v += 0.25;
    }
    // With curfigure 2, the y-offset must land in yoffset3d[2] and leave slot 0 at 0.
    s.curfigure = 2;
    ASSERT_EQ(pressparams(in, PB::Okay, s).paramsresult, kParamsPlot);
    const Figure& g = s.fig;
    // got must list the parameters in the same order as reals.
    const double got[] = {g.cx,  g.cy,  g.cz,   g.cw,   g.cj,      g.ck,
                          g.cr,  g.ci,  g.hj,   g.hk,   g.rmin,    g.imax,
                          g.rtl, g.itl, g.rmax, g.imin, g.magnify, s.yoffset3d[2]};
    v = 0.125;
    for (size_t k = 0; k < std::size(got); ++k) {
        EXPECT_EQ(got[k], v) << paramlabel(reals[k]);
        v += 0.25;
    }
    EXPECT_EQ(s.yoffset3d[0], 0);
}

class ParametersDialogTest : public ParametersTest {};

// A refused Okay shows message 807, focuses Cr, beeps once and stays open. Nothing is stored, not
// even the iterations bar moved to 900.
TEST_F(ParametersDialogTest, RefusalShowsTheMessageAndKeepsTheDialogOpen) {
    const Figure before = s.fig;
    ParametersDialog d(s);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.field(PF::Cr)->setText("10000");
    d.iterationsbar()->setValue(900);
    QTest::mouseClick(d.button(PB::Okay), Qt::LeftButton);
    EXPECT_EQ(d.message(), paramsmessage(807));
    EXPECT_TRUE(focused(d, d.field(PF::Cr)));
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.fig, before);

    // A scroll action clears the message; the corrected entries are stored.
    d.zlimitbar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(d.message().isEmpty());
    d.field(PF::Cr)->setText("9999.5");
    QTest::mouseClick(d.button(PB::Okay), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.paramsresult(), kParamsPlot);
    EXPECT_EQ(s.fig.cr, 9999.5);
    EXPECT_EQ(s.fig.iterations, 900);
    EXPECT_EQ(s.fig.zlimit, before.zlimit + 1);
}

TEST_F(ParametersDialogTest, EqualCornersFocusTheRightField) {
    ParametersDialog d(s);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.field(PF::TopLeftIm)->setText("1");
    d.field(PF::BottomRightIm)->setText("1");
    // press() runs the same path as a click. Equal imaginary corners move the focus to
    // BottomRightIm.
    d.press(PB::Okay);
    EXPECT_EQ(d.message(), paramsmessage(803));
    EXPECT_TRUE(focused(d, d.field(PF::BottomRightIm)));
}

TEST_F(ParametersDialogTest, KeyboardReachesEveryFieldAndBar) {
    ParametersDialog d(s);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.field(PF::Cr)->setFocus();
    std::vector<QWidget*> visited;
    // Tab moves through the focus chain from Cr until the Okay button is reached, with 40 presses
    // as a cap so a broken chain cannot loop for ever. Each field and each of the four bars must
    // be visited exactly once.
    for (int k = 0; k < 40 && !d.button(PB::Okay)->hasFocus(); ++k) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int k = 1; k < kParamFieldCount; ++k)
        EXPECT_EQ(std::count(visited.begin(), visited.end(), d.field(static_cast<PF>(k))), 1)
            << paramlabel(static_cast<PF>(k));
    for (QScrollBar* b : {d.sizebar(), d.sectorbar(), d.iterationsbar(), d.zlimitbar()})
        EXPECT_EQ(std::count(visited.begin(), visited.end(), b), 1);
    // The arrow keys move a bar that has the focus.
    d.iterationsbar()->setFocus();
    const int before = d.iterationsbar()->value();
    // Right moves the focused bar up by one step, and value box 2 shows the iterations bar.
    QTest::keyClick(d.iterationsbar(), Qt::Key_Right);
    EXPECT_EQ(d.valuebox(2), QString::number(before + 1));
}

// The size bar runs from kMinSize to 1600. A page step adds 4 and a single step takes off 1, so
// rsteps + 4 - 1 shows rsteps + 3. Ten page steps on the sector bar stop at 4. After reject, the
// result is kParamsNothing and the figure is unchanged, so the bars had changed only the shown
// values.
TEST_F(ParametersDialogTest, ScrollBarsMoveTheShownValuesOnly) {
    const Figure before = s.fig;
    ParametersDialog d(s);
    EXPECT_EQ(d.valuebox(0), QString::number(s.fig.rsteps));
    QScrollBar* size = d.sizebar();
    EXPECT_EQ(size->minimum(), kMinSize);
    EXPECT_EQ(size->maximum(), 1600);
    size->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d.valuebox(0), QString::number(s.fig.rsteps + 4));
    size->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(d.valuebox(0), QString::number(s.fig.rsteps + 3));
    QScrollBar* sector = d.sectorbar();
    for (int k = 0; k < 10; ++k) sector->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d.valuebox(1), "4");
    d.reject();
    EXPECT_EQ(d.paramsresult(), kParamsNothing);
    EXPECT_EQ(s.fig, before);
}

TEST_F(ParametersDialogTest, ValueBoxesAreSpinBoxesTiedToTheirBars) {
    ParametersDialog d(s);
    QScrollBar* bars[] = {d.sizebar(), d.sectorbar(), d.iterationsbar(), d.zlimitbar()};
    // Boxes 0-3 belong, in order, to the size, sector, iterations and zlimit bars.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        QSpinBox* box = d.valuespin(k);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isReadOnly());
        // The same range as the bar, so the box can never hold what the bar refuses.
        EXPECT_EQ(box->minimum(), bars[k]->minimum());
        EXPECT_EQ(box->maximum(), bars[k]->maximum());
    }
    // Typing a value moves the bar; the bar moves the box.
    QSpinBox* its = d.valuespin(2);
    its->selectAll();
    QTest::keyClicks(its, "409");
    EXPECT_EQ(d.iterationsbar()->value(), 409);
    d.iterationsbar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(its->value(), 410);
    EXPECT_EQ(d.valuebox(2), "410");
    // Out of range is not taken.
    its->setValue(d.iterationsbar()->maximum() + 5);
    EXPECT_EQ(d.iterationsbar()->value(), d.iterationsbar()->maximum());
    d.reject();
}

// Reset brings the fields and bars back to the figure's values: Ci returns to its 12-decimal text
// and the bar returns to the stored iterations.
TEST_F(ParametersDialogTest, ResetContinueAndButtons) {
    s.fig.continueflag = 0;
    ParametersDialog d(s);
    d.field(PF::Ci)->setText("0.5");
    d.iterationsbar()->setValue(42);
    QTest::mouseClick(d.resetbutton(), Qt::LeftButton);
    EXPECT_EQ(d.field(PF::Ci)->text().toStdString(), cformat("%1.12lf", s.fig.ci));
    EXPECT_EQ(d.valuebox(2), QString::number(s.fig.iterations));

    // The 3D buttons can be pressed; Okay is the default button.
    EXPECT_TRUE(d.button(PB::Plot3d)->isEnabled());
    EXPECT_TRUE(d.button(PB::Back3d)->isEnabled());
    EXPECT_TRUE(d.button(PB::Okay)->isDefault());

    QSignalSpy help(&d, &FylexDialog::helprequested);
    // The Help button is found by its label, so changing "&Help" means changing this lookup. It
    // must emit helprequested once, carrying kParametersHelp.
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == "&Help") QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), kParametersHelp);

    d.field(PF::Ci)->setText("0.5");
    // With continueflag 0, Continue still closes with result 1 and stores Ci 0.5, but it reports
    // kParamsNothing.
    QTest::mouseClick(d.button(PB::Continue), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.paramsresult(), kParamsNothing);
    EXPECT_EQ(s.fig.ci, 0.5);
}

TEST_F(ParametersDialogTest, ThreeDButtonsClickedStartTheirPlots) {
    struct Case {
        PB button;
        int plot3d;
    };
    // Every pass resets plot3d and continueflag and builds a new dialog. Clicking either 3D button
    // closes with kParamsPlot, sets plot3d to 1 or 2, and clears continueflag.
    for (const Case c : {Case{PB::Plot3d, 1}, Case{PB::Back3d, 2}}) {
        s.fig.plot3d = 0;
        s.fig.continueflag = 1;
        ParametersDialog d(s);
        QTest::mouseClick(d.button(c.button), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(d.paramsresult(), kParamsPlot);
        EXPECT_EQ(s.fig.plot3d, c.plot3d);
        EXPECT_EQ(s.fig.continueflag, 0);
    }
}

}  // namespace
}  // namespace fylex
