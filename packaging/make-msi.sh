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
# from everything the package is made of, and every date in it is the release date. What wixl
# leaves wrong is mended after it, and the tables mended are read back (below): the build fails
# if they hold anything but what this package must.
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
# The cabinet keeps each file's date: the release date, as in the zip. The licence with Windows line
# ends, as LICENSE.txt, for Notepad; the icon is the one the program's resources were made with.
cp "$exe" "$stage/dezovo.exe"
sed 's/$/\r/' "$here/../LICENSE" >"$stage/LICENSE.txt"
cp "$(dirname "$exe")/dezovo_resources-MAINICON.ico" "$stage/dezovo.ico"
touch --date "$release_date 00:00:00 UTC" "$stage"/*

upgrade_code=$(sed -n 's/.* UpgradeCode="\([^"]*\)".*/\1/p' "$wxs")
# Debian's Python, which has the GObject bindings, whichever python3 comes first in PATH.
codes=$(/usr/bin/python3 - "$upgrade_code" "$version" "$wxs" "$stage"/{dezovo.exe,LICENSE.txt,dezovo.ico} <<'PYTHON'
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

# What wixl 0.101 writes wrong, mended through libmsi: a registry value under HKMU has the root 4,
# which Windows Installer does not know (HKMU is -1); components lack the 64-bit attribute; the
# File table has no version for dezovo.exe, so that Windows Installer would take the program for an
# unversioned file; the summary has a random package code and the time of the build. wixl authors
# no dialogs, so that a double-click on the package would show nothing at all: a progress window
# and a last word (installed, removed, cancelled or failed) are added here, as Windows Installer's
# Dialog, Control and event tables describe them. Then each table touched is read back whole, and
# any row but those this package must hold fails the build: a change to dezovo.wxs, or to what
# wixl writes, is then looked at here rather than shipped.
/usr/bin/python3 - "$output" "{$package_code}" "$(date --utc --date "$release_date" +%s)" \
    "$stage/dezovo.exe" "$stage/LICENSE.txt" <<'PYTHON'
import os, struct, sys
import gi
gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi

path, package_code, release_time, exe, licence = sys.argv[1:]
HKMU, COMPONENT_64BIT, REGISTRY_KEY_PATH, VITAL, SET_PROPERTY = -1, 256, 4, 512, 51


def file_version(program):
    """The fixed file version of the program's version resource (VS_FIXEDFILEINFO), dotted."""
    data = open(program, "rb").read()
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        sys.exit(f"make-msi.sh: {program} has no version resource")
    most, least = struct.unpack_from("<II", data, at + 8)
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)


def run(statement):
    query = Libmsi.Query.new(database, statement)
    query.execute(None)
    query.close()


def rows(table):
    """Every row of the table, each a tuple of its columns: None where empty, integers as int."""
    query = Libmsi.Query.new(database, f"SELECT * FROM `{table}`")
    query.execute(None)
    types = query.get_column_info(Libmsi.ColInfo.TYPES)
    integer = [types.get_string(i)[0] in "iI" for i in range(1, types.get_field_count() + 1)]
    found = []
    while (record := query.fetch()) is not None:
        found.append(tuple(None if record.is_null(i) else record.get_int(i) if integer[i - 1] else record.get_string(i)
                           for i in range(1, len(integer) + 1)))
    query.close()
    return found


# The dialogs, in Windows Installer's units (a twelfth of the font's height across, an eighth down).
# The progress window is modeless and follows the actions (ActionText, SetProgress); its Cancel
# asks first (CancelDlg). The last words are the ones Windows Installer shows at the end by their
# sequence numbers: -1 on success, -2 when the user cancelled, -3 on a fatal error. The error
# dialog, which the ErrorDialog property names, shows every message that Windows Installer has for
# the user (a refused install among them), which it would otherwise only log; FilesInUse, which
# InstallValidate opens, lists the programs that hold a file that is to be replaced.
# msidbDialogAttributes: visible 1, modal 2, minimize 4, keep the modeless one open 16, error
# dialog 65536. msidbControlAttributes: visible 1, enabled 2; a ProgressBar with 65536 is a
# smooth bar.
TEXT, BUTTON, MODAL, KEEP_MODELESS, ERROR_DIALOG = 3, 3, 3, 16, 65536
last_words = {
    "ExitDlg": ("Finish", "Return", [
        ("Installed", TEXT, "Dezovo [ProductVersion] is installed: start it from the Start menu.",
         [("Hide", 'REMOVE~="ALL" OR ACTION="ADMIN"')]),
        ("Removed", 2, "Dezovo [ProductVersion] is removed.", [("Show", 'REMOVE~="ALL"')]),
        ("Unpacked", 2, "Dezovo [ProductVersion] is unpacked into [TARGETDIR].", [("Show", 'ACTION="ADMIN"')])]),
    "UserExitDlg": ("Close", "Exit", [("Said", TEXT, "Setup was cancelled; what it had changed is undone.", [])]),
    "FatalErrorDlg": ("Close", "Exit", [("Said", TEXT, "Setup failed; what it had changed is undone.", [])]),
}
# The error dialog's buttons, by the letters that a message names them with, and the answer each
# ends the dialog with; they share one row, and the installer spreads out those that it shows.
answers = [("A", "Abort", "ErrorAbort"), ("C", "Cancel", "ErrorCancel"), ("I", "Ignore", "ErrorIgnore"),
           ("N", "No", "ErrorNo"), ("O", "OK", "ErrorOk"), ("R", "Retry", "ErrorRetry"), ("Y", "Yes", "ErrorYes")]
