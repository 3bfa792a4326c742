#!/usr/bin/env bash
# The tests listed before anything is built (ctest -N in a build that is only configured): every
# test that needs no program listed by name, and for the GoogleTest programs, whose tests are
# listed by running them, one line that says to build first; no stand-ins, no complaint of a
# program not found.
#   listed-before-built.sh SOURCE-DIR
set -uo pipefail
source "$(dirname "$0")/../support/checks.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$1" -B "$work/build" -G Ninja -DBUILD_TESTING=ON >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
ctest --test-dir "$work/build" -N >"$work/listed" 2>&1

only_names_and_one_line() {
    local other
    other=$(grep -vE '^(Internal ctest changing into directory: .*|Test project .*|  Test +#[0-9]+: [A-Za-z0-9_.]+|Total Tests: [0-9]+|)$' \
        "$work/listed")
    [[ $other == "The GoogleTest programs are not built yet: build first (cmake --build --preset test), then their tests are listed." ]] ||
        { cat "$work/listed"; return 1; }
}
check "ctest -N lists the tests by name, and says once to build first" only_names_and_one_line
check "the window's tests are among them" grep -qE '^  Test +#[0-9]+: window\.offscreen$' "$work/listed"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
