// Rendering the start-up figure (the Mandelbrot set over -2..2 x -1.5..1.5) at the
// largest image size: the reference point for the engine's speed.
#include <benchmark/benchmark.h>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "platform/headlesshost.h"

namespace {

void renderdefault(benchmark::State& state, bool exhandle, int threads = 1) {
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(1024, 768);
        fylex::setstartupdefaults(s);
        s.fig.iterations = static_cast<int16_t>(state.range(0));
        s.fig.alertflag = 0;
        s.exhandle = exhandle;
        s.threads = threads;
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}

void BM_RenderDefault(benchmark::State& state) { renderdefault(state, true); }
void BM_RenderDefaultNoFaultChecks(benchmark::State& state) { renderdefault(state, false); }
// Every core (the picture is the same as on one thread).
void BM_RenderDefaultAllCores(benchmark::State& state) { renderdefault(state, true, 0); }

}  // namespace

BENCHMARK(BM_RenderDefault)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDefaultNoFaultChecks)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDefaultAllCores)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
