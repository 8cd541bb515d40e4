# Sourced by the tests that run the real program in a real window. They get the program's path as $1.
set -euo pipefail

program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# The user's own data, display and desktop services stay out of reach.
export HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config \
    XDG_CACHE_HOME=$scratch/cache QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    DBUS_SYSTEM_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_SCALE_FACTOR

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: waits until the command succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "never saw $1"
        sleep 0.1
    done
}

# start_app WIDTHxHEIGHT: starts a display of that size, and the program on it.
start_app() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &
    eventually "the display" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    screen_width=${1%x*} screen_height=${1#*x}

    "$program" &
    app=$!
    eventually "the window" find_window
    xdotool windowfocus --sync "$WINDOW"
}

# Sets WINDOW, X, Y, WIDTH and HEIGHT.
find_window() {
    local geometry
    geometry=$(xdotool search --onlyvisible --class tindrel getwindowgeometry --shell 2>/dev/null) &&
        eval "$geometry"
}

# pixel_is X Y RRGGBB: the colour of a pixel of the window. The display's file ends with its pixels.
pixel_is() {
    local file=$scratch/Xvfb_screen0
    local from_end=$((4 * (screen_width * (screen_height - Y - $2) - X - $1)))
    [[ $(od -An -tx4 -N4 -j $(($(stat -c %s "$file") - from_end)) "$file") == *"$3" ]]
}

click() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# The home screen has the title band in the dark theme colour, over white.
await_home_screen() {
    eventually "the title band" pixel_is 20 $((HEIGHT * 70 / 854)) 09478c
    eventually "the home screen" pixel_is 20 $((HEIGHT * 700 / 854)) ffffff
}

quit_with_escape() {
    xdotool key Escape
    wait "$app" || fail "the program ended with exit code $?"
}
