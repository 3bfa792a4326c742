# Sourced by the tests' scripts. Waits up to SECONDS for a visible window titled exactly TITLE,
# and no longer than the background child PID runs: sets found_window to the window's id and
# returns 0, or returns 1 with window_wait_failure saying why ("the program ended with exit code
# N" or "none appeared within S s").
#   wait_for_window SECONDS PID TITLE
wait_for_window() {
    local seconds=$1 pid=$2 title=$3
    local tries=$((seconds * 20))
    found_window=""
    while kill -0 "$pid" 2>/dev/null; do
        found_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        [[ -n $found_window ]] && return 0
        if ((tries-- == 0)); then
            window_wait_failure="none appeared within $seconds s"
            return 1
        fi
        sleep 0.05
    done
    wait "$pid"
    window_wait_failure="the program ended with exit code $?"
    return 1
}
