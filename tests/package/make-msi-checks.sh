#!/usr/bin/env bash
# packaging/make-msi.sh checks the tables that it mends after wixl: built from a copy of the
# packaging folder, the package as it is builds, and each copy of dezovo.wxs changed on purpose
# fails the build, naming the table and the row that it did not expect:
#   make-msi-checks.sh CPACK_CONFIG EXE
# CPACK_CONFIG and EXE as make-msi.sh takes them (EXE with its icon beside it). Needs wixl and
# libmsi's Python bindings, as make-msi.sh does. Prints "ok:"/"FAILED:" lines and ends with
# "make-msi checks: N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
config=$(realpath "$1") exe=$(realpath "$2")
source "$repo/tests/support/checks.bash"

work=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-make-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# built_with CHANGE: make-msi.sh, from a copy of the tree's packaging folder whose dezovo.wxs the
# sed script CHANGE edited (none if empty), builds the package; its output is in $work/said.
built_with() {
    local tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree"
    cp -r "$repo/packaging" "$tree/"
    cp "$repo/LICENSE" "$tree/"
    if [[ -n "$1" ]]; then
        sed -i -e "$1" "$tree/packaging/dezovo.wxs"
        cmp -s "$repo/packaging/dezovo.wxs" "$tree/packaging/dezovo.wxs" && { echo "the change changed nothing"; return 2; }
    fi
    bash "$tree/packaging/make-msi.sh" "$config" "$exe" "$work/dezovo.msi" >"$work/said" 2>&1
}
# refused CHANGE EXPECTED: the build with that change fails, saying EXPECTED.
refused() {
    built_with "$1"
    local status=$?
    [[ $status -eq 1 ]] || { echo "exit code $status"; cat "$work/said"; return 1; }
    grep -qF -- "$2" "$work/said" || { cat "$work/said"; return 1; }
}
builds() {
    built_with "" || { cat "$work/said"; return 1; }
}

check "the package as dezovo.wxs describes it builds" builds
# Each: what changes in dezovo.wxs, the sed script that changes it, what make-msi.sh must say.
while IFS='|' read -r what change said; do
    check "a package with $what is refused" refused "$change" "$said"
done <<'CHANGES'
a second component, for a file of its own|0,/<\/Component>/s#</Component>#&<Component Id="Readme" Guid="0D6B6A5E-5E59-4C43-9D64-6E3C7F25B8D1"><File Id="readme" Name="README.txt" Source="LICENSE.txt"/></Component>#;s#<ComponentRef Id="Program"/>#&<ComponentRef Id="Readme"/>#|Component: unexpected row ('Readme'
its component known by the registry value, not by the program's file (another attribute bit)|s#Source="dezovo.exe" KeyPath="yes"#Source="dezovo.exe"#;s#Value="\[INSTALLDIR\]"/>#Value="[INSTALLDIR]" KeyPath="yes"/>#|Component: unexpected row ('Program', '{89FB3F38-59E4-4D33-A56E-3889D11615B2}', 'INSTALLDIR', 260
its registry value under another key|s#Key="Software\\Dezovo" Name="InstallFolder"#Key="Software\\Other" Name="InstallFolder"#|Registry: unexpected row
its registry value under HKCU alone|s#RegistryValue Root="HKMU"#RegistryValue Root="HKCU"#|Registry: unexpected row
its shortcut's component known by HKCU alone|s#Root="HKMU" Key="Software\\Dezovo" Name="StartMenuShortcut"#Root="HKCU" Key="Software\\Dezovo" Name="StartMenuShortcut"#|Registry: unexpected row
its shortcut starting the program by a file of another component (ICE69)|s@Target="\[INSTALLDIR\]dezovo.exe"@Target="[#dezovo.exe]"@|Shortcut: unexpected row ('StartMenuShortcut'
the licence installed without its extension|s#Name="LICENSE.txt" Source#Name="LICENSE" Source#|File: unexpected row ('LICENSE.txt', 'Program', 'LICENSE'
CHANGES

echo "make-msi checks: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
