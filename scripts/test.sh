#!/usr/bin/env bash
# Installs what is missing, builds Dezovo with its tests and runs every test: the Linux program's,
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, then the Windows program's under Wine (scripts/test-windows.sh), then the Debian package and
# the Windows zip (scripts/test-package.sh). The last line it prints is
# "N passed, N failed", counting the tests of all of them; it exits non-zero if any failed.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"

give_up() {
    echo "$1" >&2
    echo "0 passed, 0 failed"
    exit 1
}

bash "$repo/scripts/install-deps.sh" || give_up "Installing the packages failed."
mkdir -p "$build"
build_log="$build/build.log"
echo "Building the program and its tests in $build (log: $build_log)"
if ! { cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON &&
       cmake --build "$build"; } >"$build_log" 2>&1; then
    cat "$build_log" >&2
    give_up "The build failed; its log is $build_log."
fi

# Tests that need a display make a private one; none may lean on the caller's.
unset DISPLAY WAYLAND_DISPLAY

passed=0
failed=0
status=0
# Runs one suite with its output kept in build/LOG, and adds its counts to the totals: from ctest's
# summary ("100% tests passed, 0 tests failed out of 12") or from a closing "[name: ]P passed, F
# failed" line. A suite that ends without its count, or fails without counting a failure, is one
# failed test.
run_suite() {  # LOG COMMAND...
    local log="$build/$1"
    shift
    "$@" 2>&1 | tee "$log"
    local suite_status=${PIPESTATUS[0]} line suite_passed suite_failed
    local ctest_summary='^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$'
    local closing_count='^([a-z]+: )?[0-9]+ passed, [0-9]+ failed$'
    line=$(grep -E "$ctest_summary|$closing_count" "$log" | tail -n 1)
    if [[ "$line" =~ $ctest_summary ]]; then
        suite_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
        suite_passed=$(($(sed -E 's/.* out of ([0-9]+)$/\1/' <<<"$line") - suite_failed))
    elif [[ -n "$line" ]]; then
        suite_passed=$(sed -E 's/^([a-z]+: )?([0-9]+) passed.*/\2/' <<<"$line")
        suite_failed=$(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$line")
    fi
    if [[ -z "$line" || ($suite_status -ne 0 && $suite_failed -eq 0) ]]; then
        suite_passed=${suite_passed:-0}
        suite_failed=$((${suite_failed:-0} + 1))
    fi
    passed=$((passed + suite_passed))
    failed=$((failed + suite_failed))
    [[ $suite_status -eq 0 ]] || status=1
}

run_suite ctest.log ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers for a
# bounded time, then the Windows program, cross-built, with its tests under Wine; last the Debian
# package and the Windows zip, whose dezovo.exe must be the one the Windows tests passed.
run_suite ctest-sanitized.log bash "$repo/scripts/test-sanitized.sh" --parallel "$(nproc)"
run_suite fuzz.log bash "$repo/scripts/test-fuzz.sh"
run_suite test-windows.log bash "$repo/scripts/test-windows.sh"
run_suite test-package.log bash "$repo/scripts/test-package.sh"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $status -eq 0 ]]
