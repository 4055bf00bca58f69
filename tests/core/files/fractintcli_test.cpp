// fylex-cli import, run as a separate process: listing entries, converting one into a
// function file that the render command then plots, and the messages of a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../cli/clitestfixture.h"
#include "figure/figureops.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"
#include "filetestutil.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(FYLEX_TEST_DATA) / "fractint" / "sample.par";

struct FractintCli : clitest::ProcessCliTest {};

// With no entry name the command lists the titles one per line, in file order, exactly as --list
// does.
TEST_F(FractintCli, ListsTheEntries) {
    const std::string names =
        "Mandel_Demo\ntrunc_demo\nWolf\nReach\nAtomicGlow\nNewton_6\nSand_Dollar\n";
    ASSERT_EQ(run("import " + kSample.string()), 0) << err();
    EXPECT_EQ(out(), names);
    ASSERT_EQ(run("import --list " + kSample.string()), 0) << err();
    EXPECT_EQ(out(), names);
}

TEST_F(FractintCli, WritesTheFunctionFileOfTheLibrary) {
    // The tool's file is the one the library writes for the same entry.
    for (const char* entry : {"Wolf", "Reach"}) {
        SCOPED_TRACE(entry);
        // Both ways write a .bmp named after the .fy beside it, so the two bitmaps are compared as
        // well as the function files. --quiet keeps standard output empty.
        const fs::path cli = dir / "cli.fy";
        ASSERT_EQ(run("import " + kSample.string() + " " + entry + " --quiet -o " + cli.string()),
                  0)
            << err();
        EXPECT_EQ(out(), "");
        Session s;
        setstartupdefaults(s);
        ASSERT_TRUE(importparentry(s, kSample, entry));
        const fs::path lib = dir / "lib.fy";
        ASSERT_TRUE(savefunction(s, lib));
        EXPECT_EQ(testing::slurp(cli), testing::slurp(lib));
        EXPECT_EQ(testing::slurp(dir / "cli.bmp"), testing::slurp(dir / "lib.bmp"));
    }
}

TEST_F(FractintCli, ImportedFiguresRender) {
    const fs::path fy = dir / "wolf.fy";
    // The entry is named in lower case and is still found. Without --quiet the import prints the
    // converted figure, whose fun #1 text for this entry is p7. The rendered PNG only has to
    // exceed 100 bytes, a rough sign that an image was written.
    ASSERT_EQ(run("import " + kSample.string() + " wolf -o " + fy.string()), 0) << err();
    EXPECT_NE(out().find("fun #1: p7"), std::string::npos) << out();
    const fs::path png = dir / "wolf.png";
    ASSERT_EQ(run("render " + fy.string() + " --size 80x60 --quiet -o " + png.string()), 0)
        << err();
    EXPECT_GT(fs::file_size(png), 100u);
}

TEST_F(FractintCli, Refusals) {
    const struct {
        std::string args;
        int rc;
        const char* message;
    } cases[] = {
        {"import " + kSample.string() + " Sand_Dollar", 1,
         "Unsupported type/param: Can't load function. (the type 'icons' is not supported)"},
        {"import " + kSample.string() + " Nothing", 1, "Can't load function."},
        {"import " + (dir / "none.par").string() + " Wolf", 1, "I/O Error: Can't locate file."},
        {"import " + (dir / "none.par").string(), 1, "Can't locate file."},
        {"import", 2, "import needs a parameter file"},
        {"import a b c", 2, "one entry name"},
        {"import a --bogus", 2, "unknown option '--bogus'"},
    };
    // Exit code 1 is a file or entry that cannot be used, and 2 a wrong command line. In every
    // case nothing is written at the -o path, which is added to each command.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args + " -o " + (dir / "x.fy").string()), c.rc);
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
        EXPECT_FALSE(fs::exists(dir / "x.fy"));
    }
    // The help text names both commands with their arguments.
    ASSERT_EQ(run("--help"), 0);
    EXPECT_NE(out().find("import FILE.PAR [ENTRY]"), std::string::npos);
    EXPECT_NE(out().find("render [FILE.FY]"), std::string::npos);
}

}  // namespace
}  // namespace fylex
