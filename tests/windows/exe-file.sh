#!/usr/bin/env bash
# What dezovo.exe's file tells Windows before it runs, read from the file (tests/windows/
# exe_resources.py): its version, the sizes of its icon, and that it is aware of Remote Desktop's
# sessions:
#   exe-file.sh EXE VERSION XPM
# VERSION is the project's (CMake's PROJECT_VERSION); XPM the picture the icon was made from. Prints
# "ok:"/"FAILED:" lines and ends with "exe file: N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exe=$1 version=$2 xpm=$3
source "$repo/tests/support/checks.bash"
resources() { python3 "$repo/tests/windows/exe_resources.py" "$exe" "$@"; }

# is EXPECTED COMMAND...: the command prints EXPECTED.
is() {
    local expected=$1 actual
    shift
    actual=$("$@") || return 1
    [[ "$actual" == "$expected" ]] || { echo "expected: $expected"; echo "got:      $actual"; return 1; }
}
# The version resource's FileVersion and ProductVersion, and its fixed file version, which Windows
# Installer compares to decide whether to replace an installed copy: the project's, with four parts.
versions() {
    resources version | awk -F= '$1 ~ /^(FileVersion|ProductVersion|\(fixed file version\))$/ { print $1 "=" $2 }' |
        LC_ALL=C sort | tr '\n' ' '
}
fixed=$(IFS=.; parts=($version 0 0 0 0); echo "${parts[*]:0:4}")
check "the version resource carries version $version, as text and as the fixed file version $fixed" \
    is "(fixed file version)=$fixed FileVersion=$version ProductVersion=$version " versions
# The title bar's and the taskbar's sizes at 100, 125, 150 and 200 % (16 20 24 32, 32 40 48 64),
# and Explorer's largest, 256; the picture as drawn in 16 colours.
check "the icon has every size that Windows shows it at, 32 x 32 in 16 colours" \
    is "16x16x32 20x20x32 24x24x32 32x32x4 40x40x32 48x48x32 64x64x32 256x256x32" resources icon MAINICON
enlargements() { resources picture MAINICON "$xpm" | tr '\n' ' ' | sed 's/ $//'; }
check "each image of the icon larger than the picture is the picture enlarged, no pixel blended" \
    is "32x32x4: same 40x40x32: same 48x48x32: same 64x64x32: same 256x256x32: same" enlargements
terminal_server_aware() {
    local flags
    flags=$(resources characteristics) || return 1
    grep -qw TERMINAL_SERVER_AWARE <<<"$flags" || { echo "flags set: $flags"; return 1; }
}
check "the header marks it aware of terminal server sessions" terminal_server_aware

echo "exe file: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
