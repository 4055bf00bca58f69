// The New Formula dialog: the ten checks in order, the storing, Reset, the preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/examplepreview.h"
#include "dialogs/newformuladialog.h"
#include "dialogtest.h"
#include "files/bitmapfile.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

using FF = FormulaField;

// Fields that pass every check: Type 0 with fun #1 naming p0.
FormulaFields valid() {
    // These are the fields of a default figure with fun #1 set to the "p0" label.
    Figure f;
    f.z = "p0; z^2+c";
    return formulafields(f);
}

// checkformula reports only the first failing field, with its message, and reports None with an
// empty message when all pass.
TEST(NewFormulaChecks, FirstFailureInOrder) {
    const struct {
        const char* what;
        std::function<void(FormulaFields&)> edit;
        FF field;
        const char* message;
    } cases[] = {
        {"valid", [](auto&) {}, FF::None, ""},
        {"type 10", [](auto& in) { in.type = "10"; }, FF::Type, kMsgType},
        {"type -1", [](auto& in) { in.type = "-1"; }, FF::Type, kMsgType},
        {"unreadable type reads 0", [](auto& in) { in.type = "abc"; }, FF::None, ""},
        {"type 7, empty fun #2", [](auto& in) { in.type = typelabel(7); }, FF::Fun2, kMsgFunction},
        {"type 8, empty fun #2", [](auto& in) { in.type = "8"; }, FF::Fun2, kMsgFunction},
        {"type 3, empty fun #2", [](auto& in) { in.type = typelabel(3); }, FF::None, ""},
        {"type 9, both empty",
         [](auto& in) {
             in.type = typelabel(9);
             in.fun1.clear();
         },
         FF::None, ""},
        {"type 0, empty fun #1", [](auto& in) { in.fun1.clear(); }, FF::Fun1, kMsgFunction},
        {"type 5, both empty",
         [](auto& in) {
             in.type = "5";
             in.fun1.clear();
         },
         FF::None, ""},
        {"type 1 reads fun #2 only",
         [](auto& in) {
             in.type = "1";
             in.fun1.clear();
             in.fun2 = "p1";
         },
         FF::None, ""},
        {"type 1, empty fun #2", [](auto& in) { in.type = "1"; }, FF::Fun2, kMsgFunction},
        {"S = 1000", [](auto& in) { in.s = "1000"; }, FF::S, kMsgLimit},
        {"S = -1000", [](auto& in) { in.s = "-1000"; }, FF::S, kMsgLimit},
        {"S = 999.9999999", [](auto& in) { in.s = "999.9999999"; }, FF::None, ""},
        {"S = -999.9999999", [](auto& in) { in.s = "-999.9999999"; }, FF::None, ""},
        {"Si = 1e3", [](auto& in) { in.si = "1e3"; }, FF::Si, kMsgLimit},
        {"f1 = -1", [](auto& in) { in.f[0] = "-1"; }, FF::F1, kMsgFn},
        {"f2 = 43", [](auto& in) { in.f[1] = "43"; }, FF::F2, kMsgFn},
        {"f3 = 43", [](auto& in) { in.f[2] = "43"; }, FF::F3, kMsgFn},
        {"f4 = 42 label", [](auto& in) { in.f[3] = fnlabel(42); }, FF::None, ""},
        {"Limit = 1000", [](auto& in) { in.limit = "1000"; }, FF::Limit, kMsgLimit},
        // Two bad fields: the earlier check reports.
        {"type before S",
         [](auto& in) {
             in.type = "12";
             in.s = "5000";
         },
         FF::Type, kMsgType},
        {"S before f1",
         [](auto& in) {
             in.s = "5000";
             in.f[0] = "50";
         },
         FF::S, kMsgLimit},
        {"f4 before Limit",
         [](auto& in) {
             in.f[3] = "50";
             in.limit = "5000";
         },
         FF::F4, kMsgFn},
    };
    // Each case edits a fresh copy of the valid fields.
    for (const auto& c : cases) {
        FormulaFields in = valid();
        c.edit(in);
        const FormulaError e = checkformula(in);
        EXPECT_EQ(e.field, c.field) << c.what;
        EXPECT_EQ(e.message, c.message) << c.what;
    }
}