# The modal dialogs with buttons of their own: name, height, attributes, the first, default and
# cancel controls, and each button with its caption and the EndDialog argument it ends with.
asking = {
    "CancelDlg": (60, MODAL, "No", "No", "No", [("Yes", "Yes", "Exit"), ("No", "No", "Return")]),
    "FilesInUse": (130, MODAL | KEEP_MODELESS, "Retry", "Retry", "Exit",
                   [("Retry", "Retry", "Retry"), ("Ignore", "Ignore", "Ignore"), ("Exit", "Exit", "Exit")]),
}
authored = {
    "TextStyle": [("DezovoFont", "Tahoma", 8, None, 0)],
    "Dialog": [("ProgressDlg", 50, 50, 260, 80, 5, "Dezovo [ProductVersion]", "Cancel", "Cancel", "Cancel"),
               ("ErrorDlg", 50, 50, 260, 85, MODAL | ERROR_DIALOG, "Dezovo [ProductVersion]", "ErrorText", None, None)]
              + [(dialog, 50, 50, 260, 80, MODAL, "Dezovo [ProductVersion]", button, button, button)
                 for dialog, (button, _, _) in last_words.items()]
              + [(dialog, 50, 50, 260, height, attributes, "Dezovo [ProductVersion]", first, default, cancel)
                 for dialog, (height, attributes, first, default, cancel, _) in asking.items()],
    "Control": [("ProgressDlg", "Status", "Text", 10, 10, 240, 12, TEXT, None, None, None, None),
                ("ProgressDlg", "Bar", "ProgressBar", 10, 28, 240, 10, 65537, None, None, None, None),
                ("ProgressDlg", "Cancel", "PushButton", 194, 54, 56, 17, BUTTON, None, "Cancel", None, None),
                ("ErrorDlg", "ErrorText", "Text", 10, 10, 240, 40, TEXT, None, None, None, None),
                ("CancelDlg", "Asked", "Text", 10, 10, 240, 20, TEXT, None,
                 "Cancel the setup of Dezovo? What it has changed so far is undone.", None, None),
                ("FilesInUse", "Said", "Text", 10, 10, 240, 24, TEXT, None,
                 "These programs use files that Setup has to replace. Close them and press Retry, or press Ignore to "
                 "go on: Windows then replaces the files when it restarts.", None, None),
                ("FilesInUse", "List", "ListBox", 10, 38, 240, 60, TEXT, "FileInUseProcess", None, None, None)]
               + [(dialog, name, "Text", 10, 10, 240, 30, attributes, None, text, None, None)
                  for dialog, (_, _, texts) in last_words.items() for name, attributes, text, _ in texts]
               + [(dialog, button, "PushButton", 194, 54, 56, 17, BUTTON, None, button, None, None)
                  for dialog, (button, _, _) in last_words.items()]
               + [("ErrorDlg", letter, "PushButton", 102, 60, 56, 17, BUTTON, None, caption, None, None)
                  for letter, caption, _ in answers]
               + [(dialog, name, "PushButton", 254 - 60 * (len(buttons) - i), height - 26, 56, 17, BUTTON, None,
                   caption, None, None)
                  for dialog, (height, _, _, _, _, buttons) in asking.items()
                  for i, (name, caption, _) in enumerate(buttons)],
    "ControlEvent": [("ProgressDlg", "Cancel", "SpawnDialog", "CancelDlg", "1", 1)]
                    + [(dialog, button, "EndDialog", end, "1", 1) for dialog, (button, end, _) in last_words.items()]
                    + [("ErrorDlg", letter, "EndDialog", answer, "1", 1) for letter, _, answer in answers]
                    + [(dialog, name, "EndDialog", end, "1", 1)
                       for dialog, (_, _, _, _, _, buttons) in asking.items() for name, _, end in buttons],
    "ControlCondition": [(dialog, name, action, condition)
                         for dialog, (_, _, texts) in last_words.items()
                         for name, _, _, conditions in texts for action, condition in conditions],
    "EventMapping": [("ProgressDlg", "Status", "ActionText", "Text"),
                     ("ProgressDlg", "Bar", "SetProgress", "Progress")],
    # FilesInUse's list is filled when it opens; the table is there for it.
    "ListBox": [],
}
schemas = {
    "TextStyle": "`TextStyle` CHAR(72) NOT NULL, `FaceName` CHAR(32) NOT NULL, `Size` SHORT NOT NULL, "
                 "`Color` LONG, `StyleBits` SHORT PRIMARY KEY `TextStyle`",
    "Dialog": "`Dialog` CHAR(72) NOT NULL, `HCentering` SHORT NOT NULL, `VCentering` SHORT NOT NULL, "
              "`Width` SHORT NOT NULL, `Height` SHORT NOT NULL, `Attributes` LONG, `Title` CHAR(128) LOCALIZABLE, "
              "`Control_First` CHAR(50) NOT NULL, `Control_Default` CHAR(50), `Control_Cancel` CHAR(50) "
              "PRIMARY KEY `Dialog`",
    "Control": "`Dialog_` CHAR(72) NOT NULL, `Control` CHAR(50) NOT NULL, `Type` CHAR(20) NOT NULL, "
               "`X` SHORT NOT NULL, `Y` SHORT NOT NULL, `Width` SHORT NOT NULL, `Height` SHORT NOT NULL, "
               "`Attributes` LONG, `Property` CHAR(72), `Text` LONGCHAR LOCALIZABLE, `Control_Next` CHAR(50), "
               "`Help` CHAR(50) LOCALIZABLE PRIMARY KEY `Dialog_`, `Control`",
    "ControlEvent": "`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL, "
                    "`Argument` CHAR(255) NOT NULL, `Condition` CHAR(255), `Ordering` SHORT "
                    "PRIMARY KEY `Dialog_`, `Control_`, `Event`, `Argument`, `Condition`",
    "ControlCondition": "`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Action` CHAR(50) NOT NULL, "
                        "`Condition` CHAR(255) NOT NULL PRIMARY KEY `Dialog_`, `Control_`, `Action`, `Condition`",
    "EventMapping": "`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL, `Event` CHAR(50) NOT NULL, "
                    "`Attribute` CHAR(50) NOT NULL PRIMARY KEY `Dialog_`, `Control_`, `Event`",
    "ListBox": "`Property` CHAR(72) NOT NULL, `Order` SHORT NOT NULL, `Value` CHAR(64) NOT NULL, "
               "`Text` CHAR(64) LOCALIZABLE PRIMARY KEY `Property`, `Order`",
}
# The progress window opens right before the actions run (ExecuteAction, 1300); the same dialogs
# for an administrative install, which unpacks the package into a folder.
shown = [("ProgressDlg", None, 1280), ("ExitDlg", None, -1), ("UserExitDlg", None, -2), ("FatalErrorDlg", None, -3)]


