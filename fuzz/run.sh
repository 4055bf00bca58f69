#!/bin/sh
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs them over their corpora.
#   fuzz/run.sh ci                 each target for a fixed number of runs (CI)
#   fuzz/run.sh SECONDS [TARGET]   each target (or one) for SECONDS, new inputs kept in
#                                  build/fuzz/corpus/TARGET, findings in build/fuzz/findings
# A finding is a file crash-*, leak-*, timeout-* or oom-*; after the fault is fixed it
# belongs in fuzz/crashers/TARGET/ so that the replay test keeps checking it.
set -e
cd "$(dirname "$0")/.."
TARGETS="functionfile formula parfile bitmap palette"
MODE="${1:-ci}"
ONLY="${2:-}"

command -v clang++ >/dev/null || { echo "fuzz/run.sh: clang++ is needed (scripts/install-fuzz-deps.sh)" >&2; exit 2; }
cmake --preset fuzz >/dev/null
for t in $TARGETS; do
  [ -n "$ONLY" ] && [ "$t" != "$ONLY" ] && continue
  cmake --build --preset fuzz --target "fuzz_$t" -j "${JOBS:-2}"
done

OUT=build/fuzz
mkdir -p "$OUT/findings"
status=0
for t in $TARGETS; do
  [ -n "$ONLY" ] && [ "$t" != "$ONLY" ] && continue
  corpora="fuzz/corpus/$t"
  [ -d "fuzz/crashers/$t" ] && corpora="$corpora fuzz/crashers/$t"
  dict="-dict=fuzz/dict/$t.dict"
  common="-max_len=24000 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=$OUT/findings/$t- $dict"
  if [ "$MODE" = ci ]; then
    # A fixed number of runs (about 20 seconds a target), seeded from the committed corpus;
    # what the run finds new goes to a scratch folder (libFuzzer writes into the first
    # corpus folder it is given), never into fuzz/corpus.
    case $t in
      functionfile) runs=3000 ;; parfile) runs=1200 ;; palette) runs=1200 ;; *) runs=10000 ;;
    esac
    scratch="$OUT/ci-corpus/$t"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    # shellcheck disable=SC2086
    "$OUT/fuzz/fuzz_$t" $common -runs="${FUZZ_RUNS:-$runs}" -seed=1 "$scratch" $corpora || status=1
  else
    mkdir -p "$OUT/corpus/$t"
    # shellcheck disable=SC2086
    "$OUT/fuzz/fuzz_$t" $common -max_total_time="$MODE" -print_final_stats=1 \
      "$OUT/corpus/$t" $corpora || status=1
  fi
done
exit $status
