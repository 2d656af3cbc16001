#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# A player, another account, a group they share and root on one machine: a table of set-ups (the
# kind of folder, who plants a link or holds a lock, the environment a copy starts from), each
# row checking that the player's files stay the player's and every write lands where the game says.
# Needs root, to run as several accounts (setpriv, with user ids that no one has); skipped otherwise.
# Usage: other_account_test.sh PASSWORD_TOOL SYSTEM_LAYOUT_PASSWORD_TOOL BOARD_WRITER HIDDEN_COPY_PROBE GAME
set -euo pipefail
password_tool=$1
system_password_tool=$2
board_writer=$3
hidden_copy_probe=$4
game=$5
if [[ $(id -u) -ne 0 ]]; then echo "SKIPPED: needs root, to run as several accounts"; exit 77; fi
command -v setpriv >/dev/null && command -v flock >/dev/null && command -v python3 >/dev/null ||
  { echo "SKIPPED: setpriv, flock and python3 are needed"; exit 77; }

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
hold_lock() {
  in_background flock -x "$1" sleep 600
  for _ in $(seq 100); do
    flock -n -x "$1" true 2>/dev/null || return 0
    sleep 0.05
  done
  echo "the other account did not take its lock on $1" >&2
  exit 1
}
# Runs a command of the player's in the background (its output in the file given), in a process
# group of its own that the test's end stops whole.
player_in_background() {  # OUTPUT COMMAND...
  local output=$1
  shift
  setsid setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" XDG_RUNTIME_DIR="$root/run" \
    "$@" </dev/null >"$output" 2>&1 &
  holders+=($!)
}
# Waits until a file holds a line, with one long ceiling against a hang.
wait_for_line() {  # FILE LINE
  for _ in $(seq 1200); do
    grep -qxF "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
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

# Another account (or a group member) plants a link to a folder of the player's in the middle of a
# board's path: the save is refused and lands nowhere; the player's own link and root's are followed.
mid_path_link() {  # FOLDER_KIND
  local folder=$root/mid-$1
  make_folder "$1" "$folder"
  install -d -o $player -g $player -m 0755 "$root/home/docs"
  install -o $player -g $player -m 0644 /dev/null "$root/home/docs/kept.vxt"
  printf 'the player'"'"'s own file' >"$root/home/docs/kept.vxt"
  local before
  before=$(tree "$root/home/docs"; sha256sum <"$root/home/docs/kept.vxt")
  as_other ln -s "$root/home/docs" "$folder/sub"
  for name in new.vxt kept.vxt; do
    as_player "$board_writer" "$folder/sub/$name" 5 2>"$root/out" && fail "$1: a save through another account's link in the path was done"
    [[ $(cat "$root/out") == "$folder/sub/$name に書き込めません" ]] || fail "$1: the refusal said: $(cat "$root/out")"
  done
  as_player "$board_writer" "$folder/sub/deeper/../new.vxt" 5 2>/dev/null && fail "$1: a save through the link and .. was done"
  [[ $(tree "$root/home/docs"; sha256sum <"$root/home/docs/kept.vxt") == "$before" ]] || fail "$1: the player's folder changed"
  rm -f "$folder/sub"
  as_player ln -s "$root/home/docs" "$folder/mine"
  ln -s "$root/home/docs" "$folder/roots"
  for link in mine roots; do
    as_player "$board_writer" "$folder/$link/$link.vxt" 5 2>"$root/out" || fail "$1: a save through the $link link was refused: $(cat "$root/out")"
    [[ -f $root/home/docs/$link.vxt ]] || fail "$1: the save through the $link link is not there"
  done
  rm -rf "$root/home/docs" "$folder"
}

# A group member moves a file of theirs onto a board's name just before the player's new version
# takes it (the save stopped there): their file is never taken over, whether a board of the
# player's stood there or none; the save says the file was replaced meanwhile.
moved_file_race() {  # BEFORE: board | none
  local folder=$root/moved
  make_folder group-2775 "$folder"
  install -d -o $other -g $other -m 0700 "$root/other-home/keep"
  [[ $1 == board ]] && { as_player "$board_writer" "$folder/board.vxt" 1 || fail "moved file: the first save failed"; }
  rm -f "$root/pause.ready" "$root/pause.go"
  mkfifo -m 0666 "$root/pause.ready" "$root/pause.go"
  local status=0
  as_player BOARD_WRITER_PAUSE="$root/pause" "$board_writer" "$folder/board.vxt" 2 2>"$root/out" &
  local writer=$!
  read -r _ <"$root/pause.ready"
  as_other sh -c 'printf theirs >"$1/theirs" && ln "$1/theirs" "$2/theirs" && mv "$1/theirs" "$1/board.vxt"' _ "$folder" "$root/other-home/keep"
  echo go >"$root/pause.go"
  wait $writer || status=$?
  [[ $(stat -c %i "$folder/board.vxt") == $(stat -c %i "$root/other-home/keep/theirs") ]] ||
    fail "moved file ($1): the other account's file was taken over (the save ended with $status: $(cat "$root/out"))"
  [[ $status == 1 && $(cat "$root/out") == "$folder/board.vxt が書き込みの途中でほかのプログラムに置き換えられたため、書き込みませんでした" ]] ||
    fail "moved file ($1): the save ended with $status: $(cat "$root/out")"
  [[ -z $(ls -A "$folder" | grep -v '^board.vxt$') ]] || fail "moved file ($1): left $(ls -A "$folder")"
  rm -rf "$folder" "$root/other-home/keep" "$root/pause.ready" "$root/pause.go"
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

# Another account's copy of the game, its Settings.ini a sparse file of 2 GiB: the player's first
# write does not copy it; the player's settings hold what the player wrote, in a file of their size.
sparse_foreign_settings() {
  local game=$root/other-home/game
  install -d -o $other -g $other -m 0755 "$game"
  install -o $other -g $other -m 0755 "$password_tool" "$game/vaxtorin-password"
  scrambled $'[Vaxtorin]\r\nLevel0=1\r\nName0=Theirs\r\n' | as_other tee "$game/Settings.ini" >/dev/null
  as_other truncate -s 2G "$game/Settings.ini"
  rm -rf "$root/home/.local"
  as_player "$game/vaxtorin-password" --default 2>"$root/out" || fail "sparse: no password stored: $(cat "$root/out")"
  local data=$root/home/.local/share/vaxtorin/Settings.ini
  local size
  size=$(stat -c %s "$data" 2>/dev/null || echo none)
  if [[ $size != none && $size -lt 65536 ]]; then
    [[ $(plain "$data") == *AdminPassword=* && $(plain "$data") != *Theirs* ]] || fail "sparse: the player's settings hold $(plain "$data")"
  else
    fail "sparse: the player's settings are $size bytes"
  fi
  rm -rf "$game" "$root/home/.local"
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

# Four copies of the player's write 300 records each into one file, on two cores kept busy by eight
# loops (a load of four times the cores they have): every write waits for the others as long as they
# go on writing, so none is refused and none lost. Nothing here is timed.
four_copies_under_load() {
  command -v taskset >/dev/null || { echo "   SKIPPED: taskset is needed"; return; }
  local cores
  cores=$(taskset -pc $$ | sed 's/.*: //' | cut -d, -f1 | cut -d- -f1)
  cores="$cores,$(( $(taskset -pc $$ | sed 's/.*: //' | tr ',-' '\n\n' | sort -n | tail -1) ))"
  local board=$root/home/loaded.vxt refusals=$root/refusals
  rm -f "$board" "$refusals".*
  local loops=()
  for _ in $(seq 8); do
    taskset -c "$cores" sh -c 'while :; do :; done' &
    loops+=($!)
  done
  for copy in 1 2 3 4; do
    (for round in $(seq 300); do
      taskset -c "$cores" setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" \
        "$board_writer" "$board" "$round" "c${copy}r$round" 2>>"$refusals.$copy" || true
    done) &
  done
  wait $(jobs -p | grep -vxF -f <(printf '%s\n' "${loops[@]}"))
  kill "${loops[@]}"
  wait "${loops[@]}" 2>/dev/null || true
  cat "$refusals".* >"$refusals"
  local kept
  kept=$(plain "$board" | tr -d '\r' | grep -c '^c[1-4]r[0-9]*=')
  [[ ! -s $refusals ]] || fail "four copies: refused: $(sort "$refusals" | uniq -c)"
  [[ $kept == 1200 ]] || fail "four copies: $kept of 1,200 records kept"
  echo "   on cores $cores: $kept of 1,200 records kept, $(wc -l <"$refusals") refused"
  rm -f "$board" "$refusals"*
}

# No data folder can be had (a home made read-only, or ~/.local/share left to root): two copies
# saving one board never both report it saved when one save is lost. Each save is refused, naming
# the folder in the way, and so is the settings' write.
no_data_folder() {  # HOW
  rm -rf "$root/home/.local"
  local in_the_way=$root/home message
  case $1 in
    read-only-home) chmod 0555 "$root/home"; message="フォルダー $in_the_way の中にフォルダーを作成できないため、書き込みません" ;;
    roots-share)
      install -d -o $player -g $player -m 0700 "$root/home/.local"
      install -d -o root -g root -m 0755 "$root/home/.local/share"
      in_the_way=$root/home/.local/share
      message="フォルダー $in_the_way はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません" ;;
  esac
  install -d -o $player -g $player -m 0755 "$root/boards"
  local reported=$root/reported refusals=$root/refusals
  : >"$reported"
  : >"$refusals"
  for copy in 1 2; do
    (for round in $(seq $rounds); do
      if as_player "$board_writer" "$root/boards/one.vxt" "$copy$round" 2>>"$refusals.$copy"; then echo "$copy$round" >>"$reported"; fi
    done) &
  done
  wait
  cat "$refusals".* >"$refusals"
  rm -f "$refusals".*
  local status=0
  as_player "$password_tool" --default 2>"$root/out" || status=$?
  chmod 0755 "$root/home"
  rm -rf "$root/home/.local"
  [[ ! -s $reported ]] || fail "$1: $(wc -l <"$reported") saves reported done without the lock; the board holds $(plain "$root/boards/one.vxt" | tr -d '\r' | grep '^te=')"
  [[ $(sort -u "$refusals") == "$message" ]] || fail "$1: the refusals said: $(sort "$refusals" | uniq -c)"
  [[ $status != 0 && $(cat "$root/out") == *"$message"* ]] || fail "$1: the settings' write said: $(cat "$root/out")"
  rm -rf "$root/boards"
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

# Another account squats every name it can: the abstract names a copy once listened on (bound, its
# queue full, never taking anyone), and the socket's name in the player's own folders. A start of the
# player's is not held up; a copy that hides still listens, and a start from any spelling of the
# display, without XDG_RUNTIME_DIR or in another network namespace calls it back. A copy that has no
# folder of the player's to listen in says so.
hidden_copy() {
  rm -rf "$root/home/.local"
  local squat='
import os, socket, sys, time
held = []
for name in sys.argv[1:]:
    try:
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.bind(name.replace("@", "\0", 1) if name.startswith("@") else name)
        s.listen(0)
        held.append(s)
        for _ in range(2):
            c = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            c.setblocking(False)
            try: c.connect(s.getsockname())
            except OSError: pass
            held.append(c)
        if not name.startswith("@"): print("took", name, flush=True)
    except OSError:
        pass
print("squatting", flush=True)
time.sleep(600)'
  local names=()
  for display in :5 :5.0 unix:5; do names+=("@vaxtorin-hidden-$player-$display"); done
  names+=("$root/home/.local/share/vaxtorin/vaxtorin-hidden-5" "$root/run/vaxtorin-hidden-5")
  setsid setpriv --reuid=$other --regid=$other --groups=$games -- /usr/bin/python3 -c "$squat" "${names[@]}" </dev/null >"$root/squat" 2>&1 &
  holders+=($!)
  wait_for_line "$root/squat" squatting || { fail "hidden copy: the squatter never started: $(cat "$root/squat")"; return; }
  grep -q '^took' "$root/squat" && fail "hidden copy: another account took a name in the player's folders: $(grep '^took' "$root/squat")"
  local status=0
  timeout 60 setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" XDG_RUNTIME_DIR="$root/run" \
    DISPLAY=:5 "$hidden_copy_probe" call || status=$?
  [[ $status == 1 ]] || fail "hidden copy: a start with no hidden copy ended with $status (124: held up by the squatter)"
  player_in_background "$root/hidden" DISPLAY=:5 "$hidden_copy_probe" listen
  wait_for_line "$root/hidden" listening || { fail "hidden copy: the hidden copy does not listen: $(cat "$root/hidden")"; return; }
  local calls=0
  for display in :5 :5.0 unix:5 unix/:5; do
    calls=$((calls + 1))
    as_player DISPLAY=$display "$hidden_copy_probe" call || fail "hidden copy: not found from DISPLAY=$display"
  done
  calls=$((calls + 1))
  as_player_without_runtime DISPLAY=:5 "$hidden_copy_probe" call || fail "hidden copy: not found without XDG_RUNTIME_DIR"
  if command -v unshare >/dev/null && unshare --net true 2>/dev/null; then
    calls=$((calls + 1))
    unshare --net setpriv --reuid=$player --regid=$player --groups=$games -- env -i HOME="$root/home" \
      XDG_RUNTIME_DIR="$root/run" DISPLAY=:5 "$hidden_copy_probe" call || fail "hidden copy: not found from another network namespace"
  else
    echo "   (no network namespace here: that start is not tried)"
  fi
  as_player DISPLAY=:6 "$hidden_copy_probe" call && fail "hidden copy: a start on another display called it back"
  as_other DISPLAY=:5 "$hidden_copy_probe" call && fail "hidden copy: another account's start called it back"
  [[ $(grep -c 'called back' "$root/hidden") == "$calls" ]] || fail "hidden copy: $calls calls, answered: $(cat "$root/hidden")"
  stop_background
  # No folder of the player's to listen in: a home made read-only, no runtime folder.
  rm -rf "$root/home/.local"
  chmod 0555 "$root/home"
  status=0
  as_player_without_runtime DISPLAY=:5 "$hidden_copy_probe" listen >"$root/hidden" 2>&1 || status=$?
  chmod 0755 "$root/home"
  [[ $status == 3 && $(cat "$root/hidden") == *呼び戻せません* ]] || fail "hidden copy: a copy that cannot listen said: $(cat "$root/hidden")"
}

rows=(
  "link_race root-1777"
  "link_race other-1777"
  "link_race group-2775"
  "mid_path_link other-1777"
  "mid_path_link group-2775"
  "moved_file_race board"
  "moved_file_race none"
  "program_folder root-1777"
  "program_folder other-1777"
  "program_folder group-2775"
  "group_install"
  "sparse_foreign_settings"
  "two_environments"
  "four_copies_under_load"
  "no_data_folder read-only-home"
  "no_data_folder roots-share"
  "other_locks"
  "planted_data_folder"
  "as_root_with_players_home system"
  "as_root_with_players_home own"
  "hidden_copy"
)
# VAXTORIN_ROWS=PATTERN runs only the rows that match it.
for row in "${rows[@]}"; do
  [[ -z ${VAXTORIN_ROWS:-} || $row == *${VAXTORIN_ROWS}* ]] || continue
  echo "== $row"
  $row
done

if ((failures > 0)); then exit 1; fi
echo "every check passed"
