#!/usr/bin/env bash
# data/place-names.txt: country, region and city names in Chinese with the
# English news writes for them, from the ISO 3166 catalogues of iso-codes and
# the territory and city names of unicode-cldr-core; the translation models
# and the true caser learn names from it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/fresh.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/require.sh"
: "${TAVELIN_BIN:?}"
cd "$TAVELIN_BIN"
catalogues=/usr/share/locale/zh_CN/LC_MESSAGES
cldr=/usr/share/unicode/cldr/common/main
sources=("$catalogues/iso_3166-1.mo" "$catalogues/iso_3166-2.mo" "$cldr/zh.xml" "$cldr/en.xml")
for file in "${sources[@]}"; do
    [[ -e $file ]] && continue
    echo "place names not made: $file is missing; install the Debian packages iso-codes and unicode-cldr-core" \
        "(scripts/install-packages.sh does)" >&2
    exit 1
done
require_commands "place names" msgunfmt
require "place names" build-place-names
if stale data/place-names.txt data/place-names.txt.sum -- "${sources[@]}" build-place-names; then
    # Written out first so that a catalogue msgunfmt cannot read stops the step.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    msgunfmt "$catalogues/iso_3166-1.mo" >"$scratch/countries.po"
    msgunfmt "$catalogues/iso_3166-2.mo" >"$scratch/regions.po"
    ./build-place-names --cldr-zh "$cldr/zh.xml" --cldr-en "$cldr/en.xml" \
        --countries "$scratch/countries.po" --regions "$scratch/regions.po" --out data/place-names.txt
else
    echo "place names are up to date"
fi
