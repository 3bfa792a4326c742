# Sourced by the tests' scripts that run the program in the background with its stderr in
# $work/stderr and its process id in $pid. fail WHAT... says FAIL, shows that stderr, counts the
# failure in $failed, and ends the program if it still runs.
failed=0
fail() {
    echo "FAIL: $*"
    echo "--- stderr:"
    cat "$work/stderr"
    failed=$((failed + 1))
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    pid=""
}
