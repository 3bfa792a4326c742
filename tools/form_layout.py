#!/usr/bin/env python3
"""The layout of a form description, read by the tools and tests that need the window's geometry
without the class library: the test drivers that click into the window, and the benchmark's plain
Qt and plain Win32 programs, which get it as a C++ or a C header made at build time.

    form_layout.py FORM HEADER      writes HEADER: one constant for each object's property
    form_layout.py --c FORM HEADER  the same as C macros, Form1_Left and so on

As a module: read(path) gives {object name: {"class": class name, property: value}}, the form
first; a value is an int, a str (quoted runs and #NNN codes joined), or a Word: an identifier or
a set, as written.
"""

import re
import sys
from pathlib import Path

_OBJECT = re.compile(r"object\s+(\w+)\s*:\s*(\w+)$", re.IGNORECASE)
_PROPERTY = re.compile(r"([\w.]+)\s*=\s*(.*)$")
_STRING_PART = re.compile(r"'((?:[^']|'')*)'|#(\d+)")


class Word(str):
    """An identifier (clBtnFace, True) or a set ([fsBold]) as the description writes it."""


def _value(text):
    if re.fullmatch(r"[+-]?\d+", text):
        return int(text)
    if text[:1] in ("'", "#"):
        parts = []
        for quoted, code in _STRING_PART.findall(text):
            parts.append(chr(int(code)) if code else quoted.replace("''", "'"))
        return "".join(parts)
    return Word(text)


def read(path):
    objects = {}
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.lower() == "end":
            continue
        if match := _OBJECT.match(line):
            current = objects.setdefault(match.group(1), {"class": match.group(2)})
        elif match := _PROPERTY.match(line):
            current[match.group(1)] = _value(match.group(2).strip())
        else:
            raise ValueError(f"{path}:{number}: not a line of a form description: {line!r}")
    return objects


def _cpp_string(text):
    """A C or C++ literal of the text's UTF-8; a hexadecimal escape ends its literal, so that a digit
    after it is not taken into it."""
    out = '"'
    for c in text:
        if c.isascii() and c.isprintable() and c not in '"\\':
            out += c
        else:
            out += "".join(f"\\x{b:02x}" for b in c.encode("utf-8")) + '" "'
    return out + '"'


def write_header(form, header, c=False):
    lines = ["// Made at build time from " + Path(form).name + " by tools/form_layout.py.", "#pragma once", ""]
    if not c:
        lines.append("namespace form {")
    for name, properties in read(form).items():
        for key, value in properties.items():
            constant = f"{name}_{key.replace('.', '_')}"
            if isinstance(value, Word) or key == "class":
                continue
            if c:
                text = _cpp_string(value) if isinstance(value, str) else f"({value})" if value < 0 else str(value)
                lines.append(f"#define {constant} {text}")
            elif isinstance(value, int):
                lines.append(f"inline constexpr int {constant} = {value};")
            else:
                lines.append(f"inline constexpr char {constant}[] = {_cpp_string(value)};")
    if not c:
        lines.append("}  // namespace form")
    lines.append("")
    Path(header).write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    c = arguments[:1] == ["--c"]
    if c:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit(__doc__)
    write_header(*arguments, c=c)
