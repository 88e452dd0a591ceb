#!/usr/bin/env bash
# The example-sentence corpus (data/population.dat, passenger.dat, ticket.dat,
# train.dat, car.dat), built from the Tatoeba pairs with the segmenter. Runs
# only when a corpus file is missing or older than the pairs, the segmenter,
# its models or the generator.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/require.sh"
: "${TAVELIN_BIN:?}" "${TAVELIN_CORPORA:?}"
cd "$TAVELIN_BIN"

pairs=$TAVELIN_CORPORA/tatoeba-cmn-eng/cmn.txt
models=(data/Ci.dct data/BigramCi.dct data/POS.ctx data/person.dct data/person.ctx data/place.dct data/place.ctx)
outputs=(data/population.dat data/passenger.dat data/ticket.dat data/train.dat data/car.dat)
inputs=("$pairs" build-examples libsirvan.so "${models[@]}")

require "example corpus" "${inputs[@]}"

if stale "${outputs[@]}" -- "${inputs[@]}"; then
    ./build-examples --corpora "$TAVELIN_CORPORA"
else
    echo "example corpus up to date"
fi
