#!/usr/bin/env bash
# The Windows program under Wine, as a person, assistive technology, other programs and Windows
# itself meet it, one part at a time (each a ctest test of tests/windows/CMakeLists.txt):
#   program-checks.sh SECTION
# on the display in DISPLAY (the fixture windows.display), in the Wine prefix in WINEPREFIX (the
# fixture windows.prefixes), with the programs named in DEZOVO_EXE, ACCESSIBILITY_PROBE,
# ANOTHER_PROGRAM_TESTS, WITHOUT_FORM_EXE and BELLCOUNT, and the build's folder and cache in
# DEZOVO_BUILD and DEZOVO_CACHE. Prints a line for each check; exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows-env.sh
source tests/support/wait-for-exit.bash
export WINEDEBUG=-all
exe=$DEZOVO_EXE
bellcount=$BELLCOUNT
work=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-windows-test.XXXXXX")
notepad=""
dezovo=""
cleanup() {
    for pid in "$notepad" "$dezovo"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1)); echo "PASS $1"
    else
        failed=$((failed + 1)); echo "FAIL $1: expected '$2', got '$3'"
    fi
}

# The prefix lets Wine, not the window manager, draw the frame (prepare_wine_prefix), inside the X
# window, where no X property tells its widths; the tests are given them. Wine's classic frame around
# a sizable window: a 4-pixel sizing border on each side, and under the top one a 19-pixel caption.
wineFrame=4,4,23,4

# One server for every program run, not one started for each. It is a daemon: kept off the test's
# output, which ctest waits on to close.
keep_server_up() { "$WINESERVER" -p >/dev/null 2>&1; }

# One long-lived Wine program keeps Wine's desktop up while dezovo.exe is started again and again.
startNotepad() {  # and wait for its window, so that it opens behind the program's, not over it
    "$WINE64" notepad >/dev/null 2>&1 &
    notepad=$!
    timeout 30 xdotool search --sync --name 'Notepad$' >/dev/null 2>&1
}
probe() { "$WINE64" "$ACCESSIBILITY_PROBE" "$@" | tr -d '\r'; }
startDezovo() {  # startDezovo [ENV=VALUE...]: the program, until its window is there
    env "$@" "$WINE64" "$exe" >/dev/null 2>&1 &
    dezovo=$!
    timeout 30 xdotool search --sync --name '^Dezovo$' >/dev/null 2>&1
    sleep 1
}
stopDezovo() {
    probe close >/dev/null
    wait_for_exit 10 "$dezovo" || { kill "$dezovo"; wait "$dezovo"; } 2>/dev/null
}

# The program's file, as the loader, Explorer and Task Manager read it.
section_file() {
    resources() { python3 tests/windows/exe_resources.py "$exe" "$@"; }
    header=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '
        $1 == "Subsystem" { subsystem = $2 + 0 }
        $1 == "MajorSubsystemVersion" { major = $2 } $1 == "MinorSubsystemVersion" { minor = $2 }
        END { print "subsystem " subsystem ", version " major "." minor }')
    check "dezovo.exe is a Windows program (no console) for Windows 7 on" "subsystem 2, version 6.1" "$header"

    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$DEZOVO_CACHE")
    fixedVersion=$(IFS=.; parts=($version 0 0 0 0); echo "${parts[*]:0:4}")
    # Explorer's Details show the copyright as the licence states it.
    copyright=$(grep -m1 '^Copyright ' LICENSE)
    check "the version resource names the program, its version, its maker and its copyright" \
        "FileDescription=Dezovo ProductName=Dezovo FileVersion=$version ProductVersion=$version OriginalFilename=dezovo.exe fixed=$fixedVersion CompanyName=The Dezovo developers LegalCopyright=$copyright" \
        "$(resources version | awk -F= '
            { value[$1] = substr($0, length($1) + 2) }
            END { printf "FileDescription=%s ProductName=%s FileVersion=%s ProductVersion=%s OriginalFilename=%s fixed=%s CompanyName=%s LegalCopyright=%s",
                  value["FileDescription"], value["ProductName"], value["FileVersion"], value["ProductVersion"],
                  value["OriginalFilename"], value["(fixed file version)"], value["CompanyName"], value["LegalCopyright"] }')"
    check "the icon has the sizes Windows asks for at 100 to 200 %, 32 x 32 in 16 colours" \
        "16x16x32 20x20x32 24x24x32 32x32x4 40x40x32 48x48x32 64x64x32 256x256x32" "$(resources icon MAINICON)"
    check "the icon's images of 32 pixels and more are the picture as drawn" \
        "32x32x4: same 40x40x32: same 48x48x32: same 64x64x32: same 256x256x32: same" \
        "$(resources picture MAINICON ui/MAINICON.xpm | tr '\n' ' ' | sed 's/ $//')"
    check "the manifest lists Windows 7 to 11, asks for no more rights and for each monitor's density from 8.1 on" \
        "Windows 7 8 8.1 10/11; asInvoker; dpiAwareness PerMonitorV2, PerMonitor; dpiAware true/pm" \
        "$(resources manifest | python3 -c '
import sys, xml.etree.ElementTree as tree
names = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
         "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10/11"}
