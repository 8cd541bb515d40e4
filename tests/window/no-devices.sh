#!/usr/bin/env bash
# With no sensors, speakers or desktop services: the level says so, a photo comes in and goes out through the
# file dialog, and a countdown runs to its end.
source "$(dirname "$0")/window.sh"

export PULSE_SERVER=unix:$scratch/no-sound
mkdir "$HOME/Pictures"
ppmmake white 400 300 | pnmtojpeg >"$HOME/Pictures/wall.JPG"

await_message_and_close() {
    eventually "$1" pixel_is 240 20 01050a # the header, darkened
    xdotool key Escape
}

find_dialog() {
    dialog=$(xdotool search --onlyvisible --name "^$1")
}

# answer_dialog TITLE FILE_NAME
answer_dialog() {
    eventually "the dialog '$1'" find_dialog "$1"
    xdotool windowfocus --sync "$dialog" type "$2"
    xdotool key Return
}

start_app 480x854
await_home_screen

# The kernel's own sensor cannot be hidden from the program.
if ! compgen -G '/sys/bus/iio/devices/*/in_accel_x_raw' >/dev/null; then
    click 80 290 # Spirit level
    await_message_and_close "the message about the sensor"
    await_home_screen
fi

click 240 150 # Dimensioning
eventually "the project list" pixel_is 20 760 009900
click 240 760
eventually "the add panel" pixel_is 20 590 7fcc7f
click 330 660 # the library
answer_dialog "Choose a photo" wall.JPG
eventually "the editor" pixel_is 470 735 0c5fbb
eventually "the photo" pixel_is 240 400 ffffff
xdotool windowfocus --sync "$WINDOW" key Escape
eventually "the project list again" pixel_is 20 760 009900
click 286 176 # share
answer_dialog "Save the picture" shared
eventually "the saved picture" test -s "$HOME/Pictures/shared.jpg"
eventually "the end of the sharing" pixel_is 20 760 009900
xdotool windowfocus --sync "$WINDOW" key Escape
eventually "the list closed" pixel_is 20 760 ffffff

click 240 430 # Timer
eventually "the timer" pixel_is 446 389 0088ff
click 360 245 # +1 s
click 240 730 # start
await_message_and_close "the end of the countdown"
eventually "the timer again" pixel_is 446 389 0088ff
xdotool key Escape
await_home_screen
quit_with_escape
