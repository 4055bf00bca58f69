// The figures of the speed goals, on the iteration kernels: the start-up view
// (-2..2 x -1.5..1.5, 1024 x 768, escape at |z| > 2) with the column scan, solid guessing
// and the tesseral scan, on one kernel forced or the best the CPU has, on 1 or 2
// threads. bench/vsrefkernel.sh sets these against the plain reference loops.
#include <benchmark/benchmark.h>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "platform/headlesshost.h"

namespace {

using fylex::PlotKernel;

void renderview(benchmark::State& state, PlotKernel kernel, int threads, int16_t scan) {
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(1024, 768);
        fylex::setstartupdefaults(s);
        s.fig.iterations = static_cast<int16_t>(state.range(0));
        s.fig.alertflag = 0;
        s.fig.solidflag = scan;
        s.kernel = kernel;
        s.threads = threads;
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}

// Goal 1: one thread, the scalar kernel (the same loop as the reference scalar one).
void BM_ColumnScanScalar1(benchmark::State& st) { renderview(st, PlotKernel::scalar, 1, 0); }
// Goal 2: the column scan on two threads with the best vector kernel.
void BM_ColumnScanBest2(benchmark::State& st) { renderview(st, PlotKernel::automatic, 2, 0); }
void BM_ColumnScanSse2x2(benchmark::State& st) { renderview(st, PlotKernel::sse2, 2, 0); }
// Goal 3: solid guessing on two threads.
void BM_SolidGuessBest2(benchmark::State& st) { renderview(st, PlotKernel::automatic, 2, 1); }
// Goal 4: one thread against two, for each scan.
void BM_ColumnScanBest1(benchmark::State& st) { renderview(st, PlotKernel::automatic, 1, 0); }
void BM_SolidGuessBest1(benchmark::State& st) { renderview(st, PlotKernel::automatic, 1, 1); }
void BM_TesseralBest1(benchmark::State& st) { renderview(st, PlotKernel::automatic, 1, 2); }
void BM_TesseralBest2(benchmark::State& st) { renderview(st, PlotKernel::automatic, 2, 2); }
// The general loop, for comparison.
void BM_ColumnScanGeneral1(benchmark::State& st) { renderview(st, PlotKernel::general, 1, 0); }

}  // namespace

#define FIGURE(name, ...) BENCHMARK(name)->__VA_ARGS__->Unit(benchmark::kMillisecond)->UseRealTime()
FIGURE(BM_ColumnScanScalar1, Arg(1000)->Arg(10000));
FIGURE(BM_ColumnScanBest2, Arg(100)->Arg(1000)->Arg(10000));
FIGURE(BM_ColumnScanSse2x2, Arg(1000));
FIGURE(BM_SolidGuessBest2, Arg(100)->Arg(1000));
FIGURE(BM_ColumnScanBest1, Arg(100)->Arg(1000));
FIGURE(BM_SolidGuessBest1, Arg(100)->Arg(1000));
FIGURE(BM_TesseralBest1, Arg(1000));
FIGURE(BM_TesseralBest2, Arg(1000));
FIGURE(BM_ColumnScanGeneral1, Arg(1000));
