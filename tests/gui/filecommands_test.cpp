// The Load and Save commands of the main window on real files, the save prompt's Yes,
// the backup and the autosave. Each test works in an empty folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "commands.h"
#include "dialogs/loadsavedialog.h"
#include "displayimage.h"
#include "figure/figureops.h"
#include "files/palettefile.h"
#include "guitest.h"
#include "helpviewer.h"
#include "menubar.h"
#include "palette/palettedata.h"
#include "statusline.h"

namespace fylex {
namespace {

namespace fb = filebutton;

class FileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
};

// A step that types a name into the Load or Save dialog (letters become capitals as
// they are typed) and presses a button.
TestWindow::Step file(const char* name, int button = fb::Default) {
    return [name, button](FylexDialog& d) {
        auto* f = qobject_cast<LoadSaveDialog*>(&d);
        ASSERT_NE(f, nullptr);
        f->namefield()->clear();
        QTest::keyClicks(f->namefield(), name);
        f->press(button);
    };
}

// Four different figures, the first one plotted.
void fourfigures(TestWindow& t) {
    Session& s = t.w.session();
    for (int k : {3, 2, 1, 0}) {
        t.w.runcommand(cmd::Figure1 + k);
        s.fig.iterations = static_cast<int16_t>(40 + 10 * k);
        s.fig.limitflag = static_cast<int16_t>(k);
    }
    s.fig.cr = 0.125;
    t.plot(cmd::NewPlot);
}

// The four figure records, the current one packed from the working parameters.
std::array<FigureRecord, 4> records(Session& s) {
    std::array<FigureRecord, 4> r = s.figures;
    packfigure(s, r[static_cast<size_t>(s.curfigure)]);
    return r;
}

TEST_F(FileCommands, SaveThenLoadRoundTripsTheFiguresAndThePicture) {
    TestWindow t;
    Session& s = t.w.session();
    fourfigures(t);
    s.fig.backupflag = 1;
    ASSERT_TRUE(s.changed);

    t.script({file("round")});
    t.w.runcommand(cmd::Save);
    EXPECT_EQ(t.opened, std::vector<std::string>{"SaveDialog"});
    EXPECT_TRUE(QFile::exists("ROUND.FY"));
    EXPECT_TRUE(QFile::exists("ROUND.bmp"));
    EXPECT_TRUE(QFile::exists("backup.fy"));
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(s.title, "ROUND.FY");
    EXPECT_EQ(t.w.windowTitle(), "Fylex - ROUND.FY");
    EXPECT_FALSE(t.w.statusline().isHidden());
    EXPECT_TRUE(t.prompts.empty());
    const auto saved = records(s);
    const Image8 picture = s.image;

    // Everything changes, then the file brings it back.
    for (int k : {1, 2, 3, 0}) {
        t.w.runcommand(cmd::Figure1 + k);
        s.fig.iterations = 999;
        s.fig.limitflag = 8;
    }
    s.image.fill(0, 0, s.horzx, s.verty, 7);
    t.w.display().copyall(s.image);
    s.palettes.curpalette = 0;
    s.changed = false;

    t.script({file("round.fy")});
    t.w.runcommand(cmd::Load);
    EXPECT_EQ(t.opened, std::vector<std::string>{"LoadDialog"});
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(records(s), saved);
    EXPECT_EQ(s.curfigure, 0);
    EXPECT_EQ(s.fig.iterations, 40);
    EXPECT_EQ(s.fig.cr, 0.125);
    EXPECT_EQ(s.image, picture);
    EXPECT_EQ(t.w.display().snapshot(), picture);
    EXPECT_EQ(s.palettes.curpalette, kBitmapPalette);
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(t.w.windowTitle(), "Fylex - ROUND.FY");
    EXPECT_TRUE(t.w.menus().checked(cmd::MapSum));  // limitflag 0 of figure 1 in the menu
}

TEST_F(FileCommands, SavePalettesAloneLeavesTheFiguresUnsaved) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.backupflag = 1;
    s.changed = true;
    t.script({file("COLORS", fb::SavePalettes)});
    t.w.runcommand(cmd::Save);
    EXPECT_TRUE(QFile::exists("COLORS.pl"));
    EXPECT_TRUE(s.changed);
    EXPECT_FALSE(QFile::exists("backup.fy"));
    EXPECT_EQ(t.w.windowTitle(), "Fylex");
}

TEST_F(FileCommands, LoadPalettesKeepsTheFiguresAndTheirChanges) {
    TestWindow t;
    Session& s = t.w.session();
    ASSERT_TRUE(savepalettes(s.palettes, "COLORS.pl"));
    s.fig.iterations = 77;
    s.changed = true;
    s.fig.warnflag = 0;  // no save prompt first
    t.script({file("COLORS.XYZ", fb::LoadPalettes)});
    t.w.runcommand(cmd::Load);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(s.fig.iterations, 77);
    EXPECT_TRUE(s.changed);
    EXPECT_EQ(t.w.windowTitle(), "Fylex");
}

