/*
 * Exercises saving and loading function files. savefunction writes a six-byte magic, the current
 * figure record, the image size, optional 3D arrays, the current slot's offset and index, then the
 * other three records and their offsets, plus a companion bitmap named after the file;
 * loadfunction reads these back into a Session. The Saved fixture produces a reference file that
 * the tests cut at computed offsets, so each truncation point maps to a numbered error code, and
 * shorter forms load as a single figure. FileSizeLimit makes writes fail part-way, to show that a
 * failed save leaves the earlier pair of files as they were.
 */
#include "files/functionfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>

#include "figure/figureops.h"
#include "figure/recordlayout.h"
#include "files/binio.h"
#include "filetestutil.h"

namespace fylex {
namespace {

using testing::makefigures;
using testing::slurp;
using testing::spit;
using testing::TempDir;

constexpr int kRec = kFigureRecordSize;

// Offsets in a complete 2D function file.
constexpr size_t kSizeWords = 6 + kRec;        // 1887
// The size words hold height then width (48 and 64 below). The current slot's 8-byte offset
// follows at 1891, then its 2-byte index. With kRec = 1881 the whole 2D file is 1901 + 3 × 1881 +
// 3 × 8 = 7568 bytes.
constexpr size_t kYoffset2d = kSizeWords + 4;  // 1891
constexpr size_t kIndex2d = kYoffset2d + 8;    // 1899
constexpr size_t kOthers2d = kIndex2d + 2;     // 1901
// The three other slots' offsets, 8 bytes each, follow their records in the same slot order.
constexpr size_t kOtherYoffsets2d = kOthers2d + 3 * kRec;

// Copies kRec bytes at off into a record; off + kRec must lie within the file.
FigureRecord recordat(const std::vector<uint8_t>& file, size_t off) {
    FigureRecord r;
    std::memcpy(r.bytes.data(), file.data() + off, kRec);
    return r;
}

// Reads an 8-byte double at off, in the host's representation.
double f64at(const std::vector<uint8_t>& file, size_t off) {
    double d;
    std::memcpy(&d, file.data() + off, 8);
    return d;
}

// A saved session with four distinct figures, current slot 2, as file bytes.
struct Saved {
    TempDir dir;
    fs::path file;
    Session s{64, 48};
    std::vector<uint8_t> bytes;
    // makefigures fills four distinct slots and selects current, and plot3d decides whether the 3D
    // arrays are written. If the save fails, its code and detail are reported; bytes then holds
    // the saved file.
    explicit Saved(int current = 2, int16_t plot3d = 0) {
        makefigures(s, current);
        s.fig.plot3d = plot3d;
        file = dir / "PLOT.FY";
        const FileStatus st = savefunction(s, file);
        EXPECT_TRUE(st) << st.errorcode() << " " << st.detail;
        bytes = slurp(file);
    }
};

// plot3d 0 gives 7568 bytes. Values 1 and 2 both add the same 4096 bytes of 3D arrays, 11664 in
// all. Every save also writes PLOT.bmp beside PLOT.FY.
TEST(FunctionFileSave, SizeDependsOnThe3dArrays) {
    const std::pair<int16_t, size_t> cases[] = {{0, 7568}, {1, 11664}, {2, 11664}};
    for (auto [plot3d, size] : cases) {
        Saved saved(0, plot3d);
        EXPECT_EQ(saved.bytes.size(), size) << "plot3d " << plot3d;
        // The magic is FYLEX followed by a NUL, six bytes in all.
        EXPECT_EQ(std::memcmp(saved.bytes.data(), "FYLEX\0", 6), 0);
        EXPECT_TRUE(fs::exists(saved.dir / "PLOT.bmp"));
    }
}

// With current slot 2, the file holds slot 2's record first, then those of slots 0, 1 and 3. Each
// other offset is 1.5 times its slot number, and the current one is 3.0.
TEST(FunctionFileSave, OtherSlotsFollowTheCurrentOneInSlotOrder) {
    Saved saved(2);
    const std::vector<uint8_t>& b = saved.bytes;
    EXPECT_EQ(recordat(b, 6), saved.s.figures[2]);
    EXPECT_EQ(getu16(b, kSizeWords), 48);
    EXPECT_EQ(getu16(b, kSizeWords + 2), 64);
    EXPECT_EQ(f64at(b, kYoffset2d), 3.0);
    EXPECT_EQ(getu16(b, kIndex2d), 2);
    const int order[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recordat(b, kOthers2d + i * kRec), saved.s.figures[order[i]]) << i;
        EXPECT_EQ(f64at(b, kOtherYoffsets2d + 8 * i), 1.5 * order[i]) << i;
    }
}

// paramsonly writes the function file but skips the companion bitmap.
TEST(FunctionFileSave, ParamsOnlyWritesNoBitmap) {
    TempDir dir;
    Session s(32, 24);
    ASSERT_TRUE(savefunction(s, dir / "function.fy", {.paramsonly = true}));
    EXPECT_TRUE(fs::exists(dir / "function.fy"));
    EXPECT_FALSE(fs::exists(dir / "function.bmp"));
}

// The bitmap name drops everything from the first dot of the last path component. Dots in
// directory names are kept, and a name without a dot just gains .bmp.
TEST(FunctionFileSave, CompanionNameCutsAtTheFirstDotOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"PLOT.FY", "PLOT.bmp"},
        {"a.b.FY", "a.bmp"},
        {"dir.v2/PLOT.FY", "dir.v2/PLOT.bmp"},
        {"/x/y/title.fy", "/x/y/title.bmp"},
        {"NOEXT", "NOEXT.bmp"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(bitmapname(in), fs::path(out)) << in;
}

// Both 2D and 3D saves round-trip the figures, offsets, current slot and image. The horizon values
// set after the fixture's first save survive only when plot3d writes the 3D arrays. A full load
// makes the bitmap palette live.
TEST(FunctionFileLoad, RoundTripOfFourFigures) {
    for (int16_t plot3d : {0, 1}) {
        Saved saved(2, plot3d);
        saved.s.horizon[5] = 77;
        saved.s.horizoncolor[6] = 12;
        ASSERT_TRUE(savefunction(saved.s, saved.file));
        Session t(64, 48);
        const FileStatus st = loadfunction(t, saved.file);
        ASSERT_TRUE(st) << st.errorcode() << " " << st.detail;
        EXPECT_EQ(t.curfigure, 2);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(t.figures[k], saved.s.figures[k]) << "slot " << k;
            EXPECT_EQ(t.yoffset3d[k], saved.s.yoffset3d[k]) << "slot " << k;
        }
        EXPECT_EQ(t.fig, saved.s.fig);
        EXPECT_EQ(t.horizon[5], plot3d ? 77 : 0);
        EXPECT_EQ(t.horizoncolor[6], plot3d ? 12 : 0);
        EXPECT_EQ(t.image, saved.s.image);
        EXPECT_TRUE(t.palettes.haslive(kBitmapPalette));
    }
}

