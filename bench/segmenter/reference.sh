#!/usr/bin/env bash
# Byte-identical check of the segmenter on whole corpora: `tavelin-cli segment
# --tags` over the People's Daily text (tags removed) and the UD Chinese text,
# against a reference recorded before a change that must not alter output.
#
#   reference.sh record [--base COMMIT]   write the reference (default: the
#                                         current build; --base builds
#                                         libsirvan.so of COMMIT and uses it)
#   reference.sh check                    segment again and diff
#
# Texts and references live in build/segmenter-reference (not in git).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TAVELIN_BUILD:-$root/build}
corpora=${TAVELIN_CORPORA:-$root/../shared/corpora}
work=$build/segmenter-reference
mkdir -p "$work"

texts() {
    # Paragraph id, "/tag" and compound brackets removed; GBK to UTF-8.
    if [[ ! -s $work/pfr.txt ]]; then
        iconv -f GBK -t UTF-8 "$corpora/pfr1998-01/199801.txt" | tr -d '\r' |
            sed -E 's/^[0-9-]+\/m +//; s/\][a-zA-Z]+//g; s/\/[A-Za-z]+( |$)/ /g; s/ \[/ /g; s/^\[//; s/ +//g' >"$work/pfr.txt"
    fi
    if [[ ! -s $work/ud.txt ]]; then
        cat "$corpora"/ud-gsdsimp/*.conllu | sed -n 's/^# text = //p' >"$work/ud.txt"
    fi
}

# Segments both texts with the tavelin-cli in folder $1.
segment() {
    local bin=$1 out=$2
    for name in pfr ud; do
        (cd "$bin" && ./tavelin-cli segment --tags <"$work/$name.txt" >"$out.$name")
    done
}

# A program folder like build/bin whose libsirvan.so is built from commit $1.
base_folder() {
    local commit=$1 base=$work/base-$1
    if [[ ! -f $base/bin/libsirvan.so ]]; then
        rm -rf "$base" && mkdir -p "$base/src" "$base/bin"
        git -C "$root" archive "$commit" | tar -x -C "$base/src"
        cmake -S "$base/src" -B "$base/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$base/build" --target sirvan >/dev/null
        for entry in "$build/bin"/*; do ln -sfn "$entry" "$base/bin/"; done
        rm "$base/bin/libsirvan.so" "$base/bin/tavelin-cli"
        # The program finds its engines beside its real path: copy, not link.
        cp "$build/bin/tavelin-cli" "$base/bin/"
        cp "$base/build/bin/libsirvan.so" "$base/bin/"
    fi
    echo "$base/bin"
}

texts
case ${1:-} in
record)
    bin=$build/bin
    [[ ${2:-} == --base ]] && bin=$(base_folder "${3:?--base needs a commit}")
    segment "$bin" "$work/reference"
    wc -c "$work"/reference.*
    ;;
check)
    segment "$build/bin" "$work/current"
    for name in pfr ud; do
        if ! cmp -s "$work/reference.$name" "$work/current.$name"; then
            echo "segmenter output changed on $name:"
            diff "$work/reference.$name" "$work/current.$name" | head -20
            exit 1
        fi
    done
    echo "segmenter output identical to the reference ($(wc -l <"$work/reference.pfr") + $(wc -l <"$work/reference.ud") lines)"
    ;;
*)
    echo "usage: reference.sh record [--base COMMIT] | check" >&2
    exit 2
    ;;
esac
