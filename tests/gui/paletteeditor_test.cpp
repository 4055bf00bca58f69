// The palette editor in the window: opened from the menu, its swatches, scroll bars and
// buttons, picks in the image, Okay, and how it lives beside plots, palette keys and the
// palette files.
#include <gtest/gtest.h>

#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <set>

#include "commands.h"
#include "dialogs/loadsavedialog.h"
#include "dialogs/paletteeditordialog.h"
#include "dialogs/swatchgrid.h"
#include "displayimage.h"
#include "files/palettefile.h"
#include "guitest.h"
#include "imageview.h"
#include "menubar.h"

namespace fylex {
namespace {

namespace ec = editorcontrol;

// The window with its editor open through the Edit menu.
struct Editing {
    Editing() {
        QAction* item = t.w.menus().action(cmd::Palette);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        ed = t.w.paletteeditor();
    }
    Session& s() { return t.w.session(); }
    Palettes& p() { return t.w.session().palettes; }
    const PaletteBlock& stored() { return p().palettedata[p().curpalette]; }
    // The colour the picture shows for entry i.
    QRgb shown(int i) { return t.w.display().colortable()[i + kReservedLow]; }
    void clickswatch(int k) {
        QTest::mouseClick(ed->swatches(), Qt::LeftButton, {}, ed->swatches()->swatchcentre(k));
    }
    void clickbutton(int id) { QTest::mouseClick(ed->button(id), Qt::LeftButton); }
    int bar(Channel c) { return ed->bar(c)->value(); }
    QString box(Channel c) { return ed->valuebox(c)->text(); }

