#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The real program's command line with no display at all: --help and --version answer, anything else
# is refused with the usage, and a game with nothing to show on says so in one line, never aborting.
# Usage: command_line_test.sh PROGRAM
set -uo pipefail
program=$1
failures=0
expect() {  # WHAT STATUS OUTPUT-PATTERN STREAM [NAME=VALUE...] -- ARGUMENTS...
  local what=$1 status=$2 pattern=$3 stream=$4
  shift 4
  local environment=()
  while [[ $1 != -- ]]; do
    environment+=("$1")
    shift
  done
  shift
  local out err code
  out=$(env -i "${environment[@]}" "$program" "$@" 2>/tmp/vaxtorin-cli-err.$$)
  code=$?
  err=$(cat /tmp/vaxtorin-cli-err.$$)
  rm -f /tmp/vaxtorin-cli-err.$$
  local text=$out
  [[ $stream == stderr ]] && text=$err
  if [[ $code -ne $status || ! $text =~ $pattern ]]; then
    echo "FAIL: $what: status $code, stdout [$out], stderr [$err]"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}
expect "--help" 0 "使い方: vaxtorin" stdout -- --help
expect "--version" 0 "^Vaxtorin [0-9]" stdout -- --version
expect "an unknown option" 2 "知らない引数です: --bogus.*使い方" stderr -- --bogus
expect "no display" 1 "^vaxtorin: ディスプレイがありません[^$'\n']*$" stderr --
expect "no display names both kinds" 1 "DISPLAY も WAYLAND_DISPLAY も空です" stderr --
# A Wayland session without XWayland whose compositor is not there (an empty runtime folder).
runtime=$(mktemp -d)
trap 'rmdir "$runtime"' EXIT
expect "a Wayland display no compositor answers" 1 "^vaxtorin: ディスプレイ wayland-4711 に接続できません$" stderr \
  WAYLAND_DISPLAY=wayland-4711 XDG_RUNTIME_DIR="$runtime" --
((failures == 0))
