#!/usr/bin/env bash
# Sets up Tavelin on a Debian 12 machine: installs what is missing, builds,
# prepares data/ (models are trained from the corpora on the first run), then
# starts the program (default) or runs every test (--test).
# Every step is incremental: a second run redoes only what is missing or stale.
set -euo pipefail

mode=start
[[ "${1:-}" == "--test" ]] && mode=test

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TAVELIN_ROOT=$root
export TAVELIN_BUILD=${TAVELIN_BUILD:-$root/build}
export TAVELIN_BIN=$TAVELIN_BUILD/bin
export TAVELIN_CORPORA=${TAVELIN_CORPORA:-$root/../shared/corpora}
# Downloads outlive the build folder.
export TAVELIN_CACHE=${TAVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavelin}

"$root/scripts/install-packages.sh"

cmake -S "$root" -B "$TAVELIN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# TAVELIN_JOBS limits the build and the tests when several checkouts share a machine.
cmake --build "$TAVELIN_BUILD" --parallel "${TAVELIN_JOBS:-$(nproc)}"

for step in "$root"/scripts/prepare/*.sh; do
    [[ -e "$step" ]] || continue
    echo "== $(basename "$step" .sh)"
    bash "$step"
done

if [[ "$mode" == test ]]; then
    "$root/scripts/run-tests.sh"
elif [[ -x "$TAVELIN_BIN/tavelin" ]]; then
    # WebEngine's sandbox refuses to run as root.
    ((EUID == 0)) && export QTWEBENGINE_DISABLE_SANDBOX=1
    cd "$TAVELIN_BIN" && exec ./tavelin
else
    echo "Data prepared in $TAVELIN_BIN/data; the program itself is not built yet."
fi
