#!/usr/bin/env bash
# Starts the program, waits for its window, closes it as a person does (Alt+F4, which the window
# manager turns into a close request) and expects exit code 0 from the command: the program's
# own, or the leak checker's it runs under. Runs on a display of its own (with-display.sh).
#   start-and-close.sh COMMAND [ARG...]
set -uo pipefail
source "$(dirname "$0")/../support/wait-for-exit.bash"

"$@" &
pid=$!
trap '[[ -n ${pid:-} ]] && kill -KILL "$pid" 2>/dev/null' EXIT

# Slow under a leak checker: it may take a minute to show the window.
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Dezovo$' 2>/dev/null | head -n 1)
if [[ -z $window ]]; then
    echo "FAIL: the window did not appear" >&2
    exit 1
fi
xdotool windowactivate --sync "$window" key alt+F4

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
