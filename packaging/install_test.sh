#!/usr/bin/env bash
# Installs into a temporary prefix and builds the Debian package, then runs the
# installed programs as a fresh user would: from an empty folder, with a home
# of their own and no display.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd) data=$2
[[ -e "$data/mpun.dat" ]] || { echo "data/ not prepared: skipped"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/work"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {  # expect WANTED COMMAND...: standard output holds WANTED and the status is 0
    local wanted=$1 output
    shift
    output=$("$@") || fail "$* exited $?"
    [[ "$output" == *"$wanted"* ]] || fail "$*: '$wanted' not in: $output"
}
expect_status() {  # expect_status STATUS WANTED COMMAND...: standard error holds WANTED
    local status=$1 wanted=$2 errors
    shift 2
    errors=$("$@" 2>&1 >/dev/null) && fail "$* succeeded"
    [[ $? == "$status" ]] || fail "$* did not exit $status"
    [[ "$errors" == *"$wanted"* ]] || fail "$*: '$wanted' not in: $errors"
}
as_new_user() { (cd "$scratch/work" && env -i HOME="$scratch/home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"); }

# Every program, engine, page and icon of the installed layout.
check_layout() {
    local root=$1 size
    for file in bin/tavelin bin/tavelin-cli lib/tavelin/libsirvan.so lib/tavelin/libqelto.so \
        share/tavelin/data/mpun.dat share/tavelin/data/EN.lm share/man/man1/tavelin.1.gz share/man/man1/tavelin-cli.1.gz \
        share/icons/hicolor/scalable/apps/tavelin.svg; do
        [[ -s "$root/$file" ]] || fail "$root/$file missing"
    done
    for size in 16 24 32 48 64 128 256; do
        [[ -s "$root/share/icons/hicolor/${size}x$size/apps/tavelin.png" ]] || fail "$size px icon missing"
    done
    for page in tavelin tavelin-cli; do
        zcat "$root/share/man/man1/$page.1.gz" | grep -q "^\.SH NAME" || fail "$page(1) does not read"
    done
    desktop-file-validate "$root/share/applications/org.ostrel.Tavelin.desktop" || fail "desktop entry"
    appstreamcli validate --no-net "$root/share/metainfo/org.ostrel.Tavelin.metainfo.xml" >/dev/null || fail "metainfo"
}

check_programs() {
    local bin=$1
    expect "Usage: tavelin" as_new_user "$bin/tavelin" --help
    expect "tavelin 3" as_new_user "$bin/tavelin" --version
    expect "Usage: tavelin-cli" as_new_user "$bin/tavelin-cli" --help
    expect "tavelin-cli 3" as_new_user "$bin/tavelin-cli" --version
    expect "nǐ hǎo" as_new_user "$bin/tavelin-cli" lookup 你好
    printf '他很好\n' >"$scratch/work/text.txt"
    expect "He is very good" as_new_user "$bin/tavelin-cli" translate text.txt
    expect "江泽民 在 北京 说" as_new_user sh -c "printf '江泽民在北京说。\n' | '$bin/tavelin-cli' segment"
    expect_status 2 "Unknown option 'bogus'" as_new_user "$bin/tavelin" --bogus
    expect_status 2 "Unknown option 'bogus'." as_new_user "$bin/tavelin" -platform offscreen --bogus
    expect_status 2 "/nonexistent" as_new_user "$bin/tavelin" -platform offscreen --data /nonexistent
    expect_status 1 "not in the dictionary" as_new_user "$bin/tavelin-cli" lookup 好好好好
    expect_status 3 "/nonexistent" as_new_user "$bin/tavelin-cli" --data /nonexistent lookup 你好
}

# The window program started from the empty folder: the engines come from
# lib/tavelin and the dictionary from share/tavelin/data, both found from bin/.
check_window_program() {
    local root=$1 pid found=""
    (cd "$scratch/work" && exec env -i HOME="$scratch/home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
        "$root/bin/tavelin" -platform offscreen >"$scratch/window.log" 2>&1) &
    pid=$!
    for _ in $(seq 300); do  # up to a minute: a busy machine starts it slowly
        if grep -q "$root/lib/tavelin/libqelto.so" "/proc/$pid/maps" 2>/dev/null &&
            ls -l "/proc/$pid/fd" 2>/dev/null | grep -q "$root/share/tavelin/data/ptntree.dat"; then
            found=yes
            break
        fi
        sleep 0.2
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$found" ]] || { cat "$scratch/window.log"; fail "$root/bin/tavelin did not load its engines and data"; }
}

