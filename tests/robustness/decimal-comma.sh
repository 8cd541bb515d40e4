#!/usr/bin/env bash
# A locale that writes 3,14 changes no text, no layout and nothing that is stored. $1 is tindrel-sim.
set -euo pipefail
simulator=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export LOCPATH=$scratch XDG_RUNTIME_DIR=$scratch
localedef --inputfile de_DE --charmap UTF-8 "$scratch/de_DE.UTF-8"
[[ $(LC_ALL=de_DE.UTF-8 locale decimal_point) == , ]]

taps() { printf 'tap-text %s\n' "$@"; }
menu() { printf 'tap-name 3dots\ntap-text %s\n' "$1"; }

first_run() {
    echo 'wait 2101'
    taps Calculator 3 . 1 4 x 2 . 5 =
    echo look
    menu 'Save calculation'
    taps Use 'Caliper and ruler'
    menu Calibrate
    printf '%s\n' 'drag 300 300 300 350 100' back 'tap-text Spirit level' 'tilt 1.5 -2.25' look log
}

second_run() {
    echo 'wait 2101'
    taps Calculator
    menu 'Load calculation'
    taps '3.14 x 2.5' =
    printf '%s\n' look back 'tap-text Caliper and ruler' look
}

record() {
    local data=$scratch/data-$1
    first_run | LC_ALL=$1 "$simulator" --data "$data"
    second_run | LC_ALL=$1 "$simulator" --data "$data"
    sqlite3 "$data/storage/plorvextoolbox.db" 'select * from Settings; select * from Calculations'
}

record C >"$scratch/point" || { grep '"ok":false' "$scratch/point"; exit 1; }
record de_DE.UTF-8 >"$scratch/comma"
diff "$scratch/point" "$scratch/comma"
grep -qF '{"what":"clipboard","text":"7.85"}' "$scratch/comma"
grep -qFx 'DPI|number|147.5' "$scratch/comma"
