#!/usr/bin/env python3
"""Writes Unicode's simple lower-case mapping, and the two properties that its final sigma rule
looks at, as C++ tables for gui/rules/LowerCase.cpp:
LowerCaseTable.py UnicodeData.txt DerivedCoreProperties.txt out.inc

A run is {first, last, step, delta}: every step-th code point from first to last lowers to itself
plus delta. Upper and lower case letters mostly come in blocks (A-Z) or alternate (Ā ā Ă ă), so
about two hundred runs hold the fourteen hundred mappings. The properties Cased and
Case_Ignorable are written as sorted ranges {first, last} of the code points that have them."""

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


def property_ranges(path, name):
    """The code points with the property name, as sorted [first, last] ranges, neighbours joined."""
    ranges = []
    with open(path, encoding="utf-8") as data:
        for line in data:
            fields = [field.strip() for field in line.split("#")[0].split(";")]
            if len(fields) != 2 or fields[1] != name:
                continue
            first, _, last = fields[0].partition("..")
            ranges.append([int(first, 16), int(last or first, 16)])
    ranges.sort()
    joined = []
    for first, last in ranges:
        if joined and first <= joined[-1][1] + 1:
            joined[-1][1] = max(joined[-1][1], last)
        else:
            joined.append([first, last])
    return joined


def array(declaration, rows):
    return ["constexpr %s[] = {" % declaration] + rows + ["};"]


def main():
    unicode_data, core_properties, target = sys.argv[1:]
    lines = ["// Made from %s and %s by cmake/LowerCaseTable.py when the program is built."
             % (unicode_data.split("/")[-1], core_properties.split("/")[-1])]
    lines += array("Run lowerCaseRuns",
                   ["{0x%04X, 0x%04X, %d, %d}," % tuple(run) for run in runs(mappings(unicode_data))])
    for name, variable in (("Cased", "casedRanges"), ("Case_Ignorable", "caseIgnorableRanges")):
        ranges = property_ranges(core_properties, name)
        if not ranges:
            sys.exit("%s: no code point has the property %s" % (core_properties, name))
        lines += array("CodeRange " + variable, ["{0x%04X, 0x%04X}," % tuple(r) for r in ranges])
    with open(target, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
