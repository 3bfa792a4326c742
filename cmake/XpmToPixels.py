#!/usr/bin/env python3
"""Turns an XPM picture into its pixels as the Qt backend shows them, so that the program reads
its icon without parsing XPM at each start: XpmToPixels.py in.xpm out.pixels

The file holds the width and the height, each a 32-bit little-endian number, then the rows top
down, each pixel four bytes, blue, green, red, alpha: premultiplied 32-bit ARGB as a little-endian
machine keeps it in memory. A pixel is either opaque or, for None, wholly transparent."""
import struct
import sys

from XpmToIco import read_xpm


def main():
    source, target = sys.argv[1:3]
    with open(source, encoding="ascii") as xpm:
        width, height, palette, transparent, index_of, pixels = read_xpm(xpm.read())
    data = bytearray(struct.pack("<II", width, height))
    for row in pixels:
        for p in row:
            data += b"\0\0\0\0" if p == transparent else bytes((*reversed(palette[index_of[p]]), 255))
    with open(target, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
