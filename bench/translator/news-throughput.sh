#!/usr/bin/env bash
# Throughput of "tavelin-cli translate" on news: the lines of newstest2018.zh
# repeated to MEGABYTES (default 16) MB, translated on THREADS threads (default
# one per core); prints the wall time, the lines per second and the peak
# resident memory.
#   TAVELIN_BIN=build/bin TAVELIN_CORPORA=../shared/corpora news-throughput.sh [MEGABYTES [THREADS]]
set -euo pipefail
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
news=$(cd "$TAVELIN_CORPORA" && pwd)/zh-en-news-dev/newstest2018.zh
megabytes=${1:-16}
threads=${2:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

text=$scratch/news.zh
while (($(stat -c %s "$text" 2>/dev/null || echo 0) < megabytes * 1000000)); do cat "$news" >>"$text"; done
head -c $((megabytes * 1000000)) "$text" | sed '$d' >"$scratch/cut.zh"
lines=$(wc -l <"$scratch/cut.zh")

cd "$TAVELIN_BIN"
/usr/bin/time -v ./tavelin-cli translate --threads "$threads" <"$scratch/cut.zh" >"$scratch/out.en" 2>"$scratch/time.txt"
seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time.txt")
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt")
printf '%s lines (%s MB) on %s threads: %s wall, peak RSS %s MB, %s output lines\n' "$lines" "$megabytes" "$threads" \
    "$seconds" "$((peak / 1024))" "$(wc -l <"$scratch/out.en")"
