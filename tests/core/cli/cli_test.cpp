// The command-line tool, run as a separate process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "clitestfixture.h"
#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "files/functionfile.h"
#include "files/pngexport.h"
#include "platform/headlesshost.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

// Runs fylex-cli through the shell. formulafile saves the session that formulasession builds, so a
// test can plot the same figure in-process and compare the two pictures.
struct CliFixture : clitest::ProcessCliTest {
    // Saves a 160x120 function file whose current figure is the typed formula `formula`,
    // on the plane from -2.5 to 1.5.
    fs::path formulafile(const std::string& name, const std::string& formula) {
        Session s = formulasession(formula);
        const fs::path fy = dir / name;
        EXPECT_TRUE(savefunction(s, fy));
        return fy;
    }
    static Session formulasession(const std::string& formula) {
        Session s(160, 120);
        setstartupdefaults(s);
        s.fig.code1 = 9;
        s.fig.formula = formula;
        s.fig.rmin = -2.5;
        s.fig.rtl = s.fig.rmax = 1.5;
        return s;
    }
};

// Gives the bytes as a string, so EXPECT_EQ on two pictures compares them and prints them as text.
std::string bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST_F(CliFixture, RendersTheStartupFigure) {
    const fs::path png = dir / "m.png";
    // With no function file the tool renders the start-up defaults, and stdout carries only the
    // path written.
    ASSERT_EQ(run("render --size 160x120 -o " + png.string()), 0);
    EXPECT_EQ(out(), png.string() + "\n");
    // The same picture as plotted here.
    Session s(160, 120);
    setstartupdefaults(s);
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);
    // The expected PNG comes from the same plot and encode steps run in this process, so any
    // difference in the tool shows as a byte mismatch.
    const std::vector<uint8_t> want = encodepng(s.image, displaytable(s.palettes));
    const std::string got = slurp(png);
    EXPECT_EQ(got, std::string(want.begin(), want.end()));
}

TEST_F(CliFixture, RendersTheCurrentFigureOfAFunctionFile) {
    Session s(160, 120);
    setstartupdefaults(s);
    // The formula and Julia settings move the figure away from the start-up one, so the test fails
    // if the tool ignores the file.
    s.fig.z = "p5; z^3+c";
    s.fig.julia = 11;
    s.fig.cr = 0.4;
    s.fig.ci = 0.1;
    const fs::path fy = dir / "CUBIC.FY";
    ASSERT_TRUE(savefunction(s, fy));
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);

    const fs::path png = dir / "cubic.png";
    ASSERT_EQ(run("render --size 160x120 --quiet -o " + png.string() + " " + fy.string()), 0);
    Session t(160, 120);
    ASSERT_TRUE(loadfunction(t, fy));
    selectbitmappalette(t.palettes);
    // The expected colours come from the file loaded back with its bitmap palette selected; the
    // pixels come from s.
    const std::vector<uint8_t> want = encodepng(s.image, displaytable(t.palettes));
    EXPECT_EQ(slurp(png), std::string(want.begin(), want.end()));
}

TEST_F(CliFixture, AnInterruptedPlotContinuesOnItsPicture) {
    Session whole(160, 120);
    setstartupdefaults(whole);
    HeadlessHost host;
    plotcommand(whole, true);
    ASSERT_TRUE(newplot(whole, host).complete);
    // The plot stopped half-way, saved with its picture.
    Session s(160, 120);
    setstartupdefaults(s);
    // Stops the second plot after half as many polls as the whole plot took, so it ends part-way.
    host.stopafter(host.polls() / 2);
    plotcommand(s, true);
    ASSERT_FALSE(newplot(s, host).complete);
    const fs::path fy = dir / "HALF.FY";
    // The save also writes the picture so far as HALF.bmp, which the checks below remove to show
    // that --continue needs it.
    ASSERT_TRUE(savefunction(s, fy));
    // Continued over a cleared image it would not be the whole picture.
    host.clearstop();
    Session cleared(160, 120);
    ASSERT_TRUE(loadfunction(cleared, fy));
    cleared.image.fill(0, 0, 160, 120, 0);
    // Passing false continues the loaded plot. Because the pixels were zeroed, the result differs
    // from whole, which proves that continuing builds on the saved picture.
    plotcommand(cleared, false);
    ASSERT_TRUE(newplot(cleared, host).complete);
    ASSERT_NE(cleared.image, whole.image);

    // Continued, it is the uninterrupted picture.
    const fs::path png = dir / "c.png", bmp = dir / "c.bmp";
    // --bmp writes the raw picture, which is read back and compared pixel by pixel with whole
    // rather than as PNG bytes.
    ASSERT_EQ(run("render --continue --size 160x120 --quiet -o " + png.string() + " --bmp " +
                  bmp.string() + " " + fy.string()),
              0)
        << err();
    Palettes pal(236);
    const BitmapPicture got = readbitmap(bmp, pal, false, 160, 120);
    ASSERT_TRUE(got.status.ok);
    EXPECT_EQ(got.image, whole.image);

    // Without the picture there is nothing to continue or draw over.
    fs::remove(dir / "HALF.bmp");
    // The PNG from the run above is removed, so the check that none is written below means
    // something.
    fs::remove(png);
    const struct {
        const char* option;
        const char* message;
    } cases[] = {{"--continue", "cannot continue: no picture beside"},
                 {"--over-bitmap", "cannot draw over: no picture beside"}};
    // Each option needs the picture beside the file: each run fails with status 1, names HALF.bmp
    // and writes no PNG.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(run(std::string("render ") + c.option + " --size 160x120 -o " + png.string() +
                      " " + fy.string()),
                  1);
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
        EXPECT_NE(err().find("HALF.bmp"), std::string::npos) << err();
        EXPECT_FALSE(fs::exists(png));
    }
}

