#!/usr/bin/env python3
"""Turns an XPM picture of at most 16 colours (one may be None, transparent) into a Windows icon
file for the program's icon resource: XpmToIco.py in.xpm out.ico

The picture's own size is kept as drawn, as a 4-bit image. The sizes that Windows asks for
elsewhere are made from the same picture: the title bar and the taskbar at 100, 125, 150 and 200 %
(16, 20, 24, 32; 32, 40, 48, 64), Explorer's views (48, 256). Larger than the picture, each target
pixel takes the colour of the source pixel under its centre, so that a whole multiple makes every
pixel a square block and a fraction (40 and 48 from 32) a block of one or two pixels a side: the
art's edges stay sharp and its colours its own, where averaging would blur every edge across the
pixel that it splits. Smaller, each target pixel averages the source area that it covers, so that
a one-pixel outline thins rather than vanishing where a nearest pixel would miss it. They are
32-bit images with alpha, the largest one compressed as PNG, as Windows reads it."""
import re
import struct
import sys
import zlib

MADE_SIZES = (16, 20, 24, 40, 48, 64, 256)
PNG_FROM = 256  # images this large are stored as PNG, which keeps the file small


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


def mask_rows(width, is_transparent_row):
    """The AND mask, one bit a pixel, rows padded to four bytes; rows come bottom up."""
    mask_row = ((width + 31) // 32) * 4
    mask = bytearray()
    for transparent in is_transparent_row:
        bits = bytearray(mask_row)
        for x, clear in enumerate(transparent):
            if clear:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return mask


def bitmap_header(width, height, bits, image_size, colours):
    # The image's header counts the colour bitmap and the mask together in its height.
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, image_size, 0, 0, colours, 0)


def four_bit_image(width, height, palette, transparent, index_of, pixels):
    colour_row = ((width * 4 + 31) // 32) * 4
    colours = bytearray()
    for row in reversed(pixels):
        nibbles = [0 if p == transparent else index_of[p] for p in row]
        packed = bytearray((nibbles[x] << 4) | (nibbles[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        colours += packed.ljust(colour_row, b"\0")
    mask = mask_rows(width, ([p == transparent for p in row] for row in reversed(pixels)))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette).ljust(16 * 4, b"\0")
    return bitmap_header(width, height, 4, len(colours) + len(mask), 16) + table + colours + mask


def resampled(width, height, palette, transparent, index_of, pixels, size):
    """The picture at size x size as rows of (r, g, b, a), top down: enlarged, each target pixel is
    the source pixel under its centre; reduced, each averages the source area it covers, colours
    weighted by their opacity."""
    rgba = [[(0, 0, 0, 0) if p == transparent else (*palette[index_of[p]], 255) for p in row] for row in pixels]
    if size >= width and size >= height:
        return [[rgba[(2 * y + 1) * height // (2 * size)][(2 * x + 1) * width // (2 * size)] for x in range(size)]
                for y in range(size)]

    def spans(source, target, i):
        # The source pixels that target pixel i covers, with the length of each overlap, exactly:
        # in units of 1/target of a source pixel.
        start, end = i * source, (i + 1) * source
        return [(s, min(end, (s + 1) * target) - max(start, s * target))
                for s in range(start // target, (end - 1) // target + 1)]

    image = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for sy, wy in spans(height, size, y):
                for sx, wx in spans(width, size, x):
                    r, g, b, a = rgba[sy][sx]
                    weight = wx * wy
                    total[0] += r * a * weight
                    total[1] += g * a * weight
                    total[2] += b * a * weight
                    total[3] += a * weight
            area = width * height
            alpha = total[3]
            colour = tuple((c + alpha // 2) // alpha if alpha else 0 for c in total[:3])
            row.append((*colour, (alpha + area // 2) // area))
        image.append(row)
    return image


def rgba_bitmap(image):
    size = len(image)
    colours = bytearray()
    for row in reversed(image):
        for r, g, b, a in row:
            colours += bytes((b, g, r, a))
    mask = mask_rows(size, ([a == 0 for *_, a in row] for row in reversed(image)))
    return bitmap_header(size, size, 32, len(colours) + len(mask), 0) + colours + mask


def rgba_png(image):
    size = len(image)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in image)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bytes(picture):
    width, height = picture[0], picture[1]
    images = [(width, 16, 4, four_bit_image(*picture))]
    for size in MADE_SIZES:
        if size == width and size == height:
            continue
        image = resampled(*picture, size)
        images.append((size, 0, 32, rgba_png(image) if size >= PNG_FROM else rgba_bitmap(image)))
    images.sort()
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for size, colours, bits, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(image), offset)
        offset += len(image)
        data += image
    return directory + entries + data


def main():
    source, target = sys.argv[1:3]
    with open(source, encoding="utf-8") as xpm:
        picture = read_xpm(xpm.read())
    with open(target, "wb") as ico:
        ico.write(ico_bytes(picture))


if __name__ == "__main__":
    main()
