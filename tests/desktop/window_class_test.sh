#!/usr/bin/env bash
# On X11 a desktop ties a window to its desktop entry by the window's class, which must be the
# entry's StartupWMClass; the window also carries the icon itself:
#   window_class_test.sh PROGRAM DESKTOP_ENTRY      (run on a private display: with-display.sh)
set -uo pipefail
source "$(dirname "$0")/../support/wait-for-window.bash"
program=$1
expected=$(sed -n 's/^StartupWMClass=//p' "$2")

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

if ! wait_for_window 10 "$pid" Dezovo; then
    echo "FAILED: no window Dezovo of process $pid: $window_wait_failure"
    exit 1
fi
window=$found_window

status=0
class=$(xprop -id "$window" WM_CLASS)
# WM_CLASS(STRING) = "instance", "class"
if [[ "$class" == *", \"$expected\"" ]]; then
    echo "ok: the window's class is the entry's StartupWMClass, $expected ($class)"
else
    echo "FAILED: the window's class is not $expected: $class"
    status=1
fi
if xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; then
    echo "ok: the window carries its 32 x 32 icon"
else
    echo "FAILED: the window carries no 32 x 32 icon"
    status=1
fi
exit $status
