#!/usr/bin/env bash
# Whatever window system QT_QPA_PLATFORM asks for (every one that Qt ships here, alone and in
# lists) and whatever scale QT_SCALE_FACTOR asks for, the program either shows its window with
# nothing on stderr, or ends with exit code 1 and one line on stderr that begins with its name,
# within 20 s: never a crash, a hang, or a window that cannot be seen or used. Runs on a display
# of its own (with-display.sh).
#   window-systems-and-scales.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"

program=$1
name=$(basename "$program")

failed=0
# The outcome of one start: OUTCOME is "window" (it must show, as for a sane scale), "line" (it
# must say why it cannot), "either", or "elsewhere" (a window system that draws where this display
# does not show: the program runs on, silent, or says in one line why it cannot).
start() {  # start OUTCOME WHAT VARIABLE=VALUE...
    local outcome=$1 what=$2
    shift 2
    env "$@" "$program" </dev/null >/dev/null 2>"$work/stderr" &
    pid=$!
    local verdict=""
    if [[ $outcome == elsewhere ]]; then
        sleep 3
        if kill -0 "$pid" 2>/dev/null; then
            verdict="PASS: $what: running, drawing where this display does not show"
            [[ -s $work/stderr ]] && verdict="FAIL: $what: running, with something on stderr"
            kill "$pid"
            wait "$pid"
        fi
        outcome=line  # ended: it must have said why
    fi
    if [[ -n $verdict ]]; then
        :
    elif wait_for_window 20 "$pid" Dezovo; then
        local geometry
        geometry=$(xdotool getwindowgeometry "$found_window" | sed -n 's/.*Geometry: //p')
        if [[ $outcome == line ]]; then
            verdict="FAIL: $what: a window of $geometry showed"
        elif [[ -s $work/stderr ]]; then
            verdict="FAIL: $what: the window showed, with something on stderr"
        else
            verdict="PASS: $what: the window showed, $geometry"
        fi
        kill "$pid"
        wait "$pid"
    elif [[ $window_wait_failure != "the program ended with exit code 1" ]]; then
        verdict="FAIL: $what: no window: $window_wait_failure"
        kill -KILL "$pid" 2>/dev/null
    elif [[ $outcome == window ]]; then
        verdict="FAIL: $what: no window, exit code 1"
    elif (($(wc -l <"$work/stderr") != 1)) || [[ $(cat "$work/stderr") != "$name: "* ]]; then
        verdict="FAIL: $what: exit code 1, but stderr is not one line that begins with '$name: '"
    else
        verdict="PASS: $what: $(cat "$work/stderr")"
    fi
    pid=""
    echo "$verdict"
    if [[ $verdict == FAIL* ]]; then
        echo "--- stderr:"
        cat "$work/stderr"
        failed=$((failed + 1))
    fi
}

# A window system that Qt has but that cannot show a window here, for want of a device, a
# compositor or a screen here, says so in its line; one that draws into memory runs.
for library in /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libq*.so; do
    platform=$(basename "$library" .so)
    platform=${platform#libq}
    case $platform in
    xcb) outcome=window ;;
    offscreen | minimal) outcome=elsewhere ;;
    *) outcome=line ;;
    esac
    start "$outcome" "QT_QPA_PLATFORM=$platform" QT_QPA_PLATFORM="$platform"
done
# In a list, Qt takes the first that it finds and can start.
start window "QT_QPA_PLATFORM=nonsense;xcb" "QT_QPA_PLATFORM=nonsense;xcb"
start window "QT_QPA_PLATFORM=wayland;xcb (no compositor)" "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=nowhere
start line "QT_QPA_PLATFORM=linuxfb;xcb" "QT_QPA_PLATFORM=linuxfb;xcb"
start elsewhere "QT_QPA_PLATFORM=offscreen;xcb" "QT_QPA_PLATFORM=offscreen;xcb"
start line "QT_QPA_PLATFORM=nonsense;other" "QT_QPA_PLATFORM=nonsense;other"
start line "QT_QPA_PLATFORM with a line feed" QT_QPA_PLATFORM=$'two\nlines'

# Scales that no window can be drawn at, and one that is not a number, which Qt passes over.
for scale in 0 -1 nan inf -inf 1e9 1e-9 0.1; do
    start line "QT_SCALE_FACTOR=$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
done
start either "QT_SCALE_FACTOR=garbage" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=garbage
# And at each end of the range that it is drawn at, the ends themselves and just beyond.
for scale in 16.01 0.249; do
    start line "QT_SCALE_FACTOR=$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
done
for scale in 2 0.5 16 0.25; do
    start window "QT_SCALE_FACTOR=$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
done
((failed == 0))
