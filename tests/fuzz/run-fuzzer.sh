#!/usr/bin/env bash
# Runs one libFuzzer program for a bounded time, starting from its seed corpus:
#   run-fuzzer.sh FUZZER SECONDS WORK CORPUS [SEED...]
# It adds what it learns to a working copy in WORK, never to the committed corpus. An input that
# fails is saved under WORK/findings/; add it to the corpus once it is fixed, so that the ordinary
# build's tests replay it. A fuzzer with a dictionary beside its corpus (NAME.dict) is given it.
set -uo pipefail
fuzzer=$1 seconds=$2 work=$3 corpus=$4
shift 4
name=$(basename "$fuzzer")
copy="$work/corpus/$name"
mkdir -p "$copy" "$work/findings"
cp "$corpus"/* "$@" "$copy/"
options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=512 -max_len=4096 -use_value_profile=1
         -print_final_stats=1 -artifact_prefix="$work/findings/$name-")
dictionary="$(dirname "$corpus")/../$name.dict"
[[ -f $dictionary ]] && options+=(-dict="$dictionary")
log="$work/$name.log"
"$fuzzer" "${options[@]}" "$copy" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz $name: ${runs:-?} inputs in $seconds s"
if [[ $status -ne 0 ]]; then
    tail -n 40 "$log"
fi
exit "$status"
