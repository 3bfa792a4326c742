#!/usr/bin/env bash
# scripts/install-deps.sh asked for its use, or given a name that is no group: it prints its use,
# runs no package manager and writes no log, with exit code 0 for --help and 2 for the wrong name.
# It runs, from a copy, against a package manager of its own on PATH that records each call, and
# for a group that is missing, to show that the record is kept.
#   install-deps-use.sh SOURCE-DIR
set -uo pipefail
source "$(dirname "$0")/../support/checks.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin"
cp "$1/scripts/install-deps.sh" "$work/scripts/"
for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
done
printf '#!/bin/sh\necho not-installed\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/"*

# use_shown STATUS STREAM -- ARGUMENT...: runs it, expects STATUS and, on STREAM (stdout or
# stderr), its use; nothing called, no log.
use_shown() {
    local status=$1 stream=$2 got
    shift 3
    rm -rf "$work/calls" "$work/build"
    PATH="$work/bin:$PATH" bash "$work/scripts/install-deps.sh" "$@" >"$work/stdout" 2>"$work/stderr"
    got=$?
    [[ $got -eq $status ]] || { echo "exit code $got"; cat "$work/stdout" "$work/stderr"; return 1; }
    grep -q '^usage: install-deps.sh \[GROUP\.\.\.\], the groups: build run display test fuzz windows package benchmark$' \
        "$work/$stream" || { cat "$work/stdout" "$work/stderr"; return 1; }
    [[ ! -e "$work/calls" ]] || { echo "it called:"; cat "$work/calls"; return 1; }
    [[ ! -e "$work/build" ]] || { echo "it wrote its log"; return 1; }
}
check "--help prints its use on stdout, exit code 0" use_shown 0 stdout -- --help
check "-h after a group does the same" use_shown 0 stdout -- build -h
check "a name that is no group: its use on stderr, exit code 2" use_shown 2 stderr -- --with-recommends
check "a wrong name after a right one installs not even the right one" use_shown 2 stderr -- run nosuch

installs_missing() {
    rm -rf "$work/calls"
    PATH="$work/bin:$PATH" bash "$work/scripts/install-deps.sh" run >/dev/null 2>&1 || return 1
    grep -q 'apt-get .* install -y --no-install-recommends fonts-liberation2$' "$work/calls" ||
        { cat "$work/calls"; return 1; }
}
check "a group that is missing is installed through apt-get" installs_missing
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
