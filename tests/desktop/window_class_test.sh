#!/usr/bin/env bash
# On X11 a desktop ties a window to its desktop entry by the window's class, which must be the
# entry's StartupWMClass; the window also carries the icon itself:
#   window_class_test.sh PROGRAM DESKTOP_ENTRY      (run on a private display: with-display.sh)
set -uo pipefail
program=$1
expected=$(sed -n 's/^StartupWMClass=//p' "$2")

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

window=""
for _ in $(seq 100); do
    window=$(xdotool search --all --pid "$pid" --name '^Dezovo$' 2>/dev/null | head -1)
    [[ -n "$window" ]] && break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "FAILED: no window Dezovo of process $pid"
    exit 1
fi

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
