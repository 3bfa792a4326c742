#!/usr/bin/env bash
# Installs what is missing, builds Dezovo with its tests and runs every test: the Linux program's,
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, then the Windows program's under Wine (scripts/test-windows.sh). The last line it prints is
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
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON ||
    give_up "Configuring the build failed."
cmake --build "$build" || give_up "The build failed."

# Tests that need a display make a private one; none may lean on the caller's.
unset DISPLAY WAYLAND_DISPLAY

log="$build/ctest.log"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" 2>&1 | tee "$log"
ctest_status=${PIPESTATUS[0]}

# ctest's summary: "100% tests passed, 0 tests failed out of 12".
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
if [[ -z "$summary" ]]; then
    give_up "ctest ran no test."
fi
failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$summary")
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
passed=$((total - failed))

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers for a
# bounded time; each counts its own.
sanitized_log="$build/ctest-sanitized.log"
bash "$repo/scripts/test-sanitized.sh" --parallel "$(nproc)" 2>&1 | tee "$sanitized_log"
sanitized_status=${PIPESTATUS[0]}
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$sanitized_log" | tail -n 1)
if [[ -n "$summary" ]]; then
    sanitized_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$summary")
    passed=$((passed + $(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary") - sanitized_failed))
    failed=$((failed + sanitized_failed))
else
    failed=$((failed + 1))  # the sanitized build itself failed
fi

fuzz_log="$build/fuzz.log"
bash "$repo/scripts/test-fuzz.sh" 2>&1 | tee "$fuzz_log"
fuzz_status=${PIPESTATUS[0]}
summary=$(grep -E '^fuzz: [0-9]+ passed, [0-9]+ failed$' "$fuzz_log" | tail -n 1)
if [[ -n "$summary" ]]; then
    passed=$((passed + $(sed -E 's/^fuzz: ([0-9]+) passed.*/\1/' <<<"$summary")))
    failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$summary")))
else
    failed=$((failed + 1))  # the fuzzers' build failed
fi

# The Windows program, cross-built, and its tests under Wine; its last line counts them.
windows_log="$build/test-windows.log"
bash "$repo/scripts/test-windows.sh" 2>&1 | tee "$windows_log"
windows_status=${PIPESTATUS[0]}
windows_summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$windows_log" | tail -n 1)
if [[ -n "$windows_summary" ]]; then
    passed=$((passed + $(cut -d' ' -f1 <<<"$windows_summary")))
    failed=$((failed + $(cut -d' ' -f3 <<<"$windows_summary")))
fi
# A run that ended without its count, or with a failure that it did not count, is one failed test.
if [[ -z "$windows_summary" || ("$windows_status" -ne 0 && "$windows_summary" == *" 0 failed") ]]; then
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
if [[ "$failed" -ne 0 || "$ctest_status" -ne 0 || "$sanitized_status" -ne 0 || "$fuzz_status" -ne 0 ||
      "$windows_status" -ne 0 ]]; then
    exit 1
fi
