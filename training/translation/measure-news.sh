#!/usr/bin/env bash
# BLEU, chrF2, empty translations and lines with Chinese characters left of
# tavelin-cli translate on the news development sets and on the held-out
# Tatoeba pairs, with the models in TAVELIN_BIN/data.
#   TAVELIN_BIN=build/bin TAVELIN_CORPORA=... measure-news.sh [SET ...]
# SET is newstest2017, newstest2018 (the default: both) or tatoeba; JOBS
# (default 4) translators share the lines. Translations are kept in
# TAVELIN_BIN/sample/translation/measured/SET.txt.
set -euo pipefail
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
corpora=$(cd "$TAVELIN_CORPORA" && pwd)
cd "$TAVELIN_BIN"
jobs=${JOBS:-4}
kept=sample/translation/measured
mkdir -p "$kept"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Lines in, translations out in the same order, shared among $jobs translators.
translate_in_parts() {
    local text=$1 out=$2 part
    split -n "l/$jobs" -d "$text" "$scratch/part."
    for part in "$scratch"/part.*; do
        ./tavelin-cli translate <"$part" >"$part.out" &
    done
    wait
    cat "$scratch"/part.*.out >"$out"
    rm -f "$scratch"/part.*
}

sets=("$@")
((${#sets[@]})) || sets=(newstest2017 newstest2018)
for set in "${sets[@]}"; do
    case $set in
        tatoeba) text=sample/translation/heldout.zh references=sample/translation/heldout.en ;;
        newstest*) text=$corpora/zh-en-news-dev/$set.zh references=$corpora/zh-en-news-dev/$set.en ;;
        *) echo "measure-news.sh: unknown set $set" >&2; exit 2 ;;
    esac
    start=$(date +%s%N)
    translate_in_parts "$text" "$kept/$set.txt"
    seconds=$((($(date +%s%N) - start) / 1000000000))
    printf '%-13s %s (%d s)\n' "$set" "$(./score-translations "$references" "$kept/$set.txt")" "$seconds"
done
