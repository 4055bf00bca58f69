// The window as fast as the engine: the main window driven offscreen.
//
// - New Plot to the finished picture on screen (BM_WindowNewPlot), against the engine
//   alone plotting the same figure at the same size on the same threads
//   (BM_EngineNewPlot): the window must stay within 1.2 x the engine's time.
// - One palette cycling step at 1024 x 768 (BM_PaletteCycleStep): the arrow key through
//   the window, the colour table swapped and the whole view painted again; 60 steps a
//   second means at most 16.7 ms a step.
// - Start-up to the first painted window (BM_StartupToFirstPaint), without a plot: the
//   window built, shown and painted once (under 0.5 s, with the QApplication set-up of
//   the process reported as the counter qapp_ms).
//
// The offscreen screen is 1024 x 768 (a configuration file written at start), so the
// window's image has the size of the speed goals.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <clocale>
#include <memory>

#include "displayimage.h"
#include "engine/plot.h"
#include "figure/codes.h"
#include "figure/commandids.h"
#include "figure/figureops.h"
#include "imageview.h"
#include "mainwindow.h"
#include "platform/headlesshost.h"
#include "plotrunner.h"

namespace {

double qappms = 0;

// The figure of the speed goals at the size of the window's image.
void speedfigure(fylex::Session& s, int iterations, int16_t scan) {
    fylex::setstartupdefaults(s);
    s.fig.rsteps = static_cast<int16_t>(s.horzx);
    s.fig.isteps = static_cast<int16_t>(s.verty);
    s.fig.iterations = static_cast<int16_t>(iterations);
    s.fig.solidflag = scan;
    s.fig.alertflag = 0;
    s.fig.autosaveflag = 0;
    s.fig.warnflag = 0;
}

// A window that answers every message box with its default.
std::unique_ptr<fylex::MainWindow> makewindow() {
    auto w = std::make_unique<fylex::MainWindow>();
    w->setprompter([](const std::string&, const std::string&, fylex::MsgButtons, fylex::MsgIcon) {
        return fylex::MsgResult::Ok;
    });
    w->show();
    QCoreApplication::processEvents();
    return w;
}

void windownewplot(benchmark::State& state, int16_t scan) {
    auto w = makewindow();
    for (auto _ : state) {
        state.PauseTiming();
        speedfigure(w->session(), static_cast<int>(state.range(0)), scan);
        state.ResumeTiming();
        w->runcommand(fylex::cmd::NewPlot);
        w->waitforplot();
        // The finished picture painted.
        QCoreApplication::processEvents();
        w->view().repaint();
    }
    state.counters["width"] = w->session().horzx;
    state.counters["height"] = w->session().verty;
}

void enginenewplot(benchmark::State& state, int16_t scan) {
    // The same size as the window's image.
    auto w = makewindow();
    const int W = w->session().horzx, H = w->session().verty;
    w.reset();
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(W, H);
        speedfigure(s, static_cast<int>(state.range(0)), scan);
        s.threads = 0;  // every core, as the window plots
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
}

void BM_WindowNewPlot(benchmark::State& st) { windownewplot(st, fylex::scanmode::Columns); }
void BM_EngineNewPlot(benchmark::State& st) { enginenewplot(st, fylex::scanmode::Columns); }
void BM_WindowNewPlotGuess(benchmark::State& st) {
    windownewplot(st, fylex::scanmode::SolidGuessing);
}
void BM_EngineNewPlotGuess(benchmark::State& st) {
    enginenewplot(st, fylex::scanmode::SolidGuessing);
}

void BM_PaletteCycleStep(benchmark::State& state) {
    auto w = makewindow();
    speedfigure(w->session(), 100, fylex::scanmode::Columns);
    w->runcommand(fylex::cmd::NewPlot);
    w->waitforplot();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &key);
        w->view().repaint();
    }
    state.counters["width"] = w->display().width();
    state.counters["height"] = w->display().height();
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StartupToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto w = std::make_unique<fylex::MainWindow>();
        w->showMaximized();
        QCoreApplication::processEvents();
        w->view().repaint();
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["qapp_ms"] = qappms;
}

}  // namespace

#define FIGURE(name, ...) BENCHMARK(name)->__VA_ARGS__->Unit(benchmark::kMillisecond)->UseRealTime()
FIGURE(BM_WindowNewPlot, Arg(100)->Arg(1000));
FIGURE(BM_EngineNewPlot, Arg(100)->Arg(1000));
FIGURE(BM_WindowNewPlotGuess, Arg(1000));
FIGURE(BM_EngineNewPlotGuess, Arg(1000));
BENCHMARK(BM_PaletteCycleStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    // An offscreen screen of 1024 x 768, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = dir.path() + "/screen.json";
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 2;
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1024,)"
                   R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    qappms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::setlocale(LC_NUMERIC, "C");
    // The start-up files and the autosave meet no stray files; settings stay here too.
    if (!QDir::setCurrent(dir.path())) return 2;
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