// Fewer bytes than the magic give 19. A wrong magic gives 20, whether it is FYLEXX without the NUL
// or a BM bitmap header; both set badfile. A right magic with too few bytes for a record gives 21
// and does not set badfile.
TEST(FunctionFileLoad, BadMagicAndShortFiles) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* code;
        bool badfile;
    };
    std::vector<uint8_t> noNul{'F', 'Y', 'L', 'E', 'X', 'X'};
    noNul.resize(7568, 0);
    std::vector<uint8_t> other{'B', 'M', 0, 0, 0, 0, 1, 2};
    const Case cases[] = {
        {{'F', 'Y', 'L'}, "19", true},
        {{}, "19", true},
        {noNul, "20", true},
        {other, "20", true},
        {{'F', 'Y', 'L', 'E', 'X', 0, 1, 2, 3}, "21", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        spit(dir / "BAD.FY", c.bytes);
        Session s(32, 24);
        const FileStatus st = loadfunction(s, dir / "BAD.FY");
        EXPECT_FALSE(st);
        EXPECT_EQ(st.errorcode(), c.code);
        EXPECT_EQ(st.badfile, c.badfile);
        EXPECT_FALSE(st.filemissing);
    }
}

// A path that does not exist and a directory both set filemissing and carry no error code.
TEST(FunctionFileLoad, MissingFileRaisesFilemissing) {
    TempDir dir;
    Session s(32, 24);
    for (const fs::path& p : {dir / "NONE.FY", dir.path()}) {
        const FileStatus st = loadfunction(s, p);
        EXPECT_FALSE(st);
        EXPECT_TRUE(st.filemissing);
        EXPECT_TRUE(st.errorcode().empty());
    }
}

