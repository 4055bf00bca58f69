// The Load Par File command and its dialog on small parameter files written by each
// test into an empty folder of its own: the listing with comments, Convert, Load
// Palette, the refusals that change nothing, the name checks, and the save prompt.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "commands.h"
#include "dialogs/parfiledialog.h"
#include "displayimage.h"
#include "figure/figureops.h"
#include "guitest.h"
#include "menubar.h"
#include "palettekeys.h"

namespace fylex {
namespace {

namespace pb = parbutton;

// Entries of every kind a test needs: two with a comment beside the brace, one without,
// one of a type Fylex lacks, one whose formula file is missing, one with colours.
constexpr const char* kParText =
    "; a file of test entries\n"
    "Plain_Mandel      { ; the whole set    A. Author\n"
    "  reset type=mandel corners=-2.5/1.5/-1.5/1.5 params=0/0 maxiter=256\n"
    "  }\n"
    "NoComment {\n"
    "  reset type=julia corners=-2/2/-1.5/1.5 params=-0.75/0.1\n"
    "  }\n"
    "Icon_Entry        { ; icons are not a formula\n"
    "  reset type=icons params=-2.34/2/0.2/0.1/0/5\n"
    "  }\n"
    "Lost_Formula      { ; its formula file is not there\n"
    "  reset type=formula formulafile=nothere.frm formulaname=Gone\n"
    "  }\n"
    "Grey_Ramp         { ; colours only\n"
    "  reset type=mandel corners=-2/1/-1/1 params=0/0\n"
    "  colors=000<3>zzz\n"
    "  }\n";

// Each test gets a fresh empty temporary folder, made the current folder, holding only test.par.
// Relative names such as "test.par", "FOLDER.PAR" or "sub dir/other.par" therefore resolve inside
// it, and the dialog's folder list starts there.
class ParFileCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The old current path is saved first so TearDown can return to it. The fixture's
        // destructor runs after TearDown, so the temporary folder is deleted while it is no longer
        // current.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        write("test.par", kParText);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // Writes `text` to `name`, relative to the current folder. The file closes when `f` goes out
    // of scope. An ASSERT here only returns from this helper, so the calling test keeps running
    // after a failed open.
    static void write(const QString& name, const char* text) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Removes itself and everything the test wrote when the fixture is destroyed.
    QTemporaryDir dir;
    QString previous;
};

// EXPECT_NE records a failure but still returns null for a dialog of another kind, so every caller
// must ASSERT_NE before using the pointer.
ParFileDialog* pardialog(FylexDialog& d) {
    auto* p = qobject_cast<ParFileDialog*>(&d);
    EXPECT_NE(p, nullptr);
    return p;
}

// A step that types a file name (letters become capitals as they are typed) and lists
// its titles, then runs `then` on the dialog.
TestWindow::Step listthen(const char* name, std::function<void(ParFileDialog&)> then = {}) {
    // Clearing first stops the typed name from being appended to the "*.PAR" pattern or an earlier
    // name. Pressing Load with a file name lists its titles instead of loading, and `then` runs
    // only after that. The captured `name` is a pointer to a literal, which outlives the step.
    return [name, then](FylexDialog& d) {
        ParFileDialog* p = pardialog(d);
        ASSERT_NE(p, nullptr);
        p->namefield()->clear();
        QTest::keyClicks(p->namefield(), name);
        p->press(pb::Load);
        if (then) then(*p);
    };
}

// A step that lists TEST.PAR, chooses `title` and presses `button`.
TestWindow::Step choose(const char* title, int button = pb::Load) {
    // The ASSERT inside the inner lambda returns only from that lambda, so `button` is not pressed
    // when the title is missing. The test then fails on the lost press rather than pressing on a
    // wrong entry.
    return listthen("test", [title, button](ParFileDialog& p) {
        ASSERT_TRUE(p.selecttitle(title));
        p.press(button);
    });
}

// A snapshot of all four slots with the live figure packed into its own slot at `curfigure`.
// Comparing it with `s.figures` shows whether the live figure is already stored. Comparing two
// snapshots shows whether anything in the figures changed.
std::array<FigureRecord, 4> records(Session& s) {
    std::array<FigureRecord, 4> r = s.figures;
    packfigure(s, r[static_cast<size_t>(s.curfigure)]);
    return r;
}

// Before a file is listed, the dialog shows the "*.PAR" pattern and a Load button, and Load
// Palette is greyed. Listing TEST.PAR turns Load into Convert and enables Load Palette. Each
// comment is the text after "; " on the entry's brace line, inner spacing kept, and empty for
// NoComment.
TEST_F(ParFileCommand, IsEnabledAndListsTheEntriesWithTheirComments) {
    TestWindow t;
    EXPECT_TRUE(t.w.menus().enabled(cmd::LoadPar));
    EXPECT_TRUE(commandavailable(cmd::LoadPar));

    QStringList titles, comments;
    QString button, name;
    // Each flag starts opposite to what the test expects, so a step that never ran cannot pass by
    // default.
    bool palette = false, before = true;
    // The step runs while the command holds the dialog open. Values are copied out here and
    // checked only after runcommand returns.
    t.script({[&](FylexDialog& d) {
        ParFileDialog* p = pardialog(d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), "Load Function");
        EXPECT_EQ(p->namefield()->text(), "*.PAR");
        EXPECT_EQ(p->button(pb::Load)->text(), "&Load");
        before = p->button(pb::LoadPalette)->isEnabled();
        // The folder list shows the parameter file whatever the case of its name.
        EXPECT_FALSE(p->folderlist()->findItems("test.par", Qt::MatchExactly).isEmpty());
        listthen("test")(d);
        titles = p->titles();
        comments = p->comments();
        button = p->button(pb::Load)->text();
        palette = p->button(pb::LoadPalette)->isEnabled();
        name = p->namefield()->text();
    }});
    t.w.runcommand(cmd::LoadPar);
    EXPECT_EQ(t.opened, std::vector<std::string>{"ParDialog"});
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_FALSE(before);
    EXPECT_EQ(name, "TEST.PAR");  // the extension is added
    EXPECT_EQ(titles, (QStringList{"Plain_Mandel", "NoComment", "Icon_Entry", "Lost_Formula",
                                   "Grey_Ramp"}));
    EXPECT_EQ(comments, (QStringList{"the whole set    A. Author", "", "icons are not a formula",
                                     "its formula file is not there", "colours only"}));
    EXPECT_EQ(button, "&Convert");
    EXPECT_TRUE(palette);
}

