#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs it, printing how long configuring, building and testing took.
#
#   scripts/sanitize-tests.sh [PARALLEL]      default: every core
#
# TAVELIN_ASAN_BUILD names another build folder. Any sanitizer report fails its
# test, except leaks in the widget and page tests (see below).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVELIN_ASAN_BUILD:-$root/build-asan}
parallel=${1:-$(nproc)}
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:new_delete_type_mismatch=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitize-suppressions.txt:print_suppressions=0}

seconds() { date +%s; }
start=$(seconds)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
configured=$(seconds)
cmake --build "$build" --parallel "$parallel"
built=$(seconds)
# The tests that need the prepared models read the main build's data/: in CI
# they fail without it.
prepared=${TAVELIN_BUILD:-$root/build}/bin/data
if [[ -d $prepared && ! -e $build/bin/data ]]; then
    ln -s "$prepared" "$build/bin/data"
fi
# Qt plugins unloaded at exit leave leaks no suppression can name (their
# module is gone), so the widget and page tests run without leak checks; every
# other test keeps them.
windowed="gui|e2e"
status=0
TAVELIN_BUILD=$build "$root/scripts/run-tests.sh" -LE "$windowed" || status=$?
# The install test checks the installed layout, which the link to the main
# build's data/ cannot give; the main build runs it.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" TAVELIN_BUILD=$build "$root/scripts/run-tests.sh" -L "$windowed" \
    -E '^install_test$' || status=$?
tested=$(seconds)

echo "sanitizer suite: configure $((configured - start)) s, build $((built - configured)) s," \
     "tests $((tested - built)) s, total $((tested - start)) s"
exit "$status"
