#!/usr/bin/env python3
"""What a Windows shortcut (.lnk, the Shell Link format) points at, as Explorer reads it:

    shell_link.py FILE

prints one "name=value" line each for target (the local path the link resolves to), arguments,
working_directory, icon (the icon's file), icon_index and description; a part the link does not hold is
printed empty. Exits non-zero if FILE is no shell link."""

import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")
# LinkFlags
HAS_ID_LIST, HAS_LINK_INFO = 0x01, 0x02
STRINGS = [(0x04, "description"), (0x08, "relative_path"), (0x10, "working_directory"), (0x20, "arguments"),
           (0x40, "icon")]
IS_UNICODE = 0x80


def utf16_string(data, start):
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[start:end].decode("utf-16-le")


def read_link(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    parts = {"target": "", "icon_index": str(struct.unpack_from("<i", data, 0x38)[0])}
    offset = HEADER_SIZE
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if flags & HAS_LINK_INFO:
        size, header_size, _, _, base_path = struct.unpack_from("<5I", data, offset)
        if header_size >= 0x24:  # the path in UTF-16 too
            parts["target"] = utf16_string(data, offset + struct.unpack_from("<I", data, offset + 0x1C)[0])
        else:
            parts["target"] = data[offset + base_path:data.index(b"\0", offset + base_path)].decode("cp1252")
        offset += size
    for flag, name in STRINGS:
        text = ""
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            size = count * 2 if flags & IS_UNICODE else count
            # Wine counts a closing null into the string; Windows does not.
            text = data[offset:offset + size].decode("utf-16-le" if flags & IS_UNICODE else "cp1252").rstrip("\0")
            offset += size
        parts[name] = text
    return parts


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        parts = read_link(open(sys.argv[1], "rb").read())
    except (ValueError, struct.error) as error:
        sys.exit(f"{sys.argv[1]}: {error}")
    for name in ("target", "arguments", "working_directory", "icon", "icon_index", "description"):
        print(f"{name}={parts[name]}")


if __name__ == "__main__":
    main()