TEST_F(ParFileCommand, ConvertMakesTheEntryTheCurrentFigureReadyToPlot) {
    TestWindow t;
    Session& s = t.w.session();
    // Both are set to 1 so that the zeros checked after Convert prove Convert reset them.
    s.fig.continueflag = 1;        // a plot could have been continued before
    s.fig.symmetry = 1;            // and Zoom was greyed
    t.w.runcommand(cmd::Figure1);  // choosing the figure shown brings the menus in step
    // Cleared here so the `changed` seen afterwards comes from Convert alone.
    s.changed = false;

    t.script({choose("Plain_Mandel")});
    t.w.runcommand(cmd::LoadPar);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(s.fig.julia, 12);
    EXPECT_EQ(s.fig.z.substr(0, 2), "p0");
    // The entry's corners=-2.5/1.5/-1.5/1.5 land in order in rmin, rmax, imin and imax, and
    // maxiter=256 becomes iterations.
    EXPECT_EQ(s.fig.rmin, -2.5);
    EXPECT_EQ(s.fig.rmax, 1.5);
    EXPECT_EQ(s.fig.imin, -1.5);
    EXPECT_EQ(s.fig.imax, 1.5);
    EXPECT_EQ(s.fig.iterations, 256);
    EXPECT_EQ(s.fig.symmetry, 0);
    EXPECT_EQ(s.fig.continueflag, 0);
    EXPECT_TRUE(s.changed);
    EXPECT_EQ(records(s), s.figures);  // packed into its slot
    // The menus follow the new figure.
    EXPECT_TRUE(t.w.menus().checked(cmd::MandelbrotP));
    EXPECT_TRUE(t.w.menus().checked(cmd::PeriodCheck));
    EXPECT_FALSE(t.w.menus().checked(cmd::Horizontal));
    EXPECT_TRUE(t.w.menus().enabled(cmd::Zoom));
    EXPECT_FALSE(t.w.menus().enabled(cmd::Continue));
    EXPECT_TRUE(t.w.menus().enabled(cmd::NewPlot));

    // New Plot draws it.
    s.image.fill(0, 0, s.horzx, s.verty, 0);
    t.plot(cmd::NewPlot);
    // Samples every eighth pixel across and down. More than 100 non-zero samples counts as a drawn
    // set rather than a stray pixel.
    int coloured = 0;
    for (int y = 0; y < s.verty; y += 8)
        for (int x = 0; x < s.horzx; x += 8) coloured += s.image.index(x, y) != 0;
    EXPECT_GT(coloured, 100);
}

