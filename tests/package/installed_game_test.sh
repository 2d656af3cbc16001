#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The installed Debian package as a player who is not root meets it: the game started by the desktop
# entry's command, closed with no error box, its settings in the player's own data folder, a value
# stored there back at the next start; the manual pages in English and Japanese; the player's data
# left alone when the package is removed.
#
# Run as root, from the checkout, once scripts/package has built the package beside it (the test
# installs it); for a new player's machine:
#   ../shared/tools/fresh-machine './scripts/package && tests/package/installed_game_test.sh'
# With --installed it tests the package that is already installed, as autopkgtest runs it
# (debian/tests/control), and leaves it installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
installed=$([[ ${1:-} == --installed ]] && echo yes || echo no)
export DEBIAN_FRONTEND=noninteractive
if [[ $installed == no ]]; then
  deb=$(ls "$root"/../vaxtorin_*_"$(dpkg --print-architecture)".deb)
  apt-get install -y -q --no-install-recommends "$deb" xvfb xauth xdotool x11-utils openbox locales man-db python3 >/dev/null
fi
# A check that reads a pipe reads it whole (no grep -q): under pipefail, a writer cut off early fails
# the pipe.
fail() { echo "FAIL: $*"; exit 1; }
passed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }

# An account of the test's own, new at each run: a player who has never started the game.
player=vaxtorin-tester
# Every process of the player's on this system, and only there: a machine may run other roots beside
# this one (fresh roots, containers) that share its processes' numbers, where an account of another
# name has the same id.
end_the_players_processes() {
  local here process
  # A root is known by its folder's device and inode: its path may read the same from another root.
  here=$(stat -L -c %d:%i /proc/self/root/)
  for process in $(pgrep -u "$player" 2>/dev/null); do
    [[ $(stat -L -c %d:%i "/proc/$process/root/" 2>/dev/null) == "$here" ]] && kill -9 "$process" 2>/dev/null
  done
  return 0
}
if id "$player" >/dev/null 2>&1; then
  end_the_players_processes
  userdel -r "$player" 2>/dev/null || true
