#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""A blind player on an English desktop (LANG=en_US.UTF-8, a locale the test makes for itself under
LOCPATH): the real Orca and speech-dispatcher hear the game in English, with an English voice, while
its screen keeps its Japanese texts. The start panel and its level, the first button, a game's cells
with their place, count and state, a press, the cells' menu and its options, the help, boss mode's
hiding key and the copy brought back, the question before the window closes: each is heard in
English, and nothing Orca says holds a Japanese character.

Run on an X server, inside a session bus of its own (ctest starts both); the arguments are the program
and a file for the transcript. Skipped (exit 77) where Orca, speech-dispatcher, openbox, trayer,
xdotool or localedef are missing. Every wait waits for its utterance, up to the one ceiling
(ceiling.py)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ceiling  # noqa: E402
import screen_reader_test as orca  # noqa: E402  (its tools: Speech, keys, heard, step, check, alone)

JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
VOICED = re.compile(r"^\[(\w*)\] (.*)$")


def speech_dispatcher_config(home, spoken):
    """As the Japanese test's, with each utterance written after the language of its voice: "[en] …"."""
    orca.speech_dispatcher_config(home, spoken)
    module = os.path.join(home, "config", "speech-dispatcher", "modules", "transcript.conf")
    with open(module, encoding="utf-8") as conf:
        text = conf.read()
    voiced = text.replace("'%s\\\\n' \\'$DATA\\'", "'[%s] %s\\\\n' \\'$LANGUAGE\\' \\'$DATA\\'")
    if voiced == text:
        raise SystemExit("the transcript module's command is not the one expected: %s" % text)
    with open(module, "w", encoding="utf-8") as conf:
        conf.write(voiced)


def main():
    program = sys.argv[1]
    transcript_path = sys.argv[2] if len(sys.argv) > 2 else None
    if shutil.which("localedef") is None:
        print("SKIPPED: localedef is not installed (the locales package)")
        sys.exit(77)
    home = tempfile.mkdtemp(prefix="vaxtorin-orca-en-")
    locales = os.path.join(home, "locales")
    os.makedirs(locales)
    if subprocess.run(["localedef", "-i", "en_US", "-f", "UTF-8", os.path.join(locales, "en_US.UTF-8")],
                      capture_output=True).returncode != 0:
        print("SKIPPED: localedef cannot make en_US.UTF-8")
        sys.exit(77)
    binary, spoken, environment = orca.player_home(home, program, speech_dispatcher_config, LANG="en_US.UTF-8",
                                                   LOCPATH=locales)
    processes = []

    def start(command, **options):
        options.setdefault("env", environment)
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        processes.append(process)
        return process

    speech = orca.Speech(spoken)
    try:
        start(["openbox", "--sm-disable"])
        while not ceiling.reached():
            if "_NET_ACTIVE_WINDOW" in subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True,
                                                      text=True).stdout:
                break
            time.sleep(0.1)
        start(["trayer", "--expand", "false", "--widthtype", "pixel", "--width", "64", "--heighttype", "pixel",
               "--height", "32"])
        reader = start(["orca", "-u", os.path.join(home, "orca-prefs"), "--debug-file", os.path.join(home, "orca.log")],
                       env=dict(environment, PATH=orca.alone(home) + os.pathsep + environment.get("PATH", "")))
        said = speech.until("Orca starts", lambda said: orca.heard(said, "Screen reader on"),
                            going=lambda: reader.poll() is None)
        if not orca.check(orca.heard(said, "Screen reader on"), "Orca speaks through speech-dispatcher (said: %s)" % said):
            return
        game = start([binary], cwd=home)

        said = speech.until("the game starts", lambda said: orca.heard(said, "Vaxtorin", "Difficulty", "combo box", "Level 1"))
        orca.check(orca.heard(said, "Vaxtorin", "Difficulty", "combo box", "Level 1"),
                   "the start panel is heard in English: the window, the level list, its level (said: %s)" % said)
        orca.step(speech, "Down on the level list", lambda: orca.keys("Down"), "Level 2")
        orca.step(speech, "Tab", lambda: orca.keys("Tab"), "Start a new game", "push button")
        orca.step(speech, "Space starts a game", lambda: orca.keys("space"), "Row 3, column 3, move 0", "check box")
        orca.step(speech, "Right", lambda: orca.keys("Right"), "Row 3, column 4, move 0")
        orca.step(speech, "Space presses the cell", lambda: orca.keys("space"), "Row 3, column 4, move 1")
        orca.step(speech, "Shift+F10 opens the cells' menu on its first item", lambda: orca.keys("shift+F10"),
                  "New game")
        orca.step(speech, "Down", lambda: orca.keys("Down"), "Load a board")
        orca.step(speech, "Esc: back on the cell", lambda: orca.keys("Escape"), "Row 3, column 4")
        orca.step(speech, "the options, a submenu", lambda: orca.keys("shift+F10", "Down", "Down", "Down"),
                  "Options submenu")
        orca.step(speech, "Right opens them", lambda: orca.keys("Right"), "Boss mode")
        orca.step(speech, "Return turns boss mode on: back on the cell", lambda: orca.keys("Return"), "Row 3, column 4")
        orca.step(speech, "a typed character hides the window, and says so", lambda: orca.keys("a"),
                  "Hidden in the notification area")
        while not orca.hidden_to_the_icon(game) and not ceiling.reached():
            time.sleep(0.1)
        orca.check(orca.hidden_to_the_icon(game), "a typed character hides the window to the icon")
        try:
            again = subprocess.run([binary], env=environment, cwd=home, timeout=ceiling.left()).returncode
        except subprocess.TimeoutExpired:
            again = "still running at the ceiling"
        orca.check(again == 0, "the second start ends: %s" % again)
        # The window's name is said again or not as Orca judges the hide (see the Japanese test).
        said = speech.until("the hidden copy comes back", lambda said: orca.heard(said, "Row 3, column 4"))
        orca.check(orca.heard(said, "Row 3, column 4") and orca.focus_in_front(),
                   "the window is back in front with the keyboard, the cell heard (said: %s)" % said)
        orca.step(speech, "F1 opens the help", lambda: orca.keys("F1"), "Vaxtorin Help")
        orca.step(speech, "Ctrl+W closes it: back on the cell", lambda: orca.keys("ctrl+w"), "Row 3, column 4")
        orca.step(speech, "Alt+F4 during a game asks first", lambda: orca.keys("alt+F4"),
                  "The board in play will be cleared.", "Is that all right?")
        orca.keys("Return")
        try:
            status = game.wait(timeout=ceiling.left())
        except subprocess.TimeoutExpired:
            status = "still running at the ceiling"
        orca.check(status == 0, "Yes closes the game (status %s)" % status)

        japanese = [utterance for _, utterance in orca.transcript if JAPANESE.search(utterance)]
        orca.check(not japanese, "nothing Orca said holds a Japanese character: %s" % japanese)
        voices = sorted({VOICED.match(utterance).group(1) for _, utterance in orca.transcript
                         if VOICED.match(utterance)})
        orca.check(voices == ["en"], "every utterance in an English voice: %s" % voices)
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        print("transcript (step: what Orca said):")
        lines = ["%s: %s" % (name, utterance) for name, utterance in orca.transcript]
        for line in lines:
            print("  " + line)
        if transcript_path:
            with open(transcript_path, "w", encoding="utf-8") as out:
                out.write("\n".join(lines) + "\n")
        shutil.rmtree(home, ignore_errors=True)


main()
print("%d failed" % len(orca.failures))
sys.exit(1 if orca.failures else 0)
