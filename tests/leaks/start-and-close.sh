#!/usr/bin/env bash
# Starts the program, waits for its window, asks the window manager to close it (the request that
# its close button and Alt+F4 make; it sends the window WM_DELETE_WINDOW) and expects exit code 0
# from the command: the program's own, or the leak checker's it runs under. Runs on a display of
# its own (with-display.sh). The request, not the keys: a key press faked while the program starts
# slowly under a leak checker now and then reaches the program itself, past openbox's binding of
# Alt+F4, and no close request is ever made.
#   start-and-close.sh COMMAND [ARG...]
set -uo pipefail
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"

"$@" &
pid=$!
trap '[[ -n ${pid:-} ]] && kill -KILL "$pid" 2>/dev/null' EXIT

# Slow under a leak checker: it may take a minute to show the window.
if ! wait_for_window 120 "$pid" Dezovo; then
    pid=""
    echo "FAIL: the window did not appear: $window_wait_failure" >&2
    exit 1
fi
wmctrl -i -c "$found_window"

if ! wait_for_exit 60 "$pid"; then
    echo "FAIL: the program still runs a minute after its window was closed" >&2
    exit 1
fi
status=$exit_status
pid=""
if ((status != 0)); then
    echo "FAIL: exit code $status" >&2
    exit 1
fi
echo "PASS: started, closed, exit code 0"
