#!/usr/bin/env bash
# data/truecase.txt: the usual spelling of the English words that the corpora
# do not write in lower case, with which qelto writes names in its output.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
english=$(cd "$TAVELIN_CORPORA/english" && pwd)
cd "$TAVELIN_BIN"
texts=("$english/brown.txt" "$english/bible-modern-english.txt" "$english/wikipedia-en-sample.txt.xz")
if stale data/truecase.txt -- "${texts[@]}" build-true-caser; then
    ./build-true-caser --out data/truecase.txt "${texts[0]}" "${texts[1]}" <(xz -dc "${texts[2]}")
else
    echo "true caser is up to date"
fi
