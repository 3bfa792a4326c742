#!/usr/bin/env bash
# Builds the Windows installer from packaging/dezovo.wxs with wixl:
#   make-msi.sh CPACK_CONFIG EXE OUTPUT [VERSION]
# EXE has beside it the icon that its resources were made with, dezovo_resources-MAINICON.ico, as
# the Windows build leaves it.
# CPACK_CONFIG is the CPackConfig.cmake of the Debian package's build, where the version, the
# release date, the publisher and the home page are read from; VERSION, if given, stands in for
# the version (the package tests build a later one from the same files). Needs wixl, msitools,
# and Debian's Python with the GObject bindings of libmsi (python3-gi, gir1.2-libmsi-1.0).
#
# The same files make the same bytes: the product code is made from the version, the package code
# from everything the package is made of, and every date in it is the release date. wixl leaves
# three things to mend after it, all through libmsi: a random package code and the time of the
# build in the summary information, registry values under HKMU written with the root 4 (which
# Windows Installer does not know; HKMU is -1), and 64-bit components written as 32-bit ones.
set -euo pipefail
if [[ $# -lt 3 || $# -gt 4 ]]; then
    echo "usage: $0 CPACK_CONFIG EXE OUTPUT [VERSION]" >&2
    exit 2
fi
config=$1 exe=$2 output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wxs="$here/dezovo.wxs"

cpack_value() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$config"; }
version=${4:-$(cpack_value CPACK_PACKAGE_VERSION)}
release_date=$(cpack_value CPACK_DEZOVO_RELEASE_DATE)
vendor=$(cpack_value CPACK_PACKAGE_VENDOR)
homepage=$(cpack_value CPACK_DEBIAN_PACKAGE_HOMEPAGE)
for value in version release_date vendor homepage; do
    [[ -n "${!value}" ]] || { echo "make-msi.sh: no $value in $config" >&2; exit 1; }
done

stage=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-msi.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# The cabinet keeps each file's date: the release date, as in the zip. LICENSE with Windows line
# ends, for Notepad; the icon is the one the program's resources were made with.
cp "$exe" "$stage/dezovo.exe"
sed 's/$/\r/' "$here/../LICENSE" >"$stage/LICENSE"
cp "$(dirname "$exe")/dezovo_resources-MAINICON.ico" "$stage/dezovo.ico"
touch --date "$release_date 00:00:00 UTC" "$stage"/*

upgrade_code=$(sed -n 's/.* UpgradeCode="\([^"]*\)".*/\1/p' "$wxs")
# Debian's Python, which has the GObject bindings, whichever python3 comes first in PATH.
codes=$(/usr/bin/python3 - "$upgrade_code" "$version" "$wxs" "$stage"/{dezovo.exe,LICENSE,dezovo.ico} <<'PYTHON'
import hashlib, sys, uuid
upgrade_code, version, *inputs = sys.argv[1:]
namespace = uuid.UUID(upgrade_code)
made_of = hashlib.sha256(version.encode())
for path in inputs:
    made_of.update(open(path, "rb").read())
print(str(uuid.uuid5(namespace, "product " + version)).upper(),
      str(uuid.uuid5(namespace, "package " + made_of.hexdigest())).upper())
PYTHON
)
read -r product_code package_code <<<"$codes"

# wixl finds the files that dezovo.wxs names in the folder it runs in.
output=$(realpath "$output")
(cd "$stage" && wixl --arch x64 --output "$output" \
    --define "Version=$version" --define "ProductCode=$product_code" \
    --define "Manufacturer=$vendor" --define "HomePage=$homepage" "$wxs")

/usr/bin/python3 - "$output" "{$package_code}" "$(date --utc --date "$release_date" +%s)" <<'PYTHON'
import sys
import gi
gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi

path, package_code, release_time = sys.argv[1:]
database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
for statement in ("UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4",
                  # msidbComponentAttributes64bit (256), beside a key path in the registry (4) or not
                  "UPDATE `Component` SET `Attributes` = 260 WHERE `Attributes` = 4",
                  "UPDATE `Component` SET `Attributes` = 256 WHERE `Attributes` = 0"):
    query = Libmsi.Query.new(database, statement)
    query.execute(None)
    query.close()
info = Libmsi.SummaryInfo.new(database, 3)
info.set_string(Libmsi.Property.UUID, package_code)
filetime = (int(release_time) + 11644473600) * 10**7  # 100 ns since 1601
info.set_filetime(Libmsi.Property.CREATED_TM, filetime)
info.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
info.save(database)
database.commit()
PYTHON