// storeformula reads leading numbers: fnlabel(17) gives 17 and "0.25x" gives 0.25. It clips texts:
// fun #1 to 80, the arg field to 60, init to 50 and formula to 1000 characters. The Limit field
// goes to arglimit and S goes to limit.
TEST(NewFormulaChecks, StoringReadsLeadingNumbersAndClipsTexts) {
    FormulaFields in = valid();
    in.fun1 = std::string(90, 'a');
    in.fun2 = "z^2";
    in.type = typelabel(3);
    in.f = {fnlabel(17), "5", "42: wy+(wx)*i", "0"};
    in.arg = std::string(70, 'n');
    in.init = std::string(60, 'i');
    in.bail = "|z|<4";
    in.formula = std::string(1005, 'f');
    in.limit = "2.5";
    in.s = "-3";
    in.si = "0.25x";
    in.convlimit = "0.001";
    Figure f;
    storeformula(in, f);
    EXPECT_EQ(f.z, std::string(80, 'a'));
    EXPECT_EQ(f.z2, "z^2");
    EXPECT_EQ(f.code1, 3);
    EXPECT_EQ(f.fn1, 17);
    EXPECT_EQ(f.fn2, 5);
    EXPECT_EQ(f.fn3, 42);
    EXPECT_EQ(f.fn4, 0);
    EXPECT_EQ(f.z3, std::string(60, 'n'));
    EXPECT_EQ(f.init, std::string(50, 'i'));
    EXPECT_EQ(f.bail, "|z|<4");
    EXPECT_EQ(f.formula, std::string(1000, 'f'));
    EXPECT_EQ(f.arglimit, 2.5);
    EXPECT_EQ(f.limit, -3);
    EXPECT_EQ(f.si, 0.25);
    EXPECT_EQ(f.convlimit, 0.001);
}

// Under Newton (newflag 1) a zero convergence limit is stored as 0.0001. Without it, 0 is kept.
TEST(NewFormulaChecks, ZeroConvergenceLimitUnderNewton) {
    for (int newflag : {0, 1}) {
        FormulaFields in = valid();
        in.convlimit = cformat("%.8lf", 0.0);  // "0.00000000"
        Figure f;
        f.newflag = static_cast<int16_t>(newflag);
        storeformula(in, f);
        EXPECT_EQ(f.convlimit, newflag ? 0.0001 : 0.0) << newflag;
    }
}

// There are 90 formula labels. The first is "p0; z^2+c", the last is stepinfo(91)'s label, and
// none is "sphere".
TEST(NewFormulaChecks, ListsAndLabels) {
    const auto& labels = formulalabels();
    ASSERT_EQ(labels.size(), 90u);
    EXPECT_EQ(labels.front(), "p0; z^2+c");
    EXPECT_EQ(labels.back(), stepinfo(91).label);
    for (const std::string& l : labels) EXPECT_NE(l, "sphere");
    // Type labels 0 to 9 and function labels 0 to 42 read back as their own numbers.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(readint(typelabel(k)), k);
    EXPECT_EQ(typelabel(0), "0;  Use fun #1 only");
    EXPECT_EQ(typelabel(3), "3;  Fun#1 > fun#2");
    EXPECT_EQ(typelabel(9), "9;  Formula");
    for (int n = 0; n < 43; ++n) EXPECT_EQ(readint(fnlabel(n)), n);
    EXPECT_EQ(fnlabel(43), "43");  // a number without a label is shown as it is
    // previewlabel maps a leading code to its full label, ignoring case ("P0"). Plain formula text
    // gives an empty string.
    EXPECT_EQ(previewlabel("a3"), stepinfo(55).label);
    EXPECT_EQ(previewlabel("P0"), "p0; z^2+c");
    EXPECT_EQ(previewlabel("z^2+c"), "");
}

// A default figure keeps zoom available. plot3d 2, symmetry 1, or code1 4 or 5 each grey it out
// alone.
TEST(NewFormulaChecks, ZoomRule) {
    Figure f;
    EXPECT_FALSE(zoomgreyed(f));
    for (auto set : std::initializer_list<std::function<void(Figure&)>>{
             [](Figure& g) { g.plot3d = 2; }, [](Figure& g) { g.symmetry = 1; },
             [](Figure& g) { g.code1 = 4; }, [](Figure& g) { g.code1 = 5; }}) {
        Figure g;
        set(g);
        EXPECT_TRUE(zoomgreyed(g));
    }
}