// A damaged file gives its code and leaves the session exactly as it was.
TEST(FunctionFileLoad, TruncationCodesLeaveTheSessionUntouched) {
    Saved full2d(2, 0);
    Saved full3d(1, 1);
    struct Case {
        const Saved* saved;
        size_t length;
        const char* code;
    };
    // In a 3D file the 4096 bytes of 3D arrays sit between the size words and the current offset,
    // so everything after them starts 4096 bytes later.
    const size_t o3 = 1891 + 4096;  // yoffset of a 3D file
    // 22 is a cut inside the size words. 23 and 24 are cuts inside the first and second 2048-byte
    // 3D array. 25 to 28 are cuts inside the other record of slot 0 to 3, so the code follows the
    // slot, not the position. 29 and 30 are cuts inside the second and third other offset.
    const Case cases[] = {
        {&full2d, kSizeWords + 3, "22"},
        {&full3d, 1891 + 100, "23"},
        {&full3d, 1891 + 2048 + 10, "24"},
        // current slot 2: records of slots 0, 1, 3 give "25", "26", "28".
        {&full2d, kOthers2d + 5, "25"},
        {&full2d, kOthers2d + kRec + 5, "26"},
        {&full2d, kOthers2d + 2 * kRec + 5, "28"},
        {&full2d, kOtherYoffsets2d + 8 + 3, "29"},
        {&full2d, kOtherYoffsets2d + 16 + 7, "30"},
        // current slot 1: records of slots 0, 2, 3 give "25", "27", "28".
        {&full3d, o3 + 10 + kRec + 1, "27"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Each case keeps only the first length bytes and copies the bitmap under the matching
        // name.
        std::vector<uint8_t> cut(c.saved->bytes.begin(), c.saved->bytes.begin() + c.length);
        spit(dir / "CUT.FY", cut);
        fs::copy_file(c.saved->dir / "PLOT.bmp", dir / "CUT.bmp");
        Session s(64, 48);
        // The session gets distinct figures and a cleared sharedloaded before it is copied whole,
        // so any partial change by the failed load shows up in the comparisons.
        makefigures(s, 3);
        s.sharedloaded = 0;
        const Session before = s;
        const FileStatus st = loadfunction(s, dir / "CUT.FY");
        EXPECT_FALSE(st) << c.code;
        EXPECT_EQ(st.errorcode(), c.code) << "length " << c.length;
        EXPECT_FALSE(st.badfile);
        EXPECT_EQ(s.figures, before.figures) << c.code;
        EXPECT_EQ(s.fig, before.fig) << c.code;
        EXPECT_EQ(s.curfigure, before.curfigure);
        EXPECT_EQ(s.yoffset3d, before.yoffset3d);
        EXPECT_EQ(s.sharedloaded, before.sharedloaded);
        EXPECT_EQ(s.horizon, before.horizon);
        EXPECT_EQ(s.palettes, before.palettes);
    }
}

// The legacy forms: what each slot receives and where the current figure goes.
TEST(FunctionFileLoad, ShorterFormsHoldOneFigure) {
    Saved saved(2, 0);
    struct Case {
        const char* what;
        size_t length;
        double yoffset;  // of the current slot after the load
    };
    // These files end right after the first record, before the offset, and before the index. All
    // of them load as slot 0 with the stored figure in every slot, and only the file cut before
    // the index has read slot 0's offset, 3.0.
    const Case cases[] = {
        {"ends after the first record", 6 + kRec, 0.0},
        {"ends before the first yoffset3d", kYoffset2d, 0.0},
        {"ends before the figure index", kIndex2d, 3.0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        spit(dir / "OLD.FY", {saved.bytes.begin(), saved.bytes.begin() + c.length});
        fs::copy_file(saved.dir / "PLOT.bmp", dir / "OLD.bmp");
        Session s(64, 48);
        makefigures(s, 3);
        const FileStatus st = loadfunction(s, dir / "OLD.FY");
        ASSERT_TRUE(st) << c.what << ": " << st.errorcode() << " " << st.detail;
        EXPECT_EQ(s.curfigure, 0) << c.what;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.figures[k], saved.s.figures[2]) << c.what << " slot " << k;
            EXPECT_EQ(s.yoffset3d[k], k == 0 ? c.yoffset : 0.0) << c.what << " slot " << k;
        }
        EXPECT_EQ(s.fig.cr, readfield<&Figure::cr>(saved.s.figures[2]));
    }
}

