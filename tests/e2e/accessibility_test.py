#!/usr/bin/python3
"""The real program as a screen reader sees it, through AT-SPI: the 25 cells named by their places,
each lit or unlit as a checked state, a cell pressed through its action, and the move count.

Run on an X server, inside a session bus of its own (ctest starts both); the argument is the program.
Skipped (exit 77) where Python's AT-SPI bindings are not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed (scripts/install-deps installs it)")
    sys.exit(77)

CELL_NAME = re.compile(r"^([1-5])行([1-5])列$")
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def wait_for(condition, seconds=30):
    """Waits for `condition`, letting the bindings take in what the bus reports meanwhile (which
    programs came, which states changed): their answers come from a cache that those reports update."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "vaxtorin":
            return app
    return None


def find(app, predicate):
    return [node for node in descendants(app) if predicate(node)]


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    folder = tempfile.mkdtemp(prefix="vaxtorin-a11y-")
    binary = os.path.join(folder, "vaxtorin")
    shutil.copy(sys.argv[1], binary)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The accessibility bus and its registry start on first use: up before the program, which
    # otherwise may race them and never register.
    pyatspi.Registry.getDesktop(0).childCount
    game = subprocess.Popen([binary], env=environment)
    try:
        app = wait_for(program)
        check(app is not None, "the program is in the desktop's accessibility tree")
        if app is None:
            return
        cells = wait_for(lambda: find(app, lambda n: CELL_NAME.match(n.name or "")))
        names = sorted(cell.name for cell in cells or [])
        check(len(names) == 25 and len(set(names)) == 25, "25 cells, each named by its row and column: %s" % names[:3])
        check(all(cell.getRole() == pyatspi.ROLE_PUSH_BUTTON for cell in cells or []), "each cell is a button")

        start = find(app, lambda n: n.name == "新規ゲーム開始")
        check(len(start) == 1, "the start panel's new-game button")
        start[0].queryAction().doAction(0)
        count = wait_for(lambda: [n for n in find(app, lambda n: (n.name or "").endswith("手目"))])
        check(count is not None and count[0].name == "0手目", "the move count reads 0手目 after a new game")

        cell = next(c for c in cells if c.name == "3行3列")
        was = checked(cell)
        check(cell.description == ("点灯" if was else "消灯"), "the cell's description says its state: " + cell.description)
        action = cell.queryAction()
        check(action.nActions >= 1 and action.getName(0).lower() == "press", "the cell has a press action: " + action.getName(0))
        action.doAction(0)
        check(wait_for(lambda: checked(cell) != was) is not None, "its press switched the cell")
        check(wait_for(lambda: find(app, lambda n: n.name == "1手目")) is not None, "the move count reads 1手目")
        check(cell.description == ("消灯" if was else "点灯"), "the description follows: " + cell.description)
    finally:
        game.kill()
        game.wait()
        shutil.rmtree(folder, ignore_errors=True)


main()
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