class NewFormulaDialogTest : public ::testing::Test {
  protected:
    Session s = startsession();
};

TEST_F(NewFormulaDialogTest, OpensWithTheFigure) {
    s.fig.z = "a3";
    s.fig.code1 = 3;
    s.fig.fn3 = 17;
    s.fig.limit = 2;
    s.fig.convlimit = 0.0001;
    s.fig.formula = "z=z^2+c\r\nz";
    // The dialog fills its fields from the figure. fn3 17 shows its label, S (the figure's limit)
    // shows 7 decimals and convlimit 8, and the formula's CR LF becomes LF.
    NewFormulaDialog d(s);
    const FormulaFields in = d.fields();
    EXPECT_EQ(in.fun1, "a3");
    EXPECT_EQ(in.type, "3;  Fun#1 > fun#2");
    EXPECT_EQ(in.f[2], "17; csc(w)");
    EXPECT_EQ(in.s, "2.0000000");
    EXPECT_EQ(in.convlimit, "0.00010000");
    EXPECT_EQ(in.formula, "z=z^2+c\nz");
    EXPECT_EQ(d.preview().toStdString(), stepinfo(55).label);
    EXPECT_TRUE(d.examplebutton()->isEnabled());
    EXPECT_FALSE(d.examplebutton()->toolTip().isEmpty());
    EXPECT_TRUE(d.okaybutton()->isDefault());
}

// Arg and S are valid, but f3 = 43 is refused. The whole figure is compared, so nothing is stored.
// The dialog beeps once, focuses F3 and stays open.
TEST_F(NewFormulaDialogTest, RefusalStoresNothingAndFocusesTheField) {
    const Figure before = s.fig;
    NewFormulaDialog d(s);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    FormulaFields in = d.fields();
    in.s = "5";
    in.arg = "3n";
    in.f[2] = "43";
    d.setfields(in);
    d.okay();
    EXPECT_EQ(s.fig, before);
    EXPECT_EQ(d.message().toStdString(), kMsgFn);
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_TRUE(focused(d, d.widget(FF::F3)));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);

    // Corrected, the same entries pass and are stored.
    in.f[2] = "42";
    // setfields clears the earlier message. The next okay accepts and stores all three edited
    // values.
    d.setfields(in);
    EXPECT_TRUE(d.message().isEmpty());
    d.okay();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.fig.limit, 5);
    EXPECT_EQ(s.fig.z3, "3n");
    EXPECT_EQ(s.fig.fn3, 42);
}

TEST_F(NewFormulaDialogTest, ResetReturnsToTheOpeningValues) {
    s.fig.z = "p0; z^2+c";
    s.fig.arglimit = 1.5;
    NewFormulaDialog d(s);
    const FormulaFields opened = d.fields();
    FormulaFields in = opened;
    in.fun1 = "z^3+c";
    in.limit = "7";
    in.type = "9";
    d.setfields(in);
    // Reset restores the fields as they were when the dialog opened, not the ones set since.
    QTest::mouseClick(d.resetbutton(), Qt::LeftButton);
    const FormulaFields back = d.fields();
    EXPECT_EQ(back.fun1, opened.fun1);
    EXPECT_EQ(back.limit, opened.limit);
    EXPECT_EQ(back.type, opened.type);
}

TEST_F(NewFormulaDialogTest, CancelStoresNothing) {
    const Figure before = s.fig;
    NewFormulaDialog d(s);
    FormulaFields in = d.fields();
    in.s = "12";
    d.setfields(in);
    // reject with edited fields leaves the figure unchanged.
    d.reject();
    EXPECT_EQ(s.fig, before);
}

TEST_F(NewFormulaDialogTest, PreviewFollowsTheSelection) {
    NewFormulaDialog d(s);
    auto* fun1 = static_cast<QComboBox*>(d.widget(FF::Fun1));
    auto* fun2 = static_cast<QComboBox*>(d.widget(FF::Fun2));
    auto* type = static_cast<QComboBox*>(d.widget(FF::Type));
    // Combo rows follow formulalabels, so row 5 previews label 5.
    fun1->setCurrentIndex(5);
    EXPECT_EQ(d.preview().toStdString(), formulalabels()[5]);
    // With Type 1 only fun #2 is used, and its selection shows.
    type->setCurrentIndex(1);
    fun2->setCurrentIndex(7);
    EXPECT_EQ(d.preview().toStdString(), formulalabels()[7]);
    // With type 1 the preview ignores fun #1.
    fun1->setCurrentIndex(2);
    EXPECT_EQ(d.preview().toStdString(), formulalabels()[7]);
    type->setCurrentIndex(0);
    // A typed formula names no label, so the preview is empty.
    fun1->setEditText("z^2+c");
    EXPECT_TRUE(d.preview().isEmpty());
}

