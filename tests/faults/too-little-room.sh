#!/usr/bin/env bash
# With too little room to start (address space, file descriptors, a thread), the program ends
# within seconds with exit code 1 and the one line that names what is short: never a hang, an
# abort, or the display blamed. With room enough it starts as usual and says nothing, also where
# XDG_RUNTIME_DIR is not set. Runs on a display of its own (with-display.sh).
#   too-little-room.sh [--accessible] PROGRAM [FROM STEP TO]
# The address space is tried from FROM to TO kilobytes in steps of STEP (80000 to 400000 in steps of
# 10000 unless given). With --accessible, run on a session bus of its own (dbus-run-session), the
# program talks to the accessibility bus, as it does with a screen reader: Qt runs a thread more.
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"
source "$(dirname "$0")/../support/fail-with-stderr.bash"

if [[ $1 == --accessible ]]; then
    shift
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    if ! gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null; then
        echo "FAIL: no accessibility bus on the session bus" >&2
        exit 1
    fi
fi
program=$1
addresses=("${2:-80000}" "${3:-10000}" "${4:-400000}")
name=$(basename "$program")

# Starts the program in the background under the ulimit options given. Its stack limit is fixed,
# as the address space it needs follows it, and it has only the standard descriptors open, which
# are what the descriptor limit leaves room beside. A prefix command (setpriv) may come after --.
start() {  # start ULIMIT-OPTION... [-- COMMAND-PREFIX...]
    local limits=() prefix=()
    while (($# > 0)) && [[ $1 != -- ]]; do limits+=("$1"); shift; done
    (($# > 0)) && shift && prefix=("$@")
    (
        exec </dev/null >"$work/stdout" 2>"$work/stderr"
        for descriptor in $(ls "/proc/$BASHPID/fd"); do
            ((descriptor > 2)) && eval "exec $descriptor>&-"
        done
        ulimit -s 8192 "${limits[@]}" && exec "${prefix[@]}" "$program"
    ) &
    pid=$!
}


# Ends within 20 s (a hang fails), with exit code 1 and the one line on stderr.
expect_line() {  # expect_line WHAT EXPECTED-LINE
    local what=$1 expected=$2
    if ! wait_for_exit 20 "$pid"; then
        fail "$what: still running after 20 s"
    elif ((exit_status != 1)); then
        fail "$what: exit code $exit_status, not 1"
    elif [[ $(cat "$work/stderr") != "$expected" || $(wc -l <"$work/stderr") -ne 1 ]]; then
        fail "$what: stderr is not the one line '$expected'"
    else
        echo "PASS: $what: exit code 1, '$expected'"
    fi
    pid=""
}

no_memory="$name: not enough memory: the window system needs 64 MiB of address space to start, more than the process's limits leave"
for kilobytes in 80000 100000; do
    start -v "$kilobytes"
    expect_line "ulimit -v $kilobytes" "$no_memory"
done
for descriptors in 5 8; do
    start -n "$descriptors"
    expect_line "ulimit -n $descriptors" \
        "$name: too few file descriptors: the window system needs 16 free, and the limit of $descriptors leaves $((descriptors - 3)) (ulimit -n)"
done

# One process for a user of its own: no thread can start. Only root can take another user's id;
# one that no other process has, not even another run of this test.
if (($(id -u) == 0)); then
    user=$((1000000 + $$))
    mkdir -m 1777 "$work/tmp"
    start -u 1 -- env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" setpriv --reuid=$user --regid=$user --clear-groups
    expect_line "ulimit -u 1 for a user of its own" \
        "$name: cannot start a thread: Resource temporarily unavailable (too little memory, or too many processes for the user)"
else
    echo "SKIP: ulimit -u 1 for a user of its own: only root can start the program as another user"
fi

# Whatever the address space, either the window shows and stderr stays empty, or the program ends
# at once with its one line; never a hang or a crash. (Below about 77000 KB the dynamic loader
# itself cannot map the toolkit's libraries, before any of the program runs.)
for kilobytes in $(seq "${addresses[0]}" "${addresses[1]}" "${addresses[2]}"); do
    what="ulimit -v $kilobytes"
    start -v "$kilobytes"
    if wait_for_window 20 "$pid" Dezovo; then
        sleep 0.5  # the first painting takes memory too
        if ! kill -0 "$pid" 2>/dev/null; then
            fail "$what: the window showed, and then the program ended"
        elif [[ -s $work/stderr ]]; then
            fail "$what: the window showed, with something on stderr"
        else
            echo "PASS: $what: the window showed"
            kill "$pid"
            wait "$pid"
            pid=""
        fi
    elif [[ $window_wait_failure == "the program ended with exit code 1" &&
            $(cat "$work/stderr") == "$no_memory" && $(wc -l <"$work/stderr") -eq 1 ]]; then
        pid=""
        echo "PASS: $what: not enough memory, said in one line"
    else
        fail "$what: no window: $window_wait_failure"
    fi
done

# Without XDG_RUNTIME_DIR, Qt is given the private folder that it would otherwise warn of using.
mkdir "$work/no-runtime-folder"
(
    unset XDG_RUNTIME_DIR
    export TMPDIR="$work/no-runtime-folder"
    start
    if ! wait_for_window 30 "$pid" Dezovo; then
        fail "without XDG_RUNTIME_DIR: $window_wait_failure"
    elif [[ -s $work/stderr ]]; then
        fail "without XDG_RUNTIME_DIR: something on stderr"
    elif [[ $(stat -c %a "$TMPDIR/runtime-$(id -un)" 2>/dev/null) != 700 ]]; then
        fail "without XDG_RUNTIME_DIR: no private folder $TMPDIR/runtime-$(id -un)"
    else
        echo "PASS: without XDG_RUNTIME_DIR: the window showed, and nothing on stderr"
    fi
    [[ -n $pid ]] && kill "$pid"
    ((failed == 0))
) || failed=$((failed + 1))
((failed == 0))
