#!/usr/bin/env bash
# Damages the lexicon's and the translator's data files one at a time in a copy of the program
# folder and prints, for every file and damage, what tavelin-cli's lookup,
# segment, translate, study and examples did compared with the undamaged copy:
#
#   =       same output and exit status
#   named   different, and standard error names the damaged file
#   SILENT  different, and nothing names the file
#   CRASH   ended by a signal
#   TIMEOUT still running after two minutes
#
#   scripts/damage-matrix.sh [PROGRAM_FOLDER]      default build/bin
#
# Damages: removed, truncated to half, three bytes flipped, unreadable
# (mode 000; as root the commands run as nobody so that the mode counts).
# DAMAGE_FILES overrides the list of files (names in data/); with
# DAMAGE_WITHOUT_SUMS=1 the copy has no checksum files, so that only the
# readers' structure checks are at work. Exits 1 when any cell is SILENT,
# CRASH or TIMEOUT.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(cd "${1:-$root/build/bin}" && pwd)
store=(ptnidx.dat ptntree.dat spl.dat ptnvoc.dat splvoc.dat)
maps=(mpan.dat mpun.dat mptr.dat mpsp.dat)
corpus=(population.dat passenger.dat ticket.dat train.dat car.dat)
translation=(EN.lm EN.lm.cache phrase-table.0-0 srcidx.dat srctree.dat tgt.dat srcvoc.dat tgtvoc.dat)
files=(${DAMAGE_FILES:-${store[*]} ${maps[*]} HskAll.txt ${corpus[*]} ${translation[*]}})
# Checksum files beside the data files are damaged too, when there are any.
if [[ -z ${DAMAGE_FILES:-} && -z ${DAMAGE_WITHOUT_SUMS:-} ]]; then
    for file in "${files[@]}"; do
        [[ -e $program/data/$file.sum ]] && files+=("$file.sum")
    done
fi
damages=(removed half flipped unreadable)
commands=(lookup segment translate study examples)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/pristine/sample" "$work/run"
cp -p "$program"/tavelin-cli "$program"/lib*.so "$work/pristine/"
cp -rp "$program/data" "$work/pristine/"
[[ -e $program/sample/cedict.txt ]] && cp -p "$program/sample/cedict.txt" "$work/pristine/sample/"
[[ -n ${DAMAGE_WITHOUT_SUMS:-} ]] && rm -f "$work"/pristine/data/*.sum
cp -rp "$work/pristine/." "$work/run/"

as_user=()
if ((EUID == 0)); then
    chown -R 65534:65534 "$work/pristine" "$work/run"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# run_command NAME OUT: the command's standard output, then its exit status, in OUT.out; standard error in OUT.err.
run_command() {
    local status=0
    case $1 in
        lookup) (cd "$work/run" && timeout 120 "${as_user[@]}" ./tavelin-cli lookup 你好) ;;
        segment) (cd "$work/run" && printf '江泽民在北京大学说：三百五十个。\n' |
                      timeout 120 "${as_user[@]}" ./tavelin-cli segment) ;;
        translate) (cd "$work/run" && printf '他很好\n三个人，这本书是我的。\n' |
                        timeout 120 "${as_user[@]}" ./tavelin-cli translate) ;;
        study) (cd "$work/run" && printf '我們學習中文，他很好。\n' |
                    timeout 120 "${as_user[@]}" ./tavelin-cli study --gloss) ;;
        examples) (cd "$work/run" && timeout 120 "${as_user[@]}" ./tavelin-cli examples 学习) ;;
    esac >"$2.out" 2>"$2.err" || status=$?
    echo "exit $status" >>"$2.out"
}

damage() {
    local path=$work/run/data/$1 size
    [[ -e $path ]] || return 0
    size=$(stat -c %s "$path")
    case $2 in
        removed) rm -f "$path" ;;
        half) truncate -s $((size / 2)) "$path" ;;
        flipped)
            local at
            for at in $((size / 3)) $((size / 2)) $((size * 2 / 3)); do
                ((at < size)) || continue
                local byte
                byte=$(xxd -s "$at" -l 1 -p "$path")
                printf "$(printf '\\x%02x' $((0x$byte ^ 0x5A)))" |
                    dd of="$path" bs=1 seek="$at" count=1 conv=notrunc status=none
            done ;;
        unreadable) chmod 000 "$path" ;;
    esac
}

# Puts back every data file a case changed, removed or added.
restore() {
    local file
    for file in "$work"/pristine/data/*; do
        local name=${file##*/}
        if [[ ! -e $work/run/data/$name || $work/run/data/$name -nt $work/marker || $name == "$1" ]]; then
            rm -rf "$work/run/data/$name"
            cp -p "$file" "$work/run/data/$name"
        fi
    done
    for file in "$work"/run/data/*; do
        [[ -e $work/pristine/data/${file##*/} ]] || rm -rf "$file"
    done
}

for command in "${commands[@]}"; do run_command "$command" "$work/base-$command"; done

printf '%-18s %-11s' file damage
printf ' %-9s' "${commands[@]}"
printf '\n'
failed=0
for file in "${files[@]}"; do
    [[ -e $work/run/data/$file ]] || { printf '%-18s (not in data/)\n' "$file"; continue; }
    for how in "${damages[@]}"; do
        damage "$file" "$how"
        touch "$work/marker"
        printf '%-18s %-11s' "$file" "$how"
        for command in "${commands[@]}"; do
            out=$work/case-$command
            run_command "$command" "$out"
            status=$(tail -n 1 "$out.out")
            status=${status#exit }
            if ((status == 124)); then
                cell=TIMEOUT
            elif ((status > 128)); then
                cell=CRASH
            elif cmp -s "$out.out" "$work/base-$command.out"; then
                cell="="
            elif grep -qF "${file%.sum}" "$out.err"; then
                cell=named
            else
                cell=SILENT
            fi
            [[ $cell == SILENT || $cell == CRASH || $cell == TIMEOUT ]] && failed=1
            printf ' %-9s' "$cell"
        done
        printf '\n'
        restore "$file"
    done
done
exit "$failed"
