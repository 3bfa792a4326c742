#!/usr/bin/env bash
# The display goes away under a running program: once its window is on the screen, the X server
# is killed. The program must end by itself within seconds, with a message on stderr saying so and
# a non-zero exit code of its own (not a crash).
#   display-lost.sh PROGRAM WINDOW-TITLE
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"
source "$(dirname "$0")/../support/private-xvfb.bash"

program=$1
title=$2

fail() {
    echo "FAIL: $*" >&2
    echo "--- the program's stderr:" >&2
    cat "$work/stderr" >&2
    exit 1
}

# A server of this test's own, since this test kills it.
start_private_xvfb "$work" 1280x1024x24 || exit 1
export DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" 2>"$work/stderr" &
pid=$!
wait_for_window 30 "$pid" "$title" || fail "no window '$title' appeared: $window_wait_failure"

# Killed with SIGTERM, the server drops its clients as it goes and removes its lock file; killed
# with SIGKILL, it would leave that file behind, and two servers starting at once elsewhere on
# this machine could then both take over its display number.
kill -TERM "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""

wait_for_exit 10 "$pid" || fail "the program still runs 10 s after its display went away"
status=$exit_status
pid=""
((status != 0)) || fail "exit code 0 after losing the display"
((status < 128)) || fail "the program died of signal $((status - 128))"
grep -q "connection broke" "$work/stderr" || fail "stderr does not say that the connection to the display broke"
echo "PASS: ended with exit code $status: $(grep "connection broke" "$work/stderr")"
