#!/usr/bin/env bash
# Measures Dezovo's speed and prints its tables: the whole program's start-up against two plain Qt
# programs and the X11 floor on one private X server, in instructions and interleaved times; the
# program's own work in process; a form's cost against its number of controls; then dezovo.exe's
# start-up under Wine against a plain Win32 window (scripts/benchmark-windows.sh).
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

# One private X server without a window manager (see docs/speed.md); every program runs in one
# clean environment of the benchmark's own: a home of its own, so that no user's fontconfig set-up
# or Qt settings are read, only the system's; a runtime folder of its own; one locale.
runtime_dir="$(mktemp -d)"
xvfb_pid=""
trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null; rm -rf "$runtime_dir"' EXIT
source "$source_dir/tests/support/private-xvfb.bash"
start_private_xvfb "$runtime_dir" 1280x1024x24 || { echo "benchmark.sh: Xvfb did not start" >&2; exit 1; }
mkdir "$runtime_dir/home"
clean() {
    env -i HOME="$runtime_dir/home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$xvfb_display" \
        XDG_RUNTIME_DIR="$runtime_dir" "$@"
}

# Dezovo; plain Qt asking for Liberation Sans, the face that Dezovo chooses and asks for; plain Qt
# asking for the form's face and having Qt substitute Liberation Sans (bench/qt_baseline.cpp); and
# the X11 floor. Time ratios are to the first plain Qt program.
declare -A programs=([dezovo]="$build_dir/ui/dezovo" [qt]="$build_dir/bench/bench_qt_baseline"
                     [substituted]="$build_dir/bench/bench_qt_substituted" [floor]="$build_dir/bench/bench_floor")
names=(dezovo qt substituted floor)
named() { for name in "$@"; do printf '%s=%s ' "$name" "${programs[$name]}"; done; }

# A session bus of its own, as a desktop has: without one, every Qt program would start a bus of
# its own through D-Bus's autolaunch, a process per run.
startup_log="$build_dir/benchmark-startup.log"
# shellcheck disable=SC2046
clean dbus-run-session -- "$build_dir/bench/bench_startup" "$rounds" "$settle_ms" $(named "${names[@]}") \
    >"$runtime_dir/startup" 2>"$startup_log"

# Four more rounds of each under callgrind, a whole balanced cycle of the four, for the counts of
# instructions that the start-up targets are judged on: the median of each program's four.
counted_rounds=4
for name in "${names[@]}"; do
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s/%s.$$.callgrind %s 2>%s/%s.$$.valgrind\n' \
        "$runtime_dir" "$name" "${programs[$name]}" "$runtime_dir" "$name" >"$runtime_dir/counted-$name"
    chmod +x "$runtime_dir/counted-$name"
done
clean dbus-run-session -- "$build_dir/bench/bench_startup" "$counted_rounds" "$settle_ms" \
    $(for name in "${names[@]}"; do printf '%s=%s ' "$name" "$runtime_dir/counted-$name"; done) \
    >/dev/null 2>>"$startup_log"
median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
instructions() { sed -n 's/.*Collected : //p' "$runtime_dir/$1".*.valgrind | median; }

# The program's own work in process: Google Benchmark's repetitions of each in random turns, and
# the first build of Form1 in as many processes of its own, as each start makes it once.
inprocess_log="$build_dir/benchmark-inprocess.log"
clean "$build_dir/bench/bench_inprocess" --benchmark_repetitions="$rounds" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$runtime_dir/inprocess" 2>"$inprocess_log"
cold_build_us=$(for _ in $(seq "$rounds"); do clean "$build_dir/bench/bench_inprocess" --cold; done | median)

# A form's cost against its size: instructions of each phase under callgrind, and the medians of
# as many interleaved rounds as the rest.
sizes=(10 100 1000 10000)
clean valgrind --tool=callgrind --callgrind-out-file="$runtime_dir/formsize.%p" \
    "$build_dir/bench/bench_formsize" count "${sizes[@]}" >/dev/null 2>>"$inprocess_log"
for dump in "$runtime_dir"/formsize.*; do
    echo "$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump") $(sed -n 's/^totals: //p;s/^summary: //p' "$dump" | head -1)"
done | awk 'NF == 3' >"$runtime_dir/formsize-counted"
clean "$build_dir/bench/bench_formsize" "$rounds" "${sizes[@]}" >"$runtime_dir/formsize-timed" 2>>"$inprocess_log"

binary_bytes=$(stat -c %s "$build_dir/ui/dezovo")

