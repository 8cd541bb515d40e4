#!/usr/bin/env bash
# install.sh CMAKE BUILD_FOLDER: the desktop entry is valid, and all that it names is installed.
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix"

entry=$prefix/share/applications/tindrel.desktop
desktop-file-validate "$entry"
test -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")"
test -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg"
test -x "$prefix/bin/tindrel-alarm"
