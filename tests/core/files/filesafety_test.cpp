// Files in odd states: pipes, folders and links where a file is expected, files whose
// permissions must survive a save, and the leftovers of an interrupted save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "figure/figureops.h"
#include "files/binio.h"
#include "files/bitmapfile.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "filetestutil.h"

namespace fylex {
namespace {

using testing::slurp;
using testing::spit;
using testing::TempDir;

// Ends the test process if a reader blocks: a pipe opened for reading without a writer
// waits forever.
class Deadline {
  public:
    // alarm(20) raises SIGALRM after 20 seconds, and its default action ends the process, so a
    // blocked read stops the run instead of hanging; the destructor cancels it.
    Deadline() { ::alarm(20); }
    ~Deadline() { ::alarm(0); }
};

// What a reader reports for a path that is not a file to read.
struct Outcome {
    bool ok;
    // missing copies the reader's file-missing flag, and detail carries the system's reason.
    bool missing;
    std::string detail;
};

using Reader = std::function<Outcome(const fs::path&)>;

struct NamedReader {
    const char* name;
    const char* extension;  // the file the reader opens for a given name
    Reader read;
};

Outcome fromstatus(const FileStatus& st) { return {st.ok, st.filemissing, st.detail}; }

std::vector<NamedReader> readers() {
    return {
        {"function file", ".FY",
         [](const fs::path& p) {
             Session s(16, 12);
             return fromstatus(loadfunction(s, p));
         }},
        {"palette file", ".pl",
         [](const fs::path& p) {
             Palettes pal(236);
             return fromstatus(loadpalettes(pal, p));
         }},
        {"bitmap", ".bmp",
         [](const fs::path& p) {
             Palettes pal(236);
             return fromstatus(readbitmap(p, pal, false).status);
         }},
        {"bitmap palette", ".bmp",
         [](const fs::path& p) {
             Palettes pal(236);
             return fromstatus(loadbitmappalette(pal, p));
         }},
        {"parameter file", ".par",
         [](const fs::path& p) {
             std::vector<std::string> titles;
             const ParStatus st = listparfile(p, titles);
             // The parameter-file status has no missing flag, so any failure counts as missing.
             return Outcome{st.ok, !st.ok, st.detail};
         }},
    };
}

// For each reader and each odd entry (pipe, folder, self-referencing link, absent name), the read
// must fail at once, report the file as missing and quote the system's reason. The deadline
// catches a reader that waits on the pipe.
TEST(FileSafety, EveryReaderRefusesWhatIsNotAFileAtOnce) {
    const Deadline deadline;
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "PIPE.FY").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "PIPE.pl").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "PIPE.bmp").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "PIPE.par").c_str(), 0600), 0);
    for (const char* ext : {".FY", ".pl", ".bmp", ".par"})
        fs::create_directory(dir / ("DIR" + std::string(ext)));
    // A link to itself makes resolving the name fail with a loop error.
    fs::create_symlink(dir / "LOOP.FY", dir / "LOOP.FY");
    fs::create_symlink(dir / "LOOP.pl", dir / "LOOP.pl");
    fs::create_symlink(dir / "LOOP.bmp", dir / "LOOP.bmp");
    fs::create_symlink(dir / "LOOP.par", dir / "LOOP.par");

    const struct {
        const char* base;
        const char* reason;
    } cases[] = {
        {"PIPE", "pipe"},
        {"DIR", "is a directory"},
        {"LOOP", "Too many levels of symbolic links"},
        {"NONE", "No such file or directory"},
    };
    for (const NamedReader& r : readers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(r.name) + " " + c.base);
            const Outcome o = r.read(dir / (std::string(c.base) + r.extension));
            EXPECT_FALSE(o.ok);
            EXPECT_TRUE(o.missing);
            EXPECT_NE(o.detail.find(c.reason), std::string::npos) << o.detail;
        }
    }
}

