#!/usr/bin/env bash
# Makes what Dezovo is handed out as, in dist/: the Debian package dezovo_VERSION_amd64.deb, the
# Windows installer dezovo-VERSION-windows-x86_64.msi (packaging/dezovo.wxs, built by
# packaging/make-msi.sh) and the Windows download to run without installing,
# dezovo-VERSION-windows-x86_64.zip (dezovo.exe, LICENSE, README.txt).
# Installs what it needs, as root or with sudo. The Debian package is built in build-package/ (the
# package preset) without the tests; the Windows program is build-windows/ui/dezovo.exe, as
# scripts/build-windows.sh builds it (and the Windows tests, `ctest --preset windows`, test it).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-package"
dist="$repo/dist"

bash "$repo/scripts/install-deps.sh" build package
# As on a machine without the test libraries: the package may not need them, nor find them.
bash "$repo/scripts/build-preset.sh" package
log="$build/package.log"
: >"$log"
logged() {
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "package.sh: '$*' failed; its log is $log" >&2
        exit 1
    fi
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
# Every file in the packages is dated the day of the release, so that the same files make the
# same packages.
release_date=$(sed -n 's/^set(CPACK_DEZOVO_RELEASE_DATE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
SOURCE_DATE_EPOCH=$(date --utc --date "$release_date" +%s) logged cpack -G DEB --config "$build/CPackConfig.cmake" \
    -B "$build/cpack"
rm -rf "$dist"
mkdir -p "$dist"
cp "$build/cpack/dezovo_${version}_amd64.deb" "$dist/"
echo "Made $dist/dezovo_${version}_amd64.deb"

bash "$repo/scripts/build-windows.sh"
# The texts with Windows line ends, for Notepad; the README marked as UTF-8 for the same reason.
zip_dir="$build/windows-zip"
rm -rf "$zip_dir"
mkdir -p "$zip_dir"
cp "$repo/build-windows/ui/dezovo.exe" "$zip_dir/"
sed 's/$/\r/' "$repo/LICENSE" >"$zip_dir/LICENSE"
{ printf '\xef\xbb\xbf'; sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$repo/packaging/windows-README.txt"; } \
    >"$zip_dir/README.txt"
zip="$dist/dezovo-$version-windows-x86_64.zip"
python3 - "$zip" "$release_date" "$zip_dir"/{dezovo.exe,LICENSE,README.txt} <<'PYTHON'
import os, sys, zipfile
zip_path, date, *paths = sys.argv[1:]
with zipfile.ZipFile(zip_path, "w") as archive:
    for path in paths:
        entry = zipfile.ZipInfo(os.path.basename(path), (*map(int, date.split("-")), 0, 0, 0))
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.external_attr = 0o644 << 16
        with open(path, "rb") as file:
            archive.writestr(entry, file.read(), compresslevel=9)
PYTHON
echo "Made $zip"

msi="$dist/dezovo-$version-windows-x86_64.msi"
logged bash "$repo/packaging/make-msi.sh" "$build/CPackConfig.cmake" "$repo/build-windows/ui/dezovo.exe" "$msi"
echo "Made $msi"