TEST_F(FileCommands, LoadWithoutItsBitmapStillShowsTheLoadedFigures) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.limitflag = 8;
    t.script({file("NOBMP")});
    t.w.runcommand(cmd::Save);
    ASSERT_TRUE(QFile::remove("NOBMP.bmp"));
    t.w.runcommand(cmd::MapAbs);  // Abs(Z)
    s.changed = false;

    // The load fails on the missing bitmap (the dialog stays open and is cancelled),
    // but the figures were read: the menu shows them.
    t.script({file("NOBMP.FY")});
    t.w.runcommand(cmd::Load);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].caption.rfind("I/O Error", 0), 0u);
    EXPECT_EQ(s.fig.limitflag, 8);
    EXPECT_TRUE(t.w.menus().checked(cmd::MapAbsSum));
    EXPECT_FALSE(t.w.menus().checked(cmd::MapAbs));
}

TEST_F(FileCommands, SaveChangesYesSavesFirst) {
    // Exit: Yes saves, then the program ends; a cancelled save keeps it running.
    {
        TestWindow t;
        t.w.show();
        t.w.session().changed = true;
        t.answer = MsgResult::Yes;
        t.script({nullptr});
        t.w.runcommand(cmd::Exit);
        EXPECT_EQ(t.opened, std::vector<std::string>{"SaveDialog"});
        EXPECT_TRUE(t.w.isVisible());
        EXPECT_TRUE(t.w.session().changed);

        t.script({file("KEPT")});
        t.w.runcommand(cmd::Exit);
        EXPECT_TRUE(QFile::exists("KEPT.FY"));
        EXPECT_FALSE(t.w.session().changed);
        EXPECT_FALSE(t.w.isVisible());
    }
    // Load: the save comes first, then the load form.
    {
        TestWindow t;
        Session& s = t.w.session();
        s.fig.iterations = 55;
        s.changed = true;
        t.answer = MsgResult::Yes;
        t.script({file("FIRST"), file("KEPT.FY")});
        t.w.runcommand(cmd::Load);
        EXPECT_EQ(t.opened, (std::vector<std::string>{"SaveDialog", "LoadDialog"}));
        ASSERT_EQ(t.prompts.size(), 1u);
        EXPECT_EQ(t.prompts[0].text,
                  "This function has changed.\nDo you wish to save the changes?");
        EXPECT_TRUE(QFile::exists("FIRST.FY"));
        EXPECT_NE(s.fig.iterations, 55);  // KEPT.FY was loaded
        EXPECT_FALSE(s.changed);
        EXPECT_EQ(t.w.windowTitle(), "Fylex - KEPT.FY");
    }
    // No: nothing is saved; a cancelled load keeps the warning for later.
    {
        TestWindow t;
        t.w.session().changed = true;
        t.answer = MsgResult::No;
        t.script({nullptr});
        t.w.runcommand(cmd::Load);
        EXPECT_EQ(t.opened, std::vector<std::string>{"LoadDialog"});
        EXPECT_TRUE(t.w.session().changed);
    }
}

TEST_F(FileCommands, AutosaveWritesItsFileAndTheBackup) {
    TestWindow t;
    Session& s = t.w.session();
    t.w.runcommand(cmd::AutoSave);  // Auto > Save
    t.w.runcommand(cmd::Backup);    // Auto > Backup
    ASSERT_NE(s.fig.autosaveflag, 0);
    ASSERT_NE(s.fig.backupflag, 0);
    s.fig.iterations = 33;
    t.plot(cmd::NewPlot);
    ASSERT_TRUE(QFile::exists("autoplot.fy"));
    EXPECT_TRUE(QFile::exists("autoplot.bmp"));
    EXPECT_TRUE(QFile::exists("backup.fy"));

    // What the autosave wrote comes back through the Load command.
    const Image8 picture = s.image;
    s.fig.iterations = 100;
    s.fig.warnflag = 0;
    t.script({file("AUTOPLOT.FY")});
    t.w.runcommand(cmd::Load);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(s.fig.iterations, 33);
    EXPECT_EQ(s.image, picture);
}

TEST(HelpPages, LoadAndSaveShareTheirPage) {
    for (int topic : {609, 610}) EXPECT_TRUE(helppage(topic).endsWith("/loadsave.html"));
    EXPECT_TRUE(helppage(608).endsWith("/608.html"));
    QFile index(helpfolder() + "/index.html");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(index.readAll().contains("href=\"loadsave.html\""));
}

}  // namespace
}  // namespace fylex