{
echo "Dezovo speed, $(date -u +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')," \
     "$(awk '/MemTotal/ {printf "%.0f GiB RAM", $2 / 1048576}' /proc/meminfo); $rounds interleaved rounds"
echo
awk -v binary_bytes="$binary_bytes" -v coldBuild="$cold_build_us" -v countedRounds="$counted_rounds" \
    -v dezovoInstructions="$(instructions dezovo)" -v qtInstructions="$(instructions qt)" \
    -v substitutedInstructions="$(instructions substituted)" -v floorInstructions="$(instructions floor)" '
    FNR == 1 { file++ }
    file == 1 && $1 == "median" { frame[$2] = $3; close_[$2] = $4; rss[$2] = $5; cpu[$2] = $6 }
    file == 1 && $1 == "ratio" { frameRatio[$2] = $3; closeRatio[$2] = $4; rssRatio[$2] = $5; cpuRatio[$2] = $6 }
    # Google Benchmark CSV: name,iterations,real_time,cpu_time,time_unit,...; the medians end in _median.
    file == 2 && /^"/ {
        split($0, quoted, "\"")
        name = quoted[2]
        rest = substr($0, length(name) + 4)
        split(rest, field, ",")
        if (name !~ /_median$/) next
        sub(/_median$/, "", name)
        us = field[2] + 0
        if (field[4] == "ns") us /= 1000
        if (field[4] == "ms") us *= 1000
        inprocess[name] = us
    }
    file == 3 { counted[$1, $2] = $3 }
    file == 4 { timed[$1, $2] = $3; if (!($1 in seen)) { seen[$1] = 1; sizes[++sizeCount] = $1 } }
    function met(value, limit) { return value <= limit ? "yes" : "**no**" }
    function mib(kib) { return sprintf("%.1f MiB", kib / 1024) }
    function time_(us) {
        if (us < 1) return sprintf("%.1f ns", us * 1000)
        if (us < 1000) return sprintf("%.2f µs", us)
        return sprintf("%.2f ms", us / 1000)
    }
    END {
        print "| Start-up, whole programs | Dezovo | plain Qt, Liberation Sans | plain Qt, substituted | Xlib + Xft | Dezovo / plain Qt | Target | Met |"
        print "|---|---|---|---|---|---|---|---|"
        printf "| Instructions of one whole run (callgrind, median of %d) | %.2f M | %.2f M | %.2f M | %.2f M | %.3f, %.3f | ≤ 1.00, ≤ 0.96 | %s, %s |\n",
            countedRounds, dezovoInstructions / 1e6, qtInstructions / 1e6, substitutedInstructions / 1e6,
            floorInstructions / 1e6, dezovoInstructions / qtInstructions, dezovoInstructions / substitutedInstructions,
            met(dezovoInstructions / qtInstructions, 1.00), met(dezovoInstructions / substitutedInstructions, 0.96)
        printf "| First frame (median) | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.3f, %.3f | | |\n",
            frame["dezovo"], frame["qt"], frame["substituted"], frame["floor"], frameRatio["dezovo"], frameRatio["dezovo"] / frameRatio["substituted"]
        printf "| Close request to exit (median) | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.3f | | |\n",
            close_["dezovo"], close_["qt"], close_["substituted"], close_["floor"], closeRatio["dezovo"]
        printf "| Processor time of the whole run (median) | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.3f | | |\n",
            cpu["dezovo"], cpu["qt"], cpu["substituted"], cpu["floor"], cpuRatio["dezovo"]
        printf "| Peak RSS (median) | %s | %s | %s | %s | %.3f | | |\n",
            mib(rss["dezovo"]), mib(rss["qt"]), mib(rss["substituted"]), mib(rss["floor"]), rssRatio["dezovo"]
        print ""
        print "| In process (medians) | Dezovo |"
        print "|---|---|"
        printf "| Factorial(16) | %s |\n", time_(inprocess["Factorial(16)"])
        printf "| readValue, one text | %s |\n", time_(inprocess["readValue, one text"])
        printf "| Parse Unit1.form | %s |\n", time_(inprocess["parse Unit1.form"])
        printf "| Build Form1 offscreen, the first in a process, as a start makes it | %s |\n", time_(coldBuild)
        printf "| Build Form1 offscreen, again in the same process | %s |\n", time_(inprocess["build Form1"])
        printf "| Button1Click, n = 16 | %s |\n", time_(inprocess["Button1Click, n = 16"])
        printf "| Size of the program, ui/dezovo | %.0f KiB |\n", binary_bytes / 1024
        print ""
        print "| Form of N controls | parse | read (with its parse) | build | free |"
        print "|---|---|---|---|---|"
        split("parse read build free", phases, " ")
        for (i = 1; i <= sizeCount; ++i) {
            line = sprintf("| %d controls, instructions (time) |", sizes[i])
            for (p = 1; p <= 4; ++p)
                line = line sprintf(" %.2f M (%s) |", counted[sizes[i], phases[p]] / 1e6, time_(timed[sizes[i], phases[p]]))
            print line
        }
        for (i = 2; i <= sizeCount; ++i) {
            line = sprintf("| Growth %d to %d, instructions (time) |", sizes[i - 1], sizes[i])
            for (p = 1; p <= 4; ++p) {
                growth = counted[sizes[i], phases[p]] / counted[sizes[i - 1], phases[p]]
                line = line sprintf(" %.1fx (%.1fx)%s |", growth, timed[sizes[i], phases[p]] / timed[sizes[i - 1], phases[p]],
                                    sizes[i] == 10000 ? ", ≤ 12x: " met(growth, 12) : "")
            }
            print line
        }
    }' "$runtime_dir/startup" "$runtime_dir/inprocess" "$runtime_dir/formsize-counted" "$runtime_dir/formsize-timed"
echo
bash "$source_dir/scripts/benchmark-windows.sh" "$rounds"
} | tee "$source_dir/docs/speed-figures.md"
