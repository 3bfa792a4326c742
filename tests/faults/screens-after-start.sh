#!/usr/bin/env bash
# Screens that come after the window shows: the window is never drawn at a scale it cannot be drawn
# at. Two monitors are made of the display's screen (RandR 1.5, as monitors plugged in are): "whole"
# on the right, and "half" on the left, where the window was placed, which QT_SCREEN_SCALE_FACTORS
# gives half a device pixel to a pixel. Moved onto the half one, the window goes to the whole one,
# at its size, and is drawn there. Where only the half one is left, the program says why in one
# line on stderr, as it would at the start, and ends with exit code 1. Runs on a display of its
# own (with-display.sh), 1280 x 1024.
#   screens-after-start.sh PROGRAM [SCREENSHOT]
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"

program=$1
screenshot=${2:-$work/screen.png}
name=$(basename "$program")
fail() {
    echo "FAIL: $*"
    echo "--- stderr:"
    cat "$work/stderr"
    exit 1
}
geometry() {  # the window's place and size: "X Y WIDTH HEIGHT"
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XYWIDTHEG]*=//p' | tr '\n' ' '
}
on_whole() {  # on_whole WHAT: the window lies on the whole screen, at its size before
    read -r x y now_width now_height <<<"$(geometry)"
    ((x >= 640)) || fail "$1: the window is at $x,$y, on the screen at 0.5"
    ((now_width == width && now_height == height)) || fail "$1: the window is ${now_width}x$now_height, not ${width}x$height"
    echo "PASS: $1: the window is at $x,$y on the whole screen, ${width}x$height"
}

QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="half=0.5" "$program" </dev/null >/dev/null 2>"$work/stderr" &
pid=$!
wait_for_window 20 "$pid" Dezovo || fail "no window: $window_wait_failure"
window=$found_window
read -r x _ width height <<<"$(geometry)"
((x + width <= 640)) || fail "the window does not start on the left half: at $x"

xrandr --setmonitor whole 640/170x1024/270+640+0 screen >/dev/null
xrandr --setmonitor half 640/170x1024/270+0+0 none >/dev/null
# Qt learns of the monitors as it reads the display's events, and of the window's move: the window
# is moved onto the half one again each second, for up to ten, until it has gone.
for ((tries = 0; tries < 10; ++tries)); do
    xdotool windowmove "$window" 100 100
    for ((polls = 0; polls < 20; ++polls)); do
        sleep 0.05
        read -r x _ <<<"$(geometry)"
        ((x >= 640)) && break 2
    done
done
sleep 0.5  # for the window to be drawn where it went
import -window root "$screenshot"
on_whole "moved onto the screen at 0.5"
# Drawn whole there: its labels "n" and "n!", in green, show, as at 0.5 they do not.
green=$(convert "$screenshot" -crop "${width}x$height+$x+$y" +repage -fuzz 10% -fill black +opaque '#008000' \
    -fill white -opaque '#008000' -format '%[fx:round(mean*w*h)]' info:)
((green >= 100)) || fail "moved back, the window shows $green pixels of its labels' green, not 100 or more"
echo "PASS: moved back, the window is drawn whole: $green pixels of its labels' green"

# The whole screen goes, and the half one takes the whole display.
xrandr --delmonitor half >/dev/null
xrandr --delmonitor whole >/dev/null
xrandr --setmonitor half 1280/340x1024/270+0+0 screen >/dev/null
wait_for_exit 10 "$pid" || fail "with no drawable screen left, the program still runs"
pid=""
((exit_status == 1)) || fail "with no drawable screen left, exit code $exit_status, not 1"
expected="$name: cannot draw the window at a scale of 0.5 (QT_SCREEN_SCALE_FACTORS): it can be drawn at 1 to 16 times its size"
[[ $(cat "$work/stderr") == "$expected" ]] || fail "with no drawable screen left, stderr is not '$expected'"
echo "PASS: with no drawable screen left: $(cat "$work/stderr"), exit code 1"