// The preview frame shows the thumbnail of the type named, as it is picked or typed.
TEST_F(NewFormulaDialogTest, PreviewShowsTheThumbnail) {
    NewFormulaDialog d(s);
    auto* fun1 = static_cast<QComboBox*>(d.widget(FF::Fun1));
    auto* fun2 = static_cast<QComboBox*>(d.widget(FF::Fun2));
    auto* type = static_cast<QComboBox*>(d.widget(FF::Type));
    // Both images are converted to RGB32 so that they compare pixel by pixel whatever their stored
    // format.
    const auto shown = [&d] { return d.previewimage().convertToFormat(QImage::Format_RGB32); };
    const auto thumb = [](const std::string& text) {
        return examplepreview(text).convertToFormat(QImage::Format_RGB32);
    };
    fun1->setCurrentIndex(0);
    ASSERT_FALSE(d.previewimage().isNull());
    EXPECT_EQ(d.previewimage().size(), QSize(96, 72));
    EXPECT_EQ(shown(), thumb("p0"));
    fun1->setEditText("d9");
    EXPECT_EQ(shown(), thumb("d9"));
    EXPECT_NE(thumb("d9"), thumb("p0"));
    type->setCurrentIndex(1);
    // Only the leading code counts: "c7; legendre" shows the "c7" thumbnail.
    fun2->setEditText("c7; legendre");
    EXPECT_EQ(shown(), thumb("c7"));
    // f3 names a type without an example; a formula names none.
    type->setCurrentIndex(0);
    fun1->setEditText("f3");
    EXPECT_TRUE(d.previewimage().isNull());
    fun1->setEditText("z^2+c");
    EXPECT_TRUE(d.previewimage().isNull());

    // The colours are the thumbnail's own: pixel by pixel through its colour table.
    Palettes p;
    // The expected colours come from decoding the P00BITMAP file, selecting its palette and
    // building the display table. Each pixel index is then looked up through that table at two
    // corners and one inner point.
    const BitmapPicture pic = decodebitmap(examplethumbnailfile("P00BITMAP"), p, false);
    ASSERT_TRUE(pic.status);
    ASSERT_TRUE(selectbitmappalette(p));
    const std::array<Rgb, 256> table = displaytable(p);
    const QImage img = thumb("p0");
    for (const QPoint at : {QPoint(0, 0), QPoint(50, 30), QPoint(95, 71)}) {
        const Rgb c = table[pic.image.byte(at.x(), at.y())];
        EXPECT_EQ(img.pixel(at), qRgb(c.red, c.green, c.blue));
    }
}

TEST_F(NewFormulaDialogTest, UseExampleReplacesTheFigure) {
    NewFormulaDialog d(s);
    auto* fun1 = static_cast<QComboBox*>(d.widget(FF::Fun1));
    // The typed "b4" selects the example. The arg edit is set only to show that it is not stored.
    fun1->setEditText("b4");
    // The other fields are not stored.
    FormulaFields in = d.fields();
    in.arg = "7hd";
    in.fun1 = "b4";
    d.setfields(in);
    QTest::mouseClick(d.examplebutton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.fig.z, stepinfo(66).label);
    EXPECT_NE(s.fig.z3, "7hd");
    EXPECT_EQ(s.fig.rsteps, 96);
    EXPECT_EQ(s.palettes.curpalette, 10);
    // The thumbnail is drawn centred: in an 800 x 600 image, left = (800 - 96) / 2 = 352 and top =
    // (600 - 72) / 2 = 264. Pixel (40, 30) of the thumbnail appears at (left + 40, top + 30).
    const int left = (s.horzx - 96) / 2, top = (s.verty - 72) / 2;
    EXPECT_EQ(s.image.byte(0, 0), 10);
    Palettes p;
    const BitmapPicture pic = decodebitmap(examplethumbnailfile("P65BITMAP"), p, false);
    ASSERT_TRUE(pic.status);
    EXPECT_EQ(s.image.byte(left + 40, top + 30), pic.image.byte(40, 30));
}

