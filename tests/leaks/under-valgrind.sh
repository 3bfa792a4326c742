#!/usr/bin/env bash
# Runs the program under valgrind memcheck and fails where memcheck reports an error, where any
# block is lost, or where a block that the program's own code allocated is still there at exit:
# the program frees all it makes, while Qt and the libraries below it keep theirs to the end.
#   under-valgrind.sh PROGRAM
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
report=$(mktemp --suffix=.xml)
trap 'rm -f "$report"' EXIT

valgrind --xml=yes --xml-file="$report" --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
    --errors-for-leak-kinds=definite,indirect --num-callers=40 --suppressions="$here/valgrind.supp" "$program"
status=$?
python3 "$here/own-blocks.py" "$report" "$program" || exit 1
exit "$status"
