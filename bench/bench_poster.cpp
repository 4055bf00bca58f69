// A poster of 16384 x 12288 rendered by fylex-cli's render command into a PNG in a
// temporary folder, with few iterations: the time of the whole render (tiles, PNG rows)
// and the peak resident memory of the process (getrusage's ru_maxrss) as the counter
// peak_rss_mb. The tiles and the streamed rows keep that to a band of tiles, about
// 16384 x 768 bytes, plus the program itself, whatever the picture's height.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/cli.h"

namespace {

namespace fs = std::filesystem;

double peakrssmb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_Poster16384x12288(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "fylex-bench-poster";
    fs::create_directories(dir);
    const std::string out = (dir / "poster.png").string();
    std::FILE* sink = std::fopen("/dev/null", "w");
    const fylex::cli::Console console{sink, stderr, false};
    const double before = peakrssmb();
    for (auto _ : state) {
        const int status = fylex::cli::runcli(
            {"render", "--size", "16384x12288", "--iterations", "24", "-o", out, "--quiet"},
            console);
        if (status != 0) state.SkipWithError("the render failed");
    }
    state.counters["peak_rss_mb"] = peakrssmb();
    state.counters["rss_before_mb"] = before;
    state.counters["png_mb"] = static_cast<double>(fs::file_size(out)) / (1024.0 * 1024.0);
    std::fclose(sink);
    fs::remove_all(dir);
}
BENCHMARK(BM_Poster16384x12288)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
