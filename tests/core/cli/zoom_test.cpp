// fylex-cli zoom: the planes of the frames, the frame names, the frames themselves and
// the movie handed to ffmpeg.
#include "cli/zoom.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/moviepipe.h"
#include "clitestfixture.h"
#include "figure/figureops.h"
#include "files/functionfile.h"

namespace fylex::cli {
namespace {

namespace fs = std::filesystem;

// Builds an unturned rectangle from three corners: top-left (rmin, imax), top-right (rtl, itl) set
// to (rmax, imax) and bottom-right (rmax, imin); the rotation is stored separately as a 16-bit
// number.
Figure plane(double rmin, double imax, double rmax, double imin, int rotation = 0) {
    Figure f;
    f.rmin = rmin;
    f.imax = imax;
    f.rtl = rmax;
    f.itl = imax;
    f.rmax = rmax;
    f.imin = imin;
    f.rotation = static_cast<int16_t>(rotation);
    return f;
}

TEST(ZoomPlanes, WidthGeometricCentreWithTheWidthRotationEven) {
    // From width 4 at (0, 0) to width 1 at (3, 3), turning 90 degrees, in 3 frames.
    const Figure from = plane(-2, 1.5, 2, -1.5, 0);
    // The target is 1 by 0.75, a quarter of the start plane's size, centred at (3, 3) and turned
    // 90 degrees.
    const Figure to = plane(2.5, 3.375, 3.5, 2.625, 90);
    Figure f;
    // Frames are indexed from 0 to count - 1: index 0 gives the start plane exactly and index 2 of
    // 3 the end plane.
    zoomframe(f, from, to, 0, 3);
    EXPECT_EQ(f, from);
    zoomframe(f, from, to, 2, 3);
    EXPECT_EQ(f, to);
    zoomframe(f, from, to, 1, 3);
    // Half way in log scale: width 2, height 1.5. The centre has moved (4 - 2) / (4 - 1)
    // of the way: the point (4, 4) is where both planes hold it, at the same place in
    // the picture, and it stays there.
    EXPECT_NEAR(f.rtl - f.rmin, 2.0, 1e-12);
    EXPECT_NEAR(f.imax - f.imin, 1.5, 1e-12);
    EXPECT_NEAR((f.rmin + f.rmax) / 2, 2.0, 1e-12);
    EXPECT_NEAR((f.imax + f.imin) / 2, 2.0, 1e-12);
    // Half way through, the rotation is half way between 0 and 90.
    EXPECT_EQ(f.rotation, 45);
    EXPECT_NEAR(f.itl, f.imax, 1e-12);  // the top edge stays level
}

TEST(ZoomPlanes, TargetOfCentreAndFactor) {
    // The centre is in plane coordinates and the factor divides the size: 4 by 3 around (0.5,
    // 0.25) by 4 gives 1 by 0.75, so rmin 0, rmax 1, imax 0.25 + 0.375 = 0.625 and imin -0.125,
    // while the rotation field is copied as it is.
    const Figure t = zoomtarget(plane(-2, 1.5, 2, -1.5, 10), 0.5, 0.25, 4);
    EXPECT_NEAR(t.rmin, 0.0, 1e-12);
    EXPECT_NEAR(t.rtl, 1.0, 1e-12);
    EXPECT_NEAR(t.rmax, 1.0, 1e-12);
    EXPECT_NEAR(t.imax, 0.625, 1e-12);
    EXPECT_NEAR(t.itl, 0.625, 1e-12);
    EXPECT_NEAR(t.imin, -0.125, 1e-12);
    EXPECT_EQ(t.rotation, 10);
    // A tilted plane keeps its tilt.
    Figure tilted = plane(0, 0, 0, 0);
    tilted.rmin = 0, tilted.imax = 0, tilted.rtl = 3, tilted.itl = 4, tilted.rmax = 7;
    tilted.imin = 1;
    const Figure half = zoomtarget(tilted, 3.5, 0.5, 0.5);  // twice as large, same centre
    // Each edge vector is scaled by 1 / 0.5: the top edge (3, 4) becomes (6, 8) and the right edge
    // (4, -3) becomes (8, -6), around the centre (3.5, 0.5) midway between (rmin, imax) and (rmax,
    // imin).
    EXPECT_NEAR(half.rtl - half.rmin, 6.0, 1e-12);
    EXPECT_NEAR(half.itl - half.imax, 8.0, 1e-12);
    EXPECT_NEAR(half.rmax - half.rtl, 8.0, 1e-12);
    EXPECT_NEAR(half.imin - half.itl, -6.0, 1e-12);
}

TEST(ZoomPlanes, FrameNames) {
    const struct {
        const char* pattern;
        int number;
        const char* name;  // nullptr: the pattern is refused
    } cases[] = {
        {"frames/%05d.png", 7, "frames/00007.png"},
        {"%d.png", 12, "12.png"},
        {"a%%b%3d.PNG", 5, "a%b  5.PNG"},
        {"f%05d.png", 123456, "f123456.png"},
        {"x.png", 1, nullptr},
        {"%d%d.png", 1, nullptr},
        {"%s.png", 1, nullptr},
        {"%n%d.png", 1, nullptr},
        {"%x.png", 1, nullptr},
        {"%05d.jpg", 1, nullptr},
        {"%-5d.png", 1, nullptr},
        {"%d.png%", 1, nullptr},
    };
    // The accepted cases hold exactly one %d, with at most a 0 flag and a width, %% for a literal
    // percent and a .png ending in either case. The refused ones lack a conversion, have two, use
    // another conversion or a minus flag, or end in another extension or a lone percent, and each
    // must leave a reason in error. A number wider than the width is printed in full.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string error;
        EXPECT_EQ(framepattern(c.pattern, error), c.name != nullptr) << error;
        if (c.name != nullptr)
            EXPECT_EQ(framename(c.pattern, c.number), c.name);
        else
            EXPECT_NE(error, "");
    }
}

struct ZoomRun : clitest::InProcessCliTest {
    // Some tests point PATH at a stand-in ffmpeg.
    std::string oldpath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // setenv changes PATH for the whole process, so the value seen when the fixture was built is
    // put back after each test.
    void TearDown() override { setenv("PATH", oldpath.c_str(), 1); }
    // Two function files of the start-up figure, the second on a smaller, turned plane.
    void twofiles() {
        Session s(96, 72);
        setstartupdefaults(s);
        s.fig.iterations = 40;
        ASSERT_TRUE(savefunction(s, dir / "A.FY"));
        // B.FY is the same figure on a smaller plane with corners (-0.9, 0.4), (-0.5, 0.4) and
        // (-0.5, 0.1), turned 20 degrees.
        s.fig.rmin = -0.9, s.fig.imax = 0.4, s.fig.rtl = -0.5, s.fig.itl = 0.4;
        s.fig.rmax = -0.5, s.fig.imin = 0.1, s.fig.rotation = 20;
        ASSERT_TRUE(savefunction(s, dir / "B.FY"));
    }
};

TEST_F(ZoomRun, ThreeFramesStartAndEndOnTheRendersOfTheTwoPlanes) {
    twofiles();
    ASSERT_EQ(run({"zoom", path("A.FY"), "--to", path("B.FY"), "--frames", "3", "--size", "96x72",
                   "-o", path("frames/%02d.png")}),
              kExitOk)
        << err.text();
    ASSERT_EQ(run({"render", path("A.FY"), "--size", "96x72", "-o", path("a.png")}), kExitOk);
    ASSERT_EQ(run({"render", path("B.FY"), "--size", "96x72", "-o", path("b.png")}), kExitOk);
    // Frame files are numbered from 1, so frames 01 and 03 must be byte for byte the plain renders
    // of A.FY and B.FY, and no 04 is written.
    const std::string first = slurp(path("frames/01.png")), last = slurp(path("frames/03.png"));
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, slurp(path("a.png")));
    EXPECT_EQ(last, slurp(path("b.png")));
    const std::string middle = slurp(path("frames/02.png"));
    EXPECT_GT(middle.size(), 100u);
    EXPECT_NE(middle, first);
    EXPECT_NE(middle, last);
    EXPECT_FALSE(fs::exists(path("frames/04.png")));
}

