#!/usr/bin/env python3
"""Writes Unicode's simple lower-case mapping as C++ runs, for gui/rules/LowerCase.cpp:
LowerCaseTable.py UnicodeData.txt out.inc

A run is {first, last, step, delta}: every step-th code point from first to last lowers to itself
plus delta. Upper and lower case letters mostly come in blocks (A-Z) or alternate (Ā ā Ă ă), so
about two hundred runs hold the fourteen hundred mappings."""

import sys


def mappings(path):
    """(code point, its simple lower case) for each code point that has one, in order."""
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.split(";")
            if fields[13]:
                yield int(fields[0], 16), int(fields[13], 16)


def runs(pairs):
    result = []  # [first, last, step, delta]
    for code, lower in pairs:
        delta = lower - code
        if result:
            first, last, step, run_delta = result[-1]
            gap = code - last
            if run_delta == delta and gap in (1, 2) and (first == last or gap == step):
                result[-1] = [first, code, gap, delta]
                continue
        result.append([code, code, 1, delta])
    return result


def main():
    source, target = sys.argv[1:]
    lines = ["// Made from %s by cmake/LowerCaseTable.py when the program is built." % source.split("/")[-1]]
    lines += ["{0x%04X, 0x%04X, %d, %d}," % tuple(run) for run in runs(mappings(source))]
    with open(target, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
