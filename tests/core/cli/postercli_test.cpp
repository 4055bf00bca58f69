// fylex-cli render at poster size: the PNG file it streams, its refusals, and what it
// leaves behind when it cannot finish.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../files/filetestutil.h"
#include "cli/cli.h"
#include "clitestfixture.h"
#include "files/pngexport.h"
#include "files/pngstream.h"

namespace fylex::cli {
namespace {

namespace fs = std::filesystem;

// Each run is a render: "render" goes first, and few iterations and two threads go last, after the
// caller's own arguments. stop is handed to the in-process run. The interrupt test sets it to
// SIGINT before the call and expects kExitInterrupted.
struct PosterCli : clitest::InProcessCliTest {
    // render at the poster sizes, with few iterations.
    int run(std::vector<std::string> args, const volatile std::sig_atomic_t* stop = nullptr) {
        args.insert(args.begin(), "render");
        args.insert(args.end(), {"--iterations", "30", "--threads", "2"});
        return InProcessCliTest::run(args, stop);
    }
};

// The streamed PNG of the tiles is the very file the ordinary render writes.
TEST_F(PosterCli, TiledAtTheWindowsSizeWritesTheOrdinaryFileByteForByte) {
    // Each example is rendered once at the default window size, then as 512x384 tiles, which is
    // 2x2 tiles of 1024x768. The two PNG files must match byte for byte.
    for (const char* example : {"p0", "a0"}) {
        SCOPED_TRACE(example);
        ASSERT_EQ(run({"--example", example, "-o", path("plain.png")}), kExitOk) << err.text();
        ASSERT_EQ(run({"--example", example, "--tile", "512x384", "-o", path("tiled.png")}),
                  kExitOk)
            << err.text();
        const std::vector<uint8_t> plain = fylex::testing::slurp(path("plain.png"));
        // The size floor makes sure both runs wrote a real picture, so equality is not two empty
        // files matching.
        EXPECT_GT(plain.size(), 1000u);
        EXPECT_TRUE(fylex::testing::slurp(path("tiled.png")) == plain);
    }
}

TEST_F(PosterCli, SupersampledPosterIsA24BitPngOfTheAskedSize) {
    // A width of 1100 is past 1024, so this is a poster, and --supersample 2 makes it 24-bit RGB.
    ASSERT_EQ(run({"--size", "1100x90", "--supersample", "2", "-o", path("s.png")}), kExitOk)
        << err.text();
    const std::vector<uint8_t> png = fylex::testing::slurp(path("s.png"));
    // 33 bytes covers the 8-byte PNG signature and the 25-byte IHDR chunk. After the signature
    // come 4 bytes of length and 4 of type, so width starts at byte 16, height at 20, bit depth at
    // 24 and colour type at 25.
    ASSERT_GT(png.size(), 33u);
    // IHDR: width, height (big-endian), bit depth 8, colour type 2 (RGB).
    auto be32 = [&](size_t at) {
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    EXPECT_EQ(be32(16), 1100);
    EXPECT_EQ(be32(20), 90);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
}

TEST_F(PosterCli, AFigureThatCannotBeTiledIsRefusedAndNothingWritten) {
    // b6 plots with the Newton test.
    EXPECT_EQ(run({"--example", "b6", "--size", "2048x1536", "-o", path("n.png")}), kExitFailure);
    EXPECT_NE(err.text().find("carries values from one pixel to the next"), std::string::npos)
        << err.text();
    // The refusal comes before any file is made, so no n.png appears.
    EXPECT_FALSE(fs::exists(path("n.png")));
}

TEST_F(PosterCli, AnInterruptedPosterLeavesTheOldFileAndNoOther) {
    {
        std::ofstream old(path("p.png"));
        old << "old";
    }
    volatile std::sig_atomic_t stop = SIGINT;
    // With stop already holding SIGINT, the run is interrupted.
    EXPECT_EQ(run({"--size", "2048x1536", "-o", path("p.png")}, &stop), kExitInterrupted);
    EXPECT_NE(err.text().find("interrupted; nothing was written"), std::string::npos);
    // The old file keeps its three bytes, and the folder holds just that one entry, so no partial
    // or temporary file remains.
    EXPECT_EQ(fylex::testing::slurp(path("p.png")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PosterCli, RowWriterGivesTheWholeImageEncodersBytesAndNothingWhenIncomplete) {
    // Byte values x*7+y*3 wrap modulo 256 when cast: x=36, y=4 gives 264, stored as 8. The table
    // maps index i to (i, 255-i, 9), so every index has its own colour.
    Image8 img(37, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x) img.setbyte(x, y, static_cast<uint8_t>(x * 7 + y * 3));
    std::array<Rgb, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 9};
    {
        PngRowWriter w;
        ASSERT_TRUE(w.open(path("r.png"), 37, 5, PngRowWriter::Kind::Indexed, table));
        for (int y = 0; y < 5; ++y) ASSERT_TRUE(w.writerow(img.row(y)));
        // The writer takes exactly the 5 rows given to open; a sixth is refused.
        EXPECT_FALSE(w.writerow(img.row(0)));  // one row too many
        ASSERT_TRUE(w.finish()) << w.error();
    }
    EXPECT_TRUE(fylex::testing::slurp(path("r.png")) == encodepng(img, table));
    {
        PngRowWriter w;
        ASSERT_TRUE(w.open(path("half.png"), 37, 5, PngRowWriter::Kind::Indexed, table));
        ASSERT_TRUE(w.writerow(img.row(0)));
        // finish fails after 1 of 5 rows, and the final directory count shows half.png is not left
        // behind.
        EXPECT_FALSE(w.finish());
    }
    {
        // Destroying a writer without finish leaves no file either.
        PngRowWriter w;  // dropped half way
        ASSERT_TRUE(w.open(path("dropped.png"), 37, 5, PngRowWriter::Kind::Rgb, table));
    }
    PngRowWriter nowhere;
    // Opening under folders that do not exist fails and sets a message.
    EXPECT_FALSE(nowhere.open(dir / "no" / "such" / "x.png", 4, 4, PngRowWriter::Kind::Rgb, table));
    EXPECT_NE(nowhere.error(), "");
    // Only the complete file is there; no leftovers of the others.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace fylex::cli