// A figure that plots on one thread has its frames plotted side by side: the frames are
// the same as those plotted one after another.
TEST_F(ZoomRun, FramesSideBySideAreTheFramesOneAfterAnother) {
    for (const char* threads : {"1", "2"}) {
        ASSERT_EQ(run({"zoom", "--example", "b6", "--center", "0.1,0.2", "--factor", "3",
                       "--frames", "4", "--size", "48x36", "--iterations", "30", "--threads",
                       threads, "-o", path(std::string("t") + threads + "/%d.png")}),
                  kExitOk)
            << err.text();
    }
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const std::string one = slurp(path("t1/" + std::to_string(i) + ".png"));
        EXPECT_GT(one.size(), 100u);
        // Two threads must give exactly the bytes of one thread for each of the four frames.
        EXPECT_EQ(one, slurp(path("t2/" + std::to_string(i) + ".png")));
    }
}

TEST_F(ZoomRun, CyclingChangesTheColoursFromTheSecondFrameOn) {
    for (const char* cycle : {"0", "3"})
        ASSERT_EQ(
            run({"zoom", "--center", "-0.5,0", "--factor", "1", "--frames", "2", "--size", "32x24",
                 "--cycle", cycle, "-o", path(std::string("c") + cycle + "/%d.png")}),
            kExitOk);
    // Cycling leaves the first frame's colours as they are and changes them from the second frame
    // on.
    EXPECT_EQ(slurp(path("c0/1.png")), slurp(path("c3/1.png")));
    EXPECT_NE(slurp(path("c0/2.png")), slurp(path("c3/2.png")));
}