def literal(value):
    return str(value) if isinstance(value, int) else "'" + value.replace("'", "''") + "'"


def insert(table, row):
    """The row added to the table; libmsi's SQL has no NULL, so an empty column is left out."""
    query = Libmsi.Query.new(database, f"SELECT * FROM `{table}`")
    names = query.get_column_info(Libmsi.ColInfo.NAMES)
    columns = [names.get_string(i) for i in range(1, names.get_field_count() + 1)]
    query.close()
    given = [(column, value) for column, value in zip(columns, row) if value is not None]
    run(f"INSERT INTO `{table}` ({', '.join(f'`{column}`' for column, _ in given)}) "
        f"VALUES ({', '.join(literal(value) for _, value in given)})")


version = file_version(exe)
run(f"UPDATE `Registry` SET `Root` = {HKMU} WHERE `Root` = 4")
# wixl types the property's custom action 51 + 2048 (msidbCustomActionTypeNoImpersonate), which
# means nothing on an immediate action (ICE68): 51, as an immediate one has it.
run(f"UPDATE `CustomAction` SET `Type` = {SET_PROPERTY} WHERE `Action` = 'InstallLocationForAddRemove'")
for component, attributes in [(row[0], row[3]) for row in rows("Component")]:
    run(f"UPDATE `Component` SET `Attributes` = {attributes | COMPONENT_64BIT} WHERE `Component` = '{component}'")
