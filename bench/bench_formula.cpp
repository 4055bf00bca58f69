// The typed-formula interpreter against the built-in step it can stand in for: the
// Mandelbrot set as "z=z*z+c#" (function type 9) and as the built-in p0, 512 x 384, one
// thread. The built-in step is measured twice: on the general iteration loop, which runs
// a step per iteration as the interpreter does, and on the plot's own choice (a vector
// kernel where the CPU has one).
#include <benchmark/benchmark.h>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "platform/headlesshost.h"

namespace {

enum class Kind { Typed, BuiltinGeneral, BuiltinBest };

void render(benchmark::State& state, Kind which) {
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(512, 384);
        fylex::setstartupdefaults(s);
        s.fig.alertflag = 0;
        s.fig.iterations = static_cast<int16_t>(state.range(0));
        s.threads = 1;
        if (which == Kind::Typed) {
            s.fig.code1 = 9;
            s.fig.formula = "z=z*z+c#";
        }
        if (which == Kind::BuiltinGeneral) s.kernel = fylex::PlotKernel::general;
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 512 * 384);
}

void BM_TypedFormula(benchmark::State& state) { render(state, Kind::Typed); }
void BM_BuiltinStepGeneral(benchmark::State& state) { render(state, Kind::BuiltinGeneral); }
void BM_BuiltinStep(benchmark::State& state) { render(state, Kind::BuiltinBest); }

}  // namespace

BENCHMARK(BM_TypedFormula)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltinStepGeneral)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltinStep)->Arg(100)->Unit(benchmark::kMillisecond);
