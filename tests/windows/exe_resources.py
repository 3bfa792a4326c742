#!/usr/bin/env python3
"""Reads a Windows program's resources as Windows would, for the tests of dezovo.exe:

  exe_resources.py EXE version          the version resource's strings and its fixed file version
  exe_resources.py EXE manifest         the application manifest, as its text
  exe_resources.py EXE icon NAME        the sizes and colour depths of the images in icon NAME
  exe_resources.py EXE picture NAME XPM for each image of icon NAME at least the XPM's size: whether
                                        it is the picture enlarged, each pixel the picture's under
                                        its centre (at a whole multiple, each a square block),
                                        "same" or how many pixels differ (a pixel is its colour, or
                                        transparent)
  exe_resources.py EXE characteristics  the flags of the header's DllCharacteristics that are set
"""
import re
import struct
import sys
import zlib

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The bits of IMAGE_OPTIONAL_HEADER's DllCharacteristics, as winnt.h names them.
DLL_CHARACTERISTICS = {
    0x0020: "HIGH_ENTROPY_VA", 0x0040: "DYNAMIC_BASE", 0x0080: "FORCE_INTEGRITY", 0x0100: "NX_COMPAT",
    0x0200: "NO_ISOLATION", 0x0400: "NO_SEH", 0x0800: "NO_BIND", 0x1000: "APPCONTAINER", 0x2000: "WDM_DRIVER",
    0x4000: "GUARD_CF", 0x8000: "TERMINAL_SERVER_AWARE",
}


