#!/usr/bin/env bash
# A private virtual X display with a window manager (with-display.sh) that outlives one test, for
# the tests that share one, as a ctest fixture provides it:
#   shared-display.sh start DIR          starts it, and returns once it is there
#   shared-display.sh run DIR COMMAND... runs a command on it
#   shared-display.sh stop DIR           closes it
# DIR holds its display's name and the mark that ends it.
set -uo pipefail
mode=${1:-} dir=${2:-}
if [[ -z $mode || -z $dir ]]; then
    echo "usage: $0 start|run|stop DIR [COMMAND...]" >&2
    exit 2
fi
shift 2
support=$(dirname "${BASH_SOURCE[0]}")

case $mode in
start)
    "$0" stop "$dir"
    rm -rf "$dir"
    mkdir -p "$dir"
    # Detached from the caller's output, which ctest waits on to close.
    setsid "$support/with-display.sh" bash -c \
        'printenv DISPLAY XDG_RUNTIME_DIR >"$1/display.new" && mv "$1/display.new" "$1/display"
         until [[ -e $1/stop ]]; do sleep 0.2; done' - "$dir" </dev/null >"$dir/display.log" 2>&1 &
    echo $! >"$dir/pid"
    for _ in $(seq 600); do
        [[ -s $dir/display ]] && { echo "display $(head -1 "$dir/display")"; exit 0; }
        kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
        sleep 0.05
    done
    echo "shared-display: the display did not start" >&2
    cat "$dir/display.log" >&2
    exit 1
    ;;
run)
    if [[ ! -s $dir/display ]]; then
        echo "shared-display: no display in $dir: start it first (its ctest fixture does)" >&2
        exit 1
    fi
    { read -r display; read -r runtime; } <"$dir/display"
    export DISPLAY=$display XDG_RUNTIME_DIR=$runtime PRIVATE_DISPLAY=$display QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    exec "$@"
    ;;
stop)
    [[ -e $dir/pid ]] || exit 0
    pid=$(cat "$dir/pid")
    touch "$dir/stop"
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null
    rm -f "$dir/pid" "$dir/display"
    ;;
*)
    echo "usage: $0 start|run|stop DIR [COMMAND...]" >&2
    exit 2
    ;;
esac