// Status 0 for --version and --help; 2 for usage mistakes (an unknown command, a size too large,
// --figure without a file); 1 for files that are missing or not function files.
TEST_F(CliFixture, ErrorsAndUsage) {
    EXPECT_EQ(run("--version"), 0);
    EXPECT_NE(out().find("fylex-cli"), std::string::npos);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("frobnicate"), 2);
    EXPECT_EQ(run("render --size 40000x10"), 2);
    EXPECT_EQ(run("render --figure 7"), 2);
    EXPECT_EQ(run("render " + (dir / "MISSING.FY").string()), 1);
    std::ofstream(dir / "JUNK.FY") << "not a function file at all";
    EXPECT_EQ(run("render " + (dir / "JUNK.FY").string()), 1);
    EXPECT_NE(err().find("not a valid Fylex file"), std::string::npos);
}

TEST_F(CliFixture, AFileThatCannotBeLoadedFailsAndWritesNothing) {
    Session s(160, 120);
    setstartupdefaults(s);
    ASSERT_TRUE(savefunction(s, dir / "GOOD.FY"));
    const std::string good = slurp(dir / "GOOD.FY");
    // SHORT.FY is the first 100 bytes of a valid file, TINY.FY is three bytes and JUNK.FY is text.
    // Each fails at a different point of loading with its own message below.
    std::ofstream(dir / "SHORT.FY", std::ios::binary) << good.substr(0, 100);
    std::ofstream(dir / "TINY.FY", std::ios::binary) << "FYL";
    std::ofstream(dir / "JUNK.FY", std::ios::binary) << "not a function file at all";
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"MISSING.FY", "Can't locate file."},
        {"JUNK.FY", "not a valid Fylex file: Can't load this file. (I/O Error: 20"},
        {"TINY.FY", "not a valid Fylex file: Can't load this file. (I/O Error: 19"},
        {"SHORT.FY", "I/O Error: 21: Problem with disk read/write."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path png = dir / "x.png";
        EXPECT_EQ(run("render --size 160x120 -o " + png.string() + " " + (dir / c.file).string()),
                  1);
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
        // The message names the file, no picture is made and stdout stays empty.
        EXPECT_NE(err().find(c.file), std::string::npos) << err();
        EXPECT_FALSE(fs::exists(png));
        EXPECT_EQ(out(), "");
    }
}

TEST_F(CliFixture, AFormulaThatDoesNotCompileFailsAndWritesNothing) {
    // "F1#+1" does not parse, so the run fails before plotting.
    const fs::path fy = formulafile("SYNTAX.FY", "z=F1#+1");
    const fs::path png = dir / "x.png";
    // An existing file of that name is left as it was.
    std::ofstream(png) << "old";
    EXPECT_EQ(run("render --size 160x120 -o " + png.string() + " " + fy.string()), 1);
    EXPECT_NE(err().find("Syntax Error:"), std::string::npos) << err();
    EXPECT_NE(err().find("nothing was written"), std::string::npos) << err();
    // The old contents survive, so the failed run did not replace the file.
    EXPECT_EQ(slurp(png), "old");
}

TEST_F(CliFixture, AFormulaErrorWhilePlottingFailsAndLeavesThePartialPicture) {
    // F1# goes out of its range 0..42 where the real part of c passes -0.35: the plot
    // stops about half-way across.
    const std::string formula = "z=z*z+c#, F1#=real(c#)*20+50";
    const fs::path fy = formulafile("RANGE.FY", formula);
    Session s = formulasession(formula);
    HeadlessHost host;
    // The expected outcome is plotted here first. It must run, stop early and stop after at least
    // one column, so the column the tool reports is known.
    ASSERT_TRUE(plotcommand(s, true));
    const PlotOutcome want = newplot(s, host);
    ASSERT_TRUE(want.ran);
    ASSERT_FALSE(want.complete);
    ASSERT_GT(want.column, 0);

    const fs::path png = dir / "x.png";
    // Status 1, yet the partial picture is still written (checked below); stdout stays empty
    // because the run failed.
    EXPECT_EQ(run("render --size 160x120 --quiet -o " + png.string() + " " + fy.string()), 1);
    EXPECT_NE(err().find("Out of Range: 0<=F1#<=42"), std::string::npos) << err();
    // The message quotes the column from the in-process plot and the picture width.
    EXPECT_NE(err().find("the plot stopped at column " + std::to_string(want.column) + " of 160"),
              std::string::npos)
        << err();
    EXPECT_EQ(out(), "");
    Session t(160, 120);
    ASSERT_TRUE(loadfunction(t, fy));
    selectbitmappalette(t.palettes);
    EXPECT_EQ(slurp(png), bytes(encodepng(s.image, displaytable(t.palettes))));
}

