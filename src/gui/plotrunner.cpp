#include "plotrunner.h"

#include <QApplication>
#include <QThread>
#include <future>
#include <memory>

#include "displayimage.h"
#include "figure/session.h"
#include "files/fixednames.h"

namespace fylex {

PlotRunner::PlotRunner(DisplayImage* display, Prompter prompter, QObject* parent)
    : QObject(parent), display_(display), prompter_(std::move(prompter)) {
    qRegisterMetaType<fylex::PlotOutcome>();
}

// Ends a running plot and joins its worker. The worker never waits on this thread once
// quiet_ is set (see messagebox), so joining cannot deadlock; the queued finish call it
// may have posted is dropped with this object.
PlotRunner::~PlotRunner() {
    stop_ = true;
    quiet_ = true;
    if (worker_.joinable()) worker_.join();
}

bool PlotRunner::start(Session& s) {
    if (running_) return false;
    running_ = true;
    stop_ = false;
    autosave_ = false;
    percent_ = 0;
    worker_ = std::thread([this, &s] {
        const PlotOutcome outcome = newplot(s, *this);
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                if (worker_.joinable()) worker_.join();
                running_ = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void PlotRunner::wait() {
    // Sleeps between events: the worker's last act is to post the call that clears
    // running_, so the loop always wakes for it (a busy loop here would take a core from
    // the plot).
    while (running_)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool PlotRunner::stoprequested() {
    if (pollhook_) pollhook_();
    return stop_;
}

void PlotRunner::showcolumns(const Image8& bits, int x0, int x1, int y0, int y1) {
    // The copy is made even while minimised, so the picture is complete when the
    // window comes back; only the repaint waits.
    display_->copyfrom(bits, x0, x1, y0, y1, !minimised_);
}

void PlotRunner::progress(double fraction) {
    const int p = std::clamp(static_cast<int>(fraction * 100.0), 0, 100);
    if (percent_.exchange(p) == p) return;
    QMetaObject::invokeMethod(
        this, [this, p] { emit progresschanged(p); }, Qt::QueuedConnection);
}

MsgResult PlotRunner::messagebox(const std::string& text, const std::string& caption,
                                 MsgButtons buttons, MsgIcon icon) {
    auto fallback = [buttons] {
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No
                                                                                  : MsgResult::Ok;
    };
    if (quiet_ || !prompter_) return fallback();
    if (QThread::currentThread() == thread()) return prompter_(text, caption, buttons, icon);
    // The worker waits while the GUI thread shows the box, but gives up (with the
    // fallback answer) as soon as the runner turns quiet, so that the destructor can join
    // it without the GUI thread ever serving this call.
    auto answer = std::make_shared<std::promise<MsgResult>>();
    std::future<MsgResult> result = answer->get_future();
    QMetaObject::invokeMethod(
        this,
        [this, answer, text, caption, buttons, icon, fallback] {
            answer->set_value(quiet_ ? fallback() : prompter_(text, caption, buttons, icon));
        },
        Qt::QueuedConnection);
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (quiet_) return fallback();
    return result.get();
}

void PlotRunner::beep() {
    QMetaObject::invokeMethod(
        qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

bool PlotRunner::autosavedue() { return autosave_.exchange(false); }

// On the worker thread; a failure's message box goes through messagebox() like any other.
bool PlotRunner::autosave(Session& s, AutosaveKind kind) { return writeautosave(s, *this, kind); }

double PlotRunner::clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace fylex