// A cut inside the first other offset still loads, unlike a cut inside the second, which gives 29.
// Offsets not fully present come in as 0, and the current slot keeps 3.0.
TEST(FunctionFileLoad, MissingOtherOffsetsBecomeZero) {
    Saved saved(2, 0);
    TempDir dir;
    spit(dir / "A.FY", {saved.bytes.begin(), saved.bytes.begin() + kOtherYoffsets2d + 5});
    fs::copy_file(saved.dir / "PLOT.bmp", dir / "A.bmp");
    Session s(64, 48);
    ASSERT_TRUE(loadfunction(s, dir / "A.FY"));
    EXPECT_EQ(s.curfigure, 2);
    EXPECT_EQ(s.yoffset3d, (std::array<double, 4>{0, 0, 3.0, 0}));
    EXPECT_EQ(s.figures[3], saved.s.figures[3]);
}

// continueflag is cleared when the file's size words differ from the loading session's image in
// either dimension, unless the figure is 3D. The live figure and the stored record agree on the
// result.
TEST(FunctionFileLoad, ContinueflagClearedForAnotherImageSize) {
    struct Case {
        int savew, saveh, loadw, loadh;
        int16_t plot3d;
        int16_t expected;
    };
    const Case cases[] = {
        {800, 600, 1024, 768, 0, 0},
        {800, 600, 1024, 768, 1, 1},  // 3D figures keep it
        {80, 60, 80, 60, 0, 1},       // same size
        {80, 60, 80, 75, 0, 0},       // only the height differs
    };
    for (const Case& c : cases) {
        TempDir dir;
        Session s(c.savew, c.saveh);
        s.fig.continueflag = 1;
        s.fig.plot3d = c.plot3d;
        s.fig.rsteps = static_cast<int16_t>(c.savew);
        ASSERT_TRUE(savefunction(s, dir / "C.FY"));
        Session t(c.loadw, c.loadh);
        ASSERT_TRUE(loadfunction(t, dir / "C.FY"));
        EXPECT_EQ(t.fig.continueflag, c.expected)
            << c.savew << "->" << c.loadw << " 3d " << c.plot3d;
        EXPECT_EQ(readfield<&Figure::continueflag>(t.figures[0]), c.expected);
    }
    // A one-record file has no size words: the check is skipped.
    TempDir dir;
    Session s(80, 60);
    s.fig.continueflag = 1;
    ASSERT_TRUE(savefunction(s, dir / "D.FY"));
    std::vector<uint8_t> b = slurp(dir / "D.FY");
    // 6 + kRec bytes keep only the magic and the first record.
    b.resize(6 + kRec);
    spit(dir / "D.FY", b);
    Session t(100, 75);
    ASSERT_TRUE(loadfunction(t, dir / "D.FY"));
    EXPECT_EQ(t.fig.continueflag, 1);
}

// paramsonly replaces only the session's current slot, with the file's current record and its
// offset. The slot number, the other slots and the image stay as they were, and no bitmap palette
// becomes live.
TEST(FunctionFileLoad, ParamsOnlyLoadsOnlyTheCurrentSlot) {
    Saved saved(2, 0);
    for (int current : {0, 3}) {
        Session s(64, 48);
        s.curfigure = current;
        const std::array<FigureRecord, 4> before = s.figures;
        const Image8 image = s.image;
        const FileStatus st = loadfunction(s, saved.file, {.paramsonly = true});
        ASSERT_TRUE(st) << st.errorcode();
        EXPECT_EQ(s.curfigure, current);
        for (int k = 0; k < 4; ++k) {
            if (k == current)
                EXPECT_EQ(s.figures[k], saved.s.figures[2]);
            else
                EXPECT_EQ(s.figures[k], before[k]) << k;
        }
        EXPECT_EQ(s.yoffset3d[current], 3.0);
        EXPECT_EQ(s.fig.cr, readfield<&Figure::cr>(saved.s.figures[2]));
        EXPECT_EQ(s.image, image);  // no bitmap
        EXPECT_FALSE(s.palettes.haslive(kBitmapPalette));
    }
    // A file cut inside the other records still loads: they are not read.
    TempDir dir;
    spit(dir / "P.FY", {saved.bytes.begin(), saved.bytes.begin() + kOthers2d + 100});
    Session s(64, 48);
    EXPECT_TRUE(loadfunction(s, dir / "P.FY", {.paramsonly = true}));
}

