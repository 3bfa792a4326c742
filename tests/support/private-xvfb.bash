# Sourced by the scripts that need an X server of their own. Starts one, with one screen of the
# size and depth given at 96 dots per inch, its files in the folder WORK; sets xvfb_pid and
# xvfb_display (":N"), or says why not and returns 1. Xvfb picks a free display number itself and
# writes it to a descriptor once it accepts clients; the wait for that ends early if Xvfb dies.
#   start_private_xvfb WORK WIDTHxHEIGHTxDEPTH
start_private_xvfb() {
    local work=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 400); do
        [[ -s "$work/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; return 1; }
    xvfb_display=":$(tr -dc 0-9 <"$work/display")"
}
