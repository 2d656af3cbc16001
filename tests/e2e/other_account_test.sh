#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# A player, another account, a group they share and root on one machine: a table of set-ups (the
# kind of folder, who plants a link or holds a lock, the environment a copy starts from), each
# row checking that the player's files stay the player's and every write lands where the game says.
# Needs root, to run as several accounts (setpriv, with user ids that no one has); skipped otherwise.
# Usage: other_account_test.sh PASSWORD_TOOL SYSTEM_LAYOUT_PASSWORD_TOOL BOARD_WRITER
set -euo pipefail
password_tool=$1
system_password_tool=$2
board_writer=$3
if [[ $(id -u) -ne 0 ]]; then echo "SKIPPED: needs root, to run as several accounts"; exit 77; fi
command -v setpriv >/dev/null && command -v flock >/dev/null || { echo "SKIPPED: setpriv and flock are needed"; exit 77; }

player=4243
other=4242
games=4260
rounds=100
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

# The player's copies: one started from a desktop session (with XDG_RUNTIME_DIR) and one from sudo,
# su or cron (without).
as_player() { setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" XDG_RUNTIME_DIR="$root/run" "$@"; }
as_player_without_runtime() { setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" "$@"; }
as_other() { setpriv --reuid=$other --regid=$other --groups=$games -- env -i HOME="$root/other-home" "$@"; }
# Runs a command of the other account's in the background, in a process group of its own that the
# test's end stops whole.
in_background() {
  setsid setpriv --reuid=$other --regid=$other --groups=$games -- "$@" </dev/null >/dev/null 2>&1 &
  holders+=($!)
}
stop_background() {
  for holder in "${holders[@]}"; do kill -- "-$holder" 2>/dev/null || true; done
  wait 2>/dev/null || true
  holders=()
}
# Holds an exclusive lock on a file or folder as the other account, until the test ends.
# Waits until the lock is taken (for as long as the holder lives).
hold_lock() {
  in_background flock -x "$1" sleep infinity
  while flock -n -x "$1" true 2>/dev/null; do
    kill -0 "${holders[-1]}" 2>/dev/null || { echo "the other account did not take its lock on $1" >&2; exit 1; }
    sleep 0.05
  done
}
plain() { perl -0777 -pe '$_ ^= chr(0xA5) x length' "$1"; }  # a file's plain text: each byte XOR 0xA5
scrambled() { printf '%s' "$1" | perl -0777 -pe '$_ ^= chr(0xA5) x length'; }
# What a tree holds, with owners and modes: what the player's own files must keep.
tree() { find "$1" -printf '%p %u %m\n' | sort; }

# The player: a home of mode 0755 with the player's own files, and a runtime folder of their own.
install -d -o $player -g $player -m 0755 "$root/home"
install -d -o $player -g $player -m 0700 "$root/run"
install -d -o $other -g $other -m 0755 "$root/other-home"
printf 'export PATH\n' >"$root/home/.profile"
chown $player:$player "$root/home/.profile"
profile=$(sha256sum <"$root/home/.profile")
# The kinds of folder that others may write.
make_folder() {  # KIND PATH
  case $1 in
    root-1777) install -d -m 1777 "$2" ;;
    other-1777) install -d -o $other -g $other -m 1777 "$2" ;;
    group-2775) install -d -o root -g $games -m 2775 "$2" ;;
    *) echo "no such folder kind: $1" >&2; exit 1 ;;
  esac
}

# --- The rows. Each is a function of the set-up it is given.