# window_check CHECK HOME [NAME=VALUE...]: installed_window_check.py's CHECK on
# the installed program studying words.txt, in a display of its own whose
# picture is a file, with a session bus for the assistive tools' registry.
# Xvfb picks a free display itself: on a shared machine two xvfb-run -a may
# choose the same number.
window_check() {
    local attempt
    for attempt in 1 2; do
        window_check_once "$@" && return
        # A display lost under a loaded machine says nothing of the program.
        grep -q 'could not connect to display' "$scratch/window-check.log" || break
        echo "window check $1: the display went away; once more" >&2
    done
    grep -v '^dbus-daemon' "$scratch/window-check.log" >&2
    cat "$scratch/fb-server.log" >&2
    fail "installed program: $1"
}

# One try of window_check; its messages stay in window-check.log.
window_check_once() {
    local check=$1 home=$2 fb server status=0
    shift 2
    fb=$(mktemp -d "$scratch/fb.XXXX")
    Xvfb -displayfd 3 -screen 0 1280x900x24 -fbdir "$fb" -nolisten tcp 3>"$fb/display" 2>"$fb/server.log" &
    server=$!
    for _ in $(seq 300); do
        [[ -s "$fb/display" ]] && break
        sleep 0.1
    done
    [[ -s "$fb/display" ]] || { cat "$fb/server.log" >&2; fail "Xvfb did not start"; }
    (cd "$scratch/work" && env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY=":$(cat "$fb/display")" \
        QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" \
        dbus-run-session -- python3 "$here/installed_window_check.py" "$prefix/bin/tavelin" \
        "$scratch/work/words.txt" "$check" "$fb/Xvfb_screen0") 2>"$scratch/window-check.log" || status=$?
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    cp "$fb/server.log" "$scratch/fb-server.log"
    return "$status"
}

# The installed window program as a desktop user meets it: read by a screen
# reader over AT-SPI (as if one were running), in Chinese (LANGUAGE=zh_CN), and
# under a dark KDE colour scheme, which Qt reads from the home's kdeglobals.
check_desktop() {
    # The system's Python, which the programs' environment (PATH=/usr/bin:/bin) finds.
    if ! { command -v Xvfb && command -v dbus-run-session &&
        env -i PATH=/usr/bin:/bin python3 -c 'import gi; gi.require_version("Atspi", "2.0")'; } >/dev/null 2>&1; then
        [[ ${CI:-} == true ]] && fail "Xvfb, dbus-run-session or Python's AT-SPI binding is missing"
        echo "desktop checks skipped: Xvfb, dbus-run-session or Python's AT-SPI binding is missing"
        return 0
    fi
    printf '我们 学习 中文\n' >"$scratch/work/words.txt"
    window_check access "$scratch/home"
    window_check chinese "$scratch/home" LANGUAGE=zh_CN
    mkdir -p "$scratch/dark/.config"
    printf '[Colors:%s]\nBackgroundNormal=35,38,41\nForegroundNormal=239,240,241\n' Window View Button Tooltip \
        >"$scratch/dark/.config/kdeglobals"
    local light dark
    # The last line: the assistive tools' registry says it runs before.
    light=$(window_check scheme "$scratch/home" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 | tail -n 1)
    dark=$(window_check scheme "$scratch/dark" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 | tail -n 1)
    # Lightness 0-255 of the whole window, page and controls.
    ((light > 160 && dark < 90)) || fail "window lightness $light under a light and $dark under a dark scheme"
    echo "desktop: named and tipped controls and words, Chinese interface, window lightness $light light, $dark dark"
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
check_layout "$prefix"
check_programs "$prefix/bin"
check_window_program "$prefix"
check_desktop

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
package=$(ls "$scratch"/deb/tavelin_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6webenginewidgets6 libespeak-ng1 libqt6webenginecore6-bin qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "package does not depend on $needed: $depends"
done
dpkg-deb -c "$package" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' && fail "files outside /usr"
# On a machine with nothing installed, apt must find every dependency.
if apt-cache show qt6-qpa-plugins >/dev/null 2>&1; then
    : >"$scratch/no-packages"
    apt-get install --simulate -o Dir::State::status="$scratch/no-packages" "$package" >"$scratch/apt.log" 2>&1 ||
        { cat "$scratch/apt.log"; fail "dependencies cannot be installed"; }
fi
dpkg-deb -x "$package" "$scratch/root"
check_layout "$scratch/root/usr"
check_programs "$scratch/root/usr/bin"
echo "install and package: ok"
