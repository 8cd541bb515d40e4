#!/usr/bin/env bash
# On a phone's display the app fills the screen and shows its home screen. The calculator reckons 7 x 6 and
# puts 42 on the clipboard, and Escape quits.
source "$(dirname "$0")/window.sh"

start_app 480x854
((WIDTH == 480 && HEIGHT == 854)) || fail "the window is $WIDTH x $HEIGHT"
await_home_screen

# key ROW COLUMN: clicks a key of the calculator's main keypad.
key() {
    click $((54 + 93 * $2)) $((282 + 92 * $1))
}

clipboard_is() {
    [[ $(timeout 5 xclip -out -selection clipboard 2>/dev/null) == "$1" ]]
}

click 80 150
eventually "the calculator's display" pixel_is 60 150 a2af9e
key 2 0 # 7
key 3 3 # x
key 3 2 # 6
key 5 4 # =
key 0 0 # Use
eventually "42 on the clipboard" clipboard_is 42
await_home_screen
quit_with_escape

settings=$(sqlite3 "$XDG_DATA_HOME/tindrel/plorvextoolbox.db" 'select count(*) from Settings')
((settings == 7)) || fail "the database holds $settings settings"