TEST_F(CliFixture, TheOutputFormatFollowsTheExtension) {
    Session s(160, 120);
    setstartupdefaults(s);
    HeadlessHost host;
    plotcommand(s, true);
    ASSERT_TRUE(newplot(s, host).complete);
    const BitmapBytes bmp = makebitmap(s.image, s.palettes, false);
    // The expected bitmap is the header followed by the body, as makebitmap returns them.
    const std::string wantbmp = bytes(bmp.fileheader) + bytes(bmp.body);
    const std::string wantpng = bytes(encodepng(s.image, displaytable(s.palettes)));

    const struct {
        const char* name;
        bool bitmap;
    } cases[] = {{"x.bmp", true}, {"Y.BMP", true}, {"z.png", false}, {"W.PnG", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pic = dir / c.name;
        ASSERT_EQ(run("render --size 160x120 -o " + pic.string()), 0) << err();
        EXPECT_EQ(out(), pic.string() + "\n");
        const std::string got = slurp(pic);
        if (c.bitmap) {
            EXPECT_EQ(got.substr(0, 2), "BM");
            EXPECT_EQ(got, wantbmp);
            // It loads back as a picture of the plotted size.
            Palettes p(236);
            const BitmapPicture back = readbitmap(pic, p, false);
            ASSERT_TRUE(back.status) << back.status.detail;
            EXPECT_EQ(back.info.width, 160);
            EXPECT_EQ(back.info.height, 120);
            EXPECT_EQ(back.info.bitcount, 8);
        } else {
            // The eight-byte PNG signature.
            EXPECT_EQ(got.substr(0, 8), "\x89PNG\r\n\x1a\n");
            EXPECT_EQ(got, wantpng);
        }
    }

    // --bmp writes a bitmap beside the picture.
    ASSERT_EQ(run("render --size 160x120 -o " + (dir / "a.png").string() + " --bmp " +
                  (dir / "b.bmp").string()),
              0)
        << err();
    EXPECT_EQ(slurp(dir / "a.png"), wantpng);
    EXPECT_EQ(slurp(dir / "b.bmp"), wantbmp);
}

TEST_F(CliFixture, AnOutputOfAnotherFormatIsRefusedBeforePlotting) {
    // No extension, an unknown one, or .png followed by another extension are each refused with
    // status 2, and no file is created.
    for (const char* name : {"x.jpg", "x", "x.png.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run("render --size 160x120 -o " + (dir / name).string()), 2);
        EXPECT_NE(err().find("PNG (.png), bitmap (.bmp) or PDF (.pdf)"), std::string::npos)
            << err();
        EXPECT_FALSE(fs::exists(dir / name));
    }
    // --bmp has its own rule: a .png name is refused and not created.
    EXPECT_EQ(run("render --size 160x120 --bmp " + (dir / "b.png").string()), 2);
    EXPECT_NE(err().find("--bmp wants a file name ending in .bmp"), std::string::npos) << err();
    EXPECT_FALSE(fs::exists(dir / "b.png"));
}

TEST_F(CliFixture, CommandHelp) {
    for (const char* c : {"render --help", "import --help"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(run(c), 0) << err();
        // substr(0, 6) takes the command word for the usage line; "render" and "import" are both
        // six letters.
        EXPECT_NE(out().find("Usage: fylex-cli " + std::string(c).substr(0, 6)), std::string::npos);
    }
}

TEST_F(CliFixture, ImportRefusesAFormulaFile) {
    const std::string formulas =
        "Mandel { z=0:\n z=z*z+pixel, |z|<=4 }\nJul { z=pixel: z=z*z+p1 }\n";
    // Under its own extension and under a parameter file's name alike.
    for (const char* name : {"set.frm", "SET.FRM", "formulas.par"}) {
        SCOPED_TRACE(name);
        std::ofstream(dir / name) << formulas;
        EXPECT_EQ(run("import " + (dir / name).string()), 1);
        EXPECT_NE(err().find("is a formula file, not a parameter file"), std::string::npos)
            << err();
        EXPECT_EQ(out(), "");
    }
    // A parameter file still lists.
    std::ofstream(dir / "real.par") << "One { reset type=mandel corners=-2/2/-1.5/1.5 }\n";
    EXPECT_EQ(run("import " + (dir / "real.par").string()), 0) << err();
    // Only the entry names are listed, one per line.
    EXPECT_EQ(out(), "One\n");
}

}  // namespace
}  // namespace fylex
