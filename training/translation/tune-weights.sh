#!/usr/bin/env bash
# Coordinate search of the decoder weights that reweight-phrase-table folds
# into the phrase table, for BLEU of tavelin-cli translate on a development
# set (by default newstest2017; never the sets measured on). Each pass tries
# every weight at a few multiples (the word penalty at a few offsets) of its
# value, the candidates in parallel, and keeps the best; the steps shrink
# after each pass.
#   TAVELIN_BIN=build/bin TAVELIN_CORPORA=... tune-weights.sh [START] > weights.txt
# START (default training/translation/tuned-weights.txt) holds the weights to
# start from; PASSES (default 2), STEP (the first pass's step, default 1: a
# weight is tried at 1/2, 2/3, 3/2 and 2 times its value, the word penalty at
# -1, -1/2, +1/2 and +1 from it), JOBS (translators per candidate, default 3)
# and SET (default newstest2017) can be set in the environment. Needs
# sample/translation/phrase-table.unweighted (scripts/prepare/50-translation-models.sh).
# The best weights go to standard output, the progress to standard error.
set -euo pipefail
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
start=$(realpath "${1:-$here/tuned-weights.txt}")
corpora=$(cd "$TAVELIN_CORPORA" && pwd)
set_name=${SET:-newstest2017} passes=${PASSES:-2} jobs=${JOBS:-3}
text=$corpora/zh-en-news-dev/$set_name.zh references=$corpora/zh-en-news-dev/$set_name.en
cd "$TAVELIN_BIN"
table=$PWD/sample/translation/phrase-table.unweighted
[[ -e $table ]] || { echo "tune-weights.sh: $table is missing" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

names=(phi-source lex-source phi-target lex-target phrase-penalty word-penalty)
declare -A weight
while read -r name value _; do
    [[ -n $name && $name != \#* ]] && weight[$name]=$value
done <"$start"

# A program folder like this one with its own phrase table.
make_program() {
    local folder=$1 file
    mkdir -p "$folder/data"
    cp tavelin-cli qelto-cli libsirvan.so libqelto.so reweight-phrase-table score-translations "$folder/"
    for file in data/*; do
        case ${file#data/} in
            phrase-table.0-0 | srcidx.dat | srctree.dat | tgt.dat | srcvoc.dat | tgtvoc.dat) ;;
            *) ln -s "$PWD/$file" "$folder/data/" ;;
        esac
    done
}

# Writes the weights of the array named $1 as a weights file.
write_weights() {
    local -n values=$1
    local name
    for name in "${names[@]}"; do echo "$name ${values[$name]}"; done
}

# BLEU on the development set with the weights file $2, in program folder $1.
score() {
    local folder=$1 weights=$2 part
    (
        cd "$folder"
        rm -f data/{srcidx,srctree,tgt,srcvoc,tgtvoc}.dat
        ./reweight-phrase-table --weights "$weights" --in "$table" --out data/phrase-table.0-0
        echo | ./qelto-cli >/dev/null
        split -n "l/$jobs" -d "$text" part.
        for part in part.??; do ./tavelin-cli translate <"$part" >"$part.out" & done
        wait
        cat part.??.out >output.txt
        rm -f part.*
        ./score-translations "$references" output.txt | sed 's/^BLEU = \([0-9.]*\).*/\1/'
    )
}

candidates_of() {
    local name=$1 value=$2 step=$3
    if [[ $name == word-penalty ]]; then
        awk -v v="$value" -v s="$step" 'BEGIN { printf "%g %g %g %g\n", v - s, v - s / 2, v + s / 2, v + s }'
    else
        awk -v v="$value" -v s="$step" 'BEGIN { printf "%g %g %g %g\n", v / (1 + s), v / (1 + s / 2), v * (1 + s / 2), v * (1 + s) }'
    fi
}

for k in 0 1 2 3 4; do make_program "$scratch/program.$k"; done
write_weights weight >"$scratch/best.txt"
best=$(score "$scratch/program.0" "$scratch/best.txt")
echo "start: BLEU $best" >&2
step=${STEP:-1.0}
for ((pass = 1; pass <= passes; ++pass)); do
    for name in "${names[@]}"; do
        read -r -a values <<<"$(candidates_of "$name" "${weight[$name]}" "$step")"
        for k in "${!values[@]}"; do
            declare -A trial=()
            for n in "${names[@]}"; do trial[$n]=${weight[$n]}; done
            trial[$name]=${values[$k]}
            write_weights trial >"$scratch/trial.$k.txt"
            score "$scratch/program.$k" "$scratch/trial.$k.txt" >"$scratch/bleu.$k" &
        done
        wait
        for k in "${!values[@]}"; do
            bleu=$(cat "$scratch/bleu.$k")
            echo "pass $pass: $name ${values[$k]}: BLEU $bleu" >&2
            if awk -v a="$bleu" -v b="$best" 'BEGIN { exit !(a > b) }'; then
                best=$bleu
                weight[$name]=${values[$k]}
            fi
        done
        echo "pass $pass: $name = ${weight[$name]}, best BLEU $best" >&2
    done
    step=$(awk -v s="$step" 'BEGIN { print s / 2 }')
done
echo "# BLEU $best on $set_name"
write_weights weight
