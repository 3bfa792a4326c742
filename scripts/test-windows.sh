#!/usr/bin/env bash
# Builds the Windows program and runs its tests under Wine: the unit tests, then a smoke test of
# dezovo.exe itself, driven as a person would, with a fresh Wine prefix on a private X server with a
# window manager. Ends with the line "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/build-windows.sh
source scripts/windows-env.sh
install_missing xdotool xclip x11-utils

work=$(mktemp -d)
cleanup() {
    "$WINESERVER" -k 2>/dev/null || true
    [ -n "${windowManager:-}" ] && kill "$windowManager" 2>/dev/null
    [ -n "${xServer:-}" ] && kill "$xServer" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xServer=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
windowManager=$!

export WINEPREFIX="$work/prefix" WINEDEBUG=-all
prepare_wine_prefix
"$WINESERVER" -p  # one server for every program run here, not one started for each
# Wine's first program in a new prefix starts its services, for seconds: longer than a test
# runner waits for a program to list its tests.
"$WINE64" cmd /c exit

passed=0
failed=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1)); echo "PASS $1"
    else
        failed=$((failed + 1)); echo "FAIL $1: expected '$2', got '$3'"
    fi
}

# ---- Unit tests, cross-built, under Wine -------------------------------------------------------
ctest --test-dir build-windows -j "$(nproc)" --timeout 120 --output-on-failure | tee "$work/ctest.log" || true
summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$work/ctest.log" || echo "0 tests failed out of 0")
unitFailed=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$summary")
unitTotal=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$summary")
[ "$unitTotal" -gt 0 ] || unitFailed=1  # no unit test ran: that is a failure, not a pass
passed=$((passed + unitTotal - unitFailed))
failed=$((failed + unitFailed))

# ---- The program itself --------------------------------------------------------------------------
exe="$root/build-windows/ui/dezovo.exe"
# How the program starts here: one line, reusable by any test that drives it.
launch=(env WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all "$WINE64" "$exe")

# The program's window, once there; a minimised window is there unmapped, so "any" takes that too.
waitForWindow() {
    local visible=--onlyvisible
    [ "${1:-}" = any ] && visible=""
    timeout 30 xdotool search --sync $visible --name '^Dezovo$' 2>/dev/null | head -1
}
copyFocused() {  # the text of the focused field, through the clipboard
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}
windowState() { xprop -id "$1" _NET_WM_STATE; }
closeWindow() {  # ends the program as a person would, with Alt+F4
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+F4
}

"${launch[@]}" &
program=$!
window=$(waitForWindow)
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 0.5
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}')
check "the frame opens at 192,81" "192,81" "$geometry"
check "the number field starts at 1" "1" "$(copyFocused)"

# The first focus selected the field's text, so typing replaces it; then Tab to the button, Space.
xdotool key --clearmodifiers ctrl+a 5 Tab space Tab
sleep 0.5
check "5 gives 120" "120" "$(copyFocused)"

# Back to the number field, 20 typed, leaving it puts 16 in; Enter on the button computes.
xdotool key --clearmodifiers shift+Tab shift+Tab 2 0 Tab
sleep 0.3
xdotool key --clearmodifiers Return Tab
sleep 0.5
check "20 typed and the button pressed with Enter gives 16!" "20922789888000" "$(copyFocused)"
xdotool key --clearmodifiers shift+Tab shift+Tab
sleep 0.3
check "leaving the number field put 20 back to 16" "16" "$(copyFocused)"

# A letter typed into the number field is dropped; Up steps, but not past 16.
xdotool key --clearmodifiers End a Up Up
sleep 0.3
check "a typed letter is dropped and Up stops at 16" "16" "$(copyFocused)"

closeWindow "$window"
status=0
timeout 20 tail --pid="$program" -f /dev/null || status=timeout
wait "$program" || status=$?
check "closing the window ends the program with exit code 0" "0" "$status"

# Started with a show command, as Windows' "start /max" and "start /min" give one.
for mode in max min; do
    (cd "$root/build-windows/ui" && "$WINE64" cmd /c start "/$mode" dezovo.exe)
    window=$(waitForWindow any || true)
    sleep 1
    state=$( [ -n "$window" ] && windowState "$window" || echo "no window")
    case $mode in
    max) expected="_NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ" ;;
    min) expected="_NET_WM_STATE_HIDDEN" ;;
    esac
    shown=yes
    for atom in $expected; do grep -q "$atom" <<<"$state" || shown="no: $state"; done
    check "start /$mode shows the window ${mode}imised" yes "$shown"
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -p
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
