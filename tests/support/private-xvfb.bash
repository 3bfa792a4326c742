# Sourced by the tests' scripts. Starts an X server of the test's own, with one screen of the size
# and depth given, its files in the folder WORK; sets xvfb_pid and xvfb_display (":N"), or says
# why not and returns 1.
#   start_private_xvfb WORK WIDTHxHEIGHTxDEPTH
start_private_xvfb() {
    local work=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 200); do
        [[ -s "$work/display" ]] && break
        sleep 0.05
    done
    [[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; return 1; }
    xvfb_display=":$(tr -dc 0-9 <"$work/display")"
}
