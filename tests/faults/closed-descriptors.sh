#!/usr/bin/env bash
# Started with its standard descriptors closed, the program shows its window and answers keys: the
# connection to the display must not take the number of stderr, where the toolkit's messages go.
# Runs on a display of its own (with-display.sh).
#   closed-descriptors.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"

program=$1

failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    pid=""
}

# Without XDG_RUNTIME_DIR, Qt warns as it starts: that warning must not go into the connection.
unset XDG_RUNTIME_DIR
for closed in "2" "0 1 2"; do
    case $closed in
    2) "$program" 2>&- & ;;
    *) "$program" <&- >&- 2>&- & ;;
    esac
    pid=$!
    what="descriptors $closed closed"
    if ! wait_for_window 30 "$pid" Dezovo; then
        fail "$what: no window appeared: $window_wait_failure"
        continue
    fi
    # At start the number field has the focus with its 1 selected: 5 replaces it, Tab goes to the
    # button, the space bar presses it, Tab goes on to the result field, whose text is copied.
    echo -n none | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool windowactivate --sync "$found_window" key 5 Tab space Tab ctrl+a ctrl+c
    result=""
    for _ in $(seq 1 100); do
        result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
        [[ $result == 120 ]] && break
        sleep 0.05
    done
    if [[ $result != 120 ]]; then
        fail "$what: 5! did not show as 120 (the clipboard holds '$result')"
        continue
    fi
    xdotool key alt+F4
    if ! wait_for_exit 10 "$pid"; then
        fail "$what: the program went on after Alt+F4"
        continue
    fi
    pid=""
    if [[ $exit_status -ne 0 ]]; then
        fail "$what: exit code $exit_status after Alt+F4"
        continue
    fi
    echo "PASS: $what: the window computed 5! = 120 and closed with exit code 0"
done
((failed == 0))
