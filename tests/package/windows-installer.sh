#!/usr/bin/env bash
# The Windows installer as a Windows user meets it, under Wine, in a fresh prefix, on the private
# display that tests/support/with-display.sh made for it:
#   windows-installer.sh MSI EXE LATER_MSI LATER_EXE BELLCOUNT
# MSI is the package of EXE; LATER_MSI the package of a later version, of LATER_EXE. msiexec /i
# /qn installs MSI for the user; its files, its Start menu shortcut and its entry in Installed apps
# are where they should be; the installed dezovo.exe passes the end-to-end test; LATER_MSI
# upgrades it in place; MSI is refused over it, and so is an install for every user beside it; the
# Installed apps entry's UninstallString removes it, and leaves nothing that the installs wrote.
# Then the same with ALLUSERS=1, for every user, beside which an install for the user is refused.
#
# Wine's Windows Installer takes no notice of MSIINSTALLPERUSER: with the package's ALLUSERS=2 it
# installs for every user, as its user is an administrator. So the install for the user is asked
# for with ALLUSERS empty, the per-user context that Windows enters with MSIINSTALLPERUSER=1; and
# Wine resolves ProgramFiles64Folder to Program Files there too, where Windows 7 and later resolve
# it to %LOCALAPPDATA%\Programs for the user: the folder checked is the one it resolved.
# Prints "ok:"/"FAILED:" lines and ends with "windows installer: N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$repo" || exit 1
msi=$(realpath "$1") exe=$(realpath "$2") later_msi=$(realpath "$3") later_exe=$(realpath "$4") bellcount=$5
source scripts/windows-env.sh
source tests/support/checks.bash