// With no type named, Use Example still closes with result 1 but changes neither the figure nor
// the palettes.
TEST_F(NewFormulaDialogTest, UseExampleWithoutATypeChangesNothing) {
    const Figure before = s.fig;
    const Palettes palettes = s.palettes;
    NewFormulaDialog d(s);
    static_cast<QComboBox*>(d.widget(FF::Fun1))->setEditText("z^2+c");
    QTest::mouseClick(d.examplebutton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.fig, before);
    EXPECT_EQ(s.palettes, palettes);
}

// A formula that does not compile: the box New Plot shows for it, and nothing changes.
TEST_F(NewFormulaDialogTest, UseExampleReportsAFormulaThatDoesNotCompile) {
    const Figure before = s.fig;
    const Palettes palettes = s.palettes;
    NewFormulaDialog d(s);
    // Boxes are recorded with a local prompter, not Prompts, and every box is answered Ok.
    struct Box {
        std::string text, caption;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::vector<Box> boxes;
    d.setprompter(
        [&boxes](const std::string& text, const std::string& caption, MsgButtons b, MsgIcon i) {
            boxes.push_back({text, caption, b, i});
            return MsgResult::Ok;
        });
    static_cast<QComboBox*>(d.widget(FF::Fun1))->setEditText("z=F1#+z");
    QTest::mouseClick(d.examplebutton(), Qt::LeftButton);
    // The dialog closes with result 1 after one Information box captioned "Syntax Error:" with an
    // Ok button and some text. Figure and palettes stay as they were.
    EXPECT_EQ(d.result(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Syntax Error:");
    EXPECT_FALSE(boxes[0].text.empty());
    EXPECT_EQ(boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(s.fig, before);
    EXPECT_EQ(s.palettes, palettes);
}

TEST_F(NewFormulaDialogTest, HelpAndKeyboard) {
    NewFormulaDialog d(s);
    // The spy catches helprequested, whose first argument is the help id kNewFormulaHelp.
    QSignalSpy help(&d, &FylexDialog::helprequested);
    QTest::mouseClick(d.helpbutton(), Qt::LeftButton);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), kNewFormulaHelp);

    // Enter in a field is Okay.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QLineEdit* arg = static_cast<QLineEdit*>(d.widget(FF::Arg));
    arg->setFocus();
    // Return in a field acts as Okay, so the typed "2n" is stored in z3.
    QTest::keyClicks(arg, "2n");
    QTest::keyClick(arg, Qt::Key_Return);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.fig.z3, "2n");
}

TEST_F(NewFormulaDialogTest, TabVisitsTheFieldsInTheOrderOfTheChecksTable) {
    NewFormulaDialog d(s);
    d.show();
    // The window must be active for Tab to move the focus.
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.widget(FF::Fun1)->setFocus();
    // Tab follows the same field order as the checks, and Formula is followed by the Okay button.
    const FF order[] = {FF::Fun1, FF::Fun2,      FF::Type, FF::F1,    FF::F2,
                        FF::F3,   FF::F4,        FF::Arg,  FF::Limit, FF::S,
                        FF::Si,   FF::ConvLimit, FF::Init, FF::Bail,  FF::Formula};
    for (FF f : order) {
        EXPECT_TRUE(focused(d, d.widget(f))) << static_cast<int>(f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), d.okaybutton());
}

TEST_F(NewFormulaDialogTest, TypedFunctionNumbersAreLimited) {
    NewFormulaDialog d(s);
    auto* f1 = static_cast<QComboBox*>(d.widget(FF::F1));
    f1->lineEdit()->clear();
    // Typing into the F1 list stops at two characters, so "1234" becomes "12". Choosing row 17
    // still shows its full label.
    QTest::keyClicks(f1->lineEdit(), "1234");
    EXPECT_EQ(f1->currentText(), "12");
    f1->setCurrentIndex(17);
    EXPECT_EQ(f1->currentText(), "17; csc(w)");
}

}  // namespace
}  // namespace fylex
