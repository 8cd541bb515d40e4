#!/usr/bin/env bash
# On a phone's display the app fills the screen, shows its home screen and quits with Escape.
source "$(dirname "$0")/window.sh"

start_app 480x854
((WIDTH == 480 && HEIGHT == 854)) || fail "the window is $WIDTH x $HEIGHT"
await_home_screen
quit_with_escape

settings=$(sqlite3 "$XDG_DATA_HOME/tindrel/plorvextoolbox.db" 'select count(*) from Settings')
((settings == 7)) || fail "the database holds $settings settings"