// The function file is sound but its bitmap is a pipe: the load must fail with code 31 without
// blocking, yet keep the figures it read.
TEST(FileSafety, PipeInPlaceOfTheBitmapFailsTheLoad) {
    const Deadline deadline;
    TempDir dir;
    Session s(16, 12);
    s.fig.cr = 0.375;
    ASSERT_TRUE(savefunction(s, dir / "GOOD.FY"));
    fs::remove(dir / "GOOD.bmp");
    ASSERT_EQ(::mkfifo((dir / "GOOD.bmp").c_str(), 0600), 0);
    Session t(16, 12);
    const FileStatus st = loadfunction(t, dir / "GOOD.FY");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "31");
    EXPECT_NE(st.detail.find("pipe"), std::string::npos) << st.detail;
    EXPECT_EQ(t.fig.cr, 0.375);  // the figures were loaded
}

TEST(FileSafety, ReadFileGivesTheReason) {
    const Deadline deadline;
    TempDir dir;
    spit(dir / "f", {1, 2, 3});
    std::string why;
    // The size argument caps the bytes read: a 3-byte file with limit 2 yields its first 2 bytes
    // rather than an error.
    const auto bytes = readfile(dir / "f", 2, &why);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 2}));
    ASSERT_EQ(::mkfifo((dir / "p").c_str(), 0600), 0);
    EXPECT_FALSE(readfile(dir / "p", 10, &why));
    EXPECT_EQ(why, "is a pipe, not a regular file");
    EXPECT_FALSE(readfile(dir.path(), 10, &why));
    EXPECT_EQ(why, "is a directory");
    // /dev/null is a character device, neither a pipe nor a directory, so it gets the general
    // reason.
    EXPECT_FALSE(readfile("/dev/null", 10, &why));
    EXPECT_EQ(why, "is not a regular file");
}

// A saved pair of files, read back for comparison.
struct Pair {
    std::vector<uint8_t> fy, bmp;
    // bitmapname gives the bitmap path paired with a function file.
    static Pair read(const fs::path& fy) { return {slurp(fy), slurp(bitmapname(fy))}; }
    bool operator==(const Pair&) const = default;
};

