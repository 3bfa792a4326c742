#!/usr/bin/env bash
# The Wine prefixes of a run of the Windows tests:
#   wine-prefixes.sh make PREFIX...   makes each afresh, each with one server for every program run in it
#   wine-prefixes.sh stop PREFIX...   ends each one's server
set -uo pipefail
support=$(dirname "${BASH_SOURCE[0]}")/../support
source "$support/../../scripts/windows-env.sh"
mode=$1
shift
for prefix in "$@"; do
    WINEPREFIX="$prefix" "$WINESERVER" -k 2>/dev/null
    [[ $mode == make ]] || continue
    WINEPREFIX="$prefix" "$WINESERVER" -w 2>/dev/null
    rm -rf "$prefix"
    "$support/under-wine.sh" "$prefix" cmd /c exit || exit 1
    # Where the first program's server is still up, it stays as it is.
    WINEPREFIX="$prefix" "$WINESERVER" -p >/dev/null 2>&1
done
exit 0
