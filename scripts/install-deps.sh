#!/usr/bin/env bash
# Installs, on Debian 12, whatever is missing of what building, running and testing Dezovo needs,
# of what building it needs (--to-build), or of the packages named, with the packages they
# recommend if asked:
#   install-deps.sh [--to-build | [--with-recommends] PACKAGE...]
# Run as root, or as a user who may use sudo. It prints one line for what it installs; the package
# manager's own output goes to build/install-deps.log, whose end is shown if it fails.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
log="$repo/build/install-deps.log"

# What building the program needs, without its tests;
build_packages=(
    build-essential cmake ninja-build      # compiler and build
    qt6-base-dev                           # the toolkit the window is built on
    python3 unicode-data                   # the character database, for lower case in the title
)
# and what running and testing it needs besides.
packages=(
    "${build_packages[@]}"
    fonts-liberation2                      # Liberation Sans, the window's font
    libgtest-dev libgmock-dev              # unit tests
    xvfb openbox                           # a private virtual display with a window manager
    xdotool xclip x11-utils imagemagick    # driving the window, reading it back, screenshots
    libx11-dev python3                     # the end-to-end test's bell counter and driver
    desktop-file-utils appstream           # checking the desktop entry and metainfo
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus dbus-x11  # what a screen reader sees
    qt6-wayland weston                     # Wayland, under a compositor of its own
    locales x11-xserver-utils              # three regional settings; X resources for density
    clang-14 libclang-rt-14-dev            # the fuzzers, built with libFuzzer
    valgrind                               # the leak check of the real program
    wixl msitools python3-gi gir1.2-libmsi-1.0  # the Windows installer: built, mended and read
)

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

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

recommends=--no-install-recommends
if [[ "${1:-}" == --with-recommends ]]; then
    recommends=--install-recommends
    shift
elif [[ "${1:-}" == --to-build ]]; then
    set -- "${build_packages[@]}"
fi
wanted=("${@:-${packages[@]}}")
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done
mkdir -p "$(dirname "$log")"
: >"$log"
if [[ ${#missing[@]} -ne 0 ]]; then
    echo "Installing ${missing[*]} (log: $log)"
    # Waits for another apt-get to finish instead of failing on its lock.
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    logged "${as_root[@]}" "${apt[@]}" update
    logged "${as_root[@]}" "${apt[@]}" install -y "$recommends" "${missing[@]}"
fi
[[ $# -ne 0 ]] || generate_locales
