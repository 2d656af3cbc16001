#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""A blind player with the real screen reader: Orca and speech-dispatcher from Debian, on the test's own
X server, session bus and notification area. Speech-dispatcher speaks through a module of the test's
that writes each utterance to a file, so that what is checked is what Orca said. The game is played by
keys alone: the level list, a game started, the board learnt by ear (the cursor over every cell), the
presses with their count, the clear, the name box, the ranking, the help read by line and closed with
Ctrl+W, the administrator's login (no typed character may be spoken) and window, the transparency
dialog and its level, the cells' menu with boss mode's item, boss mode hiding the window and the game
started again to bring it back, and where the focus is heard after each window closes.

Run on an X server, inside a session bus of its own (ctest starts both); the arguments are the program
and a file for the transcript, which is kept and printed, so that a failure shows what was said.
Skipped (exit 77) where Orca, speech-dispatcher, openbox, trayer or xdotool are not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

# The shared solver beside this script, imported without leaving compiled files in the checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lights_out import solve  # noqa: E402

TOOLS = ("orca", "speech-dispatcher", "openbox", "trayer", "xdotool", "xprop")
for tool in TOOLS:
    if shutil.which(tool) is None:
        print("SKIPPED: %s is not installed (scripts/install-deps installs it)" % tool)
        sys.exit(77)

CONGRATULATION = "お見事！クリアーです"
NAME_PROMPT = "最高手数です！名前を入力してください"
CELL = re.compile(r"([1-5])行([1-5])列 (\d+)手目 check box (checked|not checked)")
failures = []
transcript = []  # (step, utterance)


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)
    return condition


