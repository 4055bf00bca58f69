// The Load and Save dialog on real files, each test in an empty folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "dialogs/loadsavedialog.h"
#include "dialogtest.h"
#include "files/functionfile.h"
#include "files/palettefile.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;
namespace fb = filebutton;

// Each test makes its own temporary folder the current one, because the dialog lists and resolves
// names relative to the current folder. TearDown restores the previous folder, so later tests and
// the removal of the temporary folder are not affected.
class LoadSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        // here is read back from the filesystem after the change, so later comparisons with
        // fs::current_path use the same form of the path.
        here = fs::current_path();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // Types a name into the field and presses a button.
    void press(LoadSaveDialog& d, const QString& name, int button) {
        // press sets the text directly and calls the dialog's press with a filebutton id, so the
        // dialog need not be shown.
        d.namefield()->setText(name);
        d.press(button);
    }
    static bool exists(const fs::path& p) { return fs::exists(p); }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // listed returns the list's entries in shown order. Folders end in "/", and "../" comes first.
    std::vector<std::string> listed(const LoadSaveDialog& d) {
        std::vector<std::string> v;
        for (int i = 0; i < d.list()->count(); ++i)
            v.push_back(d.list()->item(i)->text().toStdString());
        return v;
    }

    QTemporaryDir dir;
    QString previous;
    fs::path here;
    // Each test gets a fresh start-up session. Its title begins as "New Plot", as the refusal
    // tests check.
    Session s = startsession();
    // p records every message box. It answers Ok unless a test sets another answer.
    Prompts p;
};

// A missing extension is added. Save writes both the function file and its bitmap, accepts with
// result 1 and takes the file name as the session title, all without a message box.
TEST_F(LoadSaveTest, SaveAppendsTheExtension) {
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {{"PLOT", "PLOT.FY"}, {"DOT.", "DOT.FY"}, {"FULL.FY", "FULL.FY"}};
    for (const auto& c : cases) {
        // A new dialog for each case, since an accepted dialog has already set its result.
        LoadSaveDialog d(s, FileMode::Save);
        p.attach(d);
        press(d, c.typed, fb::Default);
        EXPECT_EQ(d.result(), 1) << c.typed;
        EXPECT_TRUE(exists(here / c.file)) << c.typed;
        EXPECT_TRUE(exists(bitmapname(here / c.file))) << c.typed;
        EXPECT_EQ(s.title, c.file);
    }
    EXPECT_TRUE(p.shown.empty());
}

// The refusal is one warning box with an empty caption and one beep. The dialog stays open with
// result 0, writes nothing, and keeps both the title and the typed text.
TEST_F(LoadSaveTest, WrongExtensionIsRefusedAndTheDialogStays) {
    LoadSaveDialog d(s, FileMode::Save);
    p.attach(d);
    press(d, "PLOT.BMP", fb::Default);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "Extension must be '.FY'.");
    EXPECT_EQ(p.shown[0].caption, "");
    EXPECT_EQ(p.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(exists(here / "PLOT.BMP"));
    EXPECT_EQ(s.title, "New Plot");
    EXPECT_EQ(d.namefield()->text(), "PLOT.BMP");
}

// SaveRgb is refused for "BAD.XYZ", and rgbflag is cleared afterwards. The next plain save in the
// same dialog is therefore compressed.
TEST_F(LoadSaveTest, SaveRgbHoldsForOneSaveOnly) {
    {
        LoadSaveDialog d(s, FileMode::Save);
        p.attach(d);
        press(d, "BAD.XYZ", fb::SaveRgb);
        EXPECT_EQ(p.last(), "Extension must be '.FY'.");
        EXPECT_FALSE(d.rgbflag());
        // The next plain Save compresses again.
        press(d, "PACKED", fb::Default);
        EXPECT_EQ(d.result(), 1);
    }
    {
        LoadSaveDialog d(s, FileMode::Save);
        // No prompter is attached here, because this save shows no box.
        press(d, "RAW", fb::SaveRgb);
        EXPECT_EQ(d.result(), 1);
        // rgbflag is cleared after a successful raw save too, so it never carries over to the next
        // save.
        EXPECT_FALSE(d.rgbflag());
    }
    // The compression field of the bitmap's information header (offset 30).
    auto compression = [](const fs::path& bmp) {
        std::ifstream in(bmp, std::ios::binary);
        in.seekg(30);
        return in.get();
    };
    EXPECT_EQ(compression(here / "PACKED.bmp"), 1);  // RLE8
    EXPECT_EQ(compression(here / "RAW.bmp"), 0);     // uncompressed
}

