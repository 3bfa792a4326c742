# Shared by build-windows.sh and test-windows.sh: installing Debian packages where missing, and
# making a Wine prefix that shows the Windows program as Windows would. Source it; it runs nothing.

# Debian keeps wine64 out of PATH.
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Makes a fresh prefix in $WINEPREFIX on the display in $DISPLAY.
prepare_wine_prefix() {
    # Without Wine's .NET and HTML engines, which Debian does not ship and a new prefix would offer
    # to download, and without menu entries for the user's desktop.
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$WINE64" wineboot --init >/dev/null 2>&1
    # Wine draws its caption buttons in Marlett, which Debian's Wine looks for in the wrong folder.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine, not the window manager, draws the frame, with the sizes that the program asked Windows
    # for: the X window then is the Windows window, frame and all.
    "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    "$WINESERVER" --wait
}
