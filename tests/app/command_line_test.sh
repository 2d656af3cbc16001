#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The real programs' command lines with no display at all: --help and --version answer, anything else
# is refused with the usage, a game with nothing to show on says so in one line, never aborting, and
# an answer that cannot be written (standard output on /dev/full) fails with one line on stderr.
# Usage: command_line_test.sh GAME PASSWORD_TOOL
set -uo pipefail
game=$1
tool=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vaxtorin-cli.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
expect() {  # WHAT STATUS OUTPUT-PATTERN STREAM [NAME=VALUE...] PROGRAM ARGUMENTS...
  local what=$1 status=$2 pattern=$3 stream=$4
  shift 4
  local out err code
  out=$(env -i "$@" 2>"$scratch/err")
  code=$?
  err=$(cat "$scratch/err")
  local text=$out
  [[ $stream == stderr ]] && text=$err
  if [[ $code -ne $status || ! $text =~ $pattern ]]; then
    echo "FAIL: $what: status $code, stdout [$out], stderr [$err]"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}
# One line on stderr, nothing more: the program's name and why.
one_line() { printf '^%s: 標準出力に書き込めません[^\n]*$' "$1"; }
expect "--help" 0 "使い方: vaxtorin" stdout "$game" --help
expect "--version" 0 "^Vaxtorin [0-9]" stdout "$game" --version
expect "an unknown option" 2 "知らない引数です: --bogus.*使い方" stderr "$game" --bogus
expect "no display" 1 "^vaxtorin: ディスプレイがありません[^$'\n']*$" stderr "$game"
expect "no display names both kinds" 1 "DISPLAY も WAYLAND_DISPLAY も空です" stderr "$game"
# A Wayland session without XWayland whose compositor is not there (an empty runtime folder).
mkdir "$scratch/runtime"
expect "a Wayland display no compositor answers" 1 "^vaxtorin: ディスプレイ wayland-4711 に接続できません$" stderr \
  WAYLAND_DISPLAY=wayland-4711 XDG_RUNTIME_DIR="$scratch/runtime" "$game"
expect "the password tool's --help" 0 "使い方: vaxtorin-password.*--version" stdout "$tool" --help
expect "the password tool's --version: the game's" 0 "^$("$game" --version)$" stdout "$tool" --version
expect "the password tool's unknown option" 2 "^使い方: vaxtorin-password" stderr "$tool" --bogus
for program in "$game" "$tool"; do
  name=$(basename "$program")
  name=${name%-own-layout}
  for option in --help --version; do
    expect "$name $option on a full disk" 1 "$(one_line "$name")" stderr sh -c 'exec "$0" "$1" >/dev/full' "$program" "$option"
  done
done
((failures == 0))
