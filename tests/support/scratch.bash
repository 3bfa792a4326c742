# Sourced first by the tests' scripts that start processes in the background: work is a folder of
# the script's own, pid the program under test and xvfb_pid an X server, each set once started.
# As the script exits, whatever of them still runs is ended, the program at once (it may hang) and
# the server so that it takes its lock files with it, and the folder removed.
work=$(mktemp -d)
pid=""
xvfb_pid=""
end_what_was_started() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap end_what_was_started EXIT
