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
Skipped (exit 77) where Orca, speech-dispatcher, openbox, trayer or xdotool are not installed.

Each step waits for what it must hear, never for a silence: a step's words are what is said from its
action to the utterance that completes what it expects, and what follows belongs to the next step.
The only limit is the ceiling against a hang (ceiling.py)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

# Each line out as it is printed, so that a test stopped at the ceiling shows how far it came.
sys.stdout.reconfigure(line_buffering=True)
# The shared solver and the ceiling beside this script, imported without leaving compiled files in
# the checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lights_out import solve  # noqa: E402
import ceiling  # noqa: E402

TOOLS = ("orca", "speech-dispatcher", "openbox", "trayer", "xdotool", "xprop")
for tool in TOOLS:
    if shutil.which(tool) is None:
        print("SKIPPED: %s is not installed (scripts/install-deps installs it)" % tool)
        sys.exit(77)

CONGRATULATION = "お見事！クリアーです"
NAME_PROMPT = "最高手数です！名前を入力してください"
NAME_BOX = "名前の入力"  # what the name box, whose caption is blank, is called
HIDDEN_TO_THE_TRAY = "タスクトレイに隠しました"
VERSION = re.compile(r"v\.\d+\.\d+")
BOARD = "orcaboard"  # saved, and opened as typed, without ".vxt"
CLOSES = 10  # by each way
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
        """Every whole line written so far (one the module is still writing comes at the next look)."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as spoken:
                return spoken.read().split("\n")[:-1]
        except FileNotFoundError:
            return []

    def until(self, step, done, going=lambda: True):
        """What is said after a step up to the utterance with which `done` holds of it, waiting for
        that utterance while `going` holds, up to the ceiling (then what was said by then)."""
        while True:
            new = self.lines()[self.seen:]
            said = next((new[:end] for end in range(len(new) + 1) if done(new[:end])), None)
            if said is not None or ceiling.reached() or not going():
                break
            time.sleep(0.1)
        if said is None:
            said = new
        self.seen += len(said)
        for utterance in said:
            transcript.append((step, utterance))
        return said


def output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def focus_in_front():
    """Whether the keyboard's focus is on the program's window in front, as the window manager stacks
    them. The program tells the screen reader of a new window's focus as soon as it shows it, before
    the window manager has given that window the X server's focus: keys sent between go to the window
    behind."""
    ours = set(output("xdotool", "search", "--onlyvisible", "--classname", "vaxtorin").split())
    stacked = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", output("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]
    front = [w for w in stacked if str(w) in ours]
    return bool(front) and output("xdotool", "getwindowfocus").strip() == str(front[-1])


def keys(*names):
    """Keys, once the focus is in front (see focus_in_front)."""
    while not focus_in_front() and not ceiling.reached():
        time.sleep(0.05)
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)


def typed(speech, name, text, echo=None):
    """A text typed a character at a time, each once Orca has echoed the one before (`echo` is what
    it says for a character, the character itself by default): Orca hears a key before the game
    does, but only while it keeps up, and a key it hears after the game has moved on makes it take
    the new focus silently. What was said on the way."""
    said = []
    for character in text:
        while not focus_in_front() and not ceiling.reached():
            time.sleep(0.05)
        subprocess.run(["xdotool", "type", character], check=False)
        said += speech.until(name, lambda said: any(line.strip() == (echo or character) for line in said))
    return said


def heard(said, *texts):
    """Whether every text is part of what was said (speech-dispatcher hands wide forms such as "！" on
    as their narrow ones)."""
    whole = unicodedata.normalize("NFKC", " | ".join(said))
    return all(unicodedata.normalize("NFKC", text) in whole for text in texts)


def step(speech, name, action, *expected, absent=()):
    """Does `action`, then checks that Orca said every expected text and none of `absent` on the way:
    what is said until all the expected texts have come."""
    action()
    said = speech.until(name, lambda said: heard(said, *expected))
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


MOVES = {"Up": -5, "Down": 5, "Left": -1, "Right": 1}


def arrow(speech, name, key, cursor):
    """An arrow key on the board, and what is said until the cell it leads to is named: the cells
    named on the way."""
    to = cursor + MOVES[key]
    keys(key)
    return cells_said(speech.until(name, lambda said: any(place == to for place, _, _ in cells_said(said))))


def window_shown():
    """Whether the program's main window is mapped."""
    return bool(output("xdotool", "search", "--onlyvisible", "--name", "^Vaxtorin$").split())


