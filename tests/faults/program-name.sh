#!/usr/bin/env bash
# The program names itself by its executable's file name, whatever name it was started by
# (exec -a): its line on stderr begins with that name and stays one line whatever the file's name
# holds, and its window's class and its application title come from it. The title is the
# caption of the error box that a program without its form shows. Runs on a display of its own
# (with-display.sh); the lines are made with DISPLAY unset.
#   program-name.sh PROGRAM PROGRAM-WITHOUT-FORM
set -uo pipefail
source "$(dirname "$0")/../support/scratch.bash"
source "$(dirname "$0")/../support/wait-for-exit.bash"
source "$(dirname "$0")/../support/wait-for-window.bash"
source "$(dirname "$0")/../support/fail-with-stderr.bash"

program=$1
without_form=$2
name=$(basename "$program")
no_display="there is no display to show the window on (DISPLAY is not set)"


# Without a display: ends with exit code 1 and the one line EXPECTED.
expect_line() {  # expect_line WHAT EXECUTABLE ARGV0 EXPECTED
    local what=$1 executable=$2 argv0=$3 expected=$4 status
    (
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
        exec -a "$argv0" "$executable"
    ) </dev/null >/dev/null 2>"$work/stderr"
    status=$?
    if ((status != 1)); then
        fail "$what: exit code $status, not 1"
    elif (($(wc -l <"$work/stderr") != 1)) || [[ $(cat "$work/stderr") != "$expected" ]]; then
        fail "$what: stderr is not the one line '$expected'"
    else
        echo "PASS: $what: '$(cat "$work/stderr")'"
    fi
}

for argv0 in $'two\nlines' "" / "other name" /usr/bin/other; do
    expect_line "started as '$argv0'" "$program" "$argv0" "$name: $no_display"
done

# Copies whose file names hold a line feed, an escape and a byte that is not UTF-8.
cp "$program" "$work/"$'de\nzo\x1bvo'
expect_line "a file name with a line feed and an escape" "$work/"$'de\nzo\x1bvo' dezovo \
    $'de\uFFFDzo\uFFFDvo: '"$no_display"
cp "$program" "$work/"$'\xffDEZOVO.bin'
expect_line "a file name that is not UTF-8" "$work/"$'\xffDEZOVO.bin' dezovo $'\uFFFDDEZOVO.bin: '"$no_display"

# On the display: the window's class instance is the file name, whatever the name started by.
for argv0 in "" /; do
    (exec -a "$argv0" "$program") </dev/null >/dev/null 2>"$work/stderr" &
    pid=$!
    if ! wait_for_window 20 "$pid" Dezovo; then
        fail "started as '$argv0' on the display: $window_wait_failure"
        continue
    fi
    class=$(xprop -id "$found_window" WM_CLASS)
    # WM_CLASS(STRING) = "instance", "class"
    if [[ $class == "WM_CLASS(STRING) = \"$name\", "* ]]; then
        echo "PASS: started as '$argv0' on the display: $class"
    else
        fail "started as '$argv0' on the display: the window's class is not the file name's: $class"
    fi
    kill "$pid"
    wait "$pid"
    pid=""
done

# The error box's caption: a byte that is not UTF-8 shows as U+FFFD, where Qt's reading of the
# file name lost it, and a name with nothing before its full stop is its own title.
for case in $'\xffDEZOVO.bin:\uFFFDdezovo' ".exe:.exe"; do
    file=${case%%:*} title=${case#*:}
    cp "$without_form" "$work/$file"
    "$work/$file" </dev/null >/dev/null 2>"$work/stderr" &
    pid=$!
    if ! wait_for_window 30 "$pid" "$title"; then
        fail "a file named '$file': no error box captioned '$title': $window_wait_failure"
        continue
    fi
    xdotool windowactivate --sync "$found_window" key Return
    if wait_for_exit 10 "$pid"; then
        echo "PASS: a file named '$file': its error box is captioned '$title'"
    else
        fail "a file named '$file': the program went on after its error box was answered"
    fi
    pid=""
done
((failed == 0))
