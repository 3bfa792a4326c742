#!/usr/bin/env bash
# Runs each case of a Qt Test program, each function and each row of its data, in a process of
# its own, and passes if every one passes:
#   each-case-alone.sh PROGRAM
# Qt 6.4's Wayland client races between its event thread and the main thread where a window goes
# and the next is made at once, as each case's cleanup and the next one's start do in one process:
# now and then a Wayland object is freed twice and the process aborts or crashes. A process of
# its own for each case makes one window at most.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"
program=$1

if ! cases=$("$program" -datatags); then
    echo "FAILED: $program -datatags lists the cases and exits"
    exit 1
fi
# Each line is the test class, the function, and the row's tag if it has rows.
while read -r _ function tag; do
    [[ -n "$function" ]] || continue
    check "$function${tag:+:$tag}" "$program" "$function${tag:+:$tag}"
done <<<"$cases"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
