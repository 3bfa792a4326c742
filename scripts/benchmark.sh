#!/usr/bin/env bash
# Measures Dezovo's speed and prints two tables: start-up to the first drawn frame, close to exit
# and peak memory of the whole program against plain Qt and the X11 floor, interleaved on one
# private X server, and the program's own work timed in process; then dezovo.exe's start-up under
# Wine against a plain Win32 window (scripts/benchmark-windows.sh).
#
#   bash scripts/benchmark.sh [ROUNDS]     (60 rounds unless given)
#
# Installs what it needs from Debian, builds the benchmark preset in build-bench/ (and the
# benchmark-windows one in build-bench-windows/), leaves every run's figures in
# build-bench*/benchmark-*.log, and writes the tables to docs/speed-figures.md as well.
set -euo pipefail

rounds="${1:-60}"
# How long each window stays up between its first frame and the close request.
settle_ms=200
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$source_dir/build-bench"

bash "$source_dir/scripts/install-deps.sh" build run display benchmark >&2
bash "$source_dir/scripts/build-preset.sh" benchmark >&2

# One private X server without a window manager (see README, "Speed"); Qt's runtime directory
# is a private one too, so that no run shares state with the user's session.
runtime_dir="$(mktemp -d)"
xvfb_pid=""
trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null; rm -rf "$runtime_dir"' EXIT
source "$source_dir/tests/support/private-xvfb.bash"
start_private_xvfb "$runtime_dir" 1280x1024x24 || { echo "benchmark.sh: Xvfb did not start" >&2; exit 1; }
display=$xvfb_display

# A session bus of its own, as a desktop has: without one, every Qt program would start a bus of
# its own through D-Bus's autolaunch, a process per run.
startup_log="$build_dir/benchmark-startup.log"
DISPLAY="$display" XDG_RUNTIME_DIR="$runtime_dir" dbus-run-session -- \
    "$build_dir/bench/bench_startup" "$rounds" "$settle_ms" \
    "dezovo=$build_dir/ui/dezovo" "qt=$build_dir/bench/bench_qt_baseline" "floor=$build_dir/bench/bench_floor" \
    >"$runtime_dir/startup" 2>"$startup_log"

# One more run of each under callgrind, for its count of instructions: exact, where the times
# above are only as steady as the machine.
declare -A programs=([dezovo]="$build_dir/ui/dezovo" [qt]="$build_dir/bench/bench_qt_baseline"
                     [floor]="$build_dir/bench/bench_floor")
for name in dezovo qt floor; do
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s %s 2>%s\n' \
        "$runtime_dir/$name.callgrind" "${programs[$name]}" "$runtime_dir/$name.valgrind" >"$runtime_dir/counted-$name"
    chmod +x "$runtime_dir/counted-$name"
done
DISPLAY="$display" XDG_RUNTIME_DIR="$runtime_dir" dbus-run-session -- "$build_dir/bench/bench_startup" 1 "$settle_ms" \
    "dezovo=$runtime_dir/counted-dezovo" "qt=$runtime_dir/counted-qt" "floor=$runtime_dir/counted-floor" \
    >/dev/null 2>>"$startup_log"
instructions() { sed -n 's/.*Collected : //p' "$runtime_dir/$1.valgrind"; }

inprocess_log="$build_dir/benchmark-inprocess.log"
XDG_RUNTIME_DIR="$runtime_dir" "$build_dir/bench/bench_inprocess" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$runtime_dir/inprocess" 2>"$inprocess_log"

binary_bytes=$(stat -c %s "$build_dir/ui/dezovo")

