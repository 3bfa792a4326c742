#!/usr/bin/env bash
# A program whose form description cannot be read: it must show no window of its own, only the
# error box (captioned with the application's title), say what was wrong on stderr, and end with
# exit code 1 once the box is answered. Runs on a display of its own (with-display.sh).
#   unreadable-form.sh PROGRAM EXPECTED-MESSAGE
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"

program=$1
expected=$2
name=$(basename "$program")
title="${name%%.*}"
title="${title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${title:1}")"
stderr=$work/stderr

fail() {
    echo "FAIL: $*" >&2
    echo "--- the program's stderr:" >&2
    cat "$stderr" >&2
    exit 1
}

"$program" 2>"$stderr" &
pid=$!

wait_for_window 30 "$pid" "$title" || fail "no error box captioned '$title' appeared: $window_wait_failure"
if xdotool search --onlyvisible --name '^Dezovo$' >/dev/null 2>&1; then
    fail "a half-built window 'Dezovo' is on the screen"
fi
grep -qF "$expected" "$stderr" || fail "stderr does not say: $expected"

xdotool windowactivate --sync "$found_window" key Return
wait_for_exit 10 "$pid" || fail "the program went on after its error box was answered"
status=$exit_status
pid=""
[[ $status -eq 1 ]] || fail "exit code $status, not 1"
echo "PASS: '$expected' on stderr and in a box, no window, exit code 1"
