#!/usr/bin/env bash
# data/transliteration.txt: how foreign names transliterated in Chinese are
# spelt in English, learnt from the dictionary's names; the study core spells
# the names the dictionary does not know with it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
: "${TAVELIN_BIN:?}"
cd "$TAVELIN_BIN"
dictionary=sample/cedict.txt
if stale data/transliteration.txt -- "$dictionary" build-transliteration; then
    rm -f data/transliteration.txt.sum
    ./build-transliteration --dictionary "$dictionary" --out data/transliteration.txt
else
    echo "transliteration model is up to date"
fi
