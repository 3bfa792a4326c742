# Shared by the scripts and tests that run the Windows program: where Wine is, and making a Wine
# prefix that shows the Windows program as Windows would. Source it; it runs nothing.

# Debian keeps wine64 out of PATH.
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Makes a fresh prefix in $WINEPREFIX on the display in $DISPLAY.
prepare_wine_prefix() {
    # Without Wine's .NET and HTML engines, which Debian does not ship and a new prefix would offer
    # to download, and without menu entries for the user's desktop.
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$WINE64" wineboot --init >/dev/null 2>&1
    # Nor later, when the prefix's first program would make them, with their folders in $HOME.
    "$WINE64" reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d "" /f >/dev/null 2>&1
    # Wine draws its caption buttons in Marlett, which Debian's Wine looks for in the wrong folder.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine, not the window manager, draws the frame, with the sizes that the program asked Windows
    # for: the X window then is the Windows window, frame and all.
    "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    "$WINESERVER" --wait
}
