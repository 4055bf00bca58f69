// fylex-cli as a separate process against hostile input: every failure ends with a
// clear message and a non-zero status, nothing hangs and nothing faults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../files/filetestutil.h"
#include "clitestfixture.h"
#include "figure/figureops.h"
#include "files/functionfile.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

struct CliFaults : clitest::ProcessCliTest {
    // Every run has a time limit: a blocked open shows as status 124.
    CliFaults() : ProcessCliTest("timeout 60 ") {}
    // Every run writes a 16x12 picture on one thread to o.png in the scratch folder; tests append
    // this to their arguments.
    std::string output() const { return " --size 16x12 --threads 1 -o " + path("o.png"); }
};

// A zero iteration count loaded from a file still renders, but the same value given on the command
// line is a usage error.
TEST_F(CliFaults, FigureWithNoIterations) {
    Session s(16, 12);
    setstartupdefaults(s);
    s.fig.iterations = 0;
    s.fig.gradflag = 1;
    s.fig.qflag = 1;
    ASSERT_TRUE(savefunction(s, dir / "ZERO.FY"));
    EXPECT_EQ(run("render " + path("ZERO.FY") + output()), 0) << err();
    EXPECT_TRUE(fs::exists(dir / "o.png"));
    EXPECT_EQ(run("render --iterations 0" + output()), 2);
    EXPECT_NE(err().find("--iterations wants 1..32767"), std::string::npos) << err();
}

TEST_F(CliFaults, ContinuingFromAnyResumeColumn) {
    // NaN and huge values of either sign as the saved resume column must each render with status
    // 0, with the solid flag off and on, and with one and with two threads.
    for (double v : {std::nan(""), 1e300, -1e300}) {
        Session s(16, 12);
        setstartupdefaults(s);
        s.fig.continueflag = 1;
        s.fig.resumecol = v;
        for (int16_t solid : {0, 1}) {
            s.fig.solidflag = solid;
            ASSERT_TRUE(savefunction(s, dir / "RESUME.FY"));
            EXPECT_EQ(run("render --continue " + path("RESUME.FY") + output()), 0) << v << err();
            // The size and output are spelled out here, so that --threads 2 takes the place of the
            // single thread in output().
            EXPECT_EQ(run("render --continue --threads 2 " + path("RESUME.FY") +
                          " --size 16x12 -o " + path("o.png")),
                      0)
                << v << err();
        }
    }
}

// Opening a FIFO for reading blocks until a writer appears. The function, palette and parameter
// inputs must each be refused as a pipe instead, within the time limit.
TEST_F(CliFaults, PipesAndFoldersAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path("PIPE.FY").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("PIPE.pl").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("PIPE.par").c_str(), 0600), 0);
    fs::create_directory(dir / "DIR.FY");
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"render " + path("PIPE.FY") + output(), "is a pipe, not a regular file"},
        {"render --palettes " + path("PIPE.pl") + output(), "is a pipe, not a regular file"},
        {"import " + path("PIPE.par"), "is a pipe, not a regular file"},
        {"render " + path("DIR.FY") + output(), "is a directory"},
        {"render " + path("NONE.FY") + output(), "No such file or directory"},
        {"render --palettes " + path("NONE.pl") + output(), "No such file or directory"},
        {"import " + path("NONE.par"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Every case fails with status 1 and a message naming what kind of file it found.
        EXPECT_EQ(run(c.args), 1);
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
    }
}

TEST_F(CliFaults, PipeInPlaceOfThePicture) {
    // The figures load; the picture beside them is not needed for a new plot.
    Session s(16, 12);
    setstartupdefaults(s);
    ASSERT_TRUE(savefunction(s, dir / "GOOD.FY"));
    // The bitmap written by savefunction is replaced by a FIFO of the same name.
    fs::remove(dir / "GOOD.bmp");
    ASSERT_EQ(::mkfifo(path("GOOD.bmp").c_str(), 0600), 0);
    // The render still succeeds, and it warns on stderr about the pipe in place of GOOD.bmp.
    EXPECT_EQ(run("render " + path("GOOD.FY") + output()), 0) << err();
    EXPECT_NE(err().find("no picture beside"), std::string::npos) << err();
    EXPECT_NE(err().find("is a pipe, not a regular file"), std::string::npos) << err();
}

TEST_F(CliFaults, ListingWhatIsNotAParameterFile) {
    // An empty file and a few binary bytes both hold no entries; import fails with status 1, with
    // or without --list.
    testing::spit(dir / "EMPTY.par", {});
    testing::spit(dir / "BINARY.par", {0, 1, 2, 255, 254, 0, 7, 9});
    for (const char* name : {"EMPTY.par", "BINARY.par"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run("import " + path(name)), 1);
        EXPECT_EQ(out(), "");
        EXPECT_NE(err().find("holds no parameter entries"), std::string::npos) << err();
        EXPECT_EQ(run("import --list " + path(name)), 1);
    }
}

TEST_F(CliFaults, UsageMistakesAreRefused) {
    // A size with a trailing extra "x" and --figure without a function file are both refused, and
    // neither run writes o.png.
    EXPECT_EQ(run("render --size 64x48x" + output()), 2);
    EXPECT_NE(err().find("--size wants"), std::string::npos) << err();
    EXPECT_EQ(run("render --figure 2" + output()), 2);
    EXPECT_NE(err().find("--figure needs a function file"), std::string::npos) << err();
    EXPECT_FALSE(fs::exists(dir / "o.png"));
}

TEST_F(CliFaults, FormulaErrorWhilePlottingFails) {
    Session s(16, 12);
    setstartupdefaults(s);
    s.fig.code1 = 9;
    s.fig.formula = "z=z*z+c, F1#=99";  // out of range at the first pixel
    ASSERT_TRUE(savefunction(s, dir / "BADFN.FY"));
    // Status 1 shows the formula error is reported even when it strikes at the first pixel.
    EXPECT_EQ(run("render " + path("BADFN.FY") + output()), 1) << err();
}

}  // namespace
}  // namespace fylex
