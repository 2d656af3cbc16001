#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# Installs the build into a scratch prefix, checks what is there and that the desktop's own
# validators accept it, then uninstalls and checks that exactly the player's own file is left.
# Usage: install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/vaxtorin-install.XXXXXX")
manifest=$prefix.manifest
# cmake --install writes the build's install_manifest.txt: a player's own install keeps its own.
saved=$prefix.saved-manifest
[[ -f $build_dir/install_manifest.txt ]] && cp "$build_dir/install_manifest.txt" "$saved"
restore() {
  if [[ -f $saved ]]; then mv "$saved" "$build_dir/install_manifest.txt"; else rm -f "$build_dir/install_manifest.txt"; fi
  rm -rf "$prefix" "$manifest"
}
trap restore EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
cp "$build_dir/install_manifest.txt" "$manifest"
fail() { echo "FAIL: $*"; exit 1; }
for file in lib/vaxtorin/vaxtorin lib/vaxtorin/vaxtorin-password lib/vaxtorin/README lib/vaxtorin/help.html lib/vaxtorin/help.en.html \
    share/applications/local.vaxtorin.Vaxtorin.desktop share/metainfo/local.vaxtorin.Vaxtorin.metainfo.xml \
    share/icons/hicolor/16x16/apps/vaxtorin.png share/icons/hicolor/256x256/apps/vaxtorin.png \
    share/icons/hicolor/scalable/apps/vaxtorin.svg share/man/man6/vaxtorin.6 share/man/ja/man6/vaxtorin.6 \
    share/man/man6/vaxtorin-password.6 share/man/ja/man6/vaxtorin-password.6; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
[[ $(readlink "$prefix/bin/vaxtorin") == "$prefix/lib/vaxtorin/vaxtorin" ]] || fail "the launcher does not lead to the game"
grep -qx "Exec=$prefix/lib/vaxtorin/vaxtorin" "$prefix/share/applications/local.vaxtorin.Vaxtorin.desktop" ||
  fail "the desktop entry does not start the installed game"
# A dock ties the window to the entry by the window's class, which is the program's name.
grep -qx "StartupWMClass=Vaxtorin" "$prefix/share/applications/local.vaxtorin.Vaxtorin.desktop" ||
  fail "the desktop entry names no window class"
# The help action opens the installed page of the desktop's language through the game itself.
grep -qx "Exec=$prefix/lib/vaxtorin/vaxtorin --open-help" "$prefix/share/applications/local.vaxtorin.Vaxtorin.desktop" ||
  fail "the desktop entry's help action does not open the installed page"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/local.vaxtorin.Vaxtorin.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/local.vaxtorin.Vaxtorin.metainfo.xml" >/dev/null || fail "appstreamcli validate"
else
  echo "appstreamcli is not installed: not run"
fi
# The game's folder is the player's: the settings land beside the program.
touch "$prefix/lib/vaxtorin/Settings.ini"
"$source_dir/scripts/uninstall" "$manifest" >/dev/null
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $left == "./lib ./lib/vaxtorin ./lib/vaxtorin/Settings.ini " ]] || fail "after uninstalling: $left"
echo "1 passed, 0 failed"
