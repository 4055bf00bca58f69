// The command-line tool, run as a separate process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/functionfile.h"
#include "files/pngexport.h"
#include "platform/headlesshost.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

struct CliFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("fylex-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int run(const std::string& args) {
        const std::string cmd = std::string(FYLEX_CLI_PATH) + " " + args + " >" +
                                (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string slurp(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CliFixture, RendersTheStartupFigure) {
    const fs::path png = dir / "m.png";
    ASSERT_EQ(run("render --size 160x120 -o " + png.string()), 0);
    EXPECT_EQ(slurp(dir / "out.txt"), png.string() + "\n");
    // The same picture as plotted here.
    Session s(160, 120);
    setstartupdefaults(s);
    HeadlessHost host;
    plotcommand(s, true);
    newplot(s, host);
    const std::vector<uint8_t> want = encodepng(s.image, displaytable(s.palettes));
    const std::string got = slurp(png);
    EXPECT_EQ(got, std::string(want.begin(), want.end()));
}

TEST_F(CliFixture, RendersTheCurrentFigureOfAFunctionFile) {
    Session s(160, 120);
    setstartupdefaults(s);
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
    const std::vector<uint8_t> want = encodepng(s.image, displaytable(t.palettes));
    EXPECT_EQ(slurp(png), std::string(want.begin(), want.end()));
}

TEST_F(CliFixture, ErrorsAndUsage) {
    EXPECT_EQ(run("--version"), 0);
    EXPECT_NE(slurp(dir / "out.txt").find("fylex-cli"), std::string::npos);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("frobnicate"), 2);
    EXPECT_EQ(run("render --size 2000x10"), 2);
    EXPECT_EQ(run("render --figure 7"), 2);
    EXPECT_EQ(run("render " + (dir / "MISSING.FY").string()), 1);
    std::ofstream(dir / "JUNK.FY") << "not a function file at all";
    EXPECT_EQ(run("render " + (dir / "JUNK.FY").string()), 1);
    EXPECT_NE(slurp(dir / "err.txt").find("not a valid Fylex file"), std::string::npos);
}

}  // namespace
}  // namespace fylex
