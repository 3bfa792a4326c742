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
# A list is read as Qt reads it, and each entry tried in order, on to the next where one cannot
# show the window here: it is missing, cannot start, has no screen or shows nothing on this one.
for list in "nonsense;xcb" "eglfs;xcb" "linuxfb;xcb" "vkkhrdisplay;xcb" "vnc;xcb" "nonsense;;xcb" "XCB" \
    "eglfs;linuxfb;vkkhrdisplay;vnc;xcb" "vnc:size=800x600;xcb" ";xcb;"; do
    start window "QT_QPA_PLATFORM=$list" QT_QPA_PLATFORM="$list"
done
start window "QT_QPA_PLATFORM=wayland;xcb (no compositor)" "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=nowhere
start elsewhere "QT_QPA_PLATFORM=offscreen;xcb" "QT_QPA_PLATFORM=offscreen;xcb"
start line "QT_QPA_PLATFORM with a line feed" QT_QPA_PLATFORM=$'two\nlines'

# Where none of the list can show the window, the one line says why the last cannot, and names
# those tried before it.
says() {  # says LINE VARIABLE=VALUE...
    local line=$1
    shift
    start line "$*" "$@"
    if [[ $(cat "$work/stderr") != "$name: $line" ]]; then
        echo "FAIL: $*: said '$(cat "$work/stderr")', not '$name: $line'"
        failed=$((failed + 1))
    fi
}
says 'QT_QPA_PLATFORM=";" names no window system' "QT_QPA_PLATFORM=;"
says 'QT_QPA_PLATFORM=":;::" names no window system' "QT_QPA_PLATFORM=:;::"
says 'there is no window system named "other" (QT_QPA_PLATFORM); before it, "nonsense" could not show the window either' \
    "QT_QPA_PLATFORM=nonsense;other"
says 'the window system "vnc" shows no window on this computer'"'"'s screen (QT_QPA_PLATFORM); before it, "eglfs", "linuxfb" and "vkkhrdisplay" could not show the window either' \
    "QT_QPA_PLATFORM=eglfs;linuxfb;vkkhrdisplay;vnc"
says 'there is no display to show the window on (DISPLAY is not set); before it, "linuxfb" could not show the window either' \
    "QT_QPA_PLATFORM=linuxfb;xcb" DISPLAY=

# Scales that no window can be drawn at, and one that is not a number, which Qt passes over. The
# window is drawn whole from 1 to 16 device pixels to a pixel, whatever gives them: QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS (for all screens, or by the screen's name), their product, or the X
# resources' font density (16 times 96 pixels per inch is 1536).
for scale in 0 -1 nan inf -inf 1e9 1e-9 0.1 0.25 0.5 0.75 0.99 16.01; do
    start line "QT_SCALE_FACTOR=$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
done
for scales in 0.99 screen=0.5 0.25; do
    start line "QT_SCREEN_SCALE_FACTORS=$scales" QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="$scales"
done
start line "QT_SCALE_FACTOR=2 with QT_SCREEN_SCALE_FACTORS=0.49" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=0.49
start line "QT_SCALE_FACTOR=4 with QT_SCREEN_SCALE_FACTORS=4.01" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=4 QT_SCREEN_SCALE_FACTORS=4.01
start either "QT_SCALE_FACTOR=garbage" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=garbage
for scale in 1 2 16; do
    start window "QT_SCALE_FACTOR=$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
    start window "QT_SCREEN_SCALE_FACTORS=$scale" QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="$scale"
done
start window "QT_SCALE_FACTOR=2 with QT_SCREEN_SCALE_FACTORS=0.5" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=0.5
for dpi in 1536 1537; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    outcome=window && ((dpi > 1536)) && outcome=line
    start "$outcome" "Xft.dpi: $dpi" QT_QPA_PLATFORM=xcb
done
xrdb -remove
((failed == 0))
