#!/usr/bin/env bash
# dezovo.exe under Wine where no window can be made: with no DISPLAY at all, and with DISPLAY
# naming a display that no X server answers. Each time the program ends within 30 s with exit code
# 1 and a line on stderr that says it could not make its window and why:
#   without-display.sh EXE
# Wine's server keeps the display that its first program found, so the runs are in a prefix of
# this test's own, its server ended before each. Prints "ok:"/"FAILED:" lines and ends with
# "without display: N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exe=$(realpath "$1")
source "$repo/scripts/windows-env.sh"
source "$repo/tests/support/checks.bash"

work=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-without-display.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup() {
    "$WINESERVER" -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$WINE64" wineboot --init >/dev/null 2>&1

# A display number that no X server has: neither its socket nor its lock file is there.
dead_display=99
while [[ -e /tmp/.X11-unix/X$dead_display || -e /tmp/.X$dead_display-lock ]]; do
    dead_display=$((dead_display + 1))
done

# ends_saying_why [VARIABLE=VALUE...]: the program, in the environment changed so, ends as it should.
ends_saying_why() {
    local status
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 30 "$WINE64" "$exe" >"$work/stdout" 2>"$work/stderr"
    status=$?
    tr -d '\r' <"$work/stderr" >"$work/said"
    [[ $status -eq 1 ]] || { echo "exit code $status (124: still running after 30 s)"; cat "$work/said"; return 1; }
    grep -qE '^dezovo: cannot make the window: .+' "$work/said" || { echo "stderr:"; cat "$work/said"; return 1; }
}
check "with no DISPLAY, dezovo.exe ends with exit code 1, saying why it has no window" ends_saying_why
check "with DISPLAY=:$dead_display, where no X server is, the same" ends_saying_why DISPLAY=":$dead_display"

echo "without display: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
