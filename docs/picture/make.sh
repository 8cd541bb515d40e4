#!/usr/bin/env bash
# Makes tools.png, the README's picture, with the simulator of the release build.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

rsvg-convert --output wall.png "$here/wall.svg"
"$here/../../build/release/bin/tindrel-sim" "$here/tools.txt" >answers || { grep -n false answers; exit 1; }
for shot in [1-9]-*.png; do
    pngtopnm "$shot" | pamscale 0.625 | pnmpad -white -left 5 -right 5 >"$shot.ppm"
done
pamcat -leftright ./*.ppm | pnmtopng -compression 9 >"$here/tools.png"