TEST_F(ZoomRun, AMovieWithoutFfmpegIsRefusedBeforeAnythingIsPlotted) {
    fs::create_directories(dir / "empty");
    // PATH holds only an empty directory, so no ffmpeg can be found; the zoom must fail and no
    // movie file may appear.
    setenv("PATH", (dir / "empty").c_str(), 1);
    EXPECT_EQ(
        run({"zoom", "--center", "0,0", "--factor", "2", "--frames", "3", "-o", path("movie.mp4")}),
        kExitFailure);
    EXPECT_NE(err.text().find("ffmpeg is not installed"), std::string::npos) << err.text();
    EXPECT_FALSE(fs::exists(path("movie.mp4")));
}

// A stand-in ffmpeg that keeps its arguments and its input.
void fakeffmpeg(const fs::path& bin, int status) {
    fs::create_directories(bin);
    // The script writes each argument on its own line to args, copies everything piped in to stdin
    // and exits with the given status, so a test can read back what the zoom passed.
    std::ofstream(bin / "ffmpeg") << "#!/bin/sh\n"
                                     "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                                  << (bin / "args").string() << "\"\n/bin/cat > \""
                                  << (bin / "stdin").string() << "\"\nexit " << status << "\n";
    // Without the execute bits the file would not count as a runnable ffmpeg, as the path search
    // test shows for a plain file.
    chmod((bin / "ffmpeg").c_str(), 0755);
}

TEST_F(ZoomRun, TheMovieGetsTheFramesInOrderAndItsNameAsOneArgument) {
    fakeffmpeg(dir / "bin", 0);
    setenv("PATH", ("/nonexistent::" + (dir / "bin").string()).c_str(), 1);
    // The movie name starts with a dash and holds shell syntax and quotes; it must reach ffmpeg
    // whole, as one argument after file:, and the touch inside it must never run.
    const std::string movie = path("-odd name; $(touch hacked) 'x'.MP4");
    const std::vector<std::string> common = {"zoom",  "--center", "-0.7,0.2", "--factor",
                                             "10",    "--frames", "3",        "--size",
                                             "40x30", "--fps",    "12"};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"-o", movie});
    ASSERT_EQ(run(args), kExitOk) << err.text() << slurp(dir / "bin" / "args");
    args = common;
    args.insert(args.end(), {"-o", path("f/%d.png")});
    ASSERT_EQ(run(args), kExitOk) << err.text();
    const std::string piped = slurp(dir / "bin" / "stdin");
    EXPECT_GT(piped.size(), 300u);
    // What is piped to ffmpeg is the three PNG frames concatenated in order, identical to the
    // files the same zoom writes to disk.
    EXPECT_TRUE(piped == slurp(path("f/1.png")) + slurp(path("f/2.png")) + slurp(path("f/3.png")));
    const std::string argstext = slurp(dir / "bin" / "args");
    EXPECT_NE(argstext.find("\n-framerate\n12\n"), std::string::npos) << argstext;
    EXPECT_NE(argstext.find("\nfile:" + movie + "\n"), std::string::npos) << argstext;
    EXPECT_FALSE(fs::exists(dir / "hacked"));
    EXPECT_FALSE(fs::exists("hacked"));

    // ffmpeg that fails: so does the zoom.
    fakeffmpeg(dir / "bin", 3);
    args = common;
    args.insert(args.end(), {"-o", movie});
    // A non-zero ffmpeg exit makes the zoom fail, and the message names that status.
    EXPECT_EQ(run(args), kExitFailure);
    EXPECT_NE(err.text().find("ffmpeg failed (exit status 3)"), std::string::npos) << err.text();
}

TEST(ZoomPath, FindsTheFirstExecutableOnThePath) {
    const fs::path dir = fs::temp_directory_path() / "fylex-zoom-path";
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    fs::create_directories(dir / "c" / "tool");  // a folder of that name does not count
    std::ofstream(dir / "a" / "tool") << "not executable";
    std::ofstream(dir / "b" / "tool") << "#!/bin/sh\n";
    chmod((dir / "b" / "tool").c_str(), 0755);
    const std::string path =
        (dir / "c").string() + ":" + (dir / "a").string() + ":" + (dir / "b").string();
    // The search goes through PATH in order and skips the directory named tool and the file
    // without execute permission, so the first usable match is in b.
    EXPECT_EQ(findonpath("tool", path.c_str()), (dir / "b" / "tool").string());
    EXPECT_EQ(findonpath("other", path.c_str()), "");
    // A null PATH, like an unknown name, finds nothing; a name containing a slash is not found in
    // the listed directory either.
    EXPECT_EQ(findonpath("tool", nullptr), "");
    EXPECT_EQ(findonpath("b/tool", dir.c_str()), "");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fylex::cli
