// The commands of fylex-cli run in this process: the progress line, the engine's messages,
// an interrupted plot and the exit statuses of runcli.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/cli.h"
#include "cli/clihost.h"
#include "clitestfixture.h"

namespace fylex::cli {
namespace {

namespace fs = std::filesystem;

using clitest::Capture;

// Shared options for a quick render: 80 by 60 pixels on one thread, written as a PNG named after
// the argument inside the test directory, so tests that render more than once keep their files
// apart by name.
struct CliRun : clitest::InProcessCliTest {
    RenderOptions small(const std::string& name) const {
        RenderOptions o;
        o.width = 80;
        o.height = 60;
        o.threads = 1;
        o.output = {(dir / name).string(), ImageFormat::Png};
        return o;
    }
};

// The expected output shows the rules: a percentage is redrawn after a carriage return only when
// its whole number changes, and a fraction past 1 prints as 100%. end() writes one newline, and
// only for a line that was started, and an update after end() opens a new line.
TEST(CliProgress, OneLineRewrittenInPlaceAndEndedOnce) {
    Capture f;
    ProgressLine line(f.file(), true);
    line.end();  // no line yet: nothing to end
    line.update(0.0);
    line.update(0.004);  // still 0%: not printed again
    line.update(0.5);
    line.update(1.2);  // the scans may report past the end
    line.end();
    line.end();
    line.update(0.25);  // a fresh line
    line.end();
    EXPECT_EQ(f.text(),
              "\rfylex-cli: plotting   0%\rfylex-cli: plotting  50%\rfylex-cli: plotting 100%\n"
              "\rfylex-cli: plotting  25%\n");

    Capture g;
    // Built with false, the line prints nothing, neither percentages nor the closing newline.
    ProgressLine off(g.file(), false);
    off.update(0.5);
    off.end();
    EXPECT_EQ(g.text(), "");
}

TEST(CliProgress, AMessageEndsTheProgressLine) {
    Capture f;
    CliHost host(Console{nullptr, f.file(), true});
    host.progress(0.3);
    // An open progress line is closed with a newline before the message, which is written as
    // program name, caption and text; the host also records each message with its caption.
    host.messagebox("0<=F1#<=42", "Out of Range:", MsgButtons::Ok, MsgIcon::Information);
    host.messagebox("The 3D size must be 1 or more.", "3D Plot", MsgButtons::Ok,
                    MsgIcon::Information);
    EXPECT_EQ(f.text(),
              "\rfylex-cli: plotting  30%\n"
              "fylex-cli: Out of Range: 0<=F1#<=42\n"
              "fylex-cli: 3D Plot: The 3D size must be 1 or more.\n");
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].caption, "Out of Range:");
}

TEST_F(CliRun, RenderShowsProgressUnlessQuiet) {
    RenderOptions o = small("p.png");
    ASSERT_EQ(runrender(o, console(true)), kExitOk) << err.text();
    const std::string shown = err.text();
    EXPECT_NE(shown.find("\rfylex-cli: plotting "), std::string::npos) << shown;
    // The line ends at 100% with a newline, and nothing follows it.
    const std::string end = "\rfylex-cli: plotting 100%\n";
    ASSERT_GE(shown.size(), end.size());
    EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
    // Standard output carries only the path of the written image, followed by a newline.
    EXPECT_EQ(out.text(), o.output.path + "\n");
    EXPECT_TRUE(fs::exists(o.output.path));

    // --quiet, or no terminal: no progress line.
    Capture quieterr;
    o.quiet = true;
    ASSERT_EQ(runrender(o, Console{out.file(), quieterr.file(), true}), kExitOk);
    EXPECT_EQ(quieterr.text(), "");
    Capture plainerr;
    o.quiet = false;
    // The third Console field false is the no-terminal case; progress stays off even without
    // quiet.
    ASSERT_EQ(runrender(o, Console{out.file(), plainerr.file(), false}), kExitOk);
    EXPECT_EQ(plainerr.text(), "");
}

TEST_F(CliRun, AnInterruptedPlotFailsAndWritesNothing) {
    for (int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        RenderOptions o = small("i.png");
        o.threads = threads;
        o.bmp = (dir / "i.bmp").string();
        // The signal counts as already raised before plotting, so runrender stops with
        // kExitInterrupted and leaves neither the PNG nor the extra BMP, with one and with two
        // threads.
        volatile std::sig_atomic_t interrupt = SIGINT;
        EXPECT_EQ(runrender(o, console(true), &interrupt), kExitInterrupted);
        EXPECT_NE(err.text().find("interrupted; nothing was written"), std::string::npos)
            << err.text();
        EXPECT_FALSE(fs::exists(o.output.path));
        EXPECT_FALSE(fs::exists(o.bmp));
        EXPECT_EQ(out.text(), "");
    }
    // Not raised, the same plot is complete.
    volatile std::sig_atomic_t quiet = 0;
    // With the flag at 0 the same options finish and exit with kExitOk.
    EXPECT_EQ(runrender(small("i.png"), console(false), &quiet), kExitOk);
}

TEST_F(CliRun, StatusesOfTheCommandLine) {
    EXPECT_EQ(runcli({"--help"}, console(false)), kExitOk);
    EXPECT_NE(out.text().find("Exit status"), std::string::npos);
    // An unrecognised output extension is a usage error, reported before any file is created.
    EXPECT_EQ(runcli({"render", "-o", (dir / "x.gif").string()}, console(false)), kExitUsage);
    EXPECT_NE(err.text().find("cannot tell the format of"), std::string::npos) << err.text();
    EXPECT_FALSE(fs::exists(dir / "x.gif"));
    // An unknown option is followed by the help text.
    EXPECT_EQ(runcli({"render", "--nope"}, console(false)), kExitUsage);
    EXPECT_NE(err.text().find("unknown option '--nope'\n\nUsage: fylex-cli"), std::string::npos)
        << err.text();
    EXPECT_EQ(
        runcli({"render", "--size", "80x60", "-o", (dir / "ok.bmp").string()}, console(false)),
        kExitOk);
    EXPECT_TRUE(fs::exists(dir / "ok.bmp"));
    // A function file that does not exist is a failure, not a usage error.
    EXPECT_EQ(runcli({"render", (dir / "NONE.FY").string()}, console(false)), kExitFailure);
}

}  // namespace
}  // namespace fylex::cli
