#!/usr/bin/env bash
# Installs, on Debian 12, whatever is missing of what building, running and testing Dezovo needs.
# Run as root, or as a user who may use sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build      # compiler and build
    qt6-base-dev                           # the toolkit the window is built on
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
    "${as_root[@]}" locale-gen
}

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done
if [[ ${#missing[@]} -ne 0 ]]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
generate_locales
