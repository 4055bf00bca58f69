// Plotting each formula example at the largest image size on one thread, as New Plot does
// after "Use Example" with the plot size set back to the whole image. Every example is
// meant to plot in well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/plot.h"
#include "examples/examples.h"
#include "figure/figureops.h"
#include "formulas/steptable.h"
#include "platform/headlesshost.h"

namespace {

void plotexample(benchmark::State& state, int n) {
    for (auto _ : state) {
        state.PauseTiming();
        fylex::Session s(1024, 768);
        fylex::setstartupdefaults(s);
        fylex::runpreset(s, n);
        fylex::showpalette(s.palettes, fylex::examplepreset(n).palette);
        s.threads = 1;
        s.fig.alertflag = 0;
        s.fig.autosaveflag = 0;
        fylex::HeadlessHost host;
        fylex::plotcommand(s, true);
        state.ResumeTiming();
        fylex::newplot(s, host);
        benchmark::DoNotOptimize(s.image.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}

// BM_Example/p0 .. BM_Example/d9; select some with --benchmark_filter=BM_Example/c.
const bool registered = [] {
    for (int n = 1; n <= fylex::kExampleCount; ++n) {
        if (!fylex::haspreset(n)) continue;
        const std::string name = std::string("BM_Example/") + fylex::stepinfo(n).code;
        benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& state) {
            plotexample(state, n);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