fi
useradd -m "$player"
home=$(getent passwd "$player" | cut -d: -f6)
data=$home/.local/share/vaxtorin
scratch=$(mktemp -d /tmp/vaxtorin-autopkgtest.XXXXXX)
chmod 0755 "$scratch"
# The player's runtime folder, in the scratch folder: Qt would make /tmp/runtime-<player> and leave it.
install -d -m 0700 -o "$player" "$scratch/runtime"
# An X server of the test's own, on the first free display, which tells its number once it listens.
# The X servers' socket folder, which the first server makes in /tmp: the test removes it again when
# it made it and no other server's socket is left in it.
x11_folder_was_there=$([[ -e /tmp/.X11-unix ]] && echo yes || echo no)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$scratch/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] && kill -0 "$server" 2>/dev/null || fail "the test's own X server did not start"
display=:$(head -n 1 "$scratch/display")
as_player() { runuser -u "$player" -- env HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY="$display" \
  LOCPATH="$scratch/locales" XDG_RUNTIME_DIR="$scratch/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: "$@"; }
# A settings file in its plain text, or back on disk (the same XOR both ways).
xor() { perl -0777 -pe '$_ ^= "\xA5" x length'; }

# Nothing of the test may stay running or stay behind: every process of the player, then the server;
# then the account goes with its home, and the scratch folder with the test's locale.
finish() {
  end_the_players_processes
  kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  userdel -r "$player" 2>/dev/null || true
  rm -rf "$scratch"
  if [[ $x11_folder_was_there == no ]]; then rmdir /tmp/.X11-unix 2>/dev/null || true; fi
}
trap finish EXIT

# --- The package's build writes nothing in HOME or /tmp (from the checkout only: the source package
# that scripts/package left beside it, built again). As root and as the player, with nothing set but
# HOME, PATH and the locale: afterwards nothing in /tmp or in HOME is newer than a mark made before
# the build, not even the folders themselves, so nothing was made there, changed, or made and
# removed again. root's HOME is a new, empty folder; the player's is their own. Where a mount
# namespace can have a /tmp of its own, the build gets one (an empty tmpfs, so that no other
# program's files count); in a chroot, whose root is no mount point, it is the machine's /tmp, which
# nothing else writes meanwhile on a fresh machine.
if [[ $installed == no ]]; then
  dsc=$(ls "$root"/../vaxtorin_*.dsc)
  # Short names: a test's socket lies in the build tree's temporary folder, and its whole path must
  # fit in a socket's address (107 bytes).
  check=$root/build/pc
  rm -rf "$check"
  install -d -m 0755 "$check"
  # shellcheck disable=SC2016  # expanded by the shell that runs the build
  build_and_look='touch "$1/mark" &&
    runuser -u "$2" -- env -i HOME="$3" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
      DEB_BUILD_OPTIONS="parallel=$(nproc)" sh -c "cd \"\$1\" && dpkg-buildpackage -b -us -uc" sh "$1/v" \
      >"$1/build.log" 2>&1 || exit 1
    find /tmp "$3" -newer "$1/mark" >"$1/written"'
  own_tmp=()
  if unshare --mount --propagation private true 2>/dev/null; then
    # shellcheck disable=SC2016
    own_tmp=(unshare --mount --propagation private sh -c 'mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs /tmp && exec "$@"' sh)
  fi
  for account in root "$player"; do
    folder=$check/$(id -u "$account")
    install -d -m 0755 -o "$account" "$folder"
    if [[ $account == root ]]; then
      account_home=$folder/home
      install -d -m 0700 "$account_home"
    else
      account_home=$home
    fi
    runuser -u "$account" -- dpkg-source -x "$dsc" "$folder/v" >/dev/null
    "${own_tmp[@]}" sh -c "$build_and_look" sh "$folder" "$account" "$account_home" ||
      fail "the package's build as $account: $(tail -n 20 "$folder/build.log" 2>&1)"
    ls "$folder"/vaxtorin_*.deb >/dev/null || fail "the build as $account made no package"
    [[ ! -s $folder/written ]] || fail "the package's build as $account wrote in /tmp or HOME: $(head -n 20 "$folder/written" | tr '\n' ' ')"
    pass "the package builds as $account and writes nothing in /tmp or in HOME ($account_home)"
  done
  rm -rf "$check"
fi
# --- (end of the build's check)
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
as_player openbox >/dev/null 2>&1 &
# A window mapped while the window manager sets itself up can be lost: wait until it is in charge.
for _ in $(seq 100); do xprop -display "$display" -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.1; done

# The command of the desktop entry, as the desktop runs it.
entry=/usr/share/applications/local.vaxtorin.Vaxtorin.desktop
command=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry")  # the entry's own, not an action's
[[ $command == vaxtorin ]] || fail "the desktop entry runs '$command'"
start_game() {
  as_player $command &
  game=$!
  window=$(as_player timeout 30 xdotool search --sync --onlyvisible --name '^Vaxtorin$' | head -n 1)
  [[ -n $window ]] || fail "no window"
  # Managed by the window manager, so that it can be activated and closed.
  for _ in $(seq 100); do xprop -display "$display" -id "$window" WM_STATE 2>/dev/null | grep -q 'window state' && break; sleep 0.1; done
}
# Closes the window as its close button does; an error box would keep the game running.
close_game() {
  as_player xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done
  fail "the game did not end after its window was closed (an error box: $(as_player xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
}

start_game
class=$(as_player xprop -id "$window" WM_CLASS)
[[ $class == *'"Vaxtorin"'* && $(grep -x 'StartupWMClass=Vaxtorin' "$entry") ]] || fail "window class $class"
pass "started from the desktop entry as $player; the window's class is the entry's StartupWMClass"
help=$(sed -n 's/^Exec=\(.*--open-help\)$/\1/p' "$entry")
[[ $help == "vaxtorin --open-help" && -f /usr/share/vaxtorin/help.html && -f /usr/share/vaxtorin/help.en.html ]] ||
  fail "the desktop entry's help: $help"
pass "the desktop entry's help action opens the installed help page"
[[ ! -e $data ]] || fail "reading the settings made the data folder"
close_game
pass "closed with no error box"

[[ -f $data/Settings.ini ]] || fail "no settings in $data"
[[ $(stat -c '%a %U' "$data") == "700 $player" ]] || fail "data folder $(stat -c '%a %U' "$data")"
[[ ! -e /usr/games/Settings.ini ]] || fail "settings beside the program"
settings=$(xor <"$data/Settings.ini")
# (Command substitution drops the file's last LF.)
[[ $settings == *$'Alpha=0\r\nAlphaBlend=255\r\njoshi=0\r\nStatus=0\r' ]] || fail "settings: $settings"
pass "the settings landed in $data, a folder of the player's own"

# A value stored there comes back: translucency at level 120, as the window's opacity.
printf '[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=0\r\nStatus=1\r\n' | xor >"$data/Settings.ini"
chown "$player": "$data/Settings.ini"
start_game
opacity=$(as_player xprop -id "$window" _NET_WM_WINDOW_OPACITY)
[[ $opacity == *"= $((120 * 0xFFFFFFFF / 255))" ]] || fail "opacity: $opacity"
close_game
[[ $(xor <"$data/Settings.ini") == *$'Alpha=1\r\nAlphaBlend=120\r\n'* ]] || fail "settings after the second run"
pass "a stored value came back at the next start, and stays"

as_player vaxtorin-password --default 2>/dev/null || fail "the password tool"
[[ $(xor <"$data/Settings.ini") == *$'AdminPassword=\r' ]] || fail "the password tool wrote elsewhere"
pass "the password tool writes the player's own settings"

# Headings are never wrapped or hyphenated: each page's own shows that page.
as_player man -P cat vaxtorin 2>&1 | grep "^BOSS MODE" >/dev/null || fail "man vaxtorin"
for locale in C C.UTF-8; do
  [[ -z $(as_player env LANG=$locale man --warnings -P cat vaxtorin 2>&1 >/dev/null) ]] || fail "the English page warns in $locale"
done
# The Japanese locale of the test's own, in its scratch folder: nothing of the system's changes.
mkdir -p "$scratch/locales"
localedef -i ja_JP -f UTF-8 "$scratch/locales/ja_JP.UTF-8" || fail "the test's Japanese locale"
[[ -z $(as_player env LANG=ja_JP.UTF-8 man -P cat vaxtorin 2>&1 >/dev/null) ]] || fail "the Japanese page warns"
as_player env LANG=ja_JP.UTF-8 man -P cat vaxtorin 2>/dev/null | grep "^上司対策モード" >/dev/null || fail "LANG=ja_JP.UTF-8 man vaxtorin"
# Every installed page reads whole at two widths: no heading run into its text, no space between two
# Japanese words, no name broken at a line's end (tests/package/manual_page_check.py).
install -m 0755 "$root/tests/package/manual_page_check.py" "$scratch/"
pages=/usr/share/man
as_player env LANG=C.UTF-8 "$scratch/manual_page_check.py" "$pages"/man6/vaxtorin{,-password}.6.gz ||
  fail "the English pages"
for locale in C.UTF-8 ja_JP.UTF-8; do
  as_player env LANG=$locale "$scratch/manual_page_check.py" "$pages"/ja/man6/vaxtorin{,-password}.6.gz ||
    fail "the Japanese pages in $locale"
done
pass "man vaxtorin in English and in Japanese, whole in C.UTF-8 and ja_JP.UTF-8, at widths 80 and 60"

# The command line, with no display at all.
as_player env -u DISPLAY vaxtorin --version | grep "^Vaxtorin [0-9]" >/dev/null || fail "vaxtorin --version"
as_player env -u DISPLAY vaxtorin --help | grep -- "--version" >/dev/null || fail "vaxtorin --help"
code=0
as_player env -u DISPLAY vaxtorin 2>"$scratch/no-display" || code=$?
[[ $code -eq 1 && $(wc -l <"$scratch/no-display") -eq 1 ]] || fail "the game without a display: status $code, $(cat "$scratch/no-display")"
pass "the command line answers with no display"

as_player man -P cat vaxtorin-password 2>&1 | grep "^NAME" >/dev/null || fail "man vaxtorin-password"
mandb -q 2>/dev/null || true  # the index whatis reads, as the package's trigger leaves it
[[ $(whatis vaxtorin-password 2>/dev/null) == *"set the administrator's password"* ]] || fail "whatis vaxtorin-password: $(whatis vaxtorin-password 2>&1)"
pass "vaxtorin-password has a manual page of its own"

# The player's README, with the administrator's default password; not the developers'.
docs=/usr/share/doc/vaxtorin
[[ -f $docs/README.gz || -f $docs/README ]] && zcat -f "$docs"/README* | grep quorbetz >/dev/null || fail "the players' README"
[[ ! -e $docs/README.md.gz ]] || fail "the developers' README is shipped"
pass "the players' README is shipped, with the default password"

if [[ $installed == no ]]; then
  apt-get remove -y -q vaxtorin >/dev/null
  [[ -f $data/Settings.ini && ! -e /usr/games/vaxtorin ]] || fail "after apt remove"
  pass "apt remove leaves the player's data folder"
fi
echo "$passed passed, 0 failed"
