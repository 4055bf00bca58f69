/*
 * Checks the files with fixed names in the working directory: the backup and autoplot saves, each
 * a .fy with a .bmp beside it, and the title palettes. Each test runs in its own scratch
 * directory, which the fixture makes current before the body and leaves again after it. A failure
 * is forced by putting a directory where a file must go; the host then holds one beep and one
 * message whose caption carries the code.
 */
#include "files/fixednames.h"

#include <gtest/gtest.h>

#include "files/palettefile.h"
#include "filetestutil.h"
#include "platform/headlesshost.h"

namespace fylex {
namespace {

using testing::slurp;
using testing::TempDir;

// Runs the test body in a scratch directory, since the fixed names are relative.
class InScratchDirectory : public ::testing::Test {
  protected:
    // The previous directory is saved first so that TearDown can return to it. TearDown runs
    // before dir_ is destroyed, so the scratch directory is no longer current when it is removed.
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(old_); }
    TempDir dir_;
    std::filesystem::path old_;
};

TEST_F(InScratchDirectory, BackupIsTheSessionSavedAsBackupFy) {
    Session s(16, 12);
    s.fig.cr = 0.125;
    HeadlessHost host;
    ASSERT_TRUE(writebackup(s, host));
    EXPECT_EQ(slurp("backup.fy").size(), 7568u);
    EXPECT_TRUE(std::filesystem::exists("backup.bmp"));
    EXPECT_EQ(host.beeps(), 0);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(InScratchDirectory, FailedBackupBeepsAndShowsTheCode) {
    std::filesystem::create_directory("backup.fy");  // cannot be replaced by a file
    Session s(16, 12);
    HeadlessHost host;
    const FileStatus st = writebackup(s, host);
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "1");
    EXPECT_EQ(host.beeps(), 1);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "Problem with disk read/write.");
    EXPECT_EQ(host.messages()[0].caption, "I/O Error: 1");
}

TEST_F(InScratchDirectory, AutosaveWritesAutoplotAndTheBackupWhenItIsOn) {
    // Both values of backupflag: only 1 adds backup.fy. Removing autoplot.fy each round makes the
    // next round's save a fresh one.
    for (int16_t backup : {0, 1}) {
        SCOPED_TRACE(backup);
        Session s(16, 12);
        s.fig.backupflag = backup;
        HeadlessHost host;
        ASSERT_TRUE(autosavefigure(s, host));
        EXPECT_EQ(slurp("autoplot.fy").size(), 7568u);
        EXPECT_TRUE(std::filesystem::exists("autoplot.bmp"));
        EXPECT_EQ(std::filesystem::exists("backup.fy"), backup != 0);
        EXPECT_TRUE(host.messages().empty());
        std::filesystem::remove("autoplot.fy");
    }
    // Clearing both autoplot names leaves the new directory as the only thing at autoplot.fy.
    std::filesystem::remove("autoplot.bmp");
    std::filesystem::create_directory("autoplot.fy");  // cannot be replaced by a file
    Session s(16, 12);
    HeadlessHost host;
    EXPECT_FALSE(autosavefigure(s, host));
    EXPECT_EQ(host.beeps(), 1);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].caption, "I/O Error: 1");
}

TEST_F(InScratchDirectory, TitlePalettesAreLoadedWhenPresent) {
    Palettes p;
    const Palettes before = p;
    loadtitlepalettes(p);  // absent: nothing changes
    EXPECT_EQ(p, before);
    Palettes other;
    other.palettedata[4][0] = {10, 20, 30, 1};
    ASSERT_TRUE(savepalettes(other, "title.pl"));
    loadtitlepalettes(p);
    EXPECT_EQ(p.palettedata[4][0], (PaletteEntry{10, 20, 30, 1}));
}

}  // namespace
}  // namespace fylex
