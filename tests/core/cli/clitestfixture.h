// Fixtures of the fylex-cli tests: a scratch folder per test, and the tool run either in
// this process (runcli, with temporary files for stdout and stderr) or as a separate
// process (its output in files of the scratch folder).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../files/filetestutil.h"
#include "cli/cli.h"

namespace fylex::clitest {

namespace fs = std::filesystem;

// A temporary file standing in for stdout or stderr.
class Capture {
  public:
    Capture() : f_(std::tmpfile()) {}
    ~Capture() {
        if (f_ != nullptr) std::fclose(f_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::FILE* file() const { return f_; }
    // Everything written so far.
    std::string text() const {
        std::fflush(f_);
        std::string s;
        std::rewind(f_);
        for (int ch; (ch = std::fgetc(f_)) != EOF;) s += static_cast<char>(ch);
        return s;
    }

  private:
    std::FILE* f_;
};

// A fresh folder named after the test, removed with everything in it when the test ends.
struct CliTest : ::testing::Test {
    testing::TempDir scratch;
    const fs::path dir = scratch.path();

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The whole file, as bytes in a string.
    static std::string slurp(const fs::path& p) {
        const std::vector<uint8_t> b = testing::slurp(p);
        return std::string(b.begin(), b.end());
    }
};

// Runs the commands in this process, as main does, writing to `out` and `err`.
struct InProcessCliTest : CliTest {
    Capture out, err;
    void SetUp() override {
        ASSERT_NE(out.file(), nullptr);
        ASSERT_NE(err.file(), nullptr);
    }
    cli::Console console(bool progress = false) const {
        return cli::Console{out.file(), err.file(), progress};
    }
    // `stop`, when given, stands for the flag that Ctrl+C raises.
    int run(const std::vector<std::string>& args,
            const volatile std::sig_atomic_t* stop = nullptr) {
        return cli::runcli(args, console(), stop);
    }
};

// Runs the tool as a separate process through the shell; `launcher` goes before it (for
// example a time limit).
struct ProcessCliTest : CliTest {
    explicit ProcessCliTest(std::string launcher = "") : launcher_(std::move(launcher)) {}
    // The exit status; -1 when the tool did not exit (a signal ended it).
    int run(const std::string& args) {
        const std::string cmd = launcher_ + FYLEX_CLI_PATH + " " + args + " >" + path("out.txt") +
                                " 2>" + path("err.txt");
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    // What the last run wrote to stdout and to stderr.
    std::string out() const { return slurp(dir / "out.txt"); }
    std::string err() const { return slurp(dir / "err.txt"); }

  private:
    std::string launcher_;
};

}  // namespace fylex::clitest
