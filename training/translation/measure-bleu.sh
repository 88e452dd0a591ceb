#!/usr/bin/env bash
# BLEU on the held-out pairs of tavelin-cli translate with the trained models,
# of the same engine with an empty phrase table (every word passed through,
# then glossed by the program) and of the word-by-word CC-CEDICT gloss.
#   TAVELIN_BIN=build/bin measure-bleu.sh [TEXT REFERENCES]
# TEXT and REFERENCES default to the held-out files that
# scripts/prepare/50-translation-models.sh writes to sample/translation/.
set -euo pipefail
: "${TAVELIN_BIN:?}"
cd "$TAVELIN_BIN"
text=$(realpath "${1:-sample/translation/heldout.zh}")
references=$(realpath "${2:-sample/translation/heldout.en}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A program folder like this one whose phrase table holds nothing.
program_with_empty_table() {
    local folder=$1 file
    mkdir -p "$folder/data"
    cp tavelin-cli libsirvan.so libqelto.so "$folder/"
    for file in data/*; do
        case ${file#data/} in
            phrase-table.0-0 | srcidx.dat | srctree.dat | tgt.dat | srcvoc.dat | tgtvoc.dat) ;;
            *) ln -s "$PWD/$file" "$folder/data/" ;;
        esac
    done
    : >"$folder/data/phrase-table.0-0"
}

./tavelin-cli translate <"$text" >"$scratch/system.txt"
program_with_empty_table "$scratch/empty"
(cd "$scratch/empty" && ./tavelin-cli translate 2>/dev/null) <"$text" >"$scratch/pass-through.txt"
./gloss-baseline <"$text" >"$scratch/gloss.txt"
for run in system pass-through gloss; do
    printf '%-13s' "$run"
    ./bleu-score "$references" "$scratch/$run.txt"
done
