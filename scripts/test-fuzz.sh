#!/usr/bin/env bash
# Builds the fuzzers with clang and libFuzzer into build-fuzz/ and runs each for a bounded time,
# starting from its seed corpus in tests/fuzz/corpus/. An input that fails is saved under
# build-fuzz/findings/; add it to the corpus once it is fixed, so the ordinary tests replay it.
#   scripts/test-fuzz.sh [SECONDS-EACH]      (20 unless given)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-20}
compiler=${FUZZ_CXX:-clang++-14}

mkdir -p "$build"
log="$build/build.log"
echo "Building the fuzzers in $build (log: $log)"
if ! { cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON -DDEZOVO_FUZZ=ON -DCMAKE_CXX_COMPILER="$compiler" \
           -DCMAKE_BUILD_TYPE=RelWithDebInfo && ninja -C "$build" form_reader number_reading number_stepping; } >"$log" 2>&1; then
    cat "$log"
    echo "test-fuzz.sh: the build failed; its log is $log"
    exit 1
fi

mkdir -p "$build/findings"
passed=0
failed=0
for fuzzer in form_reader number_reading number_stepping; do
    # The fuzzer adds what it learns to a working copy, never to the committed corpus.
    work="$build/corpus/$fuzzer"
    mkdir -p "$work"
    cp "$root/tests/fuzz/corpus/$fuzzer"/* "$work/"
    options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=512 -max_len=4096 -use_value_profile=1 -print_final_stats=1
             -artifact_prefix="$build/findings/$fuzzer-")
    if [[ $fuzzer == form_reader ]]; then
        cp "$root/ui/Unit1.form" "$work/"
        options+=(-dict="$root/tests/fuzz/form_reader.dict")
    fi
    log="$build/$fuzzer.log"
    if "$build/tests/fuzz/$fuzzer" "${options[@]}" "$work" >"$log" 2>&1; then
        passed=$((passed + 1))
        verdict=passed
    else
        failed=$((failed + 1))
        verdict=FAILED
        tail -n 40 "$log"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $fuzzer: $verdict, ${runs:-?} inputs in ${seconds} s"
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