TEST_F(ParFileCommand, RefusedEntriesChangeNothing) {
    struct Case {
        const char* title;
        const char* text;
        const char* caption;
        const char* detail;  // a word the line under the lists must hold
    };
    // Both refusals share one prompt and caption. Only the message line under the lists tells them
    // apart, by naming the type or the missing formula file.
    const Case cases[] = {
        {"Icon_Entry", "Can't load function.", "Unsupported type/param", "icons"},
        {"Lost_Formula", "Can't load function.", "Unsupported type/param", "nothere.frm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh window per case, so one refusal cannot leave state that hides a change in the
        // next.
        TestWindow t;
        Session& s = t.w.session();
        s.changed = false;
        const auto figures = records(s);
        const Figure fig = s.fig;
        const Palettes colours = s.palettes;
        bool stillopen = false, stilllisted = false;
        QString message;
        t.script({listthen("test", [&](ParFileDialog& p) {
            ASSERT_TRUE(p.selecttitle(c.title));
            p.press(pb::Load);
            // Read inside the step, because the dialog is gone once runcommand returns. A refusal
            // must leave it visible with the titles still listed.
            stillopen = p.isVisible();
            stilllisted = p.titleslisted();
            message = p.message()->text();
        })});
        t.w.runcommand(cmd::LoadPar);
        ASSERT_EQ(t.prompts.size(), 1u);
        EXPECT_EQ(t.prompts[0].text, c.text);
        EXPECT_EQ(t.prompts[0].caption, c.caption);
        EXPECT_TRUE(stillopen);
        EXPECT_TRUE(stilllisted);
        EXPECT_TRUE(message.contains(c.detail)) << message.toStdString();
        EXPECT_EQ(records(s), figures);
        EXPECT_EQ(s.fig, fig);
        EXPECT_EQ(s.palettes, colours);
        EXPECT_FALSE(s.changed);
    }
}

// Load Palette replaces only the palettes. The figures and the changed flag stay as they were, and
// the display's colour table is rebuilt from the new palettes.
TEST_F(ParFileCommand, LoadPaletteTakesOnlyTheColours) {
    TestWindow t;
    Session& s = t.w.session();
    s.changed = false;
    const auto figures = records(s);
    const Palettes colours = s.palettes;
    t.script({choose("Grey_Ramp", pb::LoadPalette)});
    t.w.runcommand(cmd::LoadPar);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(records(s), figures);
    EXPECT_FALSE(s.changed);
    EXPECT_NE(s.palettes, colours);
    // The map's first colours: black, then three shades towards white.
    const auto& live = s.palettes.livepalette[static_cast<size_t>(s.palettes.curpalette)];
    // The loose bounds, below 4 and above 100, accept any rounding in the ramp while still telling
    // black from a lighter shade.
    ASSERT_GT(live.size(), 2u);
    EXPECT_LT(live[0].red, 4);
    EXPECT_GT(live[2].red, 100);
    // The window shows the new colours.
    EXPECT_EQ(t.w.display().colortable(), colortable(s.palettes));
}

TEST_F(ParFileCommand, LoadPaletteOfAnEntryWithoutColoursSaysSoAndCloses) {
    TestWindow t;
    Session& s = t.w.session();
    const Palettes colours = s.palettes;
    const auto figures = records(s);
    bool open = true;
    // NoComment has no colors= line. The prompt appears and the dialog closes instead of staying
    // open as it does for a refused Convert.
    t.script({listthen("test", [&](ParFileDialog& p) {
        ASSERT_TRUE(p.selecttitle("NoComment"));
        p.press(pb::LoadPalette);
        open = p.isVisible();
    })});
    t.w.runcommand(cmd::LoadPar);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].text, "No palette in file");
    EXPECT_EQ(t.prompts[0].caption, "Par File:");
    EXPECT_FALSE(open);
    EXPECT_EQ(s.palettes, colours);
    EXPECT_EQ(records(s), figures);
}

