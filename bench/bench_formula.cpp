// The typed-formula interpreter against the built-in step it can stand in for: the
// Mandelbrot set as "z=z*z+c#" (function type 9) and as the built-in p0.
#include <benchmark/benchmark.h>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "platform/headlesshost.h"

namespace {

void render(benchmark::State& state, bool typed) {
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(512, 384);
        fylex::setstartupdefaults(s);
        s.fig.alertflag = 0;
        s.fig.iterations = static_cast<int16_t>(state.range(0));
        if (typed) {
            s.fig.code1 = 9;
            s.fig.formula = "z=z*z+c#";
        }
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 512 * 384);
}

void BM_BuiltinStep(benchmark::State& state) { render(state, false); }
void BM_TypedFormula(benchmark::State& state) { render(state, true); }

}  // namespace

BENCHMARK(BM_BuiltinStep)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedFormula)->Arg(100)->Unit(benchmark::kMillisecond);
