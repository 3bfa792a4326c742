#!/usr/bin/env bash
# Installs what is missing, builds Dezovo in each of its test builds (CMakePresets.json) and runs
# every test with ctest: the Linux program's, again with AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers for a bounded time, the Windows program's under Wine,
# and last the Debian package and the Windows downloads, whose dezovo.exe must be the one the
# Windows tests passed. The last line it prints is "N passed, N failed", counted from ctest's own
# results (its JUnit files in build-logs/), with a build that failed counted as one failed test;
# it exits non-zero if any failed.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
logs="$repo/build-logs"
mkdir -p "$logs"
rm -f "$logs"/*.junit.xml "$logs"/*.build-failed

bash "$repo/scripts/install-deps.sh" || { echo "Installing the packages failed." >&2; echo "0 passed, 1 failed"; exit 1; }

# Tests that need a display make a private one; none may lean on the caller's.
unset DISPLAY WAYLAND_DISPLAY

# One run of ctest: suite NAME PRESET [CTEST-ARG...], its results in build-logs/NAME.junit.xml.
suite() {
    local name=$1 preset=$2
    shift 2
    if ! bash "$repo/scripts/build-preset.sh" "$preset"; then
        touch "$logs/$name.build-failed"
        return
    fi
    echo "Running the $name tests"
    (cd "$repo" && ctest --preset "$preset" --output-junit "$logs/$name.junit.xml" "$@")
}

suite linux test --label-exclude '^package$'
suite sanitized sanitized
suite fuzz fuzz
suite windows windows
suite package test --label-regex '^package$'

python3 - "$logs" <<'PYTHON'
import glob, os, sys
import xml.etree.ElementTree as tree
logs = sys.argv[1]
passed = failed = 0
for junit in sorted(glob.glob(os.path.join(logs, "*.junit.xml"))):
    for case in tree.parse(junit).iter("testcase"):
        if case.get("status") == "run":
            passed += 1
        else:  # failed, or not run because what it needs failed
            failed += 1
for build in sorted(glob.glob(os.path.join(logs, "*.build-failed"))):
    print(f"The build of the {os.path.basename(build)[:-len('.build-failed')]} tests failed.")
    failed += 1
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
PYTHON