def hidden_to_the_icon(game):
    """Whether the main window is gone and the program's icon is in the notification area (a window of
    the program's, the only one shown)."""
    return not window_shown() and bool(output("xdotool", "search", "--onlyvisible", "--pid", str(game.pid)).split())


def alone(home):
    """A folder for the front of Orca's PATH with a `pgrep` that finds no other Orca. Orca refuses to
    start (it says so, and ends) while any other Orca of the same account runs anywhere on the
    machine, as another test's does on a machine that runs several at once; this test starts one Orca
    of its own, on its own X server and buses, which no other disturbs."""
    folder = os.path.join(home, "alone")
    os.makedirs(folder)
    with open(os.path.join(folder, "pgrep"), "w") as pgrep:
        pgrep.write("#!/bin/sh\n# Orca's question for other Orcas of this account: none on this test's display.\n"
                    "[ \"$*\" = \"-u %d -x orca\" ] && exit 1\nexec %s \"$@\"\n" % (os.getuid(), shutil.which("pgrep") or "false"))
    os.chmod(os.path.join(folder, "pgrep"), 0o755)
    return folder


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


def player_home(home, program, configure_speech=speech_dispatcher_config, **language):
    """The player's home for a test, in `home`: the game copied into a folder of its own, speech-dispatcher
    writing what it says to spoken.txt, and the environment the game and Orca start in, in the language
    given (LANG=…, LOCPATH=…). Returns the game's path, the spoken file and the environment."""
    game_folder = os.path.join(home, "game")
    os.makedirs(game_folder, mode=0o700)
    binary = os.path.join(game_folder, "vaxtorin")
    shutil.copy(program, binary)
    spoken = os.path.join(home, "spoken.txt")
    configure_speech(home, spoken)
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                       **language)
    # Orca asks for QT_LINUX_ACCESSIBILITY_ALWAYS_ON itself, as on a desktop; the language is the one given.
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        environment.pop(name, None)
    return binary, spoken, environment


