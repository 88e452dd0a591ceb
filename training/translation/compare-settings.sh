#!/usr/bin/env bash
# Measures trainer settings on a development sample drawn from the training
# pairs (never on the held-out pairs): 1,000 training pairs are set aside,
# the models are trained on the rest and BLEU of tavelin-cli translate on the
# sample is printed for every setting.
#   TAVELIN_BIN=build/bin TAVELIN_CORPORA=... compare-settings.sh [--seed WORD] [--lm "train-lm options"]
#       "train-phrase-table options" ...
# Example: compare-settings.sh "--penalty 1" "--penalty 0.5" "--dictionary-use none"
# WORD (default tavelin-development) seeds the draw of the sample.
# Needs the files scripts/prepare/50-translation-models.sh writes to sample/translation/.
set -euo pipefail
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
lm_options= seed=tavelin-development
while [[ ${1:-} == --lm || ${1:-} == --seed ]]; do
    if [[ $1 == --lm ]]; then lm_options=$2; else seed=$2; fi
    shift 2
done
cd "$TAVELIN_BIN"
source=sample/translation
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The sample: training lines drawn once with a fixed random source.
lines=$(wc -l <$source/train.en)
seq 1 "$lines" | shuf -n 1000 --random-source=<(yes "$seed") | sort -n >"$scratch/sample"
split_side() {
    awk -v sample="$scratch/sample" -v kept="$2" -v rest="$3" '
        BEGIN { while ((getline n < sample) > 0) chosen[n] = 1 }
        { if (FNR in chosen) { if (kept != "") print > kept } else if (rest != "") print > rest }' "$source/$1"
}
split_side train.zh "" "$scratch/rest.zh"
split_side train.en "$scratch/sample.en" "$scratch/rest.en"
split_side train.cmn "$scratch/sample.cmn" ""

program=$scratch/program
mkdir -p "$program/data"
cp tavelin-cli qelto-cli libsirvan.so libqelto.so "$program/"
for file in data/*; do
    case ${file#data/} in
        EN.lm* | phrase-table.0-0 | srcidx.dat | srctree.dat | tgt.dat | srcvoc.dat | tgtvoc.dat) ;;
        *) ln -s "$PWD/$file" "$program/data/" ;;
    esac
done
# shellcheck disable=SC2086
./train-lm --pairs "$scratch/rest.en" --english "$TAVELIN_CORPORA/english" --out "$program/data/EN.lm" $lm_options

for setting in "$@"; do
    rm -f "$program"/data/{srcidx,srctree,tgt,srcvoc,tgtvoc}.dat
    # shellcheck disable=SC2086
    ./train-phrase-table --source "$scratch/rest.zh" --target "$scratch/rest.en" --dictionary $source/dictionary.txt \
        --out "$program/data/phrase-table.0-0" $setting >/dev/null
    (cd "$program" && ./tavelin-cli translate <"$scratch/sample.cmn" >"$scratch/output.txt")
    printf '%-40s ' "$setting"
    ./bleu-score "$scratch/sample.en" "$scratch/output.txt"
done