work=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-msi-test.XXXXXX")
cleanup() {
    "$WINESERVER" -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Without Wine's menu builder, which would copy each shortcut into this machine's own menus.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
prepare_wine_prefix
"$WINESERVER" -p
"$WINE64" cmd /c exit  # Wine's services start with its first program in a new prefix

msi_property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
version=$(msi_property "$msi" ProductVersion)
later_version=$(msi_property "$later_msi" ProductVersion)
product_code=$(msi_property "$msi" ProductCode)
later_product_code=$(msi_property "$later_msi" ProductCode)
icon="$work/dezovo.ico"
msiinfo extract "$msi" Icon.dezovo.ico >"$icon"

windows_path() { "$WINE64" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { "$WINE64" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
expanded() { "$WINE64" cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
user_shortcut="$(expanded '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Dezovo.lnk"
machine_folder="$(expanded '%ProgramW6432%')\\Dezovo"

# msiexec ARG...: msiexec, quiet, logging to $work/msiexec.log; its exit code.
msiexec() { "$WINE64" msiexec "$@" /qn /l*v "$(windows_path "$work/msiexec.log")"; }
installs() {  # installs MSI [PROPERTY=VALUE...]
    local package=$1
    shift
    msiexec /i "$(windows_path "$package")" "$@" || { echo "exit code $?"; tail -n 20 "$work/msiexec.log"; return 1; }
}
# removes CODE [PROPERTY=VALUE...]: as Installed apps does, with the entry's UninstallString, and
# the properties given. Windows removes a product in the context it was installed in; Wine takes
# the context from ALLUSERS, as it does to install, so the removal of one for the user is given
# the same empty ALLUSERS.
removes() {
    local code=$1 command
    shift
    command=$(registry_value "$uninstall_key\\$code" UninstallString)
    [[ "$command" == "MsiExec.exe /X$code" ]] || { echo "UninstallString: $command"; return 1; }
    msiexec /X"$code" "$@" || { echo "exit code $?"; tail -n 20 "$work/msiexec.log"; return 1; }
}
state() {  # state FILE: what the prefix holds, its registry on disk
    "$WINESERVER" -k; "$WINESERVER" -w
    python3 tests/package/wine_prefix_state.py snapshot "$WINEPREFIX" "$1"
    "$WINESERVER" -p
}
nothing_left() { python3 tests/package/wine_prefix_state.py left-behind "$work/before" "$work/now"; }

# holds FOLDER EXE: the folder holds exactly dezovo.exe, EXE's bytes, and LICENSE.txt, the licence
# with Windows line ends.
holds() {
    local folder
    folder=$(unix_path "$1")
    [[ "$(LC_ALL=C ls -A "$folder" 2>&1 | tr '\n' ' ')" == "LICENSE.txt dezovo.exe " ]] || { ls -lA "$folder"; return 1; }
    cmp "$2" "$folder/dezovo.exe" && cmp <(sed 's/$/\r/' LICENSE) "$folder/LICENSE.txt"
}
# shortcut_opens LINK FOLDER: the shortcut, the only one of its name, starts FOLDER\dezovo.exe in
# FOLDER, with the icon.
shortcut_opens() {
    local link fields
    link=$(unix_path "$1")
    [[ -f "$link" ]] || { echo "no $1"; return 1; }
    [[ "$(cd "$(dirname "$link")" && echo Dezovo*)" == "Dezovo.lnk" ]] || { ls "$(dirname "$link")"; return 1; }
    fields=$(python3 tests/package/shell_link.py "$link") || return 1
    local expected="target=$2\\dezovo.exe
arguments=
working_directory=$2\\
icon_index=0
description=Shows n! for a whole number n from 1 to 16"
    [[ "$(grep -v '^icon=' <<<"$fields")" == "$expected" ]] || { echo "$fields"; return 1; }
    is_the_icon "$(sed -n 's/^icon=//p' <<<"$fields")"
}
is_the_icon() {  # is_the_icon WINDOWS_PATH
    cmp "$icon" "$(unix_path "$1")" || { echo "icon $1 is not the program's"; return 1; }
}
registry_value() {  # registry_value KEY NAME
    "$WINE64" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Windows Installer keeps a product under its code packed: the first three groups of hex digits
# reversed, and each pair of the last two swapped.
packed() {
    local h=${1//[\{\}-]/} reversed i
    reversed=$(rev <<<"${h:0:8}")$(rev <<<"${h:8:4}")$(rev <<<"${h:12:4}")
    for ((i = 16; i < 32; i += 2)); do reversed+=${h:i+1:1}${h:i:1}; done
    echo "$reversed"
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# listed CODE VERSION FOLDER [PRODUCTS_KEY]: Installed apps' entry for the product (Wine keeps every
# product's under HKLM), and the icon of its registration.
listed() {
    local key="$uninstall_key\\$1" products=${4:-'HKCU\Software\Microsoft\Installer\Products'} entry
    entry="$(registry_value "$key" DisplayName) $(registry_value "$key" DisplayVersion) by $(registry_value "$key" Publisher) in $(registry_value "$key" InstallLocation)"
    [[ "$entry" == "Dezovo $2 by The Dezovo developers in $3\\" ]] || { echo "entry: $entry"; return 1; }
    is_the_icon "$(registry_value "$products\\$(packed "$1")" ProductIcon)"
}
listed_alone() {  # listed_alone CODE VERSION FOLDER: listed, and the only entry named Dezovo
    local entries
    listed "$@" || return 1
    entries=$("$WINE64" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY_/ { key = $0; sub(/.*\\/, "", key) } $1 == "DisplayName" && $3 == "Dezovo" { print key }')
    [[ "$entries" == "$1" ]] || { echo "entries named Dezovo: $entries"; return 1; }
}
# refused MSI PROPERTY VALUE [PROPERTY=VALUE...]: installing MSI fails, for the install that it
# found: the newer product's code in WIX_DOWNGRADE_DETECTED, the other context's folder in
# DEZOVO_FOR_USER or DEZOVO_FOR_MACHINE. (The message that Windows shows then, from the package's
# LaunchCondition table, Wine neither shows nor logs in a quiet install.)
refused() {
    local package=$1 property=$2 value=$3
    shift 3
    ! msiexec /i "$(windows_path "$package")" "$@" || { echo "it installed"; return 1; }
    grep -qxF "Property(S): $property = $value" <(tr -d '\r' <"$work/msiexec.log") ||
        { tail -n 20 "$work/msiexec.log"; return 1; }
}
# The Start menu folder of this install, as Windows Installer resolved it: the user's, or every
# user's for ALLUSERS=1 (Wine gives the user's for both).
start_menu() { resolved ProgramMenuFolder; }
# The folder that a property names in this install, as Windows Installer resolved it.
resolved() { tr -d '\r' <"$work/msiexec.log" | sed -n "s/^Property(S): $1 = \(.*\)\\\\\$/\1/p" | tail -n 1; }
for_user=ALLUSERS=

# ---- The package's tables, as msiinfo reads them back ---------------------------------------------
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
# Each component with its folder, its attributes and its key path, and where each folder lies: the
# program's known by its file, the shortcut's by a registry value (attribute 4).
key_paths() {
    local expected="Program INSTALLDIR 256 dezovo.exe
StartMenu ProgramMenuFolder 260 registry
INSTALLDIR in ProgramFiles64Folder"
    local actual
    actual="$(table Component | LC_ALL=C sort | awk -F'\t' '{ print $1, $3, $4, ($4 == 260 ? "registry" : $6) }')
$(table Directory | awk -F'\t' '$1 == "INSTALLDIR" { print $1, "in", $2 }')"
    [[ "$actual" == "$expected" ]] || { echo "$actual"; return 1; }
}
check "its components, 64-bit: the program's in Program Files' folder known by dezovo.exe, the shortcut's known by a registry value" key_paths
check "its dialogs and shortcut pass Windows Installer's rules ICE20, ICE43 and ICE69" python3 tests/package/msi_rules.py "$msi"
file_version() {
    local fixed listed
    fixed=$(python3 tests/windows/exe_resources.py "$exe" version | sed -n 's/^(fixed file version)=//p')
    listed=$(table File | awk -F'\t' '$1 == "dezovo.exe" { print $5 " " $6 }')
    [[ -n "$fixed" && "$listed" == "$fixed 1033" ]] || { echo "File table: '$listed', the program's: '$fixed'"; return 1; }
}
check "the File table gives dezovo.exe the version and language of its version resource" file_version
file_names() { [[ "$(table File | cut -f3 | LC_ALL=C sort | tr '\n' ' ')" == "LICENSE.txt dezovo.exe " ]] || table File; }
check "it installs the licence as LICENSE.txt, beside dezovo.exe" file_names

state "$work/before"

# ---- For the user --------------------------------------------------------------------------------
check "msiexec /i $(basename "$msi") $for_user /qn installs it for the user" installs "$msi" "$for_user"
user_folder=$(resolved INSTALLDIR)
check "its folder ($user_folder) holds dezovo.exe and LICENSE.txt" holds "$user_folder" "$exe"
check "the Start menu shortcut Dezovo starts it there, with the program's icon" shortcut_opens "$user_shortcut" "$user_folder"
check "Installed apps lists Dezovo $version by The Dezovo developers, its folder and its icon" \
    listed "$product_code" "$version" "$user_folder"
check "installing it for every user beside it is refused, as it is installed for the user" \
    refused "$msi" DEZOVO_FOR_USER "$user_folder\\" ALLUSERS=1

# A program started right after another one ended may hang under Wine while Wine restarts its
# desktop process: one long-lived Wine program keeps that up (as the Windows tests do, tests/windows/program-checks.sh).
"$WINE64" notepad >/dev/null 2>&1 &
notepad=$!
timeout 30 xdotool search --sync --name 'Notepad$' >/dev/null 2>&1
# Wine's classic frame around a sizable window, which Wine draws itself (prepare_wine_prefix).
check "the installed dezovo.exe passes the end-to-end test" \
    python3 tests/e2e/dezovo_e2e.py --bellcount "$bellcount" --screenshot-on-failure "$repo/build-package/msi-e2e-failure.png" \
    --own-frame 4,4,23,4 "$WINE64" "$(unix_path "$user_folder\\dezovo.exe")"
kill "$notepad" 2>/dev/null
wait "$notepad" 2>/dev/null

check "msiexec /i $(basename "$later_msi") /qn upgrades it to $later_version" installs "$later_msi" "$for_user"
check "in its place: the same two files, dezovo.exe the new version's" holds "$user_folder" "$later_exe"
check "one shortcut, which starts the new version" shortcut_opens "$user_shortcut" "$user_folder"
check "Installed apps lists $later_version, and only it" \
    listed_alone "$later_product_code" "$later_version" "$user_folder"
check "installing $version over it is refused, as a newer version is installed" \
    refused "$msi" WIX_DOWNGRADE_DETECTED "$later_product_code" "$for_user"
check "and $later_version stays" holds "$user_folder" "$later_exe"
check "its entry's UninstallString removes it" removes "$later_product_code" "$for_user"
state "$work/now"
check "it leaves no file, folder, registry key or value that the installs made" nothing_left

# ---- For every user ------------------------------------------------------------------------------
check "msiexec /i ALLUSERS=1 installs it for every user" installs "$msi" ALLUSERS=1
check "Program Files\\Dezovo holds dezovo.exe and LICENSE.txt" holds "$machine_folder" "$exe"
check "the Start menu has the shortcut Dezovo, which starts it there" \
    shortcut_opens "$(start_menu)\\Dezovo.lnk" "$machine_folder"
check "Installed apps lists Dezovo $version, in Program Files" \
    listed "$product_code" "$version" "$machine_folder" 'HKLM\Software\Classes\Installer\Products'
check "installing it for the user alone beside it is refused, as it is installed for every user" \
    refused "$msi" DEZOVO_FOR_MACHINE "$machine_folder\\" "$for_user"
check "its entry's UninstallString removes it" removes "$product_code"
state "$work/now"
check "it leaves nothing behind either" nothing_left

# ---- As a double-click opens it: with Windows Installer's full user interface ------------------------
# shows_its_dialogs: the install, with the full interface, ran its progress and last dialogs (its log
# says so), and the last one's window, Dezovo VERSION, waits with the program installed until Return
# is pressed in it.
shows_its_dialogs() {
    "$WINE64" msiexec /i "$(windows_path "$msi")" "$for_user" /l*v "$(windows_path "$work/msiexec.log")" &
    local installer=$! window=
    window=$(timeout 60 xdotool search --sync --name "^Dezovo $version\$" 2>/dev/null | head -1)
    [[ -n "$window" ]] || { echo "no window Dezovo $version"; kill "$installer"; return 1; }
    timeout 60 bash -c 'until grep -q "Action start .*: ExitDlg\." <(tr -d "\r" <"$1") 2>/dev/null ||
                              ! kill -0 "$2" 2>/dev/null; do sleep 0.2; done' - "$work/msiexec.log" "$installer"
    kill -0 "$installer" 2>/dev/null || { echo "msiexec ended before its last window was closed"; return 1; }
    [[ -f "$(unix_path "$(resolved INSTALLDIR)\\dezovo.exe")" ]] || { echo "not installed"; return 1; }
    xdotool search --name "^Dezovo $version\$" windowactivate --sync key Return 2>/dev/null
    wait_for_exit 30 "$installer" || { kill "$installer"; echo "msiexec still runs"; return 1; }
    [[ $exit_status -eq 0 ]] || { echo "exit code $exit_status"; return 1; }
    for dialog in ProgressDlg ExitDlg; do
        grep -q "Action start .*: $dialog\.$" <(tr -d '\r' <"$work/msiexec.log") || { echo "no $dialog"; return 1; }
    done
}
source tests/support/wait-for-exit.bash
check "with the full interface, it shows its progress, then says it is installed until Finish is pressed" shows_its_dialogs
check "and is removed" removes "$product_code" "$for_user"
state "$work/now"
check "leaving nothing behind" nothing_left

echo "windows installer: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
