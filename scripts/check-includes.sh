#!/usr/bin/env bash
# Checks that includes point only downwards through the layers, and that Qt stays at the bottom.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE '^#include' --include='*.cpp' --include='*.h' \
    app calculator instruments dimensioning shell widgets graphics runtime platform 2>/dev/null |
awk -F: '
function top(path) { sub("/.*", "", path); return path }
function rank(path) {
    if (path ~ /^app\//) return 6
    if (path ~ /^(calculator|instruments|dimensioning)\//) return 5
    if (path ~ /^shell\/(popups|home|services)\//) return 4
    if (path ~ /^widgets\//) return 3
    if (path ~ /^graphics\//) return 2
    if (path ~ /^shell\//) return 1
    return path ~ /^(runtime|platform)\// ? 0 : 7
}
function mayUseQt(path) { return path ~ /^(platform|runtime\/qt)\// || path ~ /^runtime\/.*\.cpp$/ }
function refuse(why) { print $1 ":" $2 ": " why ": " $3; failed = 1 }

$3 ~ /<[Qq][A-Za-z]|"runtime\/qt\// && !mayUseQt($1) { refuse("Qt is for runtime/ and platform/") }
$3 ~ /"/ {
    split($3, quoted, "\""); target = quoted[2]
    if (rank(target) > rank($1))
        refuse("points upwards")
    else if (rank($1) == 5 && rank(target) == 5 && top($1) != top(target))
        refuse("one tool includes another")
    else if (top(target) == "platform" && top($1) != "platform" && top($1) != "app")
        refuse("only the programs choose a platform")
}
END { exit failed }'
