#!/usr/bin/env bash
# Runs a command on a private virtual X display with a window manager, and removes both after it:
#   with-display.sh [--no-window-manager] COMMAND [ARG...]
# The command gets DISPLAY set to the new display; its exit code is this script's exit code.
# Nothing of the caller's display is used, so it runs the same with or without one. The screen is
# 1280 x 1024 pixels, or the size in WITH_DISPLAY_SCREEN (e.g. 400x300).
set -uo pipefail
source "$(dirname "$0")/private-xvfb.bash"

window_manager=yes
if [[ "${1:-}" == --no-window-manager ]]; then
    window_manager=no
    shift
fi
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--no-window-manager] COMMAND [ARG...]" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")
xvfb_pid=""
wm_pid=""
command_pid=""

stop() {
    local pid
    for pid in "$command_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    done
    for pid in "$command_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n "$pid" ]] && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Waits until a check succeeds, polling every 50 ms, for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    until "$@"; do
        ((tries-- > 0)) || return 1
        sleep 0.05
    done
}

start_private_xvfb "$work" "${WITH_DISPLAY_SCREEN:-1280x1024}x24" || exit 1
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# Programs that want a runtime folder get a private one instead of a shared fallback.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Tells a test that this display is its own to drive.
export PRIVATE_DISPLAY="$DISPLAY"

start_window_manager() {
    # The system's window manager settings, not a user's own, so that frames are the same everywhere.
    local wm_args=(--sm-disable)
    [[ -f /etc/xdg/openbox/rc.xml ]] && wm_args+=(--config-file /etc/xdg/openbox/rc.xml)
    # openbox announces itself on the root window early in its start, before it is sure to handle
    # a window that maps then; the command it runs once started is the sign that it does.
    openbox "${wm_args[@]}" --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_ready() { [[ -e "$work/wm-ready" ]]; }
    if ! wait_for 20 wm_ready; then
        echo "with-display: openbox did not start on $DISPLAY:" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
}
[[ "$window_manager" == yes ]] && start_window_manager

"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
if [[ "$status" -ne 0 && -s "$work/openbox.log" ]]; then
    echo "with-display: the command failed; openbox said:" >&2
    cat "$work/openbox.log" >&2
fi
exit "$status"
