#!/usr/bin/env bash
# Test programs that end by exit() before any test runs, with the window system up and no form
# made: Qt Test does so after listing the tests (-functions) or its options (-help). The library's
# objects go before Qt's own as the process ends, so each ends with exit code 0, nothing on stderr.
#   exit-in-order.sh PROGRAM...
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

# Runs a program with one option; passes if it exits 0 with nothing on stderr and its output
# matches the pattern.
ends_in_order() {
    local program=$1 option=$2 pattern=$3 out err status
    out=$(mktemp) err=$(mktemp)
    "$program" "$option" >"$out" 2>"$err"
    status=$?
    if ((status != 0)) || [[ -s "$err" ]] || ! grep -qE -e "$pattern" "$out"; then
        echo "exit code $status; stderr:"
        cat "$err"
        echo "stdout:"
        head -5 "$out"
        rm -f "$out" "$err"
        return 1
    fi
    rm -f "$out" "$err"
}

for program in "$@"; do
    name=$(basename "$program")
    check "$name -functions lists its tests and exits 0" ends_in_order "$program" -functions '^[A-Za-z]+\(\)$'
    check "$name -help exits 0" ends_in_order "$program" -help '-functions'
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
