#include "plotrunner.h"

#include <QApplication>
#include <QThread>

#include "displayimage.h"
#include "figure/session.h"
#include "files/fixednames.h"

namespace fylex {

PlotRunner::PlotRunner(DisplayImage* display, Prompter prompter, QObject* parent)
    : QObject(parent), display_(display), prompter_(std::move(prompter)) {
    qRegisterMetaType<fylex::PlotOutcome>();
}

PlotRunner::~PlotRunner() {
    if (running_) {
        stop_ = true;
        quiet_ = true;
        wait();
    }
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
    while (running_) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel
                   ? MsgResult::No
                   : MsgResult::Ok;
    };
    if (quiet_ || !prompter_) return fallback();
    if (QThread::currentThread() == thread()) return prompter_(text, caption, buttons, icon);
    // The worker waits while the GUI thread shows the box.
    MsgResult r = fallback();
    QMetaObject::invokeMethod(
        this, [&] { r = quiet_ ? fallback() : prompter_(text, caption, buttons, icon); },
        Qt::BlockingQueuedConnection);
    return r;
}

void PlotRunner::beep() {
    QMetaObject::invokeMethod(qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

bool PlotRunner::autosavedue() { return autosave_.exchange(false); }

// On the worker thread; a failure's message box goes through messagebox() like any other.
bool PlotRunner::autosave(Session& s, AutosaveKind kind) {
    return writeautosave(s, *this, kind);
}

double PlotRunner::clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace fylex
