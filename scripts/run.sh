#!/usr/bin/env bash
# Installs what building and running need, builds Dezovo (the program preset, in build/) and opens
# its window. Where there is no display, it installs what a private virtual display needs, shows
# the window there instead, computes 5! there, saves a screenshot and closes the program again.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"
program="$build/ui/dezovo"
screenshot="$build/dezovo-screenshot.png"

# The example on the virtual display: this script again, there, with the program built.
if [[ "${1:-}" == --example-on-this-display ]]; then
    source "$repo/tests/support/wait-for-window.bash"
    "$program" &
    pid=$!
    wait_for_window 30 "$pid" Dezovo || { echo "run.sh: the window did not open: $window_wait_failure" >&2; exit 1; }
    window=$found_window
    xdotool windowactivate --sync "$window"
    # The number field has the focus with its 1 selected, so typing replaces it; Tab moves on
    # to the button, which the space bar presses.
    example=5  # the n of the screenshot, which the software centre's caption names too
    xdotool type --delay 50 "$example"
    xdotool key --delay 50 Tab space
    # Read the result back: Tab on to the result field, copy it, and back to the button.
    echo "(nothing copied)" | xclip -i -selection clipboard
    xdotool key --delay 50 Tab ctrl+a ctrl+c shift+Tab
    result=""
    for _ in $(seq 100); do
        result=$(xclip -o -selection clipboard 2>/dev/null || true)
        [[ "$result" != "(nothing copied)" ]] && break
        sleep 0.05
    done
    echo "Typed $example and pressed \"Licz silnię\"; the window shows $result."
    # The window alone, with the frame the window manager put around it: the frame is the
    # window's ancestor that is a child of the root, cut out of the whole screen.
    frame=$window
    while tree=$(xwininfo -tree -id "$frame") && ! grep -q '^ *Parent window id: .*(the root window)' <<<"$tree"; do
        frame=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    done
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                            /^ *Width/ { w = $NF } /^ *Height/ { h = $NF }
                                            END { printf "%dx%d+%d+%d", w, h, x, y }')
    import -silent -window root -crop "$geometry" +repage "$screenshot"
    echo "Screenshot: $screenshot"
    xdotool key alt+F4  # the window manager's close
    wait "$pid" && echo "Closed the program."
    exit 0
fi

# What building and running need; a private display's packages only where there is no display.
bash "$repo/scripts/install-deps.sh" build run
bash "$repo/scripts/build-preset.sh" program

# A display that xdpyinfo cannot reach is no display; without xdpyinfo, the program finds out.
if [[ -n "${DISPLAY:-}" ]] && { ! command -v xdpyinfo >/dev/null || xdpyinfo >/dev/null 2>&1; }; then
    exec "$program"
fi
if [[ -n "${DISPLAY:-}" ]]; then
    echo "Cannot open a window: the display $DISPLAY cannot be reached."
else
    echo "Cannot open a window: there is no display (DISPLAY is not set)."
fi
echo "Showing the window on a private virtual display instead, with an example."
bash "$repo/scripts/install-deps.sh" display
exec bash "$repo/tests/support/with-display.sh" bash "${BASH_SOURCE[0]}" --example-on-this-display
