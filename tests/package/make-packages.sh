#!/usr/bin/env bash
# The fixture package.made: notes the sum of the Windows program as the Windows tests left it, before
# anything here could build it again, and then makes the packages (scripts/package.sh):
#   make-packages.sh SUM_FILE
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
sha256sum <"$repo/build-windows/ui/dezovo.exe" 2>/dev/null | cut -d' ' -f1 >"$1"
[[ -s $1 ]] || echo "No Windows program was tested before: the zip's and the installer's checks of it will fail."
exec bash "$repo/scripts/package.sh"
