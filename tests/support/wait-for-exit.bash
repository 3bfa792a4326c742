# Sourced by the tests' scripts. Waits up to SECONDS for the background child PID to end; then
# sets exit_status to its exit code and returns 0, or returns 1 while it still runs.
#   wait_for_exit SECONDS PID
wait_for_exit() {
    local tries=$(($1 * 20)) pid=$2
    while kill -0 "$pid" 2>/dev/null; do
        ((tries-- > 0)) || return 1
        sleep 0.05
    done
    wait "$pid"
    exit_status=$?
}
