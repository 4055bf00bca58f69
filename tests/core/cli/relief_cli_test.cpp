// fylex-cli with 3D figures: rendering a relief from a file (afresh, over the saved
// picture, continued) and resaving the 3D form of the function file.
#include <gtest/gtest.h>

#include <filesystem>

#include "../files/filetestutil.h"
#include "cli/cli.h"
#include "clitestfixture.h"
#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "files/functionfile.h"
#include "platform/headlesshost.h"

namespace fylex::cli {
namespace {

constexpr int kW = 160, kH = 120;
constexpr int kMarker = 7;  // the picture the relief is drawn over

Session reliefsession() {
    Session s(kW, kH);
    setstartupdefaults(s);
    Figure& f = s.fig;
    f.alertflag = 0;
    f.plot3d = 1;
    f.rsteps = 2 * kW;
    f.isteps = 2 * kH;
    f.iterations = 30;
    f.scale3d = 0;
    f.magnify = 10;
    f.rise = 5;
    f.cutoff = 1.02;
    s.image.fill(0, 0, kW, kH, kMarker);
    return s;
}

struct ReliefCli : clitest::InProcessCliTest {
    Image8 picture(const std::filesystem::path& bmp) {
        Palettes pal(236);
        BitmapPicture pic = readbitmap(bmp, pal, false, kW, kH);
        EXPECT_TRUE(pic.status.ok) << bmp;
        return pic.image;
    }
};

TEST_F(ReliefCli, RendersAfreshOverTheBitmapAndContinued) {
    // An interrupted relief, saved with its picture.
    Session s = reliefsession();
    HeadlessHost h;
    h.stopafter(2000);
    plotcommand(s, true);
    ASSERT_FALSE(newplot(s, h).complete);
    ASSERT_TRUE(savefunction(s, path("r.fy")));

    // What the finished relief looks like over the marker picture and over nothing.
    h.clearstop();
    Session over = reliefsession();
    plotcommand(over, true);
    ASSERT_TRUE(newplot(over, h).complete);
    Session clear = reliefsession();
    clear.image.fill(0, 0, kW, kH, 0);
    plotcommand(clear, true);
    ASSERT_TRUE(newplot(clear, h).complete);
    ASSERT_NE(over.image, clear.image);

    const std::string size = std::to_string(kW) + "x" + std::to_string(kH);
    ASSERT_EQ(run({"render", path("r.fy"), "--size", size, "--continue", "--over-bitmap", "-o",
                   path("cont.bmp"), "--quiet"}),
              kExitOk);
    EXPECT_EQ(picture(path("cont.bmp")), over.image);
    ASSERT_EQ(run({"render", path("r.fy"), "--size", size, "--over-bitmap", "-o", path("over.bmp"),
                   "--quiet"}),
              kExitOk);
    EXPECT_EQ(picture(path("over.bmp")), over.image);
    ASSERT_EQ(run({"render", path("r.fy"), "--size", size, "-o", path("new.bmp"), "--quiet"}),
              kExitOk);
    EXPECT_EQ(picture(path("new.bmp")), clear.image);
}

TEST_F(ReliefCli, ResaveKeepsThe3dFormByteForByte) {
    Session s = reliefsession();
    HeadlessHost h;
    plotcommand(s, true);
    newplot(s, h);
    ASSERT_TRUE(savefunction(s, path("a.fy")));
    const std::string before = slurp(dir / "a.fy");
    ASSERT_EQ(before.size(), 11664u);

    ASSERT_EQ(run({"resave", path("a.fy"), "-o", path("b.fy"), "--quiet"}), kExitOk);
    EXPECT_EQ(slurp(dir / "b.fy"), before);
    EXPECT_EQ(picture(path("b.bmp")), s.image);

    // Usage errors and a missing file.
    EXPECT_EQ(run({"resave", path("a.fy")}), kExitUsage);
    EXPECT_EQ(run({"resave", "-o", path("c.fy")}), kExitUsage);
    EXPECT_EQ(run({"resave", path("none.fy"), "-o", path("c.fy")}), kExitFailure);
    EXPECT_FALSE(std::filesystem::exists(dir / "c.fy"));
}

TEST_F(ReliefCli, ResaveBringsAShortFileToTheCurrentForm) {
    // An older one-figure form: the record, the size, the horizon and the Y-offset, but
    // no figure index and no other figures.
    Session s = reliefsession();
    ASSERT_TRUE(savefunction(s, path("full.fy")));
    std::vector<uint8_t> bytes = fylex::testing::slurp(dir / "full.fy");
    bytes.resize(6 + kFigureRecordSize + 4 + 4096 + 8);
    fylex::testing::spit(dir / "short.fy", bytes);
    std::filesystem::copy_file(dir / "full.bmp", dir / "short.bmp");
    ASSERT_EQ(run({"resave", path("short.fy"), "-o", path("long.fy"), "--quiet"}), kExitOk);
    // The figure index and the four figures are there now.
    EXPECT_EQ(slurp(dir / "long.fy").size(), 11664u);
}

}  // namespace
}  // namespace fylex::cli