// A second save replaces the function file, its bitmap and the palette file, yet keeps the modes
// set on the old ones.
TEST(SaveSafety, KeepsThePermissionsOfTheFilesItReplaces) {
    TempDir dir;
    Session s(16, 12);
    ASSERT_TRUE(savefunction(s, dir / "P.FY"));
    fs::permissions(dir / "P.FY", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(dir / "P.bmp",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    s.fig.cr = 0.25;
    ASSERT_TRUE(savefunction(s, dir / "P.FY"));
    EXPECT_EQ(fs::status(dir / "P.FY").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "P.bmp").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Palettes pal(236);
    ASSERT_TRUE(savepalettes(pal, dir / "P.pl"));
    fs::permissions(dir / "P.pl", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(savepalettes(pal, dir / "P.pl"));
    EXPECT_EQ(fs::status(dir / "P.pl").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SaveSafety, SavesThroughASymbolicLinkIntoItsTarget) {
    TempDir dir;
    fs::create_directory(dir / "real");
    Session s(16, 12);
    s.fig.cr = 0.125;
    ASSERT_TRUE(savefunction(s, dir / "real" / "T.FY"));
    // Relative links, one through another.
    fs::create_symlink("real/T.FY", dir / "HOP.FY");
    fs::create_symlink("HOP.FY", dir / "L.FY");
    s.fig.cr = 0.625;
    // Saving through L must write T.FY two hops away and leave both links in place.
    const FileStatus st = savefunction(s, dir / "L.FY");
    ASSERT_TRUE(st) << st.detail;
    EXPECT_TRUE(fs::is_symlink(dir / "L.FY"));
    EXPECT_TRUE(fs::is_symlink(dir / "HOP.FY"));
    Session t(16, 12);
    ASSERT_TRUE(loadfunction(t, dir / "real" / "T.FY"));
    EXPECT_EQ(t.fig.cr, 0.625);
    // A link whose target does not exist yet makes the target.
    fs::create_symlink("real/NEW.FY", dir / "D.FY");
    ASSERT_TRUE(savefunction(s, dir / "D.FY", {.paramsonly = true}));
    EXPECT_TRUE(fs::is_symlink(dir / "D.FY"));
    EXPECT_TRUE(fs::is_regular_file(dir / "real" / "NEW.FY"));
}

TEST(SaveSafety, RemovesTheLeftoversOfAnInterruptedSave) {
    TempDir dir;
    // Only a dot, the saved file's own name, .tmp- and one or more digits mark a leftover. Each
    // kept name breaks one part of that pattern: letters in the number, no number, another base
    // name, an extra suffix, or no leading dot.
    const std::vector<std::string> stale = {".S.FY.tmp-123", ".S.bmp.tmp-98765"};
    const std::vector<std::string> kept = {".S.FY.tmp-12a", ".S.FY.tmp-", ".T.FY.tmp-1",
                                           ".S.FY.tmp-1.x", "S.FY.tmp-5"};
    for (const std::string& n : stale) spit(dir / n, {1});
    for (const std::string& n : kept) spit(dir / n, {2});
    Session s(16, 12);
    ASSERT_TRUE(savefunction(s, dir / "S.FY"));
    for (const std::string& n : stale) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const std::string& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
    EXPECT_TRUE(fs::exists(dir / "S.FY"));
    EXPECT_TRUE(fs::exists(dir / "S.bmp"));
}

// A folder where the bitmap goes fails with code 40 before the function file is replaced. A pipe
// where the function file goes fails with code 1, creates no bitmap and leaves no dot-named
// temporary files.
TEST(SaveSafety, RefusesToReplaceAFolderOrAPipe) {
    const Deadline deadline;
    TempDir dir;
    Session s(16, 12);
    ASSERT_TRUE(savefunction(s, dir / "A.FY"));
    const Pair before = Pair::read(dir / "A.FY");
    fs::remove(dir / "A.bmp");
    fs::create_directory(dir / "A.bmp");
    s.fig.cr = 1;
    FileStatus st = savefunction(s, dir / "A.FY");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "40");
    EXPECT_NE(st.detail.find("A.bmp: is a directory"), std::string::npos) << st.detail;
    EXPECT_EQ(slurp(dir / "A.FY"), before.fy);  // not replaced either

    ASSERT_EQ(::mkfifo((dir / "B.FY").c_str(), 0600), 0);
    st = savefunction(s, dir / "B.FY");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "1");
    EXPECT_NE(st.detail.find("B.FY: is a pipe, not a regular file"), std::string::npos)
        << st.detail;
    EXPECT_FALSE(fs::exists(dir / "B.bmp"));
    // A name starting with a dot would be a temporary file left by the failed save.
    for (const std::string& n : dir.names()) EXPECT_NE(n[0], '.') << n;
}

TEST(SaveSafety, WritesBothFilesBeforeReplacingEither) {
    // A file that cannot be put in place (its name is a folder that is not empty) stops
    // the save before anything is renamed.
    TempDir dir;
    Session s(16, 12);
    ASSERT_TRUE(savefunction(s, dir / "W.FY"));
    const std::vector<uint8_t> oldbmp = slurp(dir / "W.bmp");
    fs::remove(dir / "W.FY");
    fs::create_directories(dir / "W.FY" / "inside");
    s.fig.cr = 2;
    const FileStatus st = savefunction(s, dir / "W.FY");
    EXPECT_FALSE(st);
    // Code 1 and an unchanged W.bmp show that the new bitmap was not renamed into place.
    EXPECT_EQ(st.errorcode(), "1");
    EXPECT_EQ(slurp(dir / "W.bmp"), oldbmp);
}

}  // namespace
}  // namespace fylex