TEST(FunctionFileLoad, FigureIndexOutsideTheSlotsIsTakenAsZero) {
    Saved saved(2, 0);
    std::vector<uint8_t> b = saved.bytes;
    // Writing 9 into the index's first byte puts it outside the four slots, so the load falls back
    // to slot 0.
    b[kIndex2d] = 9;
    TempDir dir;
    spit(dir / "I.FY", b);
    fs::copy_file(saved.dir / "PLOT.bmp", dir / "I.bmp");
    Session s(64, 48);
    ASSERT_TRUE(loadfunction(s, dir / "I.FY"));
    EXPECT_EQ(s.curfigure, 0);
    // Slot 0 holds the stored current figure; the others follow in file order.
    EXPECT_EQ(s.figures[0], saved.s.figures[2]);
    EXPECT_EQ(s.figures[1], saved.s.figures[0]);
    EXPECT_EQ(s.figures[3], saved.s.figures[3]);
}

// The alert, warn, backup and autosave flags are shared options. The first load sets sharedloaded
// and takes them from A. Later loads keep them even when the file holds other values, and all four
// stored records are brought into line, while sharedlock stays 0.
TEST(FunctionFileLoad, SharedOptionsComeFromTheFirstFileOfTheRun) {
    TempDir dir;
    auto save = [&](const char* name, int16_t on) {
        Session s(32, 24);
        s.fig.alertflag = s.fig.warnflag = on;
        s.fig.backupflag = s.fig.autosaveflag = on;
        s.fig.cr = on;
        ASSERT_TRUE(savefunction(s, dir / name));
    };
    save("A.FY", 0);
    save("B.FY", 1);
    Session s(32, 24);
    ASSERT_TRUE(loadfunction(s, dir / "A.FY"));
    EXPECT_EQ(s.fig.alertflag, 0);
    EXPECT_EQ(s.fig.backupflag, 0);
    EXPECT_EQ(s.sharedloaded, 1);
    EXPECT_EQ(s.sharedlock, 0);
    ASSERT_TRUE(loadfunction(s, dir / "B.FY"));
    EXPECT_EQ(s.fig.cr, 1.0);       // the figure is the new one ...
    EXPECT_EQ(s.fig.alertflag, 0);  // ... the options are those of the first file
    EXPECT_EQ(s.fig.warnflag, 0);
    EXPECT_EQ(s.fig.backupflag, 0);
    EXPECT_EQ(s.sharedlock, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(readfield<&Figure::alertflag>(s.figures[k]), 0) << k;
}

// The figures are in place before the bitmap is looked for. Its absence gives 31, yet the session
// already shows the loaded slot and records, and the bitmap palette made live beforehand is
// dropped.
TEST(FunctionFileLoad, MissingBitmapFailsAfterTheFiguresWereLoaded) {
    Saved saved(1, 0);
    fs::remove(saved.dir / "PLOT.bmp");
    Session s(64, 48);
    BitmapColors cube{24, 0, {}};
    ASSERT_TRUE(bitmappalette(s.palettes, cube));
    const FileStatus st = loadfunction(s, saved.file);
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "31");
    EXPECT_FALSE(st.filemissing);
    EXPECT_EQ(s.curfigure, 1);
    EXPECT_EQ(s.figures[3], saved.s.figures[3]);
    EXPECT_FALSE(s.palettes.haslive(kBitmapPalette));  // the old one was discarded
}

// An 8 × 6 bitmap loaded into a 16 × 12 session fills the top-left corner, and every pixel past
// its width or height is byte 255.
TEST(FunctionFileLoad, SmallerBitmapIsDrawnTopLeftOnWhite) {
    TempDir dir;
    Session small(8, 6);
    small.image.fill(0, 0, 8, 6, 3);
    ASSERT_TRUE(savefunction(small, dir / "S.FY"));
    Session s(16, 12);
    ASSERT_TRUE(loadfunction(s, dir / "S.FY"));
    EXPECT_EQ(s.image.index(7, 5), 3);
    EXPECT_EQ(s.image.byte(8, 0), 255);
    EXPECT_EQ(s.image.byte(0, 6), 255);
}

// Saves with the process's file-size limit set so that writing fails part-way: the file
// that was there must survive intact and no stray file may be left behind.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the process. Only the soft limit is lowered; the hard limit is kept.
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Restores the limit and then the handler, so the process writes normally again.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    // The SIGXFSZ disposition that was in place before the constructor ran.
    sighandler_t old_handler_;
};