# Another account plants a link at a board's name over and over (removing its own link and making it
# again) while the player removes their own board there, if it is one, and saves a new one. Whoever
# comes first to the empty name keeps it; no save ever lands in the player's other file.
link_race() {  # FOLDER_KIND
  local folder=$root/race-$1
  make_folder "$1" "$folder"
  install -o $player -g $player -m 0644 /dev/null "$root/home/victim.vxt"
  printf 'the player'"'"'s own file' >"$root/home/victim.vxt"
  local before
  before=$(sha256sum <"$root/home/victim.vxt")
  in_background bash -c 'while :; do rm -f "$1"; ln -s "$2" "$1"; done' _ "$folder/race.vxt" "$root/home/victim.vxt"
  local saved=0 refused=0
  for round in $(seq $rounds); do
    as_player rm -f "$folder/race.vxt" 2>/dev/null || true
    if as_player "$board_writer" "$folder/race.vxt" "$round" 2>/dev/null; then saved=$((saved + 1)); else refused=$((refused + 1)); fi
  done
  stop_background
  echo "   $rounds saves: $saved saved, $refused refused"
  [[ $(sha256sum <"$root/home/victim.vxt") == "$before" ]] || fail "$1: a save rewrote the player's other file"
}

# A game installed in a folder that others may write, with another account's link at its settings'
# name: the player's settings go to the player's data folder; the link is never followed and a
# Settings.ini there never read.
program_folder() {  # FOLDER_KIND
  local game=$root/game-$1
  make_folder "$1" "$game"
  install -m 0755 "$password_tool" "$game/vaxtorin-password"
  as_other ln -s "$root/home/.profile" "$game/Settings.ini"
  rm -rf "$root/home/.local"
  as_player "$game/vaxtorin-password" --default 2>"$root/out" || fail "$1: no password stored: $(cat "$root/out")"
  [[ $(sha256sum <"$root/home/.profile") == "$profile" ]] || fail "$1: the player's .profile was written through the link"
  [[ -L $game/Settings.ini ]] || fail "$1: the planted link was replaced"
  local data=$root/home/.local/share/vaxtorin/Settings.ini
  [[ $(plain "$data" 2>/dev/null) == *AdminPassword=* ]] || fail "$1: no settings in the player's data folder"
  [[ $(stat -c %a "$data" 2>/dev/null) == 600 ]] || fail "$1: the settings are not private"
  # A Settings.ini that another account put there instead is not read either.
  rm -f "$game/Settings.ini"
  scrambled $'[Vaxtorin]\r\nLevel0=1\r\nName0=Planted\r\n' | as_other tee "$game/Settings.ini" >/dev/null
  rm -rf "$root/home/.local"
  as_player "$game/vaxtorin-password" --default 2>/dev/null || fail "$1: no password stored the second time"
  [[ $(plain "$data" 2>/dev/null) != *Planted* ]] || fail "$1: another account's Settings.ini was read"
}

# A group install (root:games 2775, umask 022) shared by two accounts: each keeps their own settings,
# and neither blocks the other.
group_install() {
  local game=$root/group-game
  make_folder group-2775 "$game"
  install -m 0755 "$password_tool" "$game/vaxtorin-password"
  rm -rf "$root/home/.local" "$root/other-home/.local"
  for account in as_player as_other; do
    $account sh -c 'umask 022; exec "$0" --default' "$game/vaxtorin-password" 2>"$root/out" ||
      fail "group install: $account stored nothing: $(cat "$root/out")"
  done
  [[ -z $(ls -A "$game" | grep -v vaxtorin-password) ]] || fail "group install: written beside the program: $(ls -A "$game")"
  for home in home other-home; do
    [[ $(stat -c %a "$root/$home/.local/share/vaxtorin/Settings.ini" 2>/dev/null) == 600 ]] ||
      fail "group install: no private settings in $home"
  done
}

# Two copies of the player, one started with XDG_RUNTIME_DIR and one without, write the same board at
# once: they wait for each other, so that none is refused and none lost.
two_environments() {
  local board=$root/home/both.vxt
  rm -f "$board"
  local refusals=$root/refusals
  : >"$refusals"
  for copy in as_player as_player_without_runtime; do
    (for round in $(seq $rounds); do $copy "$board_writer" "$board" "$round" 2>>"$refusals" || true; done) &
  done
  wait
  [[ ! -s $refusals ]] || fail "two environments: $(sort "$refusals" | uniq -c)"
}

