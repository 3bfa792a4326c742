#!/usr/bin/env bash
# A paste that the process has no memory for: 30 MB of digits, with its address space limited to
# what it uses and 64 MiB more. The toolkit reads the whole clipboard before the field keeps the
# 256 characters it takes, and runs out of memory there, inside its handling of Ctrl+V; the
# program must show that in its error box, not end, and after OK compute as before.
# Runs on a display of its own (with-display.sh).
#   out-of-memory-paste.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"

program=$1
stderr=$work/stderr

fail() {
    echo "FAIL: $*"
    echo "--- the program's stderr:"
    cat "$stderr"
    exit 1
}
dezovo_windows() { xdotool search --onlyvisible --name '^Dezovo$' 2>/dev/null | wc -l; }

"$program" 2>"$stderr" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dezovo$' 2>/dev/null | head -n 1)
[[ -n $window ]] || fail "no window appeared"

in_use=$(awk '$1 == "VmSize:" { print $2 }' "/proc/$pid/status")
prlimit --pid "$pid" --as=$(((in_use + 64 * 1024) * 1024)) || fail "could not limit the address space"
head -c 30000000 /dev/zero | tr '\0' '7' | xclip -i -selection clipboard >/dev/null 2>&1

# The error box is captioned with the application's title, Dezovo, as the window is.
xdotool windowactivate --sync "$window" key ctrl+v
for _ in $(seq 1 200); do
    [[ $(dezovo_windows) -eq 2 ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the program ended, with exit code $?"; }
[[ $(dezovo_windows) -eq 2 ]] || fail "no error box appeared"

# Answered, the box goes, and the window computes again: 5 in the number field, Tab to the
# button, the space bar, Tab to the result field, its text copied.
prlimit --pid "$pid" --as=unlimited
xdotool key Return
for _ in $(seq 1 100); do
    [[ $(dezovo_windows) -eq 1 ]] && break
    sleep 0.05
done
[[ $(dezovo_windows) -eq 1 ]] || fail "the error box did not go on OK"
xdotool windowactivate --sync "$window" mousemove --window "$window" 40 65 click 1 key ctrl+a 5 Tab space Tab ctrl+a ctrl+c
result=""
for _ in $(seq 1 100); do
    result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | head -c 40)
    [[ $result == 120 ]] && break
    sleep 0.05
done
[[ $result == 120 ]] || fail "after the box, 5! did not show as 120 (the clipboard holds '${result}')"

xdotool key alt+F4
wait_for_exit 10 "$pid" || fail "the program went on after Alt+F4"
pid=""
[[ $exit_status -eq 0 ]] || fail "exit code $exit_status after Alt+F4"
echo "PASS: the paste that ran out of memory was shown in the error box; then 5! = 120, exit code 0"
