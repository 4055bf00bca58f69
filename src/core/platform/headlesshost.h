// A host without a window: records messages, beeps and autosave requests, answers
// message boxes with a preset button, and can be told to stop after a given number of
// polls. Used by the command-line tool and the tests. It writes no files: a host that
// should write the autosave overrides autosave() (the command-line tool's does).
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host.h"

namespace fylex {

class HeadlessHost : public PlotHost {
  public:
    struct Message {
        std::string text;
        std::string caption;
    };

    bool stoprequested() override;
    void showcolumns(const Image8& bits, int x0, int x1, int y0, int y1) override;
    void progress(double fraction) override;
    MsgResult messagebox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    void beep() override;
    bool autosavedue() override;
    bool autosave(Session& s, AutosaveKind kind) override;  // counts it; writes nothing
    double clock() override;

    // Raises the stop request now, or after `polls` more calls of stoprequested().
    void requeststop() { stop_ = true; }
    void stopafter(long polls) { stopafter_ = polls; }
    void clearstop() {
        stop_ = false;
        stopafter_ = -1;
    }
    // The next autosavedue() answers true.
    void triggerautosave() { autosave_ = true; }
    // What messagebox() answers.
    void setanswer(MsgResult r) { answer_ = r; }
    // Print messages to stderr as they arrive.
    void setecho(bool on) { echo_ = on; }

    std::vector<Message> messages() const;
    int beeps() const { return beeps_; }
    double lastprogress() const { return progress_; }
    int autosaves() const { return autosaves_; }  // calls of autosave()
    long columnsshown() const { return columns_; }
    long polls() const { return polls_; }  // calls of stoprequested()

  private:
    std::atomic<bool> stop_{false};
    std::atomic<long> stopafter_{-1};
    std::atomic<bool> autosave_{false};
    std::atomic<int> beeps_{0};
    std::atomic<int> autosaves_{0};
    std::atomic<long> columns_{0};
    std::atomic<long> polls_{0};
    std::atomic<double> progress_{0.0};
    MsgResult answer_ = MsgResult::Ok;
    bool echo_ = false;
    mutable std::mutex mu_;
    std::vector<Message> messages_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace fylex
