#!/usr/bin/env bash
# Checksum files (name + ".sum") for the data files that have none:
# the files made before checksums were written, and those the earlier steps
# made anew (they remove the old checksum when they do). The stores and the
# example corpus get theirs from their builders. A checksum file also tells
# the program that the set-up made its file, so that its loss is reported.
set -euo pipefail
: "${TAVELIN_BIN:?}"
cd "$TAVELIN_BIN"
if [[ ! -x ./data-checksum ]]; then
    echo "data-checksum is not built; checksum files skipped"
    exit 0
fi
files=(mpan.dat mpun.dat mptr.dat mpsp.dat HskAll.txt EN.lm
    ptnidx.dat ptntree.dat spl.dat ptnvoc.dat splvoc.dat
    srcidx.dat srctree.dat tgt.dat srcvoc.dat tgtvoc.dat
    population.dat passenger.dat ticket.dat train.dat car.dat place-names.txt truecase.txt transliteration.txt
    Ci.dct BigramCi.dct POS.ctx person.dct person.ctx place.dct place.ctx chartag.dat postag.dat)
made=()
for file in "${files[@]}"; do
    [[ -e data/$file && ! -e data/$file.sum ]] || continue
    ./data-checksum "data/$file"
    made+=("$file")
done
echo "checksum files: ${#made[@]} made${made[*]:+ (${made[*]})}"
