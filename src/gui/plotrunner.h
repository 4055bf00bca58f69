// Runs the plot engine on a worker thread and serves as its host.
//
// The engine polls stoprequested() (an atomic flag raised by keys, clicks and Close),
// hands finished columns to showcolumns() (copied into the display image under its
// lock), reports progress, and asks for message boxes, which are shown on the GUI
// thread while the worker waits. The GUI thread never touches the session while the
// worker runs; finished() arrives on the GUI thread after the worker has ended.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/plot.h"
#include "platform/host.h"

namespace fylex {

class DisplayImage;
struct Session;

class PlotRunner : public QObject, public PlotHost {
    Q_OBJECT
  public:
    using Prompter = std::function<MsgResult(const std::string& text, const std::string& caption,
                                             MsgButtons, MsgIcon)>;

    PlotRunner(DisplayImage* display, Prompter prompter, QObject* parent = nullptr);
    ~PlotRunner() override;

    bool running() const { return running_; }
    // Starts newplot(s, *this) on a worker thread; false when a plot already runs.
    bool start(Session& s);
    void requeststop() { stop_ = true; }
    // Keeps the GUI going (painting, message boxes) until the worker has ended.
    void wait();
    // The 60-second autosave tick: the next autosavedue() answers true.
    void autosavetick() { autosave_ = true; }
    // While the window is minimised finished columns are still copied but not shown.
    void setminimised(bool on) { minimised_ = on; }
    // Answer message boxes without asking (used while the window closes).
    void setquiet(bool on) { quiet_ = on; }
    int percent() const { return percent_; }
    // Called by the worker at every stop poll (the tests hold a plot at a known point).
    void setpollhook(std::function<void()> hook) { pollhook_ = std::move(hook); }

    // PlotHost (any thread).
    bool stoprequested() override;
    void showcolumns(const Image8& bits, int x0, int x1, int y0, int y1) override;
    void progress(double fraction) override;
    MsgResult messagebox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    void beep() override;
    bool autosavedue() override;
    bool autosave(Session& s, AutosaveKind kind) override;
    double clock() override;

  signals:
    void progresschanged(int percent);
    void finished(fylex::PlotOutcome outcome);

  private:
    DisplayImage* display_;
    Prompter prompter_;
    std::thread worker_;
    bool running_ = false;  // GUI thread only
    std::atomic<bool> stop_{false};
    std::atomic<bool> autosave_{false};
    std::atomic<bool> minimised_{false};
    std::atomic<bool> quiet_{false};
    std::atomic<int> percent_{0};
    std::function<void()> pollhook_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace fylex

Q_DECLARE_METATYPE(fylex::PlotOutcome)
