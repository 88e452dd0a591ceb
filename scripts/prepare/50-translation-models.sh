#!/usr/bin/env bash
# The translation models data/phrase-table.0-0 and data/EN.lm, trained from the
# Tatoeba pairs (the sample listed in training/translation/heldout-lines.txt
# held out), the TICO-19 pairs, CC-CEDICT and the English corpora; then qelto
# is started once so that its binary phrase table and language-model cache
# exist. Each step runs only when its outputs are missing or older than its
# sources or its trainer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/require.sh"
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
root=${TAVELIN_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
corpora=$(cd "$TAVELIN_CORPORA" && pwd)
cd "$TAVELIN_BIN"

tools=(build-translation-corpus train-lm train-phrase-table reweight-phrase-table qelto-cli libqelto.so libsirvan.so)
segmenter=(data/Ci.dct data/BigramCi.dct data/POS.ctx data/person.dct data/person.ctx data/place.dct data/place.ctx)
lexicon=(data/mpun.dat data/mpan.dat data/mptr.dat data/mpsp.dat data/ptnidx.dat data/ptntree.dat data/spl.dat
    data/ptnvoc.dat data/splvoc.dat sample/cedict.txt)
pairs=$corpora/tatoeba-cmn-eng/cmn.txt
english=$corpora/english
heldout=$root/training/translation/heldout-lines.txt
places=data/place-names.txt
require "translation models" "${tools[@]}" "${segmenter[@]}" "${lexicon[@]}" "$pairs" "$heldout" "$places" \
    "$english/brown.txt" "$english/bible-modern-english.txt"
work=sample/translation
corpus=($work/train.zh $work/train.en $work/train.cmn $work/heldout.zh $work/heldout.en $work/heldout.gloss
    $work/dictionary.txt)
store=(data/srcidx.dat data/srctree.dat data/tgt.dat data/srcvoc.dat data/tgtvoc.dat)

tico=$corpora/zh-en-tico19/tico19-test
if stale "${corpus[@]}" -- "$pairs" "$tico.zh" "$tico.en" "$heldout" "$places" build-translation-corpus libsirvan.so \
    "${segmenter[@]}" "${lexicon[@]}"; then
    echo "translation pairs: analysing the Chinese side (about 10 s)"
    ./build-translation-corpus --pairs "$pairs" --more-chinese "$tico.zh" --more-english "$tico.en" \
        --held-out "$heldout" --dictionary sample/cedict.txt --place-names "$places" --out $work
fi
wikipedia=$english/wikipedia-en-sample.txt.xz
if stale data/EN.lm -- $work/train.en $work/dictionary.txt "$english/brown.txt" "$english/bible-modern-english.txt" \
    "$wikipedia" train-lm; then
    echo "English model: reading 13 M words (about 15 s)"
    rm -f data/EN.lm.sum
    ./train-lm --pairs $work/train.en --english "$english" --wikipedia <(xz -dc "$wikipedia") \
        --keep $work/dictionary.txt --min-count 3 --min-bigram 2 --out data/EN.lm
fi
if stale $work/phrase-table.unweighted -- $work/train.zh $work/train.en $work/dictionary.txt train-phrase-table; then
    echo "phrase table: aligning the pairs and counting phrases (about 45 s on two cores)"
    ./train-phrase-table --source $work/train.zh --target $work/train.en --dictionary $work/dictionary.txt \
        --out $work/phrase-table.unweighted
fi
weights=$root/training/translation/tuned-weights.txt
if stale data/phrase-table.0-0 -- $work/phrase-table.unweighted "$weights" reweight-phrase-table; then
    ./reweight-phrase-table --weights "$weights" --in $work/phrase-table.unweighted --out data/phrase-table.0-0
fi
# qelto builds the binary table when its index is missing and caches the model it had to read.
refresh=false
if stale "${store[@]}" -- data/phrase-table.0-0 libqelto.so; then
    rm -f "${store[@]}"
    refresh=true
fi
if stale data/EN.lm.cache -- data/EN.lm libqelto.so; then
    rm -f data/EN.lm.cache
    refresh=true
fi
if $refresh; then
    start=$(date +%s%N)
    echo | ./qelto-cli >/dev/null
    echo "binary phrase table and model cache made in $((($(date +%s%N) - start) / 1000000)) ms"
else
    echo "translation models are up to date"
fi
