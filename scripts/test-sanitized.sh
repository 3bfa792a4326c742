#!/usr/bin/env bash
# Builds the program and its whole test suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-sanitized/, and runs every test there. Any report of a
# memory error, a leak or undefined behaviour ends the process that made it, so its test fails.
#   scripts/test-sanitized.sh [CTEST-ARG...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitized"

mkdir -p "$build"
log="$build/build.log"
echo "Building the program and its tests with the sanitizers in $build (log: $log)"
if ! { cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON -DDEZOVO_SANITIZE=ON \
           -DCMAKE_BUILD_TYPE=RelWithDebInfo && ninja -C "$build"; } >"$log" 2>&1; then
    cat "$log"
    echo "test-sanitized.sh: the build failed; its log is $log"
    exit 1
fi

# Leaks are checked at every exit; the first report of any kind ends the process.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Left out: the window tests on Wayland. Qt 6.4's Wayland client has a race between its event
# thread and the main thread that destroys a Wayland object twice as a window goes; at the
# sanitizers' pace it is hit in most runs, and libwayland aborts (wl_proxy_unref: Assertion
# 'proxy->refcount > 0'). The ordinary build runs them; on X11 and offscreen the same tests run
# here too.
cd "$build"
ctest --output-on-failure --exclude-regex '^window\.wayland$' "$@"
