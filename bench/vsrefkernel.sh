#!/bin/sh
# Sets the engine's speed figures against the plain reference loops of ../shared/perf,
# in one run: each round runs the reference once and the engine once, alternately, and
# the medians of the rounds are compared as a ratio (machines are noisy, so only the
# ratio means anything). Both sides time the computation only: refkernel its kernel,
# bench_kernels the plot (without setting up the session).
#
#   bench/vsrefkernel.sh [BUILD_DIR [ROUNDS]]     default build/release, 7 rounds
#
# The reference is built with its own Makefile into a temporary folder.
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
ROUNDS=${2:-7}
PERF=../shared/perf
BENCH=$BUILD/bench/bench_kernels
[ -x "$BENCH" ] || { echo "no $BENCH: build the benchmarks first" >&2; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
make -s -C "$PERF" BUILD="$T/ref" >/dev/null
REF=$T/ref/refkernel

grep -m1 "model name" /proc/cpuinfo | sed 's/.*: /CPU: /'
echo "cores: $(nproc)   rounds: $ROUNDS   load: $(cut -d' ' -f1-3 /proc/loadavg)"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# goal NAME BENCHMARK REFKERNEL-ARGS LIMIT
goal() {
    : >"$T/ref.ms"
    : >"$T/fy.ms"
    i=0
    while [ "$i" -lt "$ROUNDS" ]; do
        # shellcheck disable=SC2086
        "$REF" $3 -o "$T/ref.raw" | sed -n 's/^kernel=.* ms=\([0-9.]*\).*/\1/p' >>"$T/ref.ms"
        "$BENCH" --benchmark_filter="^$2\$" --benchmark_min_time=0.001 --benchmark_format=csv \
            2>/dev/null | awk -F, -v n="\"$2\"" '$1 == n {print $3}' >>"$T/fy.ms"
        i=$((i + 1))
    done
    r=$(median <"$T/ref.ms")
    f=$(median <"$T/fy.ms")
    awk -v n="$1" -v r="$r" -v f="$f" -v l="$4" 'BEGIN {
        printf "%-44s refkernel %8.1f ms   fylex %8.1f ms   ratio %5.2f (goal <= %s)\n",
               n, r, f, f / r, l }'
}

goal "1. scalar, 1 thread, N=1000" "BM_ColumnScanScalar1/1000/real_time" "-k scalar -n 1000" 1.15
goal "1. scalar, 1 thread, N=10000" "BM_ColumnScanScalar1/10000/real_time" "-k scalar -n 10000" 1.15
goal "2. column scan, 2 threads, N=1000" "BM_ColumnScanBest2/1000/real_time" "-k simd -t 2 -n 1000" 1.3
goal "2. column scan, 2 threads, N=10000" "BM_ColumnScanBest2/10000/real_time" "-k simd -t 2 -n 10000" 1.3
goal "3. solid guessing, 2 threads, N=1000" "BM_SolidGuessBest2/1000/real_time" "-k simd -t 2 -n 1000" 1.25

# scaling NAME BENCHMARK-1-THREAD BENCHMARK-2-THREADS: the speed-up of two threads.
scaling() {
    : >"$T/one.ms"
    : >"$T/two.ms"
    i=0
    while [ "$i" -lt "$ROUNDS" ]; do
        for b in "$2:one" "$3:two"; do
            "$BENCH" --benchmark_filter="^${b%:*}\$" --benchmark_min_time=0.001 \
                --benchmark_format=csv 2>/dev/null |
                awk -F, -v n="\"${b%:*}\"" '$1 == n {print $3}' >>"$T/${b#*:}.ms"
        done
        i=$((i + 1))
    done
    one=$(median <"$T/one.ms")
    two=$(median <"$T/two.ms")
    awk -v n="$1" -v a="$one" -v b="$two" 'BEGIN {
        printf "%-44s 1 thread %8.1f ms   2 threads %8.1f ms   speed-up %4.2f (goal >= 1.8)\n",
               n, a, b, a / b }'
}

scaling "4. column scan, N=100" "BM_ColumnScanBest1/100/real_time" "BM_ColumnScanBest2/100/real_time"
scaling "4. column scan, N=1000" "BM_ColumnScanBest1/1000/real_time" "BM_ColumnScanBest2/1000/real_time"
scaling "4. solid guessing, N=100" "BM_SolidGuessBest1/100/real_time" "BM_SolidGuessBest2/100/real_time"
scaling "4. solid guessing, N=1000" "BM_SolidGuessBest1/1000/real_time" "BM_SolidGuessBest2/1000/real_time"
scaling "4. tesseral, N=1000" "BM_TesseralBest1/1000/real_time" "BM_TesseralBest2/1000/real_time"

# The window (goal 5), when the desktop program was built: New Plot to the finished
# picture against the engine alone (same figure, size and threads), one palette cycling
# step at 1024 x 768, and start-up to the first painted window.
WIN=$BUILD/bench/bench_window
[ -x "$WIN" ] || exit 0
# winms BENCHMARK [MIN_TIME]: its time in ms (the window's start-up: plus the counter
# qapp_ms, the QApplication of the process, the last column).
winms() {
    "$WIN" --benchmark_filter="^$1\$" --benchmark_min_time="${2:-0.2}" --benchmark_format=csv \
        2>/dev/null | awk -F, -v n="\"$1\"" '$1 == n {print ($NF ~ /^[0-9.]+$/ && n ~ /Startup/) ? $3 + $NF : $3}'
}
window() {
    : >"$T/win.ms"
    : >"$T/eng.ms"
    i=0
    while [ "$i" -lt "$ROUNDS" ]; do
        winms "$2" >>"$T/win.ms"
        winms "$3" >>"$T/eng.ms"
        i=$((i + 1))
    done
    w=$(median <"$T/win.ms")
    e=$(median <"$T/eng.ms")
    awk -v n="$1" -v w="$w" -v e="$e" 'BEGIN {
        printf "%-44s engine %8.1f ms   window %8.1f ms   ratio %5.2f (goal <= 1.2)\n",
               n, e, w, w / e }'
}
window "5. New Plot, column scan, N=100" "BM_WindowNewPlot/100/real_time" "BM_EngineNewPlot/100/real_time"
window "5. New Plot, column scan, N=1000" "BM_WindowNewPlot/1000/real_time" "BM_EngineNewPlot/1000/real_time"
window "5. New Plot, solid guessing, N=1000" "BM_WindowNewPlotGuess/1000/real_time" \
    "BM_EngineNewPlotGuess/1000/real_time"
: >"$T/cycle.ms"
: >"$T/start.ms"
i=0
while [ "$i" -lt "$ROUNDS" ]; do
    winms "BM_PaletteCycleStep/real_time" >>"$T/cycle.ms"
    winms "BM_StartupToFirstPaint/real_time" 0.001 >>"$T/start.ms"  # the first window
    i=$((i + 1))
done
awk -v c="$(median <"$T/cycle.ms")" -v s="$(median <"$T/start.ms")" 'BEGIN {
    printf "%-44s %6.2f ms a step = %5.0f steps/s (goal >= 60)\n", "5. palette cycling, 1024 x 768", c, 1000 / c
    printf "%-44s %6.1f ms (goal < 500, the plot not included)\n", "5. start-up to the first painted window", s }'
