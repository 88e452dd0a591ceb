#!/usr/bin/env bash
# data/truecase.txt: the usual spelling of the English words that the corpora
# do not write in lower case, with which qelto writes names in its output;
# the place-name table and the dictionary's names spell the names the corpora
# hardly use and the names of several words.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
english=$(cd "$TAVELIN_CORPORA/english" && pwd)
cd "$TAVELIN_BIN"
texts=("$english/brown.txt" "$english/bible-modern-english.txt" "$english/wikipedia-en-sample.txt.xz")
places=data/place-names.txt dictionary=sample/cedict.txt
if stale data/truecase.txt -- "${texts[@]}" "$places" "$dictionary" build-true-caser; then
    rm -f data/truecase.txt.sum
    ./build-true-caser --out data/truecase.txt --names "$places" --dictionary "$dictionary" \
        "${texts[0]}" "${texts[1]}" <(xz -dc "${texts[2]}")
else
    echo "true caser is up to date"
fi
