#!/usr/bin/env bash
# Runs every test (extra arguments go to ctest, e.g. -L gui); widget and page tests need a display, so they get a virtual one.
set -euo pipefail
build=${TAVELIN_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
((EUID == 0)) && export QTWEBENGINE_DISABLE_SANDBOX=1
run=(ctest --test-dir "$build" --output-on-failure --parallel "${TAVELIN_JOBS:-$(nproc)}" "$@")
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "${run[@]}"
fi
exec "${run[@]}"
