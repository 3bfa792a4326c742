#!/usr/bin/env bash
# Builds the Windows program, build-windows/ui/dezovo.exe (and its tests), with Debian's MinGW-w64
# cross compiler: the windows preset. Installs what is missing, as root or with sudo.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/install-deps.sh" build windows test
bash "$repo/scripts/build-preset.sh" windows
echo "Built $repo/build-windows/ui/dezovo.exe ($(stat -c %s "$repo/build-windows/ui/dezovo.exe") bytes)"
