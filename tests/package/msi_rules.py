"""Windows Installer's validation rules that this package has to pass, read from the package's
tables as msiinfo exports them (no ICE validator runs here):

  msi_rules.py MSI

ICE20: a package with dialogs has an error dialog, which the ErrorDialog property names, with its
ErrorText and its seven answers; a FilesInUse dialog with its list and its Retry, Ignore and Exit;
and a dialog or custom action for the ends -1, -2 and -3 in both UI sequences. ICE43: a shortcut
that is not advertised lies in a component known by a registry value under HKCU (root 1, or -1,
HKMU). ICE69: a formatted string names no file ([#file]) nor component ([$component]) but of its
own row's component. Prints each rule broken, and exits 1 if any is.
"""

import re
import subprocess
import sys

MSI = sys.argv[1]
ERROR_DIALOG_STYLE, REGISTRY_KEY_PATH = 65536, 4


def table(name):
    """The table's rows, each a dict of its columns; an empty column is ''. No rows if it is missing."""
    exported = subprocess.run(["msiinfo", "export", MSI, name], capture_output=True, text=True)
    if exported.returncode != 0:
        return None
    lines = [line.rstrip("\r") for line in exported.stdout.splitlines()]
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


broken = []
dialogs = {row["Dialog"]: row for row in table("Dialog") or []}
controls = table("Control") or []
events = table("ControlEvent") or []
properties = {row["Property"]: row["Value"] for row in table("Property")}


def control(dialog, name):
    return next((row for row in controls if row["Dialog_"] == dialog and row["Control"] == name), None)


def ends_with(dialog, name, argument):
    return any(row["Dialog_"] == dialog and row["Control_"] == name and row["Event"] == "EndDialog"
               and row["Argument"] == argument for row in events)


if dialogs:
    # ---- ICE20 ----
    error_dialog = properties.get("ErrorDialog")
    if error_dialog not in dialogs:
        broken.append(f"ICE20: the ErrorDialog property ({error_dialog}) names no dialog")
    else:
        if not int(dialogs[error_dialog]["Attributes"] or 0) & ERROR_DIALOG_STYLE:
            broken.append(f"ICE20: {error_dialog} lacks the error dialog style bit")
        if dialogs[error_dialog]["Control_First"] != "ErrorText":
            broken.append(f"ICE20: {error_dialog}'s first control is not ErrorText")
        if (control(error_dialog, "ErrorText") or {}).get("Type") != "Text":
            broken.append(f"ICE20: {error_dialog} has no Text control ErrorText")
        shapes = set()
        for letter, answer in [("A", "ErrorAbort"), ("C", "ErrorCancel"), ("I", "ErrorIgnore"), ("N", "ErrorNo"),
                               ("O", "ErrorOk"), ("R", "ErrorRetry"), ("Y", "ErrorYes")]:
            button = control(error_dialog, letter)
            if (button or {}).get("Type") != "PushButton" or not ends_with(error_dialog, letter, answer):
                broken.append(f"ICE20: {error_dialog} has no PushButton {letter} that ends it with {answer}")
            else:
                shapes.add((button["Y"], button["Width"], button["Height"]))
        if len(shapes) > 1:
            broken.append(f"ICE20: {error_dialog}'s buttons differ in Y, width or height: {sorted(shapes)}")
        icon = control(error_dialog, "ErrorIcon")
        if icon is not None and icon["Type"] != "Icon":
            broken.append(f"ICE20: {error_dialog}'s ErrorIcon is a {icon['Type']}")
    if table("ListBox") is None:
        broken.append("ICE20: no ListBox table")
    if not any(row["Dialog_"] == "FilesInUse" and row["Type"] == "ListBox" and row["Property"] == "FileInUseProcess"
               for row in controls):
        broken.append("ICE20: FilesInUse has no ListBox of FileInUseProcess")
    for answer in ("Ignore", "Exit", "Retry"):
        if not any(row["Type"] == "PushButton" and ends_with("FilesInUse", row["Control"], answer)
                   for row in controls if row["Dialog_"] == "FilesInUse"):
            broken.append(f"ICE20: FilesInUse has no PushButton that ends it with {answer}")
    actions = set(dialogs) | {row["Action"] for row in table("CustomAction") or []}
    for sequence in ("InstallUISequence", "AdminUISequence"):
        shown = {row["Sequence"] for row in table(sequence) or [] if row["Action"] in actions}
        broken += [f"ICE20: {sequence} has no dialog or custom action at {end}"
                   for end in ("-1", "-2", "-3") if end not in shown]

# ---- ICE43 ----
components = {row["Component"]: row for row in table("Component")}
registry = {row["Registry"]: row for row in table("Registry") or []}
features = {row["Feature"] for row in table("Feature")}
for shortcut in table("Shortcut") or []:
    if shortcut["Target"] in features:
        continue  # advertised
    component = components[shortcut["Component_"]]
    key = registry.get(component["KeyPath"])
    if not (int(component["Attributes"]) & REGISTRY_KEY_PATH and key and key["Component_"] == component["Component"]
            and key["Root"] in ("1", "-1")):
        broken.append(f"ICE43: shortcut {shortcut['Shortcut']}'s component {component['Component']} is not known by "
                      "a registry value of its own under HKCU")

# ---- ICE69 ----
file_component = {row["File"]: row["Component_"] for row in table("File")}
for name, key, columns in [("Shortcut", "Shortcut", ("Target", "Arguments", "Description")),
                           ("Registry", "Registry", ("Key", "Name", "Value"))]:
    for row in table(name) or []:
        for column in columns:
            for kind, reference in re.findall(r"\[([#$!])([^\]]+)\]", row[column]):
                owner = reference if kind == "$" else file_component.get(reference)
                if owner != row["Component_"]:
                    broken.append(f"ICE69: {name} {row[key]}'s {column} names [{kind}{reference}], of component "
                                  f"{owner}, not of its own, {row['Component_']}")

for rule in broken:
    print(rule)
sys.exit(1 if broken else 0)