// A first save creates KEEP.FY and KEEP.bmp. The figure and image then change, so a successful
// overwrite would give different bytes.
TEST(FunctionFileSave, FailedWriteKeepsTheOldFiles) {
    TempDir dir;
    Session s(128, 96);
    s.fig.cr = 0.25;
    ASSERT_TRUE(savefunction(s, dir / "KEEP.FY", {.rgbflag = true}));
    const std::vector<uint8_t> oldfy = slurp(dir / "KEEP.FY");
    const std::vector<uint8_t> oldbmp = slurp(dir / "KEEP.bmp");
    s.fig.cr = 0.5;
    s.image.fill(0, 0, 128, 96, 7);

    struct Case {
        rlim_t limit;
        const char* code;
        const char* failing;  // the file the message names
    };
    // 100 bytes: the record cannot be written ("3"). 8000 bytes: the function file fits,
    // the uncompressed 128 x 96 bitmap does not ("43"). Either way neither file changes:
    // the two are replaced together or not at all.
    const Case cases[] = {{100, "3", "KEEP.FY"}, {8000, "43", "KEEP.bmp"}};
    // The limit lives in its own scope, so it is lifted before the files are read back.
    for (const Case& c : cases) {
        FileStatus st;
        {
            FileSizeLimit limit(c.limit);
            st = savefunction(s, dir / "KEEP.FY", {.rgbflag = true});
        }
        EXPECT_FALSE(st);
        EXPECT_EQ(st.errorcode(), c.code);
        EXPECT_NE(st.detail.find((dir / c.failing).string()), std::string::npos) << st.detail;
        EXPECT_EQ(slurp(dir / "KEEP.bmp"), oldbmp) << c.code;
        EXPECT_EQ(slurp(dir / "KEEP.FY"), oldfy) << c.code;
        // Only the two original files may remain, and the check rejects any name that starts with
        // a dot.
        const std::vector<std::string> names = dir.names();
        EXPECT_EQ(names.size(), 2u);
        for (const std::string& n : names) EXPECT_NE(n[0], '.') << n;
    }
}

TEST(FunctionFileLoad, RepairsAnIterationLimitBelowOne) {
    // A limit of 0 makes graded colouring divide by zero; no dialog gives one, so a file
    // that holds one is repaired to the lowest limit the Parameters dialog allows.
    for (int16_t bad : {0, -1, -32768}) {
        SCOPED_TRACE(bad);
        TempDir dir;
        Session s(16, 12);
        makefigures(s, 1);
        // Every record gets the bad limit except slot 2, whose 77 shows that a valid limit passes
        // through unchanged.
        for (int k = 0; k < 4; ++k) writefield<&Figure::iterations>(s.figures[k], bad);
        writefield<&Figure::iterations>(s.figures[2], 77);
        s.fig.iterations = bad;
        ASSERT_TRUE(savefunction(s, dir / "Z.FY"));
        // Both load paths repair the live figure; only the full load is checked on the stored
        // records too.
        for (bool paramsonly : {false, true}) {
            Session t(16, 12);
            ASSERT_TRUE(loadfunction(t, dir / "Z.FY", {.paramsonly = paramsonly}));
            EXPECT_EQ(t.fig.iterations, 1);
            if (!paramsonly) {
                EXPECT_EQ(readfield<&Figure::iterations>(t.figures[0]), 1);
                EXPECT_EQ(readfield<&Figure::iterations>(t.figures[2]), 77);
                EXPECT_EQ(readfield<&Figure::iterations>(t.figures[3]), 1);
            }
        }
    }
}

TEST(FunctionFileLoad, RepairsANegativeSplit) {
    // No dialog gives a split below 1 way; a file that holds one loads unsplit.
    TempDir dir;
    Session s(16, 12);
    s.fig.splitflag = -1;
    ASSERT_TRUE(savefunction(s, dir / "S.FY"));
    Session t(16, 12);
    // t starts split four ways, so a 0 can only come from the loaded file.
    t.fig.splitflag = 4;
    ASSERT_TRUE(loadfunction(t, dir / "S.FY", {}));
    EXPECT_EQ(t.fig.splitflag, 0);
}

// A file inside a directory that does not exist cannot be created, and the save gives code 1.
TEST(FunctionFileSave, UncreatableFileGivesCodeOne) {
    TempDir dir;
    Session s(16, 12);
    const FileStatus st = savefunction(s, dir / "nodir" / "X.FY");
    EXPECT_FALSE(st);
    EXPECT_EQ(st.errorcode(), "1");
}

}  // namespace
}  // namespace fylex
