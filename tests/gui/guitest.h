// Shared helpers of the GUI tests: a main window whose message boxes are answered by
// the test, and a way to hold a plot at its first stop poll.
#pragma once

#include <QAction>
#include <QTest>
#include <future>
#include <string>
#include <vector>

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
        w.runner().setpollhook([f, first = std::make_shared<bool>(true)] {
            if (*first) {
                *first = false;
                f.wait();
            }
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

    MainWindow w;
    std::vector<Prompt> prompts;
    MsgResult answer = MsgResult::Ok;

private:
    std::promise<void> gate_;
    bool held_ = false;
};

}  // namespace fylex
