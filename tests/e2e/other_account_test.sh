#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# A player and another account on one machine: the other account's locks, planted folder and
# planted links change nothing for the player. Needs root, to run as two accounts (setpriv, with
# user ids that no one has); skipped otherwise.
# Usage: other_account_test.sh PASSWORD_TOOL SYSTEM_LAYOUT_PASSWORD_TOOL BOARD_WRITER
set -euo pipefail
password_tool=$1
system_password_tool=$2
board_writer=$3
if [[ $(id -u) -ne 0 ]]; then echo "SKIPPED: needs root, to run as two accounts"; exit 77; fi
command -v setpriv >/dev/null && command -v flock >/dev/null || { echo "SKIPPED: setpriv and flock are needed"; exit 77; }

player=4243
other=4242
root=$(mktemp -d "${TMPDIR:-/tmp}/vaxtorin-accounts.XXXXXX")
chmod 0755 "$root"
holders=()
cleanup() {
  for holder in "${holders[@]}"; do kill -- "-$holder" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
as_player() { setpriv --reuid=$player --regid=$player --clear-groups -- env -i HOME="$root/home" XDG_RUNTIME_DIR="$root/run" "$@"; }
as_other() { setpriv --reuid=$other --regid=$other --clear-groups -- "$@"; }
# Runs a command of the other account's in the background, in a process group of its own that the
# test's end stops whole.
in_background() {
  setsid setpriv --reuid=$other --regid=$other --clear-groups -- "$@" </dev/null >/dev/null 2>&1 &
  holders+=($!)
}
# Holds an exclusive lock on a file or folder as the other account, until the test ends.
hold_lock() {
  in_background flock -x "$1" sleep 600
  for _ in $(seq 100); do
    flock -n -x "$1" true 2>/dev/null || return 0
    sleep 0.05
  done
  echo "the other account did not take its lock on $1" >&2
  exit 1
}
plain() { perl -0777 -pe '$_ ^= chr(0xA5) x length' "$1"; }  # a file's plain text: each byte XOR 0xA5

# The player: a home of mode 0755 with a copy of the game in it, and a runtime folder of their own.
install -d -o $player -g $player -m 0755 "$root/home" "$root/home/game"
install -d -o $player -g $player -m 0700 "$root/run"
install -o $player -g $player -m 0755 "$password_tool" "$root/home/game/vaxtorin-password"
# A shared folder such as /tmp: everyone may write it, and the sticky bit keeps each one's own.
install -d -m 1777 "$root/shared"

echo "== the other account's locks on the game's folder and on a shared folder hold up nothing"
hold_lock "$root/home/game"
hold_lock "$root/shared"
as_player "$root/home/game/vaxtorin-password" --default 2>"$root/out" || fail "the settings were not written: $(cat "$root/out")"
[[ $(plain "$root/home/game/Settings.ini") == *AdminPassword=* ]] || fail "no settings beside the game"
as_player "$board_writer" "$root/shared/board.vxt" 3 2>"$root/out" || fail "the board was not saved: $(cat "$root/out")"
[[ $(plain "$root/shared/board.vxt") == *te=3* ]] || fail "no board in the shared folder"

echo "== a data folder that the other account planted is not used"
install -d -o $other -g $other -m 0777 "$root/shared/theirs"
as_other ln -s "$root/shared/theirs" "$root/shared/vaxtorin"
if as_player XDG_DATA_HOME="$root/shared" "$system_password_tool" --default 2>"$root/out"; then
  fail "the password tool wrote into the planted folder"
fi
grep -q "あなた専用ではない" "$root/out" || fail "the message does not say why: $(cat "$root/out")"
[[ -z $(ls -A "$root/shared/theirs") ]] || fail "the planted folder holds: $(ls -A "$root/shared/theirs")"

echo "== a link that the other account planted in the shared folder is not followed"
install -o $player -g $player -m 0644 /dev/null "$root/home/victim.vxt"
printf 'the player'"'"'s own file' >"$root/home/victim.vxt"
before=$(sha256sum <"$root/home/victim.vxt")
as_other ln -s "$root/home/victim.vxt" "$root/shared/planted.vxt"
if as_player "$board_writer" "$root/shared/planted.vxt" 5 2>"$root/out"; then fail "a save followed the planted link"; fi
grep -q "planted.vxt に書き込めません" "$root/out" || fail "unexpected message: $(cat "$root/out")"

echo "== links planted while the player saves, again and again, never lead a save elsewhere"
# The other account plants a link at one name over and over (removing its own link and making it
# again); the player removes their own board there, if it is one, and saves a new one, 200 times.
# Whoever comes first to the empty name keeps it until its owner removes it (the sticky bit).
race=$root/shared/race.vxt
in_background bash -c 'while :; do rm -f "$1"; ln -s "$2" "$1"; done' _ "$race" "$root/home/victim.vxt"
saved=0
refused=0
for round in $(seq 200); do
  as_player rm -f "$race" 2>/dev/null || true
  if as_player "$board_writer" "$race" "$round" 2>/dev/null; then
    saved=$((saved + 1))
  else
    refused=$((refused + 1))
  fi
done
echo "200 saves: $saved saved, $refused refused"
[[ $(sha256sum <"$root/home/victim.vxt") == "$before" ]] || fail "a save rewrote the player's other file"

if ((failures > 0)); then exit 1; fi
echo "every check passed"
