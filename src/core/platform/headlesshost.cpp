/*
 * The PlotHost for tests and the command-line tool: each callback only records what it was given,
 * in atomic counters or, for messages, a mutex-guarded list. This lets the engine's thread call it
 * while another thread reads the tallies back. Stop requests can count down through
 * stoprequested().
 */
#include "platform/headlesshost.h"

#include <cstdio>

namespace fylex {

bool HeadlessHost::stoprequested() {
    ++polls_;
    // With stopafter(2), the first two calls see 2 and then 1 and answer false. The third sees 0,
    // sets the stop and answers true. stopafter_ stays 0, so every later call answers true too,
    // until clearstop() sets it back to -1.
    long n = stopafter_.load();
    if (n >= 0) {
        if (n == 0)
            stop_ = true;
        else
            stopafter_ = n - 1;
    }
    return stop_;
}

void HeadlessHost::showcolumns(const Image8&, int x0, int x1, int, int) {
    if (x1 > x0) columns_ += x1 - x0;
}

void HeadlessHost::progress(double fraction) { progress_ = fraction; }

MsgResult HeadlessHost::messagebox(const std::string& text, const std::string& caption, MsgButtons,
                                   MsgIcon) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        messages_.push_back({text, caption});
    }
    if (echo_) std::fprintf(stderr, "%s %s\n", caption.c_str(), text.c_str());
    return answer_;
}

void HeadlessHost::beep() { ++beeps_; }

// exchange clears the flag as it reads it, so one triggerautosave() makes exactly one call answer
// true.
bool HeadlessHost::autosavedue() { return autosave_.exchange(false); }

bool HeadlessHost::autosave(Session&, AutosaveKind) {
    ++autosaves_;
    return true;
}

double HeadlessHost::clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::vector<HeadlessHost::Message> HeadlessHost::messages() const {
    std::lock_guard<std::mutex> lock(mu_);
    return messages_;
}

}  // namespace fylex
