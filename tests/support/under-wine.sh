#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the tests' own, with Wine's messages off:
#   under-wine.sh PREFIX PROGRAM [ARG...]
# The Windows build's tests run through this (their emulator), so that one run by hand, or by the
# test script, neither makes nor changes ~/.wine nor fills the terminal with Wine's notes. The
# prefix is made on first use as scripts/windows-env.sh makes one, once however many tests start
# at the same time; a prefix left half made by an interrupted run is made again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows-env.sh"
if [[ $# -lt 2 ]]; then
    echo "usage: $0 PREFIX PROGRAM [ARG...]" >&2
    exit 2
fi
export WINEPREFIX=$1 WINEDEBUG=-all
shift
ready="$WINEPREFIX/.ready"

make_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    prepare_wine_prefix
    # The first program in a new prefix starts Wine's services, for seconds: once here, rather
    # than in the time of whichever test comes first.
    "$WINE64" cmd /c exit >/dev/null 2>&1
    touch "$ready"
}
if [[ ! -e "$ready" ]]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [[ -e "$ready" ]] || make_prefix
    exec 9>&-
fi
exec "$WINE64" "$@"