elements = list(tree.fromstring(sys.stdin.read()).iter())
def named(tag): return [e for e in elements if e.tag.split("}")[-1] == tag]
systems = " ".join(names.get(e.get("Id"), e.get("Id")) for e in named("supportedOS"))
level = " ".join(e.get("level") for e in named("requestedExecutionLevel"))
awareness = " ".join(e.text for e in named("dpiAwareness"))
aware = " ".join(e.text for e in named("dpiAware"))
print(f"Windows {systems}; {level}; dpiAwareness {awareness}; dpiAware {aware}")')"
}

# The program, end to end.
section_e2e() {
    python3 tests/e2e/dezovo_e2e.py --bellcount "$bellcount" \
        --screenshot-on-failure "$DEZOVO_BUILD/e2e-failure.png" --own-frame "$wineFrame" \
        "$WINE64" "$exe"
    check "end-to-end test of dezovo.exe under Wine" 0 "$?"
}

# What assistive technology reads and does, through the accessibility interface.
section_accessibility() {
    startNotepad
    startDezovo
    # Each control as "class:name", in z-order; the spin button's role and value.
    check "each control is named after its label, the arrows as the number field" \
        "Static:n Edit:n msctls_updown32:n Static:n! Edit:n! Button:Licz silnię" \
        "$(probe read | awk -F' [|] ' '{ sub(/^name=/, "", $2); printf "%s%s:%s", sep, $1, $2; sep = " " }')"
    check "the number field's arrows are a spin button holding the field's value" "role=spin box value=1" \
        "$(probe read | awk -F' [|] ' '$1 == "msctls_updown32" { print $3 " " $4 }')"
    # Wine's own objects for the button and the up-down know neither (a client area, no name), so the
    # controls answer with objects of their own: each the same one at every request, answering the
    # system object's children and window itself, and none of the interfaces that are the system
    # object's alone.
    check "the button's and the arrows' own objects keep their identity and answer their own interfaces only" \
        "msctls_updown32 | same object: yes | missing: none | system's own: none | system's role=client Button | same object: yes | missing: none | system's own: none | system's role=client" \
        "$(probe objects | grep -E '^(msctls_updown32|Button) ' | tr '\n' ' ' | sed 's/ $//')"
    check "the button's default action, where the system gives it no word, is Press" "action=Press" \
        "$(probe read | awk -F' [|] ' '$1 == "Button" { print $6 }')"
    check "a value set through the interface is kept within 1 to 16" \
        "set field=16 set field=1 set field=1 refused field=1 set field=7" \
        "$(for value in 2147483648 -5 nan abc 7; do probe set "$value"; done | tr '\n' ' ' | sed 's/ $//')"
    stopDezovo

    kill "$notepad" 2>/dev/null
}

# What other programs send the window, and where its keyboard focus then is.
section_another_program() {
    startNotepad
    windowsPath() { echo "Z:${1//\//\\}"; }
    "$bellcount" >"$work/bells" &
    bellcounter=$!
    timeout 10 bash -c 'until grep -q ready "$1"; do sleep 0.05; done' - "$work/bells"
    "$WINE64" "$ANOTHER_PROGRAM_TESTS" "$(windowsPath "$exe")" \
        "$(windowsPath "$work/bells")" | tr -d '\r' >"$work/another-program.log"
    status=${PIPESTATUS[0]}
    kill "$bellcounter"
    # One line for each of its tests that passed; its whole log only where one did not.
    grep '^\[       OK \]' "$work/another-program.log"
    ran=$(grep -c '^\[       OK \]' "$work/another-program.log")
    check "every test of tests/windows/AnotherProgramTest.cpp passed, and some ran" "status 0, some ran: yes" \
        "status $status, some ran: $( [ "$ran" -gt 0 ] && echo yes || echo no)"
    [ "$status" -eq 0 ] || cat "$work/another-program.log"
    kill "$notepad" 2>/dev/null
}

# The error box of a form description that cannot be read.
section_error_box() {
    startNotepad
    # Notepad in front: the one just started, once Wine has activated it (the last one's window may
    # still be going).
    for _ in $(seq 50); do
        before=$(probe foreground)
        [[ $before == Notepad* ]] && break
        sleep 0.1
    done
    "$WINE64" "$WITHOUT_FORM_EXE" >/dev/null 2>&1 &
    withoutForm=$!
    box=$(timeout 30 xdotool search --sync --name '^dezovo_without_form$' 2>/dev/null | head -1)
    sleep 1
    check "the start-up error box opens active, in front of the program that had the focus" \
        "before: Notepad Untitled - Notepad; box: #32770 dezovo_without_form" "before: $before; box: $(probe foreground)"
    [ -n "$box" ] && xdotool windowactivate --sync "$box" key Return
    wait_for_exit 10 "$withoutForm" || { kill "$withoutForm"; wait "$withoutForm"; } 2>/dev/null
    kill "$notepad" 2>/dev/null
}

