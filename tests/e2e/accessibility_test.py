#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""The real program as a screen reader gets it, through AT-SPI: a whole game played from keys, the
events the program sends and the states it reports, and nothing else (no pixels). The test finds
where the keyboard's cursor is from the focus events, reads the board from the cells' checked
states, presses cells until the congratulation comes, and enters the name. On the way it checks what
a screen reader reads: the 25 cells, each a toggle named by its place; the hidden board and start
panel; the labels of the level list and the name box; each press announced on the focused cell.

Run on an X server, inside a session bus of its own (ctest starts both); the argument is the program.
Skipped (exit 77) where Python's AT-SPI bindings or xdotool are not there. A lookup that finds nothing
records a failure and the test goes on as far as it can."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Each line out as it is printed, so that a test stopped at the ceiling shows how far it came.
sys.stdout.reconfigure(line_buffering=True)
# The shared solver beside this script, imported without leaving compiled files in the checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lights_out import solve  # noqa: E402
import ceiling  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed (scripts/install-deps installs it)")
    sys.exit(77)
for tool in ("xdotool", "xprop", "openbox"):
    if shutil.which(tool) is None:
        print("SKIPPED: %s is not installed (scripts/install-deps installs it)" % tool)
        sys.exit(77)

CELL_NAME = re.compile(r"^([1-5])行([1-5])列( \d+手目)?$")
NAME_PROMPT = "最高手数です！名前を入力してください"
NAME_BOX = "名前の入力"
BOARD = "a11yboard"  # saved, and opened as typed, without ".vxt"
CONGRATULATION = "お見事！クリアーです"
failures = []
heard = []  # (type, source's name, role name, detail1), in order


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition):
    """Waits for `condition`, up to the ceiling, letting the bindings take in what the bus reports
    meanwhile: their answers come from a cache that those reports update."""
    while not ceiling.reached():
        pump()
        try:
            value = condition()
        except Exception:  # a node that went away while it was looked at
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


def listen(event):
    try:
        source = event.source
        heard.append((event.type, source.name or "", source.getRoleName(), event.detail1))
    except Exception:
        heard.append((event.type, "", "", event.detail1))


class Heard:
    """What the program says from now on."""

    def __init__(self):
        pump()  # what came before is in the log before the mark
        self.start = len(heard)

    def wait(self, predicate, what):
        found = wait_for(lambda: next((e for e in heard[self.start:] if predicate(e)), None))
        check(found is not None, what)
        if found is not None:
            self.start = heard.index(found) + 1
        return found


def focused_on(name=None, role=None):
    """A focus event (one comes for each move of the focus, beside the state changes). A cell's name
    is its place followed by the move count: `name` names the place."""
    def predicate(event):
        kind, source, source_role, _ = event
        named = name is None or source == name or (source.startswith(name + " ") and CELL_NAME.match(source))
        return kind.startswith("focus") and named and (role is None or source_role == role)
    return predicate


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
    try:
        return [node for node in descendants(app) if predicate(node)]
    except Exception:
        return []


def the(app, predicate, what):
    """The one node that `predicate` picks, or None with a failure recorded."""
    nodes = wait_for(lambda: find(app, predicate)) or []
    check(len(nodes) == 1, what + " (%d found)" % len(nodes))
    return nodes[0] if len(nodes) == 1 else None


def states(node):
    return node.getState() if node is not None else None


def has(node, state):
    return node is not None and node.getState().contains(state)


def labels(node):
    try:
        relations = node.getRelationSet()
    except Exception:
        return []
    return [r.getTarget(i).name for r in relations if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(r.getNTargets())]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=False)



def place(name):
    match = CELL_NAME.match(name or "")
    return (int(match.group(1)) - 1) * 5 + int(match.group(2)) - 1 if match else None


