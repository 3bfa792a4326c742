#!/usr/bin/env python3
"""Turns an XPM picture of at most 16 colours (one may be None, transparent) into a Windows
icon file of one 4-bit image, for the program's icon resource: XpmToIco.py in.xpm out.ico"""
import re
import struct
import sys


def read_xpm(text):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, colour_count, chars_per_pixel = (int(v) for v in strings[0].split()[:4])
    palette, transparent = [], None
    index_of = {}
    for line in strings[1:1 + colour_count]:
        key, fields = line[:chars_per_pixel], line[chars_per_pixel:].split()
        value = fields[fields.index("c") + 1]
        if value.lower() == "none":
            transparent = key
            continue
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            sys.exit(f"colour {value!r}: only #RRGGBB and None are understood")
        index_of[key] = len(palette)
        palette.append(tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)))
    if len(palette) > 16:
        sys.exit(f"{len(palette)} colours: a 16-colour icon holds at most 16")
    rows = strings[1 + colour_count:1 + colour_count + height]
    pixels = [[row[x * chars_per_pixel:(x + 1) * chars_per_pixel] for x in range(width)] for row in rows]
    return width, height, palette, transparent, index_of, pixels


def ico_bytes(width, height, palette, transparent, index_of, pixels):
    # Each row of either bitmap is padded to four bytes; rows go bottom up.
    mask_row = ((width + 31) // 32) * 4
    colour_row = ((width * 4 + 31) // 32) * 4
    colours, mask = bytearray(), bytearray()
    for row in reversed(pixels):
        nibbles = [0 if p == transparent else index_of[p] for p in row]
        packed = bytearray((nibbles[x] << 4) | (nibbles[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        colours += packed.ljust(colour_row, b"\0")
        bits = bytearray(mask_row)
        for x, p in enumerate(row):
            if p == transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette).ljust(16 * 4, b"\0")
    # The image's header counts the colour bitmap and the mask together in its height.
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(colours) + len(mask), 0, 0, 16, 0)
    image = header + table + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    source, target = sys.argv[1:3]
    with open(source, encoding="utf-8") as xpm:
        picture = read_xpm(xpm.read())
    with open(target, "wb") as ico:
        ico.write(ico_bytes(*picture))


if __name__ == "__main__":
    main()
