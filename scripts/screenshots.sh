#!/usr/bin/env bash
# Makes the screenshots in docs/ from the current build, each on a private virtual display:
#   docs/dezovo-linux.png           the Linux window after typing 5 and pressing the button (run.sh's example)
#   docs/dezovo-linux-scale-1.png   the window at scale 1 and at scale 2 (the desktop scaling tests' program)
#   docs/dezovo-linux-scale-2.png
#   docs/dezovo-wine.png            dezovo.exe under Wine after the same, its frame as Wine draws it
# and the caption of the first in the software centre's metainfo (ui/*.metainfo.xml.in).
# Builds the program, test and windows presets as needed, and installs what they need.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
docs="$repo/docs"
cd "$repo"
bash scripts/install-deps.sh build run display test windows
unset DISPLAY WAYLAND_DISPLAY

bash scripts/build-preset.sh program
example=$(tests/support/with-display.sh bash scripts/run.sh --example-on-this-display)
echo "$example"
cp build/dezovo-screenshot.png "$docs/dezovo-linux.png"
# The software centre shows that screenshot with its caption: what the window showed there.
shown=$(sed -n 's/^Typed \([0-9]*\) and pressed .*; the window shows \([0-9]*\)\.$/\1! = \2/p' <<<"$example")
[[ -n $shown ]] || { echo "screenshots.sh: run.sh did not say what the window showed" >&2; exit 1; }
sed -i "s|<caption>The window, showing .*</caption>|<caption>The window, showing $shown</caption>|" \
    ui/io.github.dezovo.dezovo.metainfo.xml.in

bash scripts/build-preset.sh test
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale tests/support/with-display.sh build-test/tests/desktop/scaling_tests "$scale" \
        "$docs/dezovo-linux-scale-$scale.png" >/dev/null
done

bash scripts/build-preset.sh windows
# The Wine part: the program in a prefix of its own, as the Windows tests run it.
wine_shot() {
    source scripts/windows-env.sh
    export WINEPREFIX=$1/prefix WINEDEBUG=-all
    prepare_wine_prefix
    "$WINE64" build-windows/ui/dezovo.exe >/dev/null 2>&1 &
    local window
    window=$(timeout 60 xdotool search --sync --name '^Dezovo$' | head -1)
    sleep 1
    xdotool windowactivate --sync "$window" type --delay 50 5
    xdotool key --delay 50 Tab space
    sleep 1
    import -silent -window "$window" "$docs/dezovo-wine.png"
    "$WINESERVER" -k
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export -f wine_shot
tests/support/with-display.sh bash -c "cd '$repo' && docs='$docs' wine_shot '$work'"
echo "Made $docs/dezovo-linux.png, dezovo-linux-scale-1.png, dezovo-linux-scale-2.png and dezovo-wine.png"