// The replace box gives the full path of the file about to be written as its caption, with Ok and
// Cancel. Cancel leaves the 4-byte "keep" file as it was. Ok overwrites it with a full function
// file of kFunctionFileSize bytes.
TEST_F(LoadSaveTest, ReplaceIsAskedAboutTheFileWritten) {
    write(here / "OLD.FY", "keep");
    {
        LoadSaveDialog d(s, FileMode::Save);
        p.attach(d);
        p.answer = MsgResult::Cancel;
        press(d, "OLD", fb::Default);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].text, "File Exists, Replace?");
        EXPECT_EQ(p.shown[0].caption, (here / "OLD.FY").string());
        EXPECT_EQ(p.shown[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(fs::file_size(here / "OLD.FY"), 4u);
        p.answer = MsgResult::Ok;
        // Typing the extension reaches the same file and is asked about the same way.
        press(d, "OLD.FY", fb::Default);
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(fs::file_size(here / "OLD.FY"), static_cast<uintmax_t>(kFunctionFileSize));
    }
    // A lone picture of the bitmap's name is not replaced without asking either.
    write(here / "PIC.bmp", "a picture");
    {
        LoadSaveDialog d(s, FileMode::Save);
        p.attach(d);
        p.shown.clear();
        p.answer = MsgResult::Cancel;
        // Only PIC.bmp exists, yet the box still appears, captioned with the bitmap's path. Cancel
        // stops the whole save, so PIC.FY is not written either.
        press(d, "PIC", fb::Default);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].caption, (here / "PIC.bmp").string());
        EXPECT_FALSE(exists(here / "PIC.FY"));
    }
    // Save Palettes asks about the palette file it writes.
    write(here / "COLORS.pl", "old");
    {
        LoadSaveDialog d(s, FileMode::Save);
        p.attach(d);
        p.shown.clear();
        p.answer = MsgResult::Ok;
        // After Ok the palette file is rewritten at kPaletteFileSize bytes. The dialog accepts and
        // remembers SavePalettes as its last button, while palettesflag stays false.
        press(d, "COLORS", fb::SavePalettes);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].caption, (here / "COLORS.pl").string());
        EXPECT_EQ(d.result(), 1);
        EXPECT_FALSE(d.palettesflag());
        EXPECT_EQ(d.lastbutton(), fb::SavePalettes);
        EXPECT_EQ(fs::file_size(here / "COLORS.pl"), static_cast<uintmax_t>(kPaletteFileSize));
    }
}

TEST_F(LoadSaveTest, LoadPalettesReadsThePaletteFileOfTheBaseName) {
    // Colour 7 of palette 3 is set in a separate palette set and saved. The ASSERT_NE shows the
    // session differs beforehand, so the later equality proves the load happened.
    Palettes other(236);
    other.palettedata[3][7] = {1, 2, 3, 1};
    ASSERT_TRUE(savepalettes(other, here / "COLORS.pl"));
    ASSERT_NE(s.palettes.palettedata[3][7].red, 1);
    LoadSaveDialog d(s, FileMode::Load);
    p.attach(d);
    // The typed ".XYZ" is replaced by ".pl", as companion does, so COLORS.pl is read.
    press(d, "COLORS.XYZ", fb::LoadPalettes);
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(d.palettesflag());
    EXPECT_FALSE(d.bmppaletteflag());
    EXPECT_EQ(s.palettes.palettedata[3][7].red, 1);
    EXPECT_EQ(s.title, "New Plot");  // only function files name the figure
}

// The 3-byte and 2-byte files are too short to load. Each case shows exactly one box and leaves
// result 0. "SHORT" with LoadPalettes reads SHORT.pl, and "NONE" with LoadBmpPalette finds no
// file.
TEST_F(LoadSaveTest, FailuresKeepTheDialogOpen) {
    write(here / "SHORT.FY", "FYL");
    write(here / "SHORT.pl", "FY");
    const struct {
        const char* typed;
        int button;
        const char* text;
        const char* caption;
    } cases[] = {
        {"SHORT.FY", fb::Default, "Can't load this file.", "Not a valid Fylex file"},
        {"SHORT", fb::LoadPalettes, "Can't load this file.", "Not a valid Fylex file"},
        {"NONE.FY", fb::Default, "Can't locate file.", "I/O Error"},
        {"NONE", fb::LoadBmpPalette, "Can't locate file.", "I/O Error"},
        {"", fb::Default, "No filename specified.", ""},
        {"NOTES.TXT", fb::Default, "Extension must be '.FY'.", ""},
    };
    for (const auto& c : cases) {
        LoadSaveDialog d(s, FileMode::Load);
        p.attach(d);
        p.shown.clear();
        press(d, c.typed, c.button);
        ASSERT_EQ(p.shown.size(), 1u) << c.typed;
        EXPECT_EQ(p.shown[0].text, c.text) << c.typed;
        EXPECT_EQ(p.shown[0].caption, c.caption) << c.typed;
        EXPECT_EQ(d.result(), 0) << c.typed;
    }
}