def main():
    program = sys.argv[1]
    transcript_path = sys.argv[2] if len(sys.argv) > 2 else None
    home = tempfile.mkdtemp(prefix="vaxtorin-orca-")
    binary, spoken, environment = player_home(home, program, LANG="C.UTF-8")
    processes = []

    def start(command, **options):
        options.setdefault("env", environment)
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        processes.append(process)
        return process

    speech = Speech(spoken)
    try:
        start(["openbox", "--sm-disable"])
        # The window manager is in charge once it announces _NET_ACTIVE_WINDOW.
        while not ceiling.reached():
            if "_NET_ACTIVE_WINDOW" in subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True,
                                                      text=True).stdout:
                break
            time.sleep(0.1)
        start(["trayer", "--expand", "false", "--widthtype", "pixel", "--width", "64", "--heighttype", "pixel",
               "--height", "32"])
        orca = start(["orca", "-u", os.path.join(home, "orca-prefs"), "--debug-file", os.path.join(home, "orca.log")],
                     env=dict(environment, PATH=alone(home) + os.pathsep + environment.get("PATH", "")))
        # Orca's first words come once it has registered on the accessibility bus and set itself up
        # (or it ends).
        said = speech.until("Orca starts", lambda said: heard(said, "Screen reader on"), going=lambda: orca.poll() is None)
        if not check(heard(said, "Screen reader on"), "Orca speaks through speech-dispatcher (said: %s; Orca %s)" %
                     (said, "runs" if orca.poll() is None else "ended with status %s" % orca.poll())):
            return
        game = start([binary], cwd=home)

        # The start panel: the window, then the focused level list with its label and level.
        said = speech.until("the game starts", lambda said: heard(said, "Vaxtorin", "難易度", "combo box", "Level 1"))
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
            for place, count, on in arrow(speech, "reading the board: " + key, key, cursor):
                lit[place] = on
            cursor += MOVES[key]
        check(None not in lit, "every cell was heard with its state: %s" % lit)
        if None in lit:
            return
        presses = solve(lit)
        count = 0
        for target in [cell for cell in range(25) if presses[cell]]:
            while cursor != target:
                key = arrow_towards(cursor, target)
                named = arrow(speech, "to %d: %s" % (target, key), key, cursor)
                if not check(any(place == cursor + MOVES[key] for place, _, _ in named),
                             "an arrow is heard on the cell it leads to"):
                    return
                cursor += MOVES[key]
            count += 1
            if count < sum(presses):
                expected = ("%d行%d列 %d手目" % (target // 5 + 1, target % 5 + 1, count),)
            else:
                # The clear's box may cut the cell short: it is a message called by the count, then its
                # text, not an alert; then the focus on its button: Return goes once Orca is there too.
                expected = ("%d手目" % count, "dialog", CONGRATULATION, "OK push button")
            step(speech, "Space presses %d" % target, lambda: keys("space"), *expected,
                 absent=("alert",) if count == sum(presses) else ())
        # The congratulation, then the name box: a question asking for a name, its prompt, and the
        # typed name.
        step(speech, "Return answers the congratulation", lambda: keys("Return"), NAME_BOX, "dialog", NAME_PROMPT)
        typed(speech, "the name typed", "Orca")
        step(speech, "Return stores the name", lambda: keys("Return"), "難易度", "Level 2")

        # The ranking, read whole, and the focus back on its button after it closes.
        step(speech, "Tab to ランキングを見る", lambda: keys("Tab", "Tab", "Tab"), "ランキングを見る")
        step(speech, "Space shows the ranking", lambda: keys("space"), "ランキング", "Orca", "%d手" % count)
        step(speech, "Return closes the ranking", lambda: keys("Return"), "ランキングを見る", "push button")

        # The version dialog, read whole: the name and the version.
        step(speech, "Tab to バージョン情報", lambda: keys("Tab"), "バージョン情報")
        said = step(speech, "Space shows the version dialog", lambda: keys("space"), "バージョン情報", "dialog",
                    "Vaxtorin", "閉じる")
        check(bool(VERSION.search(" ".join(said))), "the version is heard with the dialog (said: %s)" % said)
        step(speech, "Return closes the version dialog", lambda: keys("Return"), "バージョン情報", "push button")

        # A new game.
        step(speech, "back to 新規ゲーム開始", lambda: keys("shift+Tab", "shift+Tab", "shift+Tab"), "新規ゲーム開始")
        step(speech, "a new game", lambda: keys("space"), "3行3列 0手目")

        # The help, read by line; Ctrl+W closes it and the focus is heard on the cell.
        step(speech, "F1 opens the help", lambda: keys("F1"), "ヘルプ")
        keys("Down")
        said = speech.until("Down reads the next line", bool)
        check(bool(said) and not any("\ufdd0" in line or "\ufdd1" in line for line in said),
              "a line of the help is read, without table markers (said: %s)" % said)
        step(speech, "Ctrl+W closes the help", lambda: keys("ctrl+w"), "3行3列")

        # The administrator's login: the typed password is never spoken; the window is read whole.
        step(speech, "Ctrl+K asks for the password", lambda: keys("ctrl+k"), "Login Password")
        # What is said from the typing to the window: the typed characters' echo among it.
        said = typed(speech, "the password typed", "quorbetz", echo="star")
        said += step(speech, "Return logs in", lambda: keys("Return"),
                     "Control Window for Administrator", "Block1-", "Block25-")
        check(not any(re.fullmatch(r"[quorbetz]", line.strip()) for line in said) and not heard(said, "quorbetz"),
              "no typed character of the password is spoken (said: %s)" % said)
        step(speech, "the administrator window closes; back on the cell", lambda: keys("alt+F4"), "3行3列")

        # The transparency dialog, from the menu: the level said as it opens and as it moves.
        step(speech, "the menu", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "to the options", lambda: keys("Down", "Down", "Down", "Right"), "上司対策モード")
        step(speech, "down to 透明度変更", lambda: keys("Down", "Down", "Down"), "透明度変更")
        # Read whole as it opens: its two ends, how it closes, and the slider with the level.
        step(speech, "Return opens the transparency dialog", lambda: keys("Return"), "透明度変更", "dialog", "薄く",
             "濃く", "Alt+F4", "透明度", "scroll bar", "255")
        step(speech, "Left lowers the level", lambda: keys("Left"), "254")
        step(speech, "Home goes to the least", lambda: keys("Home"), "5")
        step(speech, "the dialog closes; back on the cell", lambda: keys("alt+F4"), "3行3列")
        step(speech, "the menu, to turn transparency on", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "to the options again", lambda: keys("Down", "Down", "Down", "Right"), "上司対策モード")
        step(speech, "down to 透明化", lambda: keys("Down"), "透明化")
        step(speech, "Return turns transparency on; back on the cell", lambda: keys("Return"), "3行3列")

        # The cells' menu: its first item at once, the submenu said to be one, the options in force
        # said checked, boss mode's item with its state. (With boss mode on, Ctrl+K would hide the
        # window too, as any typed character does: the login comes before.)
        step(speech, "Shift+F10 opens the menu", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "down to オプション, a submenu", lambda: keys("Down", "Down", "Down"), "オプション サブメニュー")
        step(speech, "Right opens the options", lambda: keys("Right"), "上司対策モード", absent=("checked",))
        step(speech, "透明化 is in force", lambda: keys("Down"), "透明化 checked")
        step(speech, "透明化解除 is not", lambda: keys("Down"), "透明化解除", absent=("checked",))
        said = step(speech, "the move count's place in force", lambda: keys("Down", "Down", "Down", "Down"),
                    "ステータスバーの左に手を表示 checked")
        check(not heard(said, "右に手を表示 checked") and not heard(said, "中央に手を表示 checked"),
              "only the move count's place in force is checked (said: %s)" % said)
        step(speech, "Down: round to 上司対策モード", lambda: keys("Down"), "上司対策モード")
        step(speech, "Return turns boss mode on; the focus is back on the cell", lambda: keys("Return"), "3行3列")
        step(speech, "the menu again", lambda: keys("shift+F10", "Down", "Down", "Down"), "オプション")
        step(speech, "boss mode's item says it is on", lambda: keys("Right"), "上司対策モード", "checked")
        step(speech, "Esc, Esc: back on the cell", lambda: keys("Escape", "Escape"), "3行3列")

        # A board saved, then opened by the name as it was saved (without ".vxt") from the menu: after
        # the open dialog the focus is heard on the cursor's cell, and the arrows are heard.
        step(speech, "the menu, to save", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "down to 盤面に名前を付けて保存", lambda: keys("Down", "Down"), "盤面に名前を付けて保存")
        step(speech, "Return opens the save dialog", lambda: keys("Return"), "File name")
        typed(speech, "the board's name typed", BOARD)
        step(speech, "the board saved; back on the cell", lambda: keys("Return"), "3行3列")
        step(speech, "the menu, to open", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "down to 盤面を呼び出し", lambda: keys("Down"), "盤面を呼び出し")
        step(speech, "Return asks first", lambda: keys("Return"), "Yes")
        step(speech, "Yes opens the open dialog", lambda: keys("Return"), "File name")
        typed(speech, "the board's name typed", BOARD)
        step(speech, "the name without .vxt opens the board; the focus is heard on the cell",
             lambda: keys("Return"), "3行3列", "check box", absent=("見つかりません", "not found"))
        step(speech, "Right after the load is heard", lambda: keys("Right"), "3行4列")
        step(speech, "Left: back on the centre", lambda: keys("Left"), "3行3列")

        # Boss mode: a typed character hides the window; starting the game again brings it back. A key
        # typed as the menu goes can reach the menu still: the cursor heard moving (and back) shows
        # that the window takes the keys again.
        step(speech, "Right: the board takes keys again", lambda: keys("Right"), "3行4列")
        step(speech, "Left: back on the centre", lambda: keys("Left"), "3行3列")
        step(speech, "a typed character hides the window, and says so", lambda: keys("a"), HIDDEN_TO_THE_TRAY)
        while not hidden_to_the_icon(game) and not ceiling.reached():
            time.sleep(0.1)
        check(hidden_to_the_icon(game), "a typed character hides the window to the icon")
        try:
            again = subprocess.run([binary], env=environment, cwd=home, timeout=ceiling.left()).returncode
        except subprocess.TimeoutExpired:
            again = "still running at the ceiling"
        check(again == 0, "the second start ends: %s" % again)
        # Orca names the window again only where it took the hide for the player's doing, which it
        # judges by the time since the last key: on a busy machine it says the cell alone.
        said = speech.until("the hidden copy comes back", lambda said: heard(said, "3行3列"))
        check(heard(said, "3行3列") and focus_in_front(),
              "the window is back in front with the keyboard, and the focus heard on the cell (said: %s)" % said)
        check(game.poll() is None, "the first copy still runs")

        # The board opened from the start panel ("続きから（ファイルを開く）") by the name as saved.
        step(speech, "the menu, for a new game", lambda: keys("shift+F10"), "新規ゲーム")
        step(speech, "新規ゲーム asks first", lambda: keys("Return"), "Yes")
        step(speech, "Yes: the start panel", lambda: keys("Return"), "難易度", "Level")
        step(speech, "Tab Tab to 続きから", lambda: keys("Tab", "Tab"), "続きから")
        step(speech, "Space opens the open dialog", lambda: keys("space"), "File name")
        typed(speech, "the board's name typed", BOARD)
        step(speech, "the name without .vxt continues the board; the focus is heard on the cell",
             lambda: keys("Return"), "3行3列", "check box", absent=("見つかりません", "not found"))
        step(speech, "Right after continuing is heard", lambda: keys("Right"), "3行4列")

        # Closing never ends the screen reader: twenty closes in a row, ten by "終了" (and "はい")
        # during a game and ten by the window manager on the start panel, in turn, with Orca running
        # after each, and heard again at the next start.
        for close in range(1, 2 * CLOSES + 1):
            by_menu = close % 2 == 1
            if by_menu:
                step(speech, "close %d: the menu" % close, lambda: keys("shift+F10"), "新規ゲーム")
                step(speech, "close %d: Up to 終了" % close, lambda: keys("Up"), "終了")
                step(speech, "close %d: 終了 asks first" % close, lambda: keys("Return"), "Yes")
                keys("Return")
            else:
                keys("alt+F4")
            try:
                ended = game.wait(timeout=ceiling.left())
            except subprocess.TimeoutExpired:
                ended = "still running at the ceiling"
            check(ended == 0, "close %d (%s): the game ends: %s" % (close, "終了" if by_menu else "the window manager", ended))
            if not check(orca.poll() is None, "close %d: Orca still runs (%s)" % (close, orca.poll())):
                break
            game = start([binary], cwd=home)
            said = speech.until("start %d" % (close + 1), lambda said: heard(said, "Vaxtorin", "Level"))
            check(heard(said, "Vaxtorin", "難易度", "Level"), "start %d is heard: Orca lived through the close (said: %s)" %
                  (close + 1, said))
            if close < 2 * CLOSES and close % 2 == 0:  # the next close is by "終了", during a game
                step(speech, "start %d: Tab" % (close + 1), lambda: keys("Tab"), "新規ゲーム開始")
                step(speech, "start %d: a game" % (close + 1), lambda: keys("space"), "3行3列")
        check(orca.poll() is None, "Orca runs after %d closes by each way" % CLOSES)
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
