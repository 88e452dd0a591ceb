#!/usr/bin/env python3
"""Drives the installed window program the way a user's desktop meets it.

    installed_window_check.py PROGRAM TEXT_FILE CHECK [FRAMEBUFFER_FILE]

Runs inside a display (Xvfb) and a session bus, with the environment the
caller chose (the caller's HOME, LANGUAGE, dark colours), starts PROGRAM on
TEXT_FILE and prints what it found; exits 1 when a check fails.

  access   every control of the window has an accessible name and a tooltip
           (read over AT-SPI, as a screen reader reads them), and the studied
           text's words are buttons named for the word
  chinese  the interface speaks the catalogue's Chinese (the File button is 文件)
  scheme   prints the mean lightness (0-255) of the window's picture, read from
           the display's framebuffer file (Xvfb -fbdir), for light/dark runs
"""
import os
import signal
import struct
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Controls a user acts on; each must tell a screen reader what it is.
CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
    Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON, Atspi.Role.SLIDER, Atspi.Role.ENTRY,
    Atspi.Role.PAGE_TAB, Atspi.Role.MENU_ITEM,
}
WEB_ROLES = {Atspi.Role.DOCUMENT_WEB, Atspi.Role.DOCUMENT_FRAME}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application_of(pid, seconds):
    """The program's accessible application, once it shows its window's controls."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except gi.repository.GLib.Error:
                continue
        time.sleep(0.5)
    return None


def walk(node, inside_web=False, depth=0):
    """(node, role, inside a web page) for every node below node."""
    if node is None or depth > 60:
        return
    try:
        role = node.get_role()
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    yield node, role, inside_web
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except gi.repository.GLib.Error:
            continue
        yield from walk(child, inside_web or role in WEB_ROLES, depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def controls(app):
    return [(node, role) for node, role, web in walk(app) if not web and role in CONTROL_ROLES and showing(node)]


def web_buttons(app):
    return [node.get_name() for node, role, web in walk(app) if web and role == Atspi.Role.PUSH_BUTTON]


def wait_for(condition, seconds):
    """condition()'s last value, polled until it is true or the time is up."""
    deadline = time.time() + seconds
    value = condition()
    while not value and time.time() < deadline:
        time.sleep(1)
        value = condition()
    return value


def main_window_controls(app):
    """The main window's controls, once it has replaced the loading window."""
    def enough():
        found = controls(app)
        return found if len(found) >= 5 else []

    found = wait_for(enough, 180)
    if not found:
        fail("fewer than 5 controls are visible to assistive tools: %s" % [n.get_name() for n, _ in controls(app)])
    return found


def wait_for_words(app, text):
    """The studied page's word buttons, once every word of the text is one (or after two minutes)."""
    main_window_controls(app)
    wait_for(lambda: all(word in web_buttons(app) for word in text), 120)
    return set(web_buttons(app))


def check_access(app, text):
    words = wait_for_words(app, text)
    missing = [word for word in text if word not in words]
    if missing:
        fail("the studied words are not buttons named for the word: %s (found %s)" % (missing, sorted(words)[:20]))
    found = controls(app)
    unnamed = ["%s (%s)" % (node.get_role_name(), node.get_description() or "no tooltip")
               for node, _ in found if not node.get_name().strip()]
    untipped = ["%s '%s'" % (node.get_role_name(), node.get_name())
                for node, role in found if role != Atspi.Role.PAGE_TAB and not node.get_description().strip()]
    if unnamed:
        fail("controls without an accessible name: " + ", ".join(unnamed))
    if untipped:
        fail("controls without a tooltip: " + ", ".join(untipped))
    print("access: %d controls named and tipped; words %s are named buttons" % (len(found), " ".join(text)))


def check_chinese(app):
    names = {node.get_name() for node, _ in main_window_controls(app)}
    if "文件" not in names:
        fail("no control is named 文件 (File) in Chinese: " + ", ".join(sorted(names)))
    if "File" in names:
        fail("the File button is still named in English")
    print("chinese: the File button is 文件")


def window_extents(app):
    """(x, y, width, height) of the program's largest window."""
    frames = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    boxes = [node.get_extents(Atspi.CoordType.SCREEN) for node in frames if node is not None]
    boxes = [box for box in boxes if box.width > 0 and box.height > 0]
    if not boxes:
        fail("the program shows no window")
    box = max(boxes, key=lambda b: b.width * b.height)
    return box.x, box.y, box.width, box.height


def framebuffer_lightness(path, extents):
    """Mean lightness inside extents of an Xvfb framebuffer in XWD form (32 bits a pixel)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, bits_per_pixel, bytes_per_line, ncolors = (
        fields[0], fields[4], fields[5], fields[11], fields[12], fields[19])
    if bits_per_pixel != 32:
        fail("framebuffer of %d bits a pixel" % bits_per_pixel)
    pixels = header_size + ncolors * 12
    left, top, w, h = extents
    total = count = 0
    for y in range(max(top, 0), min(top + h, height), 4):
        row = pixels + y * bytes_per_line
        for x in range(max(left, 0), min(left + w, width), 4):
            b, g, r = data[row + 4 * x], data[row + 4 * x + 1], data[row + 4 * x + 2]
            total += (max(r, g, b) + min(r, g, b)) // 2
            count += 1
    if count == 0:
        fail("the window lies outside the screen: %s" % (extents,))
    return total / count


def main():
    program, text_file, check = sys.argv[1:4]
    with open(text_file, encoding="utf-8") as f:
        text = f.read().split()
    # Its messages go with this script's, for the caller to show when a check fails.
    process = subprocess.Popen([program, text_file], stdout=subprocess.DEVNULL, start_new_session=True)
    try:
        # A busy machine (the whole test suite at once) starts the web engine slowly.
        app = application_of(process.pid, 180)
        if app is None:
            fail("%s showed no accessible window within 180 s (%s)" %
                 (program, "running" if process.poll() is None else "ended with %s" % process.returncode))
        if check == "access":
            check_access(app, text)
        elif check == "chinese":
            check_chinese(app)
        elif check == "scheme":
            # The studied page is drawn once its words are there.
            wait_for_words(app, text)
            time.sleep(2)
            print("%.0f" % framebuffer_lightness(sys.argv[4], window_extents(app)))
        else:
            fail("unknown check " + check)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(30)


if __name__ == "__main__":
    main()