TEST_F(LoadSaveTest, DiskErrorShowsItsCode) {
    // A save into a folder that does not exist: the file cannot be created.
    LoadSaveDialog d(s, FileMode::Save);
    p.attach(d);
    press(d, "NOWHERE/PLOT.FY", fb::Default);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "Problem with disk read/write.");
    // rfind from position 0 tests only the prefix. The caption must also hold a code after "I/O
    // Error: ", though its value is not fixed here.
    EXPECT_EQ(p.shown[0].caption.rfind("I/O Error: ", 0), 0u);
    EXPECT_GT(p.shown[0].caption.size(), std::string("I/O Error: ").size());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(s.title, "New Plot");
}

// A figure saved under a lower-case name is loaded by typing the name on the keyboard.
TEST_F(LoadSaveTest, SavedFigureComesBackUnderTheNameInCapitals) {
    s.fig.cr = 0.3125;
    s.fig.z = "a3";
    ASSERT_TRUE(savefunction(s, here / "spiral.fy"));
    Session t = startsession();
    LoadSaveDialog d(t, FileMode::Load);
    p.attach(d);
    d.show();
    // The window must be exposed before key events reach the field.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Typed letters become capitals; the lower-case file is found all the same.
    d.namefield()->clear();
    QTest::keyClicks(d.namefield(), "spiral.fy");
    // The field turns typed letters into capitals, yet resolvename still finds "spiral.fy". Return
    // presses the default Load button.
    EXPECT_EQ(d.namefield()->text(), "SPIRAL.FY");
    QTest::keyClick(d.namefield(), Qt::Key_Return);
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(t.fig.cr, 0.3125);
    EXPECT_EQ(t.fig.z, "a3");
    // The title is the name as typed in capitals, not the name on disk.
    EXPECT_EQ(t.title, "SPIRAL.FY");

    // The save form then offers that name.
    LoadSaveDialog save(t, FileMode::Save);
    EXPECT_EQ(save.namefield()->text(), "SPIRAL.FY");
    // The save form offers the title, selected, so typing replaces it.
    EXPECT_TRUE(save.namefield()->hasSelectedText());
}

// An invalid "PLOT.FY" shadows the valid "plot.fy", because the exact name wins. Once it is
// removed, the same typed name finds the lower-case file.
TEST_F(LoadSaveTest, ExactNameWinsOverOneInOtherCase) {
    ASSERT_TRUE(savefunction(s, here / "plot.fy"));
    write(here / "PLOT.FY", "not a function file");
    LoadSaveDialog d(s, FileMode::Load);
    p.attach(d);
    press(d, "PLOT.FY", fb::Default);
    EXPECT_EQ(p.last(), "Can't load this file.");
    fs::remove(here / "PLOT.FY");
    press(d, "PLOT.FY", fb::Default);
    EXPECT_EQ(d.result(), 1);
}

TEST_F(LoadSaveTest, NamesFromTheListAndTheTitleAreShownInCapitals) {
    ASSERT_TRUE(savefunction(s, here / "title.fy"));
    LoadSaveDialog d(s, FileMode::Load);
    p.attach(d);
    // The list shows names as they are on disk.
    ASSERT_EQ(listed(d), (std::vector<std::string>{"../", "title.fy"}));
    d.list()->setCurrentRow(1);
    // Picking a file puts its name in capitals into the field.
    EXPECT_EQ(d.namefield()->text(), "TITLE.FY");
    d.press(fb::Default);
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(p.shown.empty());

    // A title taken from a lower-case file name is offered in capitals, and saving
    // under it replaces that file (after asking).
    s.title = "title.fy";
    LoadSaveDialog save(s, FileMode::Save);
    p.attach(save);
    // The lower-case title is offered in capitals. Saving resolves it to the existing "title.fy",
    // so the box names that path and no "TITLE.FY" is created.
    EXPECT_EQ(save.namefield()->text(), "TITLE.FY");
    save.press(fb::Default);
    EXPECT_EQ(save.result(), 1);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].caption, (here / "title.fy").string());
    EXPECT_FALSE(exists(here / "TITLE.FY"));
}

