#!/usr/bin/env bash
# Runs every fuzz target for a given time and prints, per target, the
# executions run and the crashes found.
#
#   scripts/fuzz-all.sh [SECONDS [PARALLEL]]     default 60 seconds, 6 targets at a time
#
# Environment:
#   FUZZ_RUNS            stop a target after this many executions (e.g. 10000000), even before SECONDS
#   FUZZ_TARGETS         targets to run (default: all), e.g. "fuzz_sirvan_text fuzz_qelto_tr"
#   FUZZ_WORKERS         processes for slow targets, sharing one corpus, e.g. "fuzz_qelto_tr=3"
#   TAVELIN_FUZZ_BUILD   build folder (default build-fuzz/ in the checkout)
#   TAVELIN_FUZZ_MODELS  a program folder whose data/ holds the prepared models; tc and tr
#                        then run on them instead of the small fixture models
#
# Seeds are written afresh from the fixtures by fuzz-seeds; what the fuzzers
# learn stays in <build>/fuzz-corpus/<target>/ for the next run, crashing
# inputs go to <build>/fuzz-crashes/<target>/ and logs to <build>/fuzz-logs/.
# Reproduce a crash with: <build>/bin/<target> <crash file, by absolute path>
set -euo pipefail

seconds=${1:-60}
parallel=${2:-6}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVELIN_FUZZ_BUILD:-$root/build-fuzz}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAVELIN_COMPONENTS="lexicon;segmenter;translator;app;fuzz" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
fi
cmake --build "$build" --target fuzz_targets --parallel >/dev/null

seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$build/bin/fuzz-seeds" "$seeds" 2>/dev/null

targets=${FUZZ_TARGETS:-$(cd "$seeds" && ls)}
mkdir -p "$build/fuzz-logs"

# Longest input per target where the entry point has a limit of its own.
max_len() {
    case $1 in
        fuzz_sirvan_text) echo 487 ;;
        fuzz_qelto_tr) echo 48 ;;  # a clause of ten to twenty words; the search grows fast with length
        *) echo 0 ;;
    esac
}

workers() {
    local pair
    for pair in ${FUZZ_WORKERS:-}; do
        [[ ${pair%%=*} == "$1" ]] && { echo "${pair#*=}"; return; }
    done
    echo 1
}

# One process of a target: "target.N".
run_target() {
    local target=${1%.*}
    local corpus=$build/fuzz-corpus/$target crashes=$build/fuzz-crashes/$target
    mkdir -p "$corpus" "$crashes"
    local options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$crashes/")
    local limit
    limit=$(max_len "$target")
    [[ $limit != 0 ]] && options+=(-max_len="$limit")
    [[ -n ${FUZZ_RUNS:-} ]] && options+=(-runs="$FUZZ_RUNS")
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/bin/$target" "${options[@]}" "$corpus" "$seeds/$target" \
        >"$build/fuzz-logs/$1.log" 2>&1 || true
}
export -f run_target max_len
export build seeds seconds FUZZ_RUNS

rm -f "$build"/fuzz-logs/*.log
# Every target's first process, then the second processes, so that the
# processes of one target are spread over the run.
most=1
for target in $targets; do (($(workers "$target") > most)) && most=$(workers "$target"); done
for ((n = 1; n <= most; ++n)); do
    for target in $targets; do ((n <= $(workers "$target"))) && echo "$target.$n"; done
done | xargs -P "$parallel" -I{} bash -c 'run_target {}' || true

printf '%-22s %14s %8s\n' target executions crashes
for target in $targets; do
    executions=$(cat "$build/fuzz-logs/$target".*.log |
                 awk '/stat::number_of_executed_units:/ {sum += $2; seen = 1} END {print seen ? sum : "?"}')
    crashes=$(find "$build/fuzz-crashes/$target" -type f | wc -l)
    printf '%-22s %14s %8s\n' "$target" "${executions:-?}" "$crashes"
done
