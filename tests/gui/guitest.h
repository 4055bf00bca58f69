// Shared helpers of the GUI tests: a main window whose message boxes are answered by
// the test, and a way to hold a plot at its first stop poll.
#pragma once

#include <QAction>
#include <QTest>
#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "dialogs/fylexdialog.h"
#include "mainwindow.h"
#include "plotrunner.h"

namespace fylex {

struct Prompt {
    std::string text, caption;
};

class TestWindow {
  public:
    TestWindow() {
        w.setprompter([this](const std::string& t, const std::string& c, MsgButtons, MsgIcon) {
            prompts.push_back({t, c});
            return answer;
        });
    }
    ~TestWindow() { w.waitforplot(); }

    // Holds the next plot at its first stop poll until release().
    void holdplot() {
        gate_ = std::promise<void>();
        auto f = gate_.get_future().share();
        held_ = true;
        // The plot's threads all poll: the first poll of any of them waits.
        w.runner().setpollhook([f, first = std::make_shared<std::atomic<bool>>(true)] {
            if (first->exchange(false)) f.wait();
        });
    }
    void release() {
        if (held_) gate_.set_value();
        held_ = false;
    }
    void plot(int id) {
        w.runcommand(id);
        w.waitforplot();
    }

    // Fills in each dialog that the window opens with the next of these steps, in
    // order. A dialog that is still open after its step (or that has no step) is
    // cancelled, so a test never waits for a user.
    using Step = std::function<void(FylexDialog&)>;
    void script(std::vector<Step> steps) {
        steps_ = std::move(steps);
        opened.clear();
        w.setdialoghook([this](FylexDialog& d) {
            opened.push_back(d.objectName().toStdString());
            const size_t k = opened.size() - 1;
            if (k < steps_.size() && steps_[k]) steps_[k](d);
            if (d.isVisible()) d.reject();
        });
    }

    MainWindow w;
    std::vector<Prompt> prompts;
    std::vector<std::string> opened;  // the object names of the dialogs opened
    MsgResult answer = MsgResult::Ok;

  private:
    std::vector<Step> steps_;
    std::promise<void> gate_;
    bool held_ = false;
};

}  // namespace fylex