// The Load form starts with the pattern "*.FY" and a default "&Load" button. It has LoadBmpPalette
// but no SaveRgb, limits the field to kFileNameLimit and opens in the current folder.
TEST_F(LoadSaveTest, FormsAndStartingNames) {
    LoadSaveDialog load(s, FileMode::Load);
    EXPECT_EQ(load.windowTitle(), "Load Function");
    EXPECT_EQ(load.namefield()->text(), "*.FY");
    EXPECT_EQ(load.button(fb::Default)->text(), "&Load");
    EXPECT_TRUE(load.button(fb::Default)->isDefault());
    EXPECT_NE(load.button(fb::LoadBmpPalette), nullptr);
    EXPECT_EQ(load.button(fb::SaveRgb), nullptr);
    EXPECT_EQ(load.namefield()->maxLength(), kFileNameLimit);
    EXPECT_EQ(load.directory(), QDir::currentPath());

    // With the title "New Plot" the Save form also starts at the pattern, not at the title.
    s.title = "New Plot";
    LoadSaveDialog save(s, FileMode::Save);
    EXPECT_EQ(save.windowTitle(), "Save Function");
    EXPECT_EQ(save.namefield()->text(), "*.FY");
    EXPECT_EQ(save.button(fb::Default)->text(), "&Save");
    EXPECT_NE(save.button(fb::SavePalettes), nullptr);
}

TEST_F(LoadSaveTest, PatternsListFilesAndChangeFolders) {
    fs::create_directory(here / "sub");
    for (const char* n : {"a.fy", "B.FY", "c.pl", "sub/deep.fy", "sub/other.pl"})
        write(here / n, "x");
    LoadSaveDialog d(s, FileMode::Load);
    p.attach(d);
    // Files matching the pattern are listed whatever their case, with capitals sorted first
    // ("B.FY" before "a.fy"), followed by folders.
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "B.FY", "a.fy", "sub/"}));

    // A pattern with a file button only lists: the result stays 0 and the pattern is kept for the
    // field and later choices.
    press(d, "*.PL", fb::Default);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.pattern(), "*.PL");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "c.pl", "sub/"}));
    EXPECT_EQ(d.namefield()->text(), "*.PL");

    // Choosing a folder in the list puts the pattern after it; a folder typed in
    // capitals is found too, and becomes the current folder.
    d.list()->setCurrentRow(2);
    EXPECT_EQ(d.namefield()->text(), "SUB/*.PL");
    // A pattern with a folder typed in capitals changes the current folder and relists it, even
    // under LoadPalettes, without a box.
    press(d, "SUB/*.FY", fb::LoadPalettes);
    EXPECT_EQ(fs::current_path(), here / "sub");
    EXPECT_EQ(d.directory().toStdString(), (here / "sub").string());
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "deep.fy"}));
    EXPECT_TRUE(p.shown.empty());

    // A name without a folder is taken in the folder shown.
    d.list()->setCurrentRow(1);
    EXPECT_EQ(d.namefield()->text(), "DEEP.FY");
    press(d, "../*.*", fb::Default);
    EXPECT_EQ(fs::current_path(), here);
}

// Pressing LoadPalettes with a pattern only lists, but the dialog remembers the button. The later
// double click loads the chosen file as palettes.
TEST_F(LoadSaveTest, DoubleClickRepeatsTheLastButton) {
    Palettes other(236);
    other.palettedata[5][0] = {9, 9, 9, 1};
    ASSERT_TRUE(savepalettes(other, here / "COLORS.pl"));
    LoadSaveDialog d(s, FileMode::Load);
    p.attach(d);
    press(d, "*.PL", fb::LoadPalettes);  // a pattern: lists, and remembers the button
    ASSERT_EQ(listed(d), (std::vector<std::string>{"../", "COLORS.pl"}));
    QListWidgetItem* item = d.list()->item(1);
    // Emitting itemDoubleClicked directly runs the dialog's handler without mouse events or a
    // shown window.
    d.list()->itemDoubleClicked(item);
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(d.palettesflag());
    EXPECT_EQ(s.palettes.palettedata[5][0].red, 9);
}

}  // namespace
}  // namespace fylex
