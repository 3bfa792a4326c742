#!/usr/bin/env bash
# Where no window can be shown, the program says why in one line on stderr, "NAME: reason", and
# ends with exit code 1: no abort, no core dump, none of the toolkit's own messages.
#   cannot-start.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/private-xvfb.bash"

program=$1
name=$(basename "$program")
mkdir -m 700 "$work/runtime"

# A server with a screen of 8 bits per pixel.
start_private_xvfb "$work" 800x600x8 || exit 1
eight_bits=$xvfb_display

# A display number that no server has.
no_server=1000
while [[ -e /tmp/.X11-unix/X$no_server || -e /tmp/.X$no_server-lock ]]; do no_server=$((no_server + 1)); done

failed=0
check() {  # check WHAT EXPECTED-LINE [VARIABLE=VALUE...]
    local what=$1 expected=$2 status
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" "$@" \
        timeout 30 "$program" </dev/null >"$work/stdout" 2>"$work/stderr"
    status=$?
    if [[ $status -ne 1 ]]; then
        echo "FAIL: $what: exit code $status, not 1"
    elif [[ $(cat "$work/stderr") != "$expected" || $(wc -l <"$work/stderr") -ne 1 ]]; then
        echo "FAIL: $what: stderr is not the one line '$expected'"
    elif [[ -s "$work/stdout" ]]; then
        echo "FAIL: $what: something on stdout"
    else
        echo "PASS: $what: exit code 1, '$expected'"
        return
    fi
    echo "--- stderr:"
    cat "$work/stderr"
    failed=$((failed + 1))
}

check "no display" "$name: there is no display to show the window on (DISPLAY is not set)"
check "a display with no server" "$name: cannot connect to the display :$no_server" DISPLAY=":$no_server"
check "an 8-bit display" \
    "$name: the screen shows 8 bits per pixel, too few to draw the window in (it needs 15 or more)" \
    DISPLAY="$eight_bits"
check "a window system that does not exist" "$name: there is no window system named \"nosuch\" (QT_QPA_PLATFORM)" \
    QT_QPA_PLATFORM=nosuch
check "a Wayland compositor that is not there" "$name: cannot connect to the Wayland compositor nowhere" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
((failed == 0))