TEST_F(ParFileCommand, NamesAreCheckedBeforeAnythingIsRead) {
    // A folder whose name passes the extension check, so it must be refused only when the file is
    // looked for.
    QDir().mkdir("FOLDER.PAR");  // a folder is not a parameter file
    struct Case {
        // setText skips the capitalising that typing does. That is why lower-case "test.par"
        // reaches the check and is refused for its extension.
        const char* name;  // put into the field as it stands (not typed)
        const char* text;
        const char* caption;
        int beeps;
    };
    const Case cases[] = {
        {"test.par", "Extension must be '.PAR'.", "", 1},
        {"TEST.TXT", "Extension must be '.PAR'.", "", 1},
        {"TEST.PAR.BAK", "Extension must be '.PAR'.", "", 1},
        {"", "No filename specified.", "", 0},
        {"NOPE.PAR", "Can't locate file.", "I/O Error", 1},
        {"FOLDER.PAR", "Can't locate file.", "I/O Error", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow t;
        Session& s = t.w.session();
        const auto figures = records(s);
        // Set opposite to the expected results so a step that never ran fails.
        int beeps = -1;
        bool listed = true;
        t.script({[&](FylexDialog& d) {
            ParFileDialog* p = pardialog(d);
            ASSERT_NE(p, nullptr);
            p->namefield()->setText(c.name);
            p->press(pb::Load);
            beeps = p->beeps();
            listed = p->titleslisted();
        }});
        t.w.runcommand(cmd::LoadPar);
        ASSERT_EQ(t.prompts.size(), 1u);
        EXPECT_EQ(t.prompts[0].text, c.text);
        EXPECT_EQ(t.prompts[0].caption, c.caption);
        EXPECT_EQ(beeps, c.beeps);
        // None of the refused names lists titles. Each case gives exactly one prompt, and only the
        // empty name gives no beep.
        EXPECT_FALSE(listed);
        EXPECT_EQ(records(s), figures);
    }
}

TEST_F(ParFileCommand, ALoneDotBecomesTheExtensionAndPatternsListTheFolder) {
    ASSERT_TRUE(QDir().mkpath("sub dir"));
    // The folder name holds a blank, so the pattern below must keep it whole.
    write("sub dir/other.par", "Other { ; in the folder below\n reset type=julia }\n");
    TestWindow t;
    QStringList titles, sublist;
    QString dotname, dirshown;
    t.script({[&](FylexDialog& d) {
        ParFileDialog* p = pardialog(d);
        ASSERT_NE(p, nullptr);
        // A name ending in a lone dot gets PAR after the dot, giving TEST.PAR, and its five titles
        // are listed.
        p->namefield()->setText("TEST.");
        p->press(pb::Load);
        dotname = p->namefield()->text();
        titles = p->titles();
        // A pattern with a folder lists that folder, and its files list from there.
        p->namefield()->setText("sub dir/*.PAR");
        p->press(pb::Load);
        dirshown = p->directory();
        for (int i = 0; i < p->folderlist()->count(); ++i)
            sublist << p->folderlist()->item(i)->text();
        // Resolved in the folder the pattern moved to, so OTHER.PAR is found in "sub dir". Its
        // single title brings the collected count to six.
        p->namefield()->setText("OTHER");
        p->press(pb::Load);
        titles << p->titles();
    }});
    t.w.runcommand(cmd::LoadPar);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(dotname, "TEST.PAR");
    EXPECT_TRUE(dirshown.endsWith("/sub dir")) << dirshown.toStdString();
    // The parent folder is listed as "../". Files keep the case of their names on disk.
    EXPECT_EQ(sublist, (QStringList{"../", "other.par"}));
    EXPECT_EQ(titles.size(), 6);
    EXPECT_EQ(titles.last(), "Other");
}

TEST_F(ParFileCommand, DoubleClicksListAFileAndLeaveAFolder) {
    ASSERT_TRUE(QDir().mkpath("inner"));
    TestWindow t;
    QStringList titles;
    QString after, afterdir;
    bool palette = true;
    t.script({[&](FylexDialog& d) {
        ParFileDialog* p = pardialog(d);
        ASSERT_NE(p, nullptr);
        QListWidget* l = p->folderlist();
        const auto file = l->findItems("test.par", Qt::MatchExactly);
        ASSERT_EQ(file.size(), 1);
        // The signal is emitted directly, with no mouse involved, to drive the same handler a
        // double-click would.
        emit l->itemDoubleClicked(file[0]);
        titles = p->titles();
        const auto folder = l->findItems("inner/", Qt::MatchExactly);
        ASSERT_EQ(folder.size(), 1);
        emit l->itemDoubleClicked(folder[0]);
        // Entering a folder clears the listed titles. The button returns to Load and Load Palette
        // is greyed again.
        after = p->button(pb::Load)->text();
        afterdir = p->directory();
        palette = p->button(pb::LoadPalette)->isEnabled();
    }});
    t.w.runcommand(cmd::LoadPar);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(titles.size(), 5);
    EXPECT_EQ(after, "&Load");
    EXPECT_TRUE(afterdir.endsWith("/inner"));
    EXPECT_FALSE(palette);
}

// With a changed figure, the save prompt comes before the dialog. Cancel stops the command with no
// dialog and `changed` left set. No goes on to the dialog, and converting NoComment marks the
// figure as changed again.
TEST_F(ParFileCommand, AChangedFigureIsOfferedForSavingFirst) {
    TestWindow t;
    Session& s = t.w.session();
    s.changed = true;
    s.fig.warnflag = 1;
    t.answer = MsgResult::Cancel;
    // An empty script, since Cancel must stop before any dialog opens.
    t.script({});
    t.w.runcommand(cmd::LoadPar);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.prompts[0].text, statustext(175));
    EXPECT_TRUE(t.opened.empty());  // Cancel: no dialog
    EXPECT_TRUE(s.changed);

    // No: the dialog opens, and a converted figure is a changed one.
    t.prompts.clear();
    t.answer = MsgResult::No;
    t.script({choose("NoComment")});
    t.w.runcommand(cmd::LoadPar);
    ASSERT_EQ(t.prompts.size(), 1u);
    EXPECT_EQ(t.opened, std::vector<std::string>{"ParDialog"});
    EXPECT_EQ(s.fig.julia, 11);
    EXPECT_TRUE(s.changed);
}

}  // namespace
}  // namespace fylex
