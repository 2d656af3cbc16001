#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""Reads a manual page as man shows it, at each width given, and checks that it reads whole:
- every heading stands on a line of its own, and every entry's tag ends before its text starts;
- no space stands between two Japanese characters (a line of the source ends inside a sentence);
- no word is broken across two lines (hyphenation, or a break after a name's own hyphen);
- the formatter warns of nothing (a character the locale's device cannot draw, among others).

Usage: manual_page_check.py PAGE... (each page's source, gzipped or not, read with man -l in the
caller's locale, at the widths MANWIDTHS gives, 80 and 60 by default). Prints each fault with its line
and exits 1 if there is one."""
import gzip
import os
import re
import subprocess
import sys

JAPANESE = "\u3000-\u30ff\u4e00-\u9fff\uff01-\uff60"  # kana, kanji, CJK and full-width punctuation
SPACE_BETWEEN_JAPANESE = re.compile("[%s] +[%s]" % (JAPANESE, JAPANESE))
BROKEN_WORD = re.compile(r"[A-Za-z0-9][\u2010-]$")


def source_lines(page):
    opener = gzip.open if page.endswith(".gz") else open
    with opener(page, "rt", encoding="utf-8") as source:
        return source.read().splitlines()


def plain(request_line):
    """The text a request line or a text line shows, fonts and escapes aside."""
    line = request_line
    alternating = re.match(r"^\.(BR|RB|IR|RI|BI|IB)\s+(.*)$", line)
    if alternating:  # the words run together, each in its own font
        words = re.findall(r'"([^"]*)"|(\S+)', alternating.group(2))
        line = "".join(quoted or bare for quoted, bare in words)
    else:
        line = re.sub(r"^\.(B|I|SM|SB)\s+", "", line)
    line = re.sub(r"\\f[BIRP]|\\f\(..|\\&|\\%|\\c$", "", line)
    line = line.replace("\\-", "-").replace("\\(->", "\u2192").replace("\\(em", "\u2014").replace("\\e", "\\")
    return line.strip().strip('"')


def headings_and_tags(lines):
    headings, tags = [], []
    for number, line in enumerate(lines):
        if re.match(r"^\.S[HS]\s", line):
            headings.append(plain(re.sub(r"^\.S[HS]\s+", "", line)))
        elif line.strip() == ".TP" and number + 1 < len(lines):
            tags.append(plain(lines[number + 1]))
    return headings, tags


def render(page, width):
    """The page as man shows it, and what the formatter warned of on the way."""
    environment = dict(os.environ, MANWIDTH=str(width), MAN_KEEP_FORMATTING="")
    shown = subprocess.run(["man", "--warnings", "-l", "-P", "cat", page], env=environment, capture_output=True,
                           check=True)
    text = shown.stdout.decode("utf-8", errors="replace")
    warnings = shown.stderr.decode("utf-8", errors="replace").splitlines()
    return re.sub(".\b", "", text).splitlines(), warnings  # any overstriking left by the formatter


def faults(page, width, headings, tags):
    shown, warnings = render(page, width)
    stripped = [line.strip() for line in shown]
    found = ["the formatter warns: %s" % warning for warning in warnings]
    for heading in headings:
        if heading not in stripped:
            found.append("the heading %r is not a line of its own" % heading)
    for tag in tags:
        starts = [line for line in stripped if line.startswith(tag)]
        if not any(len(line) == len(tag) or line[len(tag)] == " " for line in starts):
            found.append("the tag %r runs into its text: %r" % (tag, starts[0] if starts else "(not shown)"))
    for number, line in enumerate(shown):
        if SPACE_BETWEEN_JAPANESE.search(line.strip()):
            found.append("a space between Japanese words: %r" % line.strip())
        if BROKEN_WORD.search(line.rstrip()) and number + 1 < len(shown) and re.match(r"\s*[A-Za-z0-9]", shown[number + 1]):
            found.append("a word broken across lines: %r / %r" % (line.strip(), shown[number + 1].strip()))
    return ["%s at width %d: %s" % (os.path.basename(page), width, fault) for fault in found]


def main():
    widths = [int(width) for width in os.environ.get("MANWIDTHS", "80 60").split()]
    failed = False
    for page in sys.argv[1:]:
        headings, tags = headings_and_tags(source_lines(page))
        every = [fault for width in widths for fault in faults(page, width, headings, tags)]
        for fault in every:
            print("FAIL: " + fault)
        if not every:
            print("ok: %s reads whole at widths %s" % (page, ", ".join(map(str, widths))))
        failed = failed or bool(every)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