class Speech:
    """What Orca has said, line by line, as speech-dispatcher's module wrote it."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as spoken:
                return spoken.read().splitlines()
        except FileNotFoundError:
            return []

    def until(self, step, done, settle=1.5, longest=30):
        """What is said after a step until `done` holds of it, then until Orca is silent for `settle`."""
        end = time.monotonic() + longest
        while time.monotonic() < end and not done(self.lines()[self.seen:]):
            time.sleep(0.1)
        return self.after(step, settle=settle, longest=longest)

    def after(self, step, settle=1.5, longest=20):
        """What is said after a step, once Orca has been silent for `settle` seconds."""
        end = time.monotonic() + longest
        count = len(self.lines())
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count = now
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= settle and count > self.seen:
                break
            elif time.monotonic() - quiet_since >= max(settle, 3) and count == self.seen:
                break  # nothing said at all
        said = self.lines()[self.seen:]
        self.seen += len(said)
        for utterance in said:
            transcript.append((step, utterance))
        return said


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)


def heard(said, *texts):
    """Whether every text is part of what was said (speech-dispatcher hands wide forms such as "！" on
    as their narrow ones)."""
    whole = unicodedata.normalize("NFKC", " | ".join(said))
    return all(unicodedata.normalize("NFKC", text) in whole for text in texts)


def step(speech, name, action, *expected, absent=(), settle=1.5):
    """Does `action`, then checks that Orca said every expected text and none of `absent`: what is said
    until all the expected texts have come (or 30 seconds have passed), and what follows them until
    Orca has been silent for `settle` seconds."""
    action()
    said = speech.until(name, lambda said: heard(said, *expected), settle=settle)
    check(heard(said, *expected), "%s: Orca says %s (said: %s)" % (name, " / ".join(expected), said))
    for text in absent:
        check(not heard(said, text), "%s: Orca does not say %r (said: %s)" % (name, text, said))
    return said



def cells_said(said):
    """The cells Orca named in what it said: (place, count, lit)."""
    found = []
    for match in CELL.finditer(" | ".join(said)):
        found.append(((int(match.group(1)) - 1) * 5 + int(match.group(2)) - 1, int(match.group(3)),
                      match.group(4) == "checked"))
    return found


def arrow_towards(cursor, target):
    if target // 5 != cursor // 5:
        return "Down" if target > cursor else "Up"
    return "Right" if target > cursor else "Left"


def speech_dispatcher_config(home, spoken):
    """Speech-dispatcher with one output module, which writes each utterance to `spoken`, and no sound."""
    config = os.path.join(home, "config", "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('LogDir "%s"\nAudioOutputMethod "libao"\n' % home)
        conf.write('AddModule "transcript" "sd_generic" "transcript.conf"\nDefaultModule "transcript"\n')
    with open(os.path.join(config, "modules", "transcript.conf"), "w") as conf:
        conf.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % spoken)
        conf.write('GenericLanguage "en" "en" "utf-8"\nGenericLanguage "ja" "ja" "utf-8"\n')
        conf.write('AddVoice "en" "MALE1" "en"\nAddVoice "ja" "MALE1" "ja"\n')
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")


def main():
    program = sys.argv[1]
    transcript_path = sys.argv[2] if len(sys.argv) > 2 else None
    home = tempfile.mkdtemp(prefix="vaxtorin-orca-")
    game_folder = os.path.join(home, "game")
    os.makedirs(game_folder, mode=0o700)
    binary = os.path.join(game_folder, "vaxtorin")
    shutil.copy(program, binary)
    spoken = os.path.join(home, "spoken.txt")
    speech_dispatcher_config(home, spoken)
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                       QT_QPA_PLATFORM="xcb")
    environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # Orca asks for it, as on a desktop
    processes = []

    def start(command, **options):
        process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **options)
        processes.append(process)
        return process

    speech = Speech(spoken)
    try:
        start(["openbox", "--sm-disable"])
        for _ in range(100):
            if "_NET_ACTIVE_WINDOW" in subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True,
                                                      text=True).stdout:
                break
            time.sleep(0.1)
        start(["trayer", "--expand", "false", "--widthtype", "pixel", "--width", "64", "--heighttype", "pixel",
               "--height", "32"])
        start(["orca", "-u", os.path.join(home, "orca-prefs"), "--debug-file", os.path.join(home, "orca.log")])
        said = speech.until("Orca starts", lambda said: heard(said, "Screen reader on"), longest=90)
        if not check(heard(said, "Screen reader on"), "Orca speaks through speech-dispatcher (said: %s)" % said):
            return
        game = start([binary], cwd=home)

        # The start panel: the window, then the focused level list with its label and level.
        said = speech.until("the game starts", lambda said: heard(said, "Level 1"), longest=60)
        check(heard(said, "Vaxtorin", "難易度", "combo box", "Level 1"),
              "the start panel is heard: the window, the level list, its level (said: %s)" % said)
        step(speech, "Down on the level list", lambda: keys("Down"), "Level 2")
        step(speech, "Down again", lambda: keys("Down"), "Level 3")
        step(speech, "Up", lambda: keys("Up"), "Level 2")
        step(speech, "Tab", lambda: keys("Tab"), "新規ゲーム開始", "push button")

        # A game: the focus lands on the centre cell, read with the count and its state.
        said = step(speech, "Space starts a game", lambda: keys("space"), "3行3列 0手目", "check box")
        # The board learnt by ear: the cursor over every cell, row by row.
        lit = [None] * 25
        for place, count, on in cells_said(said):
            lit[place] = on
        cursor = 12
        route = ["Up", "Up", "Left", "Left"] + ["Right"] * 4 + ["Down"] + ["Left"] * 4 + ["Down"] + ["Right"] * 4 + \
                ["Down"] + ["Left"] * 4 + ["Down"] + ["Right"] * 4
        for key in route:
            keys(key)
            for place, count, on in cells_said(speech.after("reading the board: " + key)):
                lit[place] = on
                cursor = place
        check(None not in lit, "every cell was heard with its state: %s" % lit)
        if None in lit:
            return
        presses = solve(lit)
        count = 0
        for target in [cell for cell in range(25) if presses[cell]]:
            while cursor != target:
                key = arrow_towards(cursor, target)
                keys(key)
                named = cells_said(speech.after("to %d: %s" % (target, key)))
                if not check(bool(named), "an arrow is heard on a cell"):
                    return
                cursor = named[-1][0]
            count += 1
            if count < sum(presses):
                expected = ("%d行%d列 %d手目" % (target // 5 + 1, target % 5 + 1, count),)
            else:
                # The clear's box may cut the cell short: it says the count itself, then the text.
                expected = ("%d手目" % count, CONGRATULATION)
            step(speech, "Space presses %d" % target, lambda: keys("space"), *expected)
        # The congratulation, then the name box: its prompt, and the typed name.
        step(speech, "Return answers the congratulation", lambda: keys("Return"), NAME_PROMPT)
        subprocess.run(["xdotool", "type", "--delay", "100", "Orca"], check=False)
        speech.after("the name typed")
        step(speech, "Return stores the name", lambda: keys("Return"), "難易度", "Level 2")

        # The ranking, read whole, and the focus back on its button after it closes.
        keys("Tab", "Tab", "Tab")
        speech.after("Tab to ランキングを見る")
        step(speech, "Space shows the ranking", lambda: keys("space"), "ランキング", "Orca", "%d手" % count)
        step(speech, "Return closes the ranking", lambda: keys("Return"), "ランキングを見る", "push button")

        # A new game.
        keys("shift+Tab", "shift+Tab")
        speech.after("back to 新規ゲーム開始")
        step(speech, "a new game", lambda: keys("space"), "3行3列 0手目")

        # The help, read by line; Ctrl+W closes it and the focus is heard on the cell.
        step(speech, "F1 opens the help", lambda: keys("F1"), "ヘルプ")
        said = step(speech, "Down reads the next line", lambda: keys("Down"))
        check(bool(said) and not any("\ufdd0" in line or "\ufdd1" in line for line in said),
              "a line of the help is read, without table markers (said: %s)" % said)
        step(speech, "Ctrl+W closes the help", lambda: keys("ctrl+w"), "3行3列")

        # The administrator's login: the typed password is never spoken; the window is read whole.
        step(speech, "Ctrl+K asks for the password", lambda: keys("ctrl+k"), "Login Password")
        subprocess.run(["xdotool", "type", "--delay", "150", "quorbetz"], check=False)
        said = speech.after("the password typed")
        check(not any(re.fullmatch(r"[quorbetz]", line.strip()) for line in said) and not heard(said, "quorbetz"),
              "no typed character of the password is spoken (said: %s)" % said)
        said = step(speech, "Return logs in", lambda: keys("Return"), "Control Window for Administrator", "Block1-",
                    "Block25-", settle=2.5)
        step(speech, "the administrator window closes; back on the cell", lambda: keys("alt+F4"), "3行3列", settle=3)

        # The transparency dialog, from the menu: the level said as it opens and as it moves.
        keys("shift+F10")
        speech.after("the menu")
        keys("Down", "Down", "Down", "Right")
        speech.after("to the options")
        step(speech, "down to 透明度変更", lambda: keys("Down", "Down", "Down"), "透明度変更")
        step(speech, "Return opens the transparency dialog", lambda: keys("Return"), "透明度変更", "dialog", "透明度",
             "scroll bar", "255")
        step(speech, "Left lowers the level", lambda: keys("Left"), "254")
        step(speech, "Home goes to the least", lambda: keys("Home"), "5")
        step(speech, "the dialog closes; back on the cell", lambda: keys("alt+F4"), "3行3列", settle=3)

        # The cells' menu: its first item at once, boss mode's item with its state. (With boss mode on,
        # Ctrl+K would hide the window too, as any typed character does: the login comes before.)
        step(speech, "Shift+F10 opens the menu", lambda: keys("shift+F10"), "新規ゲーム")
        keys("Down", "Down", "Down")
        speech.after("down to オプション")
        step(speech, "Right opens the options", lambda: keys("Right"), "上司対策モード", absent=("checked",))
        step(speech, "Return turns boss mode on; the focus is back on the cell", lambda: keys("Return"), "3行3列")
        keys("shift+F10", "Down", "Down", "Down")
        speech.after("the menu again")
        step(speech, "boss mode's item says it is on", lambda: keys("Right"), "上司対策モード", "checked")
        step(speech, "Esc, Esc: back on the cell", lambda: keys("Escape", "Escape"), "3行3列")

        # Boss mode: a typed character hides the window; starting the game again brings it back.
        keys("a")
        speech.after("a typed character hides the window", settle=3)
        try:
            again = subprocess.run([binary], env=environment, cwd=home, timeout=30).returncode
        except subprocess.TimeoutExpired:
            again = "still running after 30 s"
        check(again == 0, "the second start ends at once: %s" % again)
        said = speech.after("the hidden copy comes back", settle=3)
        check(heard(said, "Vaxtorin", "3行3列"), "the window is back, and the focus heard on the cell (said: %s)" % said)
        check(game.poll() is None, "the first copy still runs")
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        print("transcript (step: what Orca said):")
        lines = ["%s: %s" % (name, utterance) for name, utterance in transcript]
        for line in lines:
            print("  " + line)
        if transcript_path:
            with open(transcript_path, "w", encoding="utf-8") as out:
                out.write("\n".join(lines) + "\n")
            # Orca's own account of every event, beside the transcript, for a failure to be looked into.
            if os.path.exists(os.path.join(home, "orca.log")):
                shutil.copy(os.path.join(home, "orca.log"), os.path.splitext(transcript_path)[0] + "-orca.log")
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":  # the English desktop's test takes its tools from here
    main()
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)
