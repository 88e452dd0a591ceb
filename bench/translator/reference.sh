#!/usr/bin/env bash
# Byte-identical check of the translator on the news development sets:
# `tavelin-cli translate` over newstest2017.zh and newstest2018.zh, against a
# reference recorded before a change that must not alter output.
#
#   reference.sh record   translate with the current build and keep the result
#   reference.sh check    translate again and diff
#
# THREADS (default 3) threads translate; the output does not depend on them.
# References live in build/translator-reference (not in git).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TAVELIN_BUILD:-$root/build}
corpora=$(cd "${TAVELIN_CORPORA:-$root/../shared/corpora}" && pwd)
threads=${THREADS:-3}
work=$build/translator-reference
mkdir -p "$work"
names=(newstest2017 newstest2018)

# Translates both sets into $1.NAME.
translate() {
    local out=$1
    for name in "${names[@]}"; do
        (cd "$build/bin" && ./tavelin-cli translate --threads "$threads" \
            <"$corpora/zh-en-news-dev/$name.zh" >"$out.$name")
    done
}

case ${1:-} in
record)
    translate "$work/reference"
    wc -c "$work"/reference.*
    ;;
check)
    translate "$work/current"
    for name in "${names[@]}"; do
        if ! cmp -s "$work/reference.$name" "$work/current.$name"; then
            echo "translator output changed on $name:"
            diff "$work/reference.$name" "$work/current.$name" | head -20
            exit 1
        fi
    done
    echo "translator output identical to the reference ($(wc -l <"$work/reference.newstest2017") +" \
        "$(wc -l <"$work/reference.newstest2018") lines)"
    ;;
*)
    echo "usage: reference.sh record | check" >&2
    exit 2
    ;;
esac
