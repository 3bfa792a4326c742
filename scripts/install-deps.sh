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
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
