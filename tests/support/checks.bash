# Counting checks in a test script. Source it, then:
#   check WHAT COMMAND...   passes if the command succeeds; prints "ok: WHAT", or "FAILED: WHAT"
#                           and the command's output, indented
# and end with: echo "$passed passed, $failed failed".
passed=0
failed=0
check() {
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
        [[ -n "$output" ]] && sed 's/^/    /' <<<"$output"
    fi
    return 0
}
