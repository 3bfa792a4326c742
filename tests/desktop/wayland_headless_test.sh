#!/usr/bin/env bash
# The program as a Wayland client of a compositor that draws nowhere (with-weston.sh --headless):
#   wayland_headless_test.sh PROGRAM APP_ID
# It maps its window, titled Dezovo, under the id of its desktop entry, by which the compositor
# finds its name and icon, and draws it.
set -uo pipefail
program=$1
id=$2
log=$(mktemp "${TMPDIR:-/tmp}/dezovo-wayland.XXXXXX")
trap 'rm -f "$log"' EXIT

WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
# Drawn means a buffer committed after the compositor's first configure.
drawn() { grep -q 'xdg_surface@[0-9]*\.ack_configure' "$log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log"; }
for _ in $(seq 100); do
    drawn && break
    kill -0 "$pid" 2>/dev/null || break  # a program that ended draws no more
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

status=0
expect() {
    if grep -q "$2" "$log"; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        status=1
    fi
}
expect "the window names its program by the id $id" "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")"
expect "the window is titled Dezovo" 'xdg_toplevel@[0-9]*\.set_title("Dezovo")'
expect "the compositor configured the window" 'xdg_surface@[0-9]*\.ack_configure'
expect "the window was drawn" 'wl_surface@[0-9]*\.attach(wl_buffer'
[[ $status -eq 0 ]] || tail -40 "$log"
exit $status
