#!/usr/bin/env bash
# Measures dezovo.exe's start-up under Wine against the same window in plain C on the system's
# controls (bench/win32_baseline.c), interleaved on one private X server, and prints a table of
# it. A byte-identical copy of the plain window runs in the same rounds: its ratio to the plain
# window shows how far from 1 the noise alone takes a ratio. Called by scripts/benchmark.sh, which prints it under the Linux one; runs alone too:
#
#   bash scripts/benchmark-windows.sh [ROUNDS]     (60 rounds unless given)
#
# Installs what it needs from Debian, cross-builds the benchmark-windows preset in
# build-bench-windows/ and leaves every run's figures in build-bench-windows/benchmark-*.log.
set -euo pipefail

rounds="${1:-60}"
settle_ms=200  # as the Linux programs get
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$source_dir/build-bench-windows"
source "$source_dir/scripts/windows-env.sh"

bash "$source_dir/scripts/install-deps.sh" build windows display benchmark >&2
bash "$source_dir/scripts/build-preset.sh" benchmark-windows >&2
mkdir -p "$build_dir/host"
cc -O2 -Wall -Wextra -Werror -o "$build_dir/host/bench_startup" "$source_dir/bench/startup.c" \
    $(pkg-config --cflags --libs x11 xdamage)

# One private X server without a window manager, as for the Linux programs, and a Wine prefix of
# its own on it.
work="$(mktemp -d)"
xvfb_pid=""
notepad=""
cleanup() {
    [[ -n $notepad ]] && kill "$notepad" 2>/dev/null
    "$WINESERVER" -k 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$source_dir/tests/support/private-xvfb.bash"
start_private_xvfb "$work" 1280x1024x24 || { echo "benchmark-windows.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$xvfb_display WINEPREFIX="$work/prefix" WINEDEBUG=-all
prepare_wine_prefix
"$WINESERVER" -p  # one server for every run, not one started for each
# One long-lived Wine program keeps Wine's desktop process up: a program started right after
# another one closed can otherwise wait, without a window, for Wine to start it again.
"$WINE64" notepad >/dev/null 2>&1 &
notepad=$!
# Mapped, not only made: its window would otherwise be the first that the watcher sees mapped.
timeout 60 xdotool search --sync --onlyvisible --name 'Notepad$' >/dev/null 2>&1 ||
    { echo "benchmark-windows.sh: Notepad did not open" >&2; exit 1; }

# bench_startup runs each program as one file without arguments: Wine with the .exe.
cp "$build_dir/bench/bench_win32_baseline.exe" "$build_dir/bench/bench_win32_copy.exe"
for name in dezovo win32 copy; do
    case $name in
    dezovo) exe="$build_dir/ui/dezovo.exe" ;;
    win32) exe="$build_dir/bench/bench_win32_baseline.exe" ;;
    copy) exe="$build_dir/bench/bench_win32_copy.exe" ;;
    esac
    printf '#!/bin/sh\nexec %s %s\n' "$WINE64" "$exe" >"$work/$name"
    chmod +x "$work/$name"
done
startup_log="$build_dir/benchmark-startup.log"
"$build_dir/host/bench_startup" "$rounds" "$settle_ms" "dezovo=$work/dezovo" "win32=$work/win32" \
    "copy=$work/copy" >"$work/startup" 2>"$startup_log"

awk '
    $1 == "median" { frame[$2] = $3; close_[$2] = $4; cpu[$2] = $6 }
    $1 == "ratio" { frameRatio[$2] = $3; closeRatio[$2] = $4; cpuRatio[$2] = $6 }
    END {
        printf "| Under Wine, %d rounds | dezovo.exe | plain Win32 in C | dezovo.exe / plain (median of ratios) |", rounds
        print " its identical copy / plain (noise) | Target | Met |"
        print "|---|---|---|---|---|---|---|"
        printf "| Start-up to first frame (median) | %.1f ms | %.1f ms | %.3f | %.3f | ≤ 1.05 | %s |\n",
            frame["dezovo"], frame["win32"], frameRatio["dezovo"], frameRatio["copy"],
            frameRatio["dezovo"] <= 1.05 ? "yes" : "**no**"
        printf "| Close request to exit (median) | %.1f ms | %.1f ms | %.3f | %.3f | | |\n",
            close_["dezovo"], close_["win32"], closeRatio["dezovo"], closeRatio["copy"]
        # Of the Wine process alone: the Wine server works for it too, uncounted.
        printf "| Processor time of the whole run (median) | %.1f ms | %.1f ms | %.3f | %.3f | | |\n",
            cpu["dezovo"], cpu["win32"], cpuRatio["dezovo"], cpuRatio["copy"]
    }' rounds="$rounds" "$work/startup"
