#!/usr/bin/env python3
"""What a Wine prefix holds, to tell what an installer left behind:

    wine_prefix_state.py snapshot PREFIX OUTPUT
    wine_prefix_state.py left-behind BEFORE AFTER

snapshot writes one line for each file and folder under the prefix's drive C:, and for each
registry key and value in its user.reg and system.reg (with Wine's time stamps left out); run it
with Wine's server stopped, so that the registry is on disk. left-behind prints each line of the
snapshot AFTER that the snapshot BEFORE lacks, and exits non-zero if there is any, but for what
Windows itself has and keeps: the empty folders in which Windows Installer caches packages and
icons, and its empty registry keys for products, features, components and upgrade codes, which
stay on a Windows that ever installed a package."""

import os
import re
import sys
from pathlib import Path

# Anything inside them is a line of its own, and is left behind.
KEPT_BY_WINDOWS = re.compile(
    r"folder: (windows|users\\[^\\]+\\AppData\\Roaming\\Microsoft)\\Installer$"
    r"|key: (user|system): \[Software\\\\(Microsoft\\\\Installer|Classes\\\\Installer"
    r"|Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer(\\\\UserData\\\\[^\\\\]+)?)"
    r"\\\\(Features|Products|Components|UpgradeCodes)\]$")
# Wine dates its display driver's entry each time it starts.
VOLATILE_VALUES = re.compile(r'"DriverDateData"=')


def registry_lines(hive, path):
    lines, key, text = [], None, path.read_text(encoding="utf-8", errors="replace")
    # A value's data may go on over several lines, each but the last ending in a backslash.
    for line in text.replace("\\\n  ", "").splitlines():
        if line.startswith("["):
            key = re.sub(r"\] \d+$", "]", line)
            lines.append(f"key: {hive}: {key}")
        elif key and line and not line.startswith(("#", ";")) and not VOLATILE_VALUES.match(line):
            lines.append(f"value: {hive}: {key} {line}")
    return lines


def snapshot(prefix):
    drive = prefix / "drive_c"
    lines = []
    for folder, folders, files in os.walk(drive):
        for name in folders:
            lines.append("folder: " + str((Path(folder) / name).relative_to(drive)).replace("/", "\\"))
        for name in files:
            lines.append("file: " + str((Path(folder) / name).relative_to(drive)).replace("/", "\\"))
    for hive in ("user", "system"):
        lines += registry_lines(hive, prefix / f"{hive}.reg")
    return sorted(lines)


def left_behind(before, after):
    there_before = set(before)
    return [line for line in after if line not in there_before and not KEPT_BY_WINDOWS.match(line)]


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "snapshot":
        Path(sys.argv[3]).write_text("".join(line + "\n" for line in snapshot(Path(sys.argv[2]))))
    elif len(sys.argv) == 4 and sys.argv[1] == "left-behind":
        before, after = (Path(path).read_text().splitlines() for path in sys.argv[2:])
        left = left_behind(before, after)
        print("\n".join(left))
        sys.exit(1 if left else 0)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
