#!/usr/bin/env bash
# On a monitor the app is a portrait window that fits, in device pixels.
source "$(dirname "$0")/window.sh"

export QT_SCALE_FACTOR=2
start_app 2560x1440
((HEIGHT > 1200 && HEIGHT <= 1440 && WIDTH * 854 / HEIGHT >= 478 && WIDTH * 854 / HEIGHT <= 482)) ||
    fail "the window is $WIDTH x $HEIGHT"
await_home_screen
# Window lists read either of the two names that X11 gives a window.
[[ $(xprop -id "$WINDOW" WM_NAME _NET_WM_NAME) == *'WM_NAME(STRING) = "Tindrel"'*'_NET_WM_NAME(UTF8_STRING) = "Tindrel"' ]] ||
    fail "the window's names are $(xprop -id "$WINDOW" WM_NAME _NET_WM_NAME)"
quit_with_escape
