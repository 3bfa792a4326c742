#!/usr/bin/env bash
# Builds the Windows program, build-windows/ui/dezovo.exe (and its unit tests), with Debian's
# MinGW-w64 cross compiler, installing what is missing. As root, or as a user with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

install_missing cmake ninja-build python3 unicode-data googletest g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    wine64 wine xvfb openbox

mkdir -p build-windows
log=$(pwd)/build-windows/build.log
echo "Building the Windows program and its tests in $(pwd)/build-windows (log: $log)"
if ! { cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
           -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON && ninja -C build-windows; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "build-windows.sh: the build failed; its log is $log" >&2
    exit 1
fi
echo "Built $(pwd)/build-windows/ui/dezovo.exe ($(stat -c %s build-windows/ui/dezovo.exe) bytes)"
