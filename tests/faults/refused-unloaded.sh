#!/usr/bin/env bash
# A window system that shows no window here whatever the machine (vnc, which serves a viewer
# elsewhere; vkkhrdisplay, which shows Vulkan surfaces only) is passed over by its name, before Qt
# loads it: wherever QT_QPA_PLATFORM lists it, alone, last or before another, neither the program
# nor a trial it forks loads its plugin. The dynamic loader tells each library that a process
# loads (LD_DEBUG=files), in a file of each process's own. Runs on a display of its own
# (with-display.sh).
#   refused-unloaded.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"

program=$1
failed=0
started() {  # started VARIABLE=VALUE...
    rm -f "$work"/loads.*
    env LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loads" "$@" "$program" </dev/null >/dev/null 2>"$work/stderr" &
    pid=$!
}
loaded() {  # loaded WHAT: fails the test where a refused window system's plugin was loaded
    local found
    found=$(cat "$work"/loads.* | grep -E -m 1 'file=.*/platforms/libq(vnc|vkkhrdisplay)\.so ')
    if [[ -n $found ]]; then
        echo "FAIL: $1: loaded ${found#*file=}"
        failed=$((failed + 1))
    else
        echo "PASS: $1: no refused window system loaded"
    fi
}

# Refused, in one line.
for list in vnc "VNC:size=800x600" vkkhrdisplay "eglfs;vnc" "vnc;vkkhrdisplay"; do
    started QT_QPA_PLATFORM="$list"
    wait "$pid"
    status=$?
    pid=""
    if ((status != 1)) || (($(wc -l <"$work/stderr") != 1)); then
        echo "FAIL: QT_QPA_PLATFORM=$list: exit code $status, not 1 with one line"
        failed=$((failed + 1))
    fi
    loaded "QT_QPA_PLATFORM=$list"
done
# Passed over for the next, which shows the window.
started "QT_QPA_PLATFORM=vnc;xcb"
if wait_for_window 20 "$pid" Dezovo; then
    kill "$pid"
    wait "$pid"
    pid=""
    loaded "QT_QPA_PLATFORM=vnc;xcb"
else
    echo "FAIL: QT_QPA_PLATFORM=vnc;xcb: no window: $window_wait_failure"
    failed=$((failed + 1))
fi
((failed == 0))
