#!/usr/bin/env bash
# Installs the build into a private prefix and checks what a desktop finds there:
#   install_test.sh BUILD_DIR APP_ID
# the program, its desktop entry, its icon in every size of the hicolor theme and its AppStream
# metainfo, all named by the one id, and both metadata files as their validators judge them.
set -uo pipefail
build=$1
id=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

source "$(dirname "$0")/../support/checks.bash"

# Any message of a validator, a hint or a pedantic note too, counts against the file.
silent() {
    local output
    output=$("$@" 2>&1) || { echo "$output"; return 1; }
    [[ -z "$output" ]] || { echo "$output"; return 1; }
}
appstream_clean() {
    local output
    output=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || { echo "$output"; return 1; }
    grep -qx '✔ Validation was successful.' <<<"$output" || { echo "$output"; return 1; }
}
png_size_is() {
    # Width and height are the first two fields of the PNG header chunk, at bytes 16 to 23.
    local size
    size=$(od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [[ "$size" == "$2" ]] || { echo "$1 is $size"; return 1; }
}
entry_value() { sed -n "s/^$2=//p" "$1" | head -1; }
equals() { [[ "$1" == "$2" ]] || { echo "'$1' is not '$2'"; return 1; }; }

check "cmake --install" cmake --install "$build" --prefix "$prefix"

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
check "the program is installed as an executable" test -x "$prefix/bin/dezovo"
check "the desktop entry is named by the id" test -f "$entry"
check "the metainfo is named by the id" test -f "$metainfo"
for size in 32 64 128 256; do
    check "the ${size}x$size icon is named by the id and is that size" \
        png_size_is "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" "${size}x$size"
done

check "desktop-file-validate passes" silent desktop-file-validate "$entry"
check "appstreamcli validate --pedantic passes" appstream_clean "$metainfo"

check "the entry's icon is the id" equals "$(entry_value "$entry" Icon)" "$id"
check "the entry starts the installed program" test -x "$prefix/bin/$(entry_value "$entry" Exec)"
check "the metainfo's id is the id" equals "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")" "$id"
# The caption tells what the screenshot shows: the example of scripts/run.sh, which makes it.
caption_tells_the_example() {
    local n shown
    n=$(sed -n 's/^ *example=\([0-9]*\) .*/\1/p' "$(dirname "$0")/../../scripts/run.sh")
    shown=$(sed -n 's:.*<caption>\(.*\)</caption>.*:\1:p' "$metainfo")
    [[ -n $n && $shown == "The window, showing $n! = $(python3 -c "import math; print(math.factorial($n))")" ]] ||
        { echo "caption \"$shown\", example $n"; return 1; }
}
check "the screenshot's caption tells n! of the example that the screenshot shows" caption_tells_the_example
check "the metainfo launches the entry" \
    equals "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")" "$id.desktop"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