def main():
    folder = tempfile.mkdtemp(prefix="vaxtorin-a11y-")
    binary = os.path.join(folder, "vaxtorin")
    shutil.copy(sys.argv[1], binary)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The accessibility bus and its registry start on first use: up before the program, which
    # otherwise may race them and never register.
    pyatspi.Registry.getDesktop(0).childCount
    pyatspi.Registry.registerEventListener(listen, "focus:", "object:state-changed:focused",
                                           "object:state-changed:checked", "object:property-change:accessible-name",
                                           "window:activate")
    # A window manager, as a player's desktop has: it gives the focus back to the main window when a
    # box goes. It is in charge once it announces _NET_ACTIVE_WINDOW.
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: "_NET_ACTIVE_WINDOW" in subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True,
                                                              text=True).stdout)
    game = subprocess.Popen([binary], env=environment)
    try:
        app = wait_for(program)
        if not check(app is not None, "the program is in the desktop's accessibility tree"):
            return
        def named_cells():
            return find(app, lambda n: CELL_NAME.match(n.name or ""))
        # The tree comes in as the bindings read it: all 25 cells, or as many as came by the ceiling.
        cells = wait_for(lambda: len(named_cells()) >= 25 and named_cells()) or named_cells()
        names = sorted(cell.name for cell in cells)
        check(len(names) == 25 and len(set(names)) == 25, "25 cells, each named by its row and column: %s" % names[:3])
        check(all(cell.getRole() == pyatspi.ROLE_CHECK_BOX for cell in cells), "each cell is a toggle (a check box)")
        by_place = {place(cell.name): cell for cell in cells}
        check(not any(has(cell, pyatspi.STATE_SHOWING) for cell in cells), "the start panel hides the board")
        level = the(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX, "the level list")
        check(level is not None and labels(level) == ["難易度"], "the level list is labelled 難易度: %s" % labels(level))

        # The player's window has the focus, on the level list; Tab, then Space, starts a game.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vaxtorin$"],
                                capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=False)
        said = Heard()
        keys("Tab")
        said.wait(focused_on("新規ゲーム開始"), "Tab is heard on 新規ゲーム開始")
        keys("space")
        said.wait(lambda e: e[0] == "object:property-change:accessible-name" and e[1] == "0手目", "the count says 0手目")
        # With a screen reader the game starts with the cursor, the focus it follows, on the centre.
        event = said.wait(focused_on("3行3列", "check box"), "the game starts with the focus on the centre cell")
        check(wait_for(lambda: all(has(cell, pyatspi.STATE_SHOWING) for cell in cells)) is not None,
              "the board shows during the game")
        check(level is not None and not has(level, pyatspi.STATE_SHOWING), "the start panel's controls do not")

        lit = [has(by_place.get(cell), pyatspi.STATE_CHECKED) for cell in range(25)]
        presses = solve(lit)
        board = list(lit)  # as the presses leave it
        check(any(presses), "the board read from the cells' states needs presses: %d lit" % sum(lit))

        cursor = place(event[1]) if event else None
        check(cursor == 12, "the cursor first stands on the centre: %s" % (event[1] if event else None))
        count = 0
        for target in (cell for cell in range(25) if presses[cell]):
            if cursor is None:
                break
            for _ in range(8):  # four steps at the most, on a 5 x 5 board
                if cursor == target:
                    break
                step, to = (("Down", cursor + 5) if target > cursor else ("Up", cursor - 5)) if target // 5 != cursor // 5 \
                    else (("Right", cursor + 1) if target > cursor else ("Left", cursor - 1))
                keys(step)
                # The cell the key leads to, as the focus event names it (a late event of an earlier
                # move names another).
                name = "%d行%d列" % (to // 5 + 1, to % 5 + 1)
                event = said.wait(focused_on(name, "check box"), "%s is heard on %s" % (step, name))
                cursor = place(event[1]) if event else None
                if cursor is None:
                    break
            if cursor != target:
                break
            said = Heard()  # what the press brings: the count, and the cells it switches
            keys("space")
            count += 1
            name = "%d行%d列 %d手目" % (target // 5 + 1, target % 5 + 1, count)
            counted = Heard()
            counted.start = said.start
            counted.wait(lambda e: e[0] == "object:property-change:accessible-name" and e[1] == "%d手目" % count,
                         "the count says %d手目" % count)
            # The cell under the cursor is told again, whole, as a new object with the focus: its name
            # with the count, its state.
            event = said.wait(focused_on(name, "check box"), "the press is heard on %s" % name)
            cell = by_place[target] = the(app, lambda n: n.name == name and has(n, pyatspi.STATE_FOCUSED),
                                          "the pressed cell, told again")
            r, c = divmod(target, 5)
            for dr, dc in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
                if 0 <= r + dr < 5 and 0 <= c + dc < 5:
                    board[(r + dr) * 5 + c + dc] = not board[(r + dr) * 5 + c + dc]
            check(cell is not None and has(cell, pyatspi.STATE_CHECKED) == board[target],
                  "the pressed cell's state is the new one")

        # The congratulation: its OK button has the focus; Return answers it. Then the name box.
        said.wait(focused_on("OK"), "the congratulation's OK button has the focus")
        check(the(app, lambda n: n.name == CONGRATULATION, "the congratulation's text") is not None,
              "the congratulation reads " + CONGRATULATION)
        box = the(app, lambda n: n.name == "%d手目" % count and n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT),
                  "the congratulation's box, called by the count")
        check(box is not None and box.getRole() == pyatspi.ROLE_DIALOG and CONGRATULATION in (box.description or ""),
              "the congratulation is a message read whole, not an alert: %s" % (box and box.getRoleName()))
        keys("Return")
        event = said.wait(focused_on(role="text"), "the name box's field has the focus")
        field = the(app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and has(n, pyatspi.STATE_FOCUSED), "the name field")
        check(field is not None and labels(field) == [NAME_PROMPT], "the name field is labelled: %s" % labels(field))
        check(the(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == NAME_BOX, "the name box") is not None,
              "the name box is a dialog called " + NAME_BOX)
        subprocess.run(["xdotool", "type", "--delay", "30", "Orca"], check=False)
        keys("Return")
        said.wait(focused_on(role="combo box"), "after the clear the focus is back on the level list")
        settings = os.path.join(folder, "Settings.ini")
        stored = wait_for(lambda: os.path.exists(settings) and
                          bytes(b ^ 0xA5 for b in open(settings, "rb").read()).decode("cp932", "replace")) or ""
        check("Name0=Orca" in stored and "Level0=%d" % count in stored, "the record is stored: Orca, %d" % count)

        frame = the(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Vaxtorin", "the main window")

        def back_in_the_game(what):
            """After a window or a load: the main window active, the cursor's cell focused."""
            said.wait(focused_on("3行3列", "check box"), what + ": the focus is told on the cursor's cell")
            check(wait_for(lambda: has(frame, pyatspi.STATE_ACTIVE)) is not None, what + ": the main window is active")
            check(wait_for(lambda: find(app, lambda n: CELL_NAME.match(n.name or "") and has(n, pyatspi.STATE_FOCUSED)))
                  is not None, what + ": a cell is focused")

        # The version dialog, read whole: its name and version; then the focus back on its button.
        said = Heard()
        keys("Tab", "Tab", "Tab", "Tab")
        said.wait(focused_on("バージョン情報", "push button"), "Tab reaches バージョン情報")
        keys("space")
        said.wait(focused_on("閉じる"), "the version dialog's button has the focus")
        about = the(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == "バージョン情報", "the version dialog")
        check(about is not None and re.match(r"Vaxtorin v\.\d+\.\d+", about.description or ""),
              "the version dialog's description is its name and version: %r" % (about and about.description))
        keys("Return")
        said.wait(focused_on("バージョン情報", "push button"), "after the version dialog the focus is on its button")
        check(wait_for(lambda: has(frame, pyatspi.STATE_ACTIVE)) is not None, "after the version dialog the window is active")

        # A game, a board saved, and the board opened by the name as saved from both open dialogs:
        # after each the main window is active and the focus on the cursor's cell.
        keys("shift+Tab", "shift+Tab", "shift+Tab", "space")
        back_in_the_game("a new game")
        keys("shift+F10")
        said.wait(focused_on("新規ゲーム", "menu item"), "the menu opens on its first item")
        keys("Down", "Down", "Return")
        said.wait(focused_on(role="text"), "the save dialog's name field has the focus")
        subprocess.run(["xdotool", "type", "--delay", "30", BOARD], check=False)
        keys("Return")
        back_in_the_game("the save dialog")
        check(wait_for(lambda: os.path.exists(os.path.join(folder, BOARD + ".vxt"))) is not None, "the board is saved as .vxt")
        for path, way in (("盤面を呼び出し", ("shift+F10", "Down", "Return")), ("続きから", ("shift+F10", "Return"))):
            keys(*way)
            said.wait(focused_on(role="push button"), "%s: the question first, on its default button" % path)
            keys("Return")
            if path == "続きから":
                said.wait(focused_on(role="combo box"), "%s: the start panel" % path)
                keys("Tab", "Tab", "space")
            said.wait(focused_on(role="text"), "%s: the open dialog's name field has the focus" % path)
            subprocess.run(["xdotool", "type", "--delay", "30", BOARD], check=False)
            keys("Return")
            back_in_the_game("%s, %s typed without .vxt" % (path, BOARD))
            check(not find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name and has(n, pyatspi.STATE_SHOWING)),
                  "%s: no dialog is left showing (a file not found)" % path)
    finally:
        game.kill()
        game.wait()
        manager.kill()
        manager.wait()
        shutil.rmtree(folder, ignore_errors=True)
        # What a screen reader heard, shortened: each focus and each change, once in a row.
        print("heard:")
        last = None
        for kind, source, role, detail in heard:
            line = "  %s %s (%s)%s" % (kind.split(":")[0] if kind.startswith("focus") else kind, source, role,
                                        "" if kind.startswith("focus") or kind.endswith("accessible-name") else " %d" % detail)
            if line != last:
                print(line)
            last = line


main()
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