{
echo "Dezovo speed, $(date -u +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')," \
     "$(awk '/MemTotal/ {printf "%.0f GiB RAM", $2 / 1048576}' /proc/meminfo); $rounds interleaved rounds"
echo
awk -v binary_bytes="$binary_bytes" -v dezovoInstructions="$(instructions dezovo)" \
    -v qtInstructions="$(instructions qt)" -v floorInstructions="$(instructions floor)" '
    FNR == 1 { file++ }
    file == 1 && $1 == "median" { frame[$2] = $3; close_[$2] = $4; rss[$2] = $5; cpu[$2] = $6 }
    file == 1 && $1 == "ratio" { frameRatio[$2] = $3; closeRatio[$2] = $4; rssRatio[$2] = $5; cpuRatio[$2] = $6 }
    # Google Benchmark CSV: name,iterations,real_time,cpu_time,time_unit,...; medians end in _median,
    # a benchmark run once has no aggregate.
    file == 2 && /^"/ {
        split($0, quoted, "\"")
        name = quoted[2]
        rest = substr($0, length(name) + 4)
        split(rest, field, ",")
        if (name ~ /_(mean|stddev|cv)$/) next
        sub(/_median$/, "", name)
        sub(/\/iterations:1\/repeats:1$/, "", name)
        us = field[2] + 0
        if (field[4] == "ns") us /= 1000
        if (field[4] == "ms") us *= 1000
        inprocess[name] = us
    }
    function met(value, limit) { return value <= limit ? "yes" : "**no**" }
    function mib(kib) { return sprintf("%.1f MiB", kib / 1024) }
    function time_(us) {
        if (us < 1) return sprintf("%.1f ns", us * 1000)
        if (us < 1000) return sprintf("%.2f µs", us)
        return sprintf("%.2f ms", us / 1000)
    }
    END {
        print "| Measure | Dezovo | bare Qt | Xlib + Xft | Dezovo / Qt (median of ratios) | Target | Met |"
        print "|---|---|---|---|---|---|---|"
        printf "| Start-up to first frame (median) | %.1f ms | %.1f ms | %.1f ms | %.3f | ≤ 1.10 | %s |\n",
            frame["dezovo"], frame["qt"], frame["floor"], frameRatio["dezovo"], met(frameRatio["dezovo"], 1.10)
        printf "| Close request to exit (median) | %.1f ms | %.1f ms | %.1f ms | %.3f | | |\n",
            close_["dezovo"], close_["qt"], close_["floor"], closeRatio["dezovo"]
        printf "| Processor time of the whole run (median) | %.1f ms | %.1f ms | %.1f ms | %.3f | | |\n",
            cpu["dezovo"], cpu["qt"], cpu["floor"], cpuRatio["dezovo"]
        printf "| Instructions of one whole run (callgrind) | %.1f M | %.1f M | %.1f M | %.3f | | |\n",
            dezovoInstructions / 1e6, qtInstructions / 1e6, floorInstructions / 1e6, dezovoInstructions / qtInstructions
        printf "| Peak RSS (median) | %s | %s | %s | %.3f | ≤ 1.10 | %s |\n",
            mib(rss["dezovo"]), mib(rss["qt"]), mib(rss["floor"]), rssRatio["dezovo"], met(rssRatio["dezovo"], 1.10)
        printf "| Factorial(16) | %s | | | | | |\n", time_(inprocess["Factorial(16)"])
        printf "| readValue, one text | %s | | | | | |\n", time_(inprocess["readValue, one text"])
        printf "| Parse Unit1.form | %s | | | | | |\n", time_(inprocess["parse Unit1.form"])
        printf "| Build Form1 offscreen, first in the process | %s | | | | | |\n",
            time_(inprocess["build Form1, first in process"])
        printf "| Build Form1 offscreen (median) | %s | | | | < 1 ms | %s |\n",
            time_(inprocess["build Form1"]), met(inprocess["build Form1"], 1000)
        printf "| Button1Click, n = 16 (median) | %s | | | | < 10 µs | %s |\n",
            time_(inprocess["Button1Click, n = 16"]), met(inprocess["Button1Click, n = 16"], 10)
        printf "| Size of the program, ui/dezovo | %.0f KiB | | | | | |\n", binary_bytes / 1024
    }' "$runtime_dir/startup" "$runtime_dir/inprocess"
echo
bash "$source_dir/scripts/benchmark-windows.sh" "$rounds"
} | tee "$source_dir/docs/speed-figures.md"