# Another account's locks on the game's folder and on a shared folder hold up nothing.
other_locks() {
  local game=$root/home/game
  install -d -o $player -g $player -m 0755 "$game"
  install -o $player -g $player -m 0755 "$password_tool" "$game/vaxtorin-password"
  install -d -m 1777 "$root/locked"
  hold_lock "$game"
  hold_lock "$root/locked"
  as_player "$game/vaxtorin-password" --default 2>"$root/out" || fail "locks: the settings were not written: $(cat "$root/out")"
  [[ $(plain "$game/Settings.ini") == *AdminPassword=* ]] || fail "locks: no settings beside the game"
  as_player "$board_writer" "$root/locked/board.vxt" 3 2>"$root/out" || fail "locks: the board was not saved: $(cat "$root/out")"
  stop_background
}

# A data folder that the other account planted: never read or written; the player's home is used.
planted_data_folder() {
  install -d -m 1777 "$root/shared"
  install -d -o $other -g $other -m 0777 "$root/shared/theirs"
  as_other ln -s "$root/shared/theirs" "$root/shared/vaxtorin"
  rm -rf "$root/home/.local"
  as_player XDG_DATA_HOME="$root/shared" "$system_password_tool" --default 2>"$root/out" ||
    fail "planted data folder: nothing stored: $(cat "$root/out")"
  [[ -z $(ls -A "$root/shared/theirs") ]] || fail "planted data folder: it holds $(ls -A "$root/shared/theirs")"
  [[ -f $root/home/.local/share/vaxtorin/Settings.ini ]] || fail "planted data folder: nothing in the player's home"
}

# Root with the player's HOME (su -m, su, sudo that keeps HOME), and root running the player's own
# copy (sudo ./vaxtorin-password): root's files go to root's own home, and nothing of the player's
# changes owner or content. Root's home is a scratch one here, in a mount namespace of the row's own.
as_root_with_players_home() {  # TOOL_KIND
  command -v unshare >/dev/null || { echo "   SKIPPED: unshare is needed"; return; }
  local game=$root/home/game
  install -d -o $player -g $player -m 0755 "$game"
  install -o $player -g $player -m 0755 "$password_tool" "$game/vaxtorin-password"
  rm -rf "$root/home/.local"
  install -d -o $player -g $player -m 0700 "$root/home/.local"
  as_player "$game/vaxtorin-password" --default 2>/dev/null
  chmod 0600 "$game/Settings.ini"
  local before
  before=$(tree "$root/home")
  local tool=$system_password_tool
  [[ $1 == own ]] && tool=$game/vaxtorin-password
  local script='mount -t tmpfs none "$(getent passwd root | cut -d: -f6)" && "$@" --default && \
    test -f "$(getent passwd root | cut -d: -f6)/.local/share/vaxtorin/Settings.ini"'
  if ! unshare --mount --propagation private true 2>/dev/null; then echo "   SKIPPED: no mount namespace here"; return; fi
  unshare --mount --propagation private env -i HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" \
    PATH=/usr/bin:/bin sh -c "$script" _ "$tool" >/dev/null 2>"$root/out" ||
    fail "root ($1): nothing stored in root's own home: $(cat "$root/out")"
  [[ $(tree "$root/home") == "$before" ]] || fail "root ($1): the player's tree changed: $(diff <(echo "$before") <(tree "$root/home"))"
  as_player "$game/vaxtorin-password" --default 2>"$root/out" || fail "root ($1): the player can no longer save: $(cat "$root/out")"
}

rows=(
  "link_race root-1777"
  "link_race other-1777"
  "link_race group-2775"
  "program_folder root-1777"
  "program_folder other-1777"
  "program_folder group-2775"
  "group_install"
  "two_environments"
  "other_locks"
  "planted_data_folder"
  "as_root_with_players_home system"
  "as_root_with_players_home own"
)
for row in "${rows[@]}"; do
  echo "== $row"
  $row
done

if ((failures > 0)); then exit 1; fi
echo "every check passed"
