#!/usr/bin/env bash
# Configures and builds one of the builds of CMakePresets.json, quietly:
#   build-preset.sh PRESET
# Its output goes to build-logs/PRESET.log, which is shown, with the reason, if it fails.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=$1
log="$repo/build-logs/$preset.log"
mkdir -p "$(dirname "$log")"
echo "Building the $preset preset (log: $log)"
cd "$repo"
if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "build-preset.sh: the $preset build failed; its log is $log" >&2
    exit 1
fi