    TestWindow t;
    PaletteEditorDialog* ed = nullptr;
};

TEST(PaletteEditor, OpensFromTheMenuOnEntryZero) {
    Editing e;
    ASSERT_NE(e.ed, nullptr);
    EXPECT_TRUE(e.ed->isVisible());
    EXPECT_FALSE(e.ed->isModal());
    EXPECT_EQ(e.ed->windowTitle(), "Fylex Palette Editor");
    EXPECT_EQ(e.ed->objectName(), "PaletteBox");
    EXPECT_EQ(e.ed->state().editindex, 0);
    EXPECT_EQ(e.ed->swatches()->selected(), 0);
    const PaletteEntry zero = shownlivepalette(e.p())[0];
    EXPECT_EQ(e.bar(Channel::Red), zero.red);
    EXPECT_EQ(e.bar(Channel::Green), zero.green);
    EXPECT_EQ(e.bar(Channel::Blue), zero.blue);
    EXPECT_EQ(e.box(Channel::Blue), QString::number(zero.blue));
    EXPECT_TRUE(e.ed->valuebox(Channel::Red)->isReadOnly());
    EXPECT_EQ(e.ed->largeswatch()->colour(), e.shown(0));
    // Every button has a mnemonic of its own.
    std::set<QKeySequence> keys;
    for (int id : {ec::Okay, ec::Reset, ec::Spread, ec::Copy, ec::Cancel}) {
        const QKeySequence key = QKeySequence::mnemonic(e.ed->button(id)->text());
        EXPECT_FALSE(key.isEmpty()) << id;
        EXPECT_TRUE(keys.insert(key).second) << id;
    }
    EXPECT_TRUE(e.ed->button(ec::Okay)->isDefault());
    // A second command only brings the open editor forward.
    e.t.w.runcommand(cmd::Palette);
    EXPECT_EQ(e.t.w.paletteeditor(), e.ed);
}

TEST(PaletteEditor, SwatchesScaleWithTheFont) {
    Editing e;
    SwatchGrid* grid = e.ed->swatches();
    const QSize normal = grid->sizeHint();
    // 25 swatches a row over ten rows, the last of 11: swatch 235 sits under swatch 10.
    EXPECT_EQ(grid->swatchrect(235).left(), grid->swatchrect(10).left());
    EXPECT_GT(grid->swatchrect(235).top(), grid->swatchrect(225 - 25).top());
    EXPECT_EQ(grid->swatchat(grid->swatchrect(235).center() + QPointF(grid->unit() * 12, 0)), -1);
    QFont big = grid->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    e.ed->setFont(big);
    EXPECT_GT(grid->sizeHint().width(), normal.width() * 3 / 2);
    // The editor makes room for the larger swatches.
    QCoreApplication::sendPostedEvents();
    e.ed->layout()->activate();
    EXPECT_GE(grid->width(), grid->sizeHint().width());
    EXPECT_GE(e.ed->width(), grid->sizeHint().width());
    EXPECT_EQ(grid->swatchat(grid->swatchcentre(137)), 137);
}

TEST(PaletteEditor, ScrollBarChangesReachTheDisplayedColourTable) {
    Editing e;
    e.clickswatch(40);
    EXPECT_EQ(e.ed->state().editindex, 40);
    QScrollBar* red = e.ed->bar(Channel::Red);
    // Thumb tracking: every position the thumb passes recolours the picture.
    for (int v : {0, 100, 255}) {
        red->setValue(v);
        EXPECT_EQ(qRed(e.shown(40)), v);
        EXPECT_EQ(e.stored()[40].red, v);
        EXPECT_EQ(e.box(Channel::Red), QString::number(v));
    }
    // Line and page steps from the keyboard: one and four.
    QScrollBar* green = e.ed->bar(Channel::Green);
    green->setValue(50);
    QTest::keyClick(green, Qt::Key_Right);
    EXPECT_EQ(e.stored()[40].green, 51);
    QTest::keyClick(green, Qt::Key_PageUp);
    EXPECT_EQ(e.stored()[40].green, 55);
    EXPECT_EQ(qGreen(e.shown(40)), 55);
    EXPECT_EQ(qRgb(255, 55, e.stored()[40].blue), e.ed->largeswatch()->colour());
    // The image bytes never change: only the colour table does.
    EXPECT_EQ(e.t.w.display().snapshot(), e.s().image);
    // The stored palette holds the edit: another palette and back shows it again.
    QTest::keyClick(&e.t.w.view(), Qt::Key_F2);
    EXPECT_NE(qRed(e.shown(40)), 255);
    QTest::keyClick(&e.t.w.view(), Qt::Key_F1);
    EXPECT_EQ(e.shown(40), qRgb(255, 55, e.stored()[40].blue));
}

TEST(PaletteEditor, SpreadBlendsBetweenTwoClickedSwatches) {
    Editing e;
    e.clickswatch(20);
    e.ed->bar(Channel::Red)->setValue(200);
    e.clickswatch(10);
    e.ed->bar(Channel::Red)->setValue(0);
    const PaletteBlock before = e.stored();

    e.clickbutton(ec::Spread);
    EXPECT_EQ(e.ed->state().armed, EditorArmed::Spread);
    EXPECT_EQ(e.ed->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(e.ed->statustext().contains("blend to from entry 10"))
        << e.ed->statustext().toStdString();
    e.clickswatch(20);
    EXPECT_EQ(e.ed->state().armed, EditorArmed::None);
    EXPECT_EQ(e.ed->state().editindex, 20);
    EXPECT_NE(e.ed->cursor().shape(), Qt::BitmapCursor);
    for (int i = 11; i < 20; ++i) {
        EXPECT_EQ(e.stored()[i].red, 20 * (i - 10)) << i;
        EXPECT_EQ(qRed(e.shown(i)), 20 * (i - 10)) << i;
    }
    EXPECT_EQ(e.stored()[10], before[10]);
    EXPECT_EQ(e.stored()[21], before[21]);
    EXPECT_TRUE(e.ed->statustext().contains("Entry 20 selected"));
}

TEST(PaletteEditor, CopyAndSpreadExcludeEachOtherAndCancelDisarms) {
    Editing e;
    e.clickbutton(ec::Spread);
    e.clickbutton(ec::Copy);
    EXPECT_EQ(e.ed->beeps(), 1);
    EXPECT_EQ(e.ed->state().armed, EditorArmed::Spread);
    e.clickbutton(ec::Cancel);
    EXPECT_EQ(e.ed->state().armed, EditorArmed::None);
    EXPECT_TRUE(e.ed->isVisible());  // Cancel does not close the editor
    EXPECT_NE(e.ed->cursor().shape(), Qt::BitmapCursor);

    // Copy armed; the next click copies and disarms.
    const PaletteBlock before = e.stored();
    e.clickbutton(ec::Copy);
    EXPECT_EQ(e.ed->state().armed, EditorArmed::Copy);
    EXPECT_TRUE(e.ed->statustext().startsWith("Copy")) << e.ed->statustext().toStdString();
    e.clickswatch(99);
    EXPECT_EQ(e.stored()[99].rgb(), before[0].rgb());
    EXPECT_EQ(e.shown(99), e.shown(0));
    EXPECT_EQ(e.ed->state().armed, EditorArmed::None);
}

TEST(PaletteEditor, SwatchesCanBeChosenFromTheKeyboard) {
    Editing e;
    SwatchGrid* grid = e.ed->swatches();
    // The arrows move the cursor without selecting; Space clicks the swatch under it.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(grid, k);
    EXPECT_EQ(grid->current(), 27);
    EXPECT_EQ(e.ed->state().editindex, 0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(e.ed->state().editindex, 27);
    // With Copy armed, Enter on another swatch copies to it.
    e.clickbutton(ec::Copy);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(e.ed->state().editindex, 2);
    EXPECT_EQ(e.stored()[2].rgb(), e.stored()[27].rgb());
    EXPECT_TRUE(e.ed->isVisible());  // Enter on the swatches does not press Okay
    // The cursor stops at the edges of the grid.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->current(), 2);
    QTest::keyClick(grid, Qt::Key_End);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->current(), 235);
}

TEST(PaletteEditor, ClickOnTheImageSelectsThatPixelsEntry) {
    Editing e;
    Session& s = e.s();
    s.image.fill(0, 0, 40, 40, 123);
    s.image.setbyte(50, 50, 3);  // a reserved colour
    e.t.w.display().copyall(s.image);
    QTest::mouseClick(&e.t.w.view(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(e.ed->state().editindex, 123);
    EXPECT_EQ(e.ed->swatches()->selected(), 123);
    EXPECT_EQ(e.bar(Channel::Green), e.stored()[123].green);
    // A pixel outside the palette picks nothing.
    QTest::mouseClick(&e.t.w.view(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(e.ed->state().editindex, 123);
    // An armed Copy acts on the pick as on a click on the swatch.
    e.clickswatch(7);
    e.clickbutton(ec::Copy);
    QTest::mouseClick(&e.t.w.view(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(e.stored()[123].rgb(), e.stored()[7].rgb());
    EXPECT_EQ(e.shown(123), e.shown(7));
}

TEST(PaletteEditor, OkayNudgesAndClosesEscapeToo) {
    for (bool escape : {false, true}) {
        Editing e;
        e.clickswatch(3);
        e.clickbutton(ec::Copy);
        e.clickswatch(4);
        ASSERT_EQ(e.stored()[3], e.stored()[4]);
        if (escape)
            QTest::keyClick(e.ed, Qt::Key_Escape);
        else
            e.clickbutton(ec::Okay);
        QCoreApplication::processEvents();
        EXPECT_EQ(e.t.w.paletteeditor(), nullptr);
        EXPECT_NE(e.stored()[3].rgb(), e.stored()[4].rgb());
        EXPECT_EQ(e.shown(4), qRgb(e.stored()[4].red, e.stored()[4].green, e.stored()[4].blue));
        // It opens again afresh.
        e.t.w.runcommand(cmd::Palette);
        ASSERT_NE(e.t.w.paletteeditor(), nullptr);
        EXPECT_EQ(e.t.w.paletteeditor()->state().editindex, 0);
    }
}

TEST(PaletteEditor, ResetBringsBackTheStartingColours) {
    Editing e;
    const PaletteBlock start = e.stored();
    const QVector<QRgb> table = e.t.w.display().colortable();
    e.clickswatch(60);
    e.ed->bar(Channel::Blue)->setValue(7);
    e.clickbutton(ec::Spread);
    e.clickswatch(90);
    ASSERT_NE(e.stored(), start);
    e.clickbutton(ec::Reset);
    EXPECT_EQ(e.stored(), start);
    EXPECT_EQ(e.t.w.display().colortable(), table);
    EXPECT_EQ(e.ed->state().editindex, 0);
}

TEST(PaletteEditor, PaletteKeysInTheMainWindowReachTheEditor) {
    Editing e;
    e.clickswatch(5);
    // F3 shows palette 2: the editor now edits it.
    QTest::keyClick(&e.t.w.view(), Qt::Key_F3);
    EXPECT_EQ(e.ed->state().editpalnum, 2);
    EXPECT_EQ(e.bar(Channel::Red), e.p().palettedata[2][5].red);
    EXPECT_EQ(e.ed->swatches()->selected(), 5);
    // A cycling key: the scroll bars show the cycled colour of the selected entry.
    QTest::keyClick(&e.t.w.view(), Qt::Key_Up);
    EXPECT_EQ(e.bar(Channel::Blue), e.p().palettedata[2][6].blue);
    e.ed->bar(Channel::Red)->setValue(1);
    EXPECT_EQ(e.p().palettedata[2][5].red, 1);
    EXPECT_EQ(qRed(e.shown(5)), 1);
}

TEST(PaletteEditor, StaysOpenAndWorksWhileAPlotRuns) {
    Editing e;
    e.t.holdplot();
    e.t.w.runcommand(cmd::NewPlot);
    ASSERT_TRUE(e.t.w.plotting());
    EXPECT_TRUE(e.ed->isVisible());
    e.clickswatch(30);
    e.ed->bar(Channel::Green)->setValue(222);
    EXPECT_EQ(qGreen(e.shown(30)), 222);
    e.t.release();
    e.t.w.waitforplot();
    EXPECT_EQ(e.t.w.paletteeditor(), e.ed);
    // The edit made during the plot is in the session's palettes afterwards.
    EXPECT_EQ(e.stored()[30].green, 222);
    EXPECT_EQ(qGreen(e.shown(30)), 222);
}

class EditorFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    static TestWindow::Step file(const char* name, int button) {
        return [name, button](FylexDialog& d) {
            auto* f = qobject_cast<LoadSaveDialog*>(&d);
            ASSERT_NE(f, nullptr);
            f->namefield()->setText(name);
            f->press(button);
        };
    }

    QTemporaryDir dir;
    QString previous;
};

TEST_F(EditorFiles, SavePalettesWritesTheEditedColours) {
    Editing e;
    e.clickswatch(17);
    e.ed->bar(Channel::Red)->setValue(201);
    e.ed->bar(Channel::Green)->setValue(13);
    e.t.script({file("EDITED", filebutton::SavePalettes)});
    e.t.w.runcommand(cmd::Save);
    Palettes read(236);
    ASSERT_TRUE(loadpalettes(read, "EDITED.pl"));
    EXPECT_EQ(read.palettedata[0][17].red, 201);
    EXPECT_EQ(read.palettedata[0][17].green, 13);
}

TEST_F(EditorFiles, LoadPalettesRefreshesTheOpenEditor) {
    Palettes other(236);
    other.palettedata[0][0] = {1, 2, 3, 1};
    ASSERT_TRUE(savepalettes(other, "OTHER.pl"));
    Editing e;
    e.s().fig.warnflag = 0;
    e.t.script({file("OTHER.PL", filebutton::LoadPalettes)});
    e.t.w.runcommand(cmd::Load);
    EXPECT_EQ(e.bar(Channel::Red), 1);
    EXPECT_EQ(e.bar(Channel::Green), 2);
    EXPECT_EQ(e.bar(Channel::Blue), 3);
    EXPECT_EQ(e.shown(0), qRgb(1, 2, 3));
    EXPECT_EQ(e.ed->state().resetcolors[0].rgb(), (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace fylex
