#!/usr/bin/env bash
# The segmenter's seven models and its two taggers in the program folder,
# trained from the People's Daily corpus (the last five days of January held
# out), with the unseen words of the learner's dictionary (sample/cedict.txt,
# made by 10-lexicon.sh) when
# it is there. Runs only when a model is missing or older than the corpus,
# the dictionary or the trainer.
#   20-segmenter-models.sh [--corpora DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/require.sh"
: "${TAVELIN_BIN:?}"
corpora=${TAVELIN_CORPORA:-${TAVELIN_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}/../shared/corpora}
if [[ ${1:-} == --corpora ]]; then
    corpora=${2:?--corpora needs a folder}
fi
corpora=$(cd "$corpora" && pwd)
corpus=$corpora/pfr1998-01/199801.txt
cd "$TAVELIN_BIN"
lexicon=sample/cedict.txt

require "segmenter models" train-segmenter "$corpus"

models=(data/Ci.dct data/BigramCi.dct data/POS.ctx data/person.dct data/person.ctx data/place.dct data/place.ctx data/chartag.dat data/postag.dat)
if stale "${models[@]}" -- "$corpus" ./train-segmenter "$lexicon"; then
    for model in "${models[@]}"; do rm -f "$model.sum"; done
    if [[ -r $lexicon ]]; then
        ./train-segmenter --corpora "$corpora" --out data --lexicon "$lexicon"
    else
        echo "no $lexicon; segmenter models trained without the dictionary's words"
        ./train-segmenter --corpora "$corpora" --out data --no-lexicon
    fi
else
    echo "segmenter models are up to date"
fi
