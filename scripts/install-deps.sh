#!/usr/bin/env bash
# Installs, on Debian 12, whatever is missing of the groups of packages named:
#   install-deps.sh [GROUP...]     (every group but benchmark, if none is named)
# The groups: build (the program), run (its font), display (a private virtual display where there
# is no display), test (the Linux program's tests), fuzz, windows (cross-building and Wine),
# package (making and checking the packages), benchmark. Run as root, or as a user who may use
# sudo. It prints one line for what it installs; the package manager's own output goes to
# build/install-deps.log, whose end is shown if it fails. --help prints its use; a name that is
# no group prints it too, installs nothing, and exits with 2.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
log="$repo/build/install-deps.log"

declare -A groups=(
    # The compiler, the toolkit, the character database; and the keyboard library's headers, which
    # Qt's package looks for each time it is found (and says so, five times, where they are not).
    [build]="build-essential cmake ninja-build qt6-base-dev libxkbcommon-dev python3 unicode-data"
    [run]="fonts-liberation2"                                # Liberation Sans, the window's font
    [display]="xvfb openbox xdotool wmctrl xclip x11-utils imagemagick"  # a private display with a window manager, driven and read back
    [test]="libgtest-dev libgmock-dev googletest libx11-dev libxdamage-dev pkg-config
            desktop-file-utils appstream
            at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus dbus-x11
            qt6-wayland weston locales x11-xserver-utils valgrind"
    [fuzz]="clang-14 libclang-rt-14-dev"                     # the fuzzers, built with libFuzzer
    [windows]="googletest g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine fonts-wine"
    [package]="dpkg-dev file lintian man-db wixl msitools python3-gi gir1.2-libmsi-1.0"
    [benchmark]="libbenchmark-dev libxft-dev libxdamage-dev pkg-config dbus-daemon valgrind xauth"
)
# Wine needs what it recommends: its fonts and the X extensions' libraries.
declare -A with_recommends=([windows]=yes)

# The regional settings the tests run under.
generate_locales() {
    local wanted=(pl_PL.UTF-8 en_US.UTF-8 ar_EG.UTF-8) absent=() locale
    for locale in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}" || absent+=("$locale")
    done
    [[ ${#absent[@]} -eq 0 ]] && return 0
    for locale in "${absent[@]}"; do
        "${as_root[@]}" sed -i "s/^# *\(${locale} UTF-8\)/\1/" /etc/locale.gen
    done
    echo "Generating the regional settings ${absent[*]} (log: $log)"
    logged "${as_root[@]}" locale-gen
}

# Runs a command with its output appended to the log; if it fails, shows the log's end.
logged() {
    if ! "$@" >>"$log" 2>&1; then
        echo "install-deps.sh: '$*' failed; the end of $log:" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
}

# Installs those of the packages given that are missing: install_missing RECOMMENDS PACKAGE...
updated=no
install_missing() {
    local recommends=$1 package status missing=()
    shift
    for package in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ "$status" == installed ]] || missing+=("$package")
    done
    [[ ${#missing[@]} -ne 0 ]] || return 0
    echo "Installing ${missing[*]} (log: $log)"
    # Waits for another apt-get to finish instead of failing on its lock.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    if [[ $updated == no ]]; then
        logged "${as_root[@]}" "${apt[@]}" update
        updated=yes
    fi
    logged "${as_root[@]}" "${apt[@]}" install -y "$recommends" "${missing[@]}"
}

# The groups in the order that they are listed, and installed when none is named.
ordered=(build run display test fuzz windows package benchmark)
usage() {
    echo "usage: install-deps.sh [GROUP...], the groups: ${ordered[*]}"
    echo "Installs, on Debian 12, what is missing of each group named (of all but benchmark, if none is)."
}
# Every name is judged before anything is installed.
for group in "$@"; do
    if [[ $group == --help || $group == -h ]]; then
        usage
        exit 0
    fi
    if [[ -z "${groups[$group]:-}" ]]; then
        echo "install-deps.sh: no group $group" >&2
        usage >&2
        exit 2
    fi
done
if [[ $# -eq 0 ]]; then
    set -- "${ordered[@]:0:${#ordered[@]}-1}"  # all but benchmark, the last
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
mkdir -p "$(dirname "$log")"
: >"$log"

for group in "$@"; do
    recommends=--no-install-recommends
    [[ -n "${with_recommends[$group]:-}" ]] && recommends=--install-recommends
    install_missing "$recommends" ${groups[$group]}
    [[ $group != test ]] || generate_locales
done
