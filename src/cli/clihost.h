// The plot host of fylex-cli: a headless host that prints the engine's messages, shows a
// progress line and stops the plot when the process is asked to (Ctrl+C).
#pragma once

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>

#include "platform/headlesshost.h"

namespace fylex::cli {

// Where a command writes: its results to `out`, messages to `err`. `progress` asks for
// the progress line on `err` (main turns it on when stderr is a terminal).
struct Console {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    bool progress = false;
};

// A line "fylex-cli: plotting 42%" rewritten in place with a carriage return. It is
// ended with a newline before any other message and when the plot is over, so that
// nothing is printed over it.
class ProgressLine {
  public:
    ProgressLine(std::FILE* f, bool on) : f_(f), on_(on) {}
    void update(double fraction);
    // Ends a shown line with a newline; the next update starts a fresh one.
    void end();

  private:
    std::FILE* f_;
    bool on_;
    std::mutex mu_;
    int shown_ = -1;  // the percent on the line; -1: no line open
};

class CliHost : public HeadlessHost {
  public:
    // `interrupt`, when given, is raised from a signal handler: the plot then stops at
    // the next pixel.
    CliHost(const Console& console, const volatile std::sig_atomic_t* interrupt = nullptr)
        : err_(console.err), line_(console.err, console.progress), interrupt_(interrupt) {}

    bool stoprequested() override;
    void progress(double fraction) override;
    MsgResult messagebox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    // Writes "autoplot.fy" (and the backup) in the current directory, as the program does.
    bool autosave(Session& s, AutosaveKind kind) override;

    // True once a stop request has been answered: the plot was interrupted.
    bool interrupted() const { return interrupted_; }
    // Ends the progress line, if one is shown.
    void endprogress() { line_.end(); }

  private:
    std::FILE* err_;
    ProgressLine line_;
    const volatile std::sig_atomic_t* interrupt_;
    std::atomic<bool> interrupted_{false};
};

}  // namespace fylex::cli
