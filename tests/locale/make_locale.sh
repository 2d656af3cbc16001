#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# Makes a locale in a folder of the tests' own, for LOCPATH: the tests run in the players' languages
# whatever locales the machine has, and nothing of the machine's changes.
# Usage: make_locale.sh FOLDER NAME CHARMAP (FOLDER/NAME.CHARMAP, as LANG=NAME.CHARMAP finds it)
set -eu
folder=$1 name=$2 charmap=$3
target=$folder/$name.$charmap
[ -f "$target/LC_CTYPE" ] && exit 0
mkdir -p "$folder"
# Made beside its place and moved there whole, so that a run stopped half-way leaves no part of one.
work=$(mktemp -d "$folder/.making.XXXXXX")
trap 'rm -rf "$work"' EXIT
localedef -i "$name" -f "$charmap" "$work/locale" || {
  echo "make_locale.sh: localedef could not make $name.$charmap (Debian's package locales has its sources)" >&2
  exit 1
}
rm -rf "$target"
mv "$work/locale" "$target"