# The button pressed through the accessibility interface.
section_press_clamped() {
    # A press by the button's default action, with the focus left in the number field, computes from
    # the field as leaving it clamps it.
    clamped=$(python3 -c 'import math; print(f"field=16 result={math.factorial(16)}")')
    for text in 20 21 2147483647; do
        startDezovo
        check "the button pressed through the interface with $text in the field computes 16!" "$clamped" \
            "$(probe press "$text")"
        stopDezovo
    done
}

# Started with a show command, as Windows' "start /max" and "start /min" give one.
section_show_command() {
    # The program's window, once there; a minimised window is there unmapped, so not only visible ones.
    waitForWindow() { timeout 30 xdotool search --sync --name '^Dezovo$' 2>/dev/null | head -1; }

    for mode in max min; do
        (cd "$(dirname "$exe")" && "$WINE64" cmd /c start "/$mode" dezovo.exe >/dev/null 2>&1)
        window=$(waitForWindow || true)
        case $mode in
        max) expected="_NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ" ;;
        min) expected="_NET_WM_STATE_HIDDEN" ;;
        esac
        # The window manager sets the state a moment after the window appears: polled for, 3 s at most.
        shown="no: no window"
        for _ in $( [ -n "$window" ] && seq 60); do
            state=$(xprop -id "$window" _NET_WM_STATE)
            shown=yes
            for atom in $expected; do grep -q "$atom" <<<"$state" || shown="no: $state"; done
            [ "$shown" = yes ] && break
            sleep 0.05
        done
        check "start /$mode shows the window ${mode}imised" yes "$shown"
        "$WINESERVER" -k 2>/dev/null || true
        keep_server_up
    done
}

# On a screen smaller than the layout.
section_small_screen() {
    # Each screen is a display of its own, and Wine learns the screen's size as its server starts: so
    # the server is started afresh for each. A window as large as the screen Wine's X11 driver shows
    # full-screen, whatever the program asks; so the case of a screen smaller than the window is left
    # to the Linux program.
    "$WINESERVER" -k 2>/dev/null || true
    # Wine's processes end with the program (wineserver -w waits for them) before each screen goes.
    python3 tests/e2e/small_screen.py --own-frame "$wineFrame" --screens fits,overhangs --after "$WINESERVER -w" \
        bash -c '"$1" -k 2>/dev/null; "$1" -w; exec "$2" "$3"' - "$WINESERVER" "$WINE64" "$exe"
    check "the window on screens smaller than its layout, under Wine" 0 "$?"
}

# Windows 10's frame, at 96, 144 and 192 pixels per inch.
section_density() {
    # Its window metrics as Windows keeps them, in twips (-15 a pixel at 96 pixels per inch): a 22-pixel
    # caption, and a 4-pixel padded border inside the sizing border. Wine's frame then grows with the
    # density as Windows 10's does.
    metrics='HKCU\Control Panel\Desktop\WindowMetrics'
    # A server of its own again, on this display: the last one served the smaller screens' displays.
    "$WINESERVER" -k 2>/dev/null; "$WINESERVER" -w
    keep_server_up
    "$WINE64" reg add "$metrics" /v CaptionHeight /d -330 /f >/dev/null 2>&1
    "$WINE64" reg add "$metrics" /v PaddedBorderWidth /d -60 /f >/dev/null 2>&1
    startNotepad
    for density in 96 144 192; do
        "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$density" /f >/dev/null 2>&1
        startDezovo
        layout=$(probe layout)
        echo "at $density pixels per inch: $layout"
        import -window root "$DEZOVO_BUILD/density-$density.png"
        check "at $density pixels per inch with Windows 10's frame, every control lies inside the client area" \
            "outside=none" "$(grep -o 'outside=.*' <<<"$layout")"
        stopDezovo
    done
    "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
    kill "$notepad" 2>/dev/null
}

# A Western Windows' "MS Sans Serif": a bitmap font of code page 1252, which has no ę.
section_bitmap_font() {
    # Wine's own copy of it in the prefix's fonts, where Wine finds it as its server starts.
    cp /usr/share/wine/fonts/sserife.fon "$WINEPREFIX/drive_c/windows/Fonts/"
    "$WINESERVER" -k 2>/dev/null; "$WINESERVER" -w
    keep_server_up
    startNotepad
    startDezovo
    check "with a bitmap MS Sans Serif that has no ę, the button's caption still ends in ę" \
        "last letter below the line: yes" "$(probe ogonek)"
    import -window root "$DEZOVO_BUILD/bitmap-font.png"
    stopDezovo
    kill "$notepad" 2>/dev/null
}

section=${1:-}
if ! declare -F "section_$section" >/dev/null; then
    echo "usage: $0 SECTION, one of: $(declare -F | sed -n 's/^declare -f section_//p' | tr '\n' ' ')" >&2
    exit 2
fi
"section_$section"
echo "$section: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
