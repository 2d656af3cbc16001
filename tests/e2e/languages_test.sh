#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The screen never changes with the desktop's language: the real program's screens (scripts/screenshots)
# under C.UTF-8, ja_JP.UTF-8 and en_US.UTF-8 agree pixel for pixel (the random board cell by cell),
# the files the game writes hold the same bytes (the whole game's test, whose records and boards it
# checks byte for byte, passes under each), and the desktop entry's help action opens the page of the
# language. The two locales are the test's own, made in its scratch folder (LOCPATH): nothing of the
# system's changes.
# Usage: languages_test.sh WITH_XVFB SCREENSHOTS SAME_SCREENS PROGRAM WHOLE_GAME_TEST
set -uo pipefail
with_xvfb=$1 screenshots=$2 same_screens=$3 program=$4 whole_game=$5
command -v localedef >/dev/null || { echo "SKIPPED: localedef is not installed (the locales package)"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
mkdir -p "$scratch/locales"
for locale in ja_JP en_US; do
  localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" 2>/dev/null ||
    { echo "SKIPPED: localedef cannot make $locale.UTF-8"; exit 77; }
done
in_locale() {  # LOCALE COMMAND...: the command as a desktop of that language runs it
  local locale=$1
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$scratch/locales" LANG="$locale" "$@"
}
for locale in C.UTF-8 ja_JP.UTF-8 en_US.UTF-8; do
  mkdir -p "$scratch/$locale"
  in_locale "$locale" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$with_xvfb" openbox xdotool xprop -- "$screenshots" "$scratch/$locale" >"$scratch/$locale.log" 2>&1
  status=$?
  [[ $status -eq 77 ]] && { cat "$scratch/$locale.log"; exit 77; }
  [[ $status -eq 0 ]] || { cat "$scratch/$locale.log"; fail "the screenshots under $locale (status $status)"; }
done
for locale in ja_JP.UTF-8 en_US.UTF-8; do
  if "$same_screens" "$scratch/C.UTF-8" "$scratch/$locale"; then
    echo "ok: the screens under $locale are those under C.UTF-8"
  else
    fail "the screens under $locale differ from those under C.UTF-8"
  fi
done

# The files: the whole game's test (records, a saved board and its continuation, checked byte for
# byte) under the two other locales; under C.UTF-8 it is e2e.whole_game.
for locale in ja_JP.UTF-8 en_US.UTF-8; do
  in_locale "$locale" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$with_xvfb" Xvfb xdotool xprop trayer openbox -- "$whole_game" >"$scratch/whole-$locale.log" 2>&1
  status=$?
  if [[ $status -eq 0 ]]; then
    echo "ok: the whole game's files under $locale"
  elif [[ $status -ne 77 ]]; then
    cat "$scratch/whole-$locale.log"
    fail "the whole game under $locale (status $status)"
  fi
done

# The desktop entry's help action, `vaxtorin --open-help`: the page of the desktop's language, through
# an xdg-open that records what it was given.
mkdir -p "$scratch/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >"%s/opened"\n' "$scratch" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
for case in "C.UTF-8 help.html" "ja_JP.UTF-8 help.html" "en_US.UTF-8 help.en.html"; do
  read -r locale page <<<"$case"
  rm -f "$scratch/opened"
  in_locale "$locale" PATH="$scratch/bin:$PATH" "$program" --open-help
  opened=$(cat "$scratch/opened" 2>/dev/null)
  if [[ $opened == */"$page" ]]; then
    echo "ok: --open-help under $locale opens $opened"
  else
    fail "--open-help under $locale opened [$opened], not $page"
  fi
done
((failures == 0))