# US English, as the version resource's translation says.
run(f"UPDATE `File` SET `Version` = '{version}', `Language` = '1033' WHERE `File` = 'dezovo.exe'")
for table, schema in schemas.items():
    run(f"CREATE TABLE `{table}` ({schema})")
    for row in authored[table]:
        insert(table, row)
for sequence in ("InstallUISequence", "AdminUISequence"):
    for row in shown:
        insert(sequence, row)
insert("Property", ("DefaultUIFont", "DezovoFont"))
insert("Property", ("ErrorDialog", "ErrorDlg"))

ANY = object()  # a column whose value is made elsewhere: the registry row's name wixl makes up
expected = {
    # The program's component, in the install folder, known by the program's file; the shortcut's,
    # known by its registry value under HKMU.
    "Component": [("Program", "{89FB3F38-59E4-4D33-A56E-3889D11615B2}", "INSTALLDIR", COMPONENT_64BIT, None,
                   "dezovo.exe"),
                  ("StartMenu", "{6C0E2E7A-3B0F-4F59-9D0B-2A4B7E9C1D35}", "ProgramMenuFolder",
                   COMPONENT_64BIT | REGISTRY_KEY_PATH, None, ANY)],
    "CustomAction": [("InstallLocationForAddRemove", SET_PROPERTY, "ARPINSTALLLOCATION", "[INSTALLDIR]", None)],
    "File": [("dezovo.exe", "Program", "dezovo.exe", os.path.getsize(exe), version, "1033", VITAL, 1),
             ("LICENSE.txt", "Program", "LICENSE.txt", os.path.getsize(licence), None, None, VITAL, 2)],
    "Registry": [(ANY, HKMU, "Software\\Dezovo", "InstallFolder", "[INSTALLDIR]", "Program"),
                 (ANY, HKMU, "Software\\Dezovo", "StartMenuShortcut", "#1", "StartMenu")],
    # wixl's standard actions, then the dialogs.
    "InstallUISequence": [(action, None, sequence) for action, sequence in [
        ("FindRelatedProducts", 25), ("AppSearch", 50), ("LaunchConditions", 100), ("ValidateProductID", 700),
        ("CostInitialize", 800), ("FileCost", 900), ("CostFinalize", 1000), ("MigrateFeatureStates", 1200),
        ("ExecuteAction", 1300)]] + shown,
    "AdminUISequence": [(action, None, sequence) for action, sequence in [
        ("CostInitialize", 800), ("FileCost", 900), ("CostFinalize", 1000), ("ExecuteAction", 1300)]] + shown,
    # The shortcut starts the program by its folder and name: a [#file] of the program's component
    # in the shortcut's would tie the two (ICE69).
    "Shortcut": [("StartMenuShortcut", "ProgramMenuFolder", "Dezovo", "StartMenu", "[INSTALLDIR]dezovo.exe", None,
                  "Shows n! for a whole number n from 1 to 16", None, "dezovo.ico", 0, None, "INSTALLDIR",
                  None, None, None, None)],
    # What Installed apps shows, the contexts, the dialogs' font and the error dialog; the values that make-msi.sh
    # is given may be any.
    "Property": [("ALLUSERS", "2"), ("MSIINSTALLPERUSER", "1"), ("ARPPRODUCTICON", "dezovo.ico"),
                 ("ARPURLINFOABOUT", ANY), ("ARPNOMODIFY", "1"), ("Manufacturer", ANY), ("ProductLanguage", "1033"),
                 ("ProductCode", ANY), ("ProductName", "Dezovo"), ("ProductVersion", ANY),
                 ("UpgradeCode", "{BAD3E238-2F7C-469B-A4B8-1BD8A0224F0E}"),
                 ("SecureCustomProperties", "WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED"),
                 ("DefaultUIFont", "DezovoFont"), ("ErrorDialog", "ErrorDlg")],
    **authored,
}
wrong = []
for table, wanted in expected.items():
    found = sorted(rows(table), key=repr)
    unmatched = list(wanted)
    for row in found:
        match = next((w for w in unmatched if len(w) == len(row) and all(
            e is ANY or e == v for e, v in zip(w, row))), None)
        if match is None:
            wrong.append(f"{table}: unexpected row {row}")
        else:
            unmatched.remove(match)
    wrong += [f"{table}: no row {row}" for row in unmatched]
if wrong:
    sys.exit("make-msi.sh: the package's tables are not what they must be:\n  " + "\n  ".join(wrong))

info = Libmsi.SummaryInfo.new(database, 3)
info.set_string(Libmsi.Property.UUID, package_code)
filetime = (int(release_time) + 11644473600) * 10**7  # 100 ns since 1601
info.set_filetime(Libmsi.Property.CREATED_TM, filetime)
info.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
info.save(database)
database.commit()
PYTHON