class Resources:
    def __init__(self, data):
        self.data = data
        header = struct.unpack_from("<I", data, 0x3C)[0]
        sections = struct.unpack_from("<H", data, header + 6)[0]
        optional_size = struct.unpack_from("<H", data, header + 20)[0]
        optional = header + 24
        # At the same place in PE32 and PE32+ headers.
        self.dll_characteristics = struct.unpack_from("<H", data, optional + 70)[0]
        # The resource table is data directory 2; PE32+ keeps its directories 16 bytes further on.
        directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
        self.rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        self.sections = []
        for i in range(sections):
            entry = optional + optional_size + 40 * i
            size, address, _, raw = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((address, max(size, 1), raw))
        self.root = self.offset(self.rva)

    def offset(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def entries(self, directory):
        named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
            if name & 0x80000000:
                at = self.root + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                name = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield name, target

    def find(self, kind, name):
        """The data of the first language of resource kind/name, or None."""
        level = self.root
        for key in (kind, name, None):
            for entry_name, target in self.entries(level):
                if key is None or entry_name == key:
                    if target & 0x80000000:
                        level = self.root + (target & 0x7FFFFFFF)
                        break
                    rva, size = struct.unpack_from("<II", self.data, self.root + target)
                    at = self.offset(rva)
                    return self.data[at:at + size]
            else:
                return None
        return None


def version_strings(block):
    """The strings of a VS_VERSIONINFO, and its fixed file version as dotted numbers."""
    strings = {}

    def walk(at, end):
        while at + 6 <= end:
            length, value_length, is_text = struct.unpack_from("<HHH", block, at)
            if length == 0:
                return
            key_end = at + 6
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if key == "VS_VERSION_INFO":
                signature, _, ms, ls = struct.unpack_from("<IIII", block, value_at)
                if signature == 0xFEEF04BD:
                    strings["(fixed file version)"] = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
            elif is_text and value_length and key not in ("StringFileInfo",):
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
                strings[key] = text
            children = (value_at + (value_length * (2 if is_text else 1)) + 3) & ~3
            if key in ("VS_VERSION_INFO", "StringFileInfo") or re.fullmatch(r"[0-9A-Fa-f]{8}", key):
                walk(children, at + length)
            at = (at + length + 3) & ~3

    walk(0, len(block))
    return strings


def icon_images(resources, name):
    group = resources.find(RT_GROUP_ICON, name)
    if group is None:
        sys.exit(f"no icon {name}")
    count = struct.unpack_from("<H", group, 4)[0]
    for i in range(count):
        width, height, _, _, _, bits, _, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        yield width or 256, height or 256, bits, resources.find(RT_ICON, image_id)


def decode(image):
    """An icon image as rows of (r, g, b) or None for a transparent pixel, top down."""
    if image.startswith(b"\x89PNG"):
        width, height = struct.unpack_from(">II", image, 16)
        at, idat = 8, b""
        while at < len(image):
            length, kind = struct.unpack_from(">I4s", image, at)
            if kind == b"IDAT":
                idat += image[at + 8:at + 8 + length]
            at += 12 + length
        raw = zlib.decompress(idat)
        stride = 1 + 4 * width
        if any(raw[y * stride] != 0 for y in range(height)):
            sys.exit("PNG rows with filters: not read here")
        return [[None if raw[y * stride + 1 + 4 * x + 3] == 0 else tuple(raw[y * stride + 1 + 4 * x:][:3])
                 for x in range(width)] for y in range(height)]
    _, width, double_height, _, bits, _, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", image, 0)
    height = double_height // 2
    colours = used or (1 << bits if bits <= 8 else 0)
    table = [tuple(reversed(image[40 + 4 * i:40 + 4 * i + 3])) for i in range(colours)]
    at = 40 + 4 * colours
    row_size = ((width * bits + 31) // 32) * 4
    mask_at = at + row_size * height
    mask_row = ((width + 31) // 32) * 4
    rows = []
    for y in range(height):
        source = at + row_size * (height - 1 - y)
        mask = mask_at + mask_row * (height - 1 - y)
        row = []
        for x in range(width):
            if image[mask + x // 8] & (0x80 >> (x % 8)):
                row.append(None)
            elif bits == 4:
                byte = image[source + x // 2]
                row.append(table[(byte >> 4) if x % 2 == 0 else (byte & 15)])
            elif bits == 32:
                b, g, r = image[source + 4 * x:source + 4 * x + 3]
                row.append((r, g, b))
            else:
                sys.exit(f"{bits}-bit images: not read here")
        rows.append(row)
    return rows


def xpm_picture(path):
    text = open(path, encoding="utf-8").read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, count, per = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + count]:
        value = line[per:].split()[-1]
        colours[line[:per]] = None if value.lower() == "none" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    return [[colours[row[x * per:(x + 1) * per]] for x in range(width)] for row in strings[1 + count:1 + count + height]]


def main():
    exe, what = sys.argv[1:3]
    resources = Resources(open(exe, "rb").read())
    if what == "version":
        block = resources.find(RT_VERSION, 1)
        if block is None:
            sys.exit("no version resource")
        for key, value in version_strings(block).items():
            print(f"{key}={value}")
    elif what == "manifest":
        manifest = resources.find(RT_MANIFEST, 1)
        if manifest is None:
            sys.exit("no manifest")
        print(manifest.decode("utf-8"))
    elif what == "icon":
        print(" ".join(f"{w}x{h}x{bits}" for w, h, bits, _ in icon_images(resources, sys.argv[3])))
    elif what == "picture":
        picture = xpm_picture(sys.argv[4])
        size = len(picture)
        for width, height, bits, image in icon_images(resources, sys.argv[3]):
            if width < size:
                continue
            rows = decode(image)
            differing = sum(rows[y][x] != picture[(2 * y + 1) * size // (2 * height)][(2 * x + 1) * size // (2 * width)]
                            for y in range(height) for x in range(width))
            print(f"{width}x{height}x{bits}: {'same' if differing == 0 else f'{differing} pixels differ'}")
    elif what == "characteristics":
        print(" ".join(name for bit, name in sorted(DLL_CHARACTERISTICS.items()) if resources.dll_characteristics & bit))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
