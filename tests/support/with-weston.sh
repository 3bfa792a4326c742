#!/usr/bin/env bash
# Runs a command as a Wayland client of a private weston compositor, and stops weston after it:
#   with-weston.sh [--headless] COMMAND [ARG...]
# By default weston draws into the X display in DISPLAY (run it under with-display.sh): its seat
# then has a keyboard and a pointer, so its windows take the keyboard focus as on a desktop.
# With --headless weston draws nowhere and has no seat at all: enough to map a window, not to
# give it the focus. The command gets WAYLAND_DISPLAY, a private XDG_RUNTIME_DIR and
# QT_QPA_PLATFORM=wayland; its exit code is this script's exit code.
set -uo pipefail

backend=(--backend=x11-backend.so --use-pixman --width=1280 --height=1024)
if [[ "${1:-}" == "--headless" ]]; then
    backend=(--backend=headless-backend.so --width=1280 --height=1024)
    shift
fi
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--headless] COMMAND [ARG...]" >&2
    exit 2
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/with-weston.XXXXXX")
chmod 700 "$runtime"
weston_pid=""
command_pid=""
# The command first, then weston: a TERM (ctest's timeout) stops both, not only this script.
stop() {
    local pid
    for pid in "$command_pid" "$weston_pid"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export XDG_RUNTIME_DIR=$runtime
# The system's defaults, not a user's weston.ini, so that it runs the same everywhere.
weston "${backend[@]}" --socket=wayland-test --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [[ -S "$runtime/wayland-test" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -S "$runtime/wayland-test" ]]; then
    echo "with-weston: weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
# In the background, so that this script hears a TERM while the command runs.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
