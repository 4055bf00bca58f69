// fylex-cli render FILE... -o DIR/: each file's picture in the folder under its own name;
// a file that fails does not stop the others, but the status says so.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "clitestfixture.h"
#include "figure/figureops.h"
#include "files/functionfile.h"

namespace fylex::cli {
namespace {

namespace fs = std::filesystem;

// Each test gets three inputs in dir/in: ONE.FY with 30 iterations, two.fy with the same settings
// on the real range -1..0, and JUNK.FY, which is plain text.
struct BatchRun : clitest::InProcessCliTest {
    void SetUp() override {
        InProcessCliTest::SetUp();
        fs::create_directories(dir / "in");
        Session s(64, 48);
        setstartupdefaults(s);
        s.fig.iterations = 30;
        ASSERT_TRUE(savefunction(s, dir / "in" / "ONE.FY"));
        s.fig.rmin = -1;
        s.fig.rmax = 0;
        s.fig.rtl = 0;
        ASSERT_TRUE(savefunction(s, dir / "in" / "two.fy"));
        std::ofstream(dir / "in" / "JUNK.FY") << "not a function file";
    }
    std::string in(const char* name) const { return (dir / "in" / name).string(); }
    // render FILE... at a small size.
    int run(std::vector<std::string> args, const volatile std::sig_atomic_t* stop = nullptr) {
        args.insert(args.begin(), "render");
        // The size goes after the files, so every run, batch or single, plots 64x48 and the
        // pictures can be compared byte for byte.
        args.insert(args.end(), {"--size", "64x48"});
        return InProcessCliTest::run(args, stop);
    }
};

TEST_F(BatchRun, EachFileIsRenderedUnderItsOwnNameAndAFailureIsReported) {
    const std::string folder = (dir / "out" / "deeper").string() + "/";
    // The output ends in "/" and does not exist yet, so a folder is made. JUNK.FY fails, but the
    // other two are still rendered, and the run as a whole reports failure.
    EXPECT_EQ(run({in("ONE.FY"), in("JUNK.FY"), in("two.fy"), "-o", folder}), kExitFailure);
    // Single renders to plain file names give the pictures that each batch output must equal.
    ASSERT_EQ(run({in("ONE.FY"), "-o", (dir / "one.png").string()}), kExitOk);
    ASSERT_EQ(run({in("two.fy"), "-o", (dir / "two.png").string()}), kExitOk);
    const std::string one = slurp(dir / "out" / "deeper" / "ONE.png");
    EXPECT_GT(one.size(), 100u);
    EXPECT_EQ(one, slurp(dir / "one.png"));
    EXPECT_EQ(slurp(dir / "out" / "deeper" / "two.png"), slurp(dir / "two.png"));
    // The two inputs differ in plane, so their pictures differ; this keeps the equality checks
    // above from passing on identical output.
    EXPECT_NE(one, slurp(dir / "two.png"));
    EXPECT_FALSE(fs::exists(dir / "out" / "deeper" / "JUNK.png"));
    const std::string e = err.text();
    EXPECT_NE(e.find("not a valid Fylex file"), std::string::npos) << e;
    EXPECT_NE(e.find("JUNK.FY' was not rendered"), std::string::npos) << e;
    // The count covers every file given, the failing one included.
    EXPECT_NE(e.find("1 of 3 files were not rendered"), std::string::npos) << e;
    // The pictures written are listed on stdout.
    EXPECT_NE(out.text().find(folder + "two.png\n"), std::string::npos) << out.text();
}

TEST_F(BatchRun, FormatChoosesTheKindOfPicture) {
    const std::string folder = (dir / "bmp").string() + "/";
    // --format bmp makes the batch write .bmp names in place of .png.
    ASSERT_EQ(run({in("ONE.FY"), in("two.fy"), "-o", folder, "--format", "bmp"}), kExitOk)
        << err.text();
    ASSERT_EQ(run({in("two.fy"), "-o", (dir / "two.bmp").string()}), kExitOk);
    EXPECT_EQ(slurp(dir / "bmp" / "two.bmp"), slurp(dir / "two.bmp"));
    EXPECT_EQ(slurp(dir / "bmp" / "ONE.bmp").substr(0, 2), "BM");
    EXPECT_FALSE(fs::exists(dir / "bmp" / "ONE.png"));
}

TEST_F(BatchRun, AnInterruptStopsTheWholeRun) {
    // The stop flag is raised before the run starts, so no picture gets written.
    volatile std::sig_atomic_t stop = SIGINT;
    const std::string folder = (dir / "int").string() + "/";
    EXPECT_EQ(run({in("ONE.FY"), in("two.fy"), "-o", folder}, &stop), kExitInterrupted);
    // The folder is made but holds no picture, and an interrupt is not reported as a failure of
    // each file.
    EXPECT_TRUE(fs::is_empty(dir / "int"));
    EXPECT_EQ(err.text().find("was not rendered"), std::string::npos) << err.text();
}

TEST_F(BatchRun, AFolderThatCannotBeMadeFails) {
    // A plain file named "file" blocks making the folder dir/file/sub.
    std::ofstream(dir / "file") << "x";
    EXPECT_EQ(run({in("ONE.FY"), "-o", (dir / "file" / "sub").string() + "/"}), kExitFailure);
    EXPECT_NE(err.text().find("cannot make the folder"), std::string::npos) << err.text();
}

}  // namespace
}  // namespace fylex::cli
