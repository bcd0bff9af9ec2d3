#!/usr/bin/env python3
"""Turns a desktop icon (8-bit RGB or RGBA PNG, not interlaced) into sdl/program_icon.cpp,
the window's icon as 0xAARRGGBB pixels, so that the program reads no image file at run time.

Usage: tools/icon_to_cpp.py data/icons/48.png sdl/program_icon.cpp
"""
import struct
import sys
import zlib

PIXELS_PER_LINE = 8


def paeth(a: int, b: int, c: int) -> int:
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path: str) -> tuple[int, int, list[int]]:
    """Width, height and the pixels as 0xAARRGGBB, rows top to bottom."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, header, compressed = 8, None, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    if header is None:
        sys.exit(f"{path}: no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        sys.exit(f"{path}: only 8-bit RGB or RGBA without interlacing is supported")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(compressed)
    stride = width * channels
    pixels, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            predictor = [0, left, up, (left + up) // 2, paeth(left, up, up_left)][kind]
            row[i] = (row[i] + predictor) & 0xFF
        for x in range(width):
            r, g, b = row[x * channels:x * channels + 3]
            a = row[x * channels + 3] if channels == 4 else 0xFF
            pixels.append(a << 24 | r << 16 | g << 8 | b)
        previous = row
    return width, height, pixels


def main(src: str, dst: str) -> None:
    width, height, pixels = read_png(src)
    if width != height:
        sys.exit(f"{src}: the icon must be square, not {width}x{height}")
    lines = [
        "    " + ", ".join(f"0x{p:08X}" for p in pixels[i:i + PIXELS_PER_LINE]) + ","
        for i in range(0, len(pixels), PIXELS_PER_LINE)
    ]
    with open(dst, "w") as out:
        out.write(
            f"// The window's icon: the {width} x {height} desktop icon {src.split('/')[-1]} as\n"
            "// 0xAARRGGBB pixels, rows top to bottom. Made by tools/icon_to_cpp.py from the icon\n"
            "// that tools/make_icons.sh makes; regenerate rather than edit by hand.\n"
            '#include "sdl/program_icon.h"\n\nnamespace vv {\n\n'
            f"static_assert(kProgramIconSize == {width});\n\n"
            "const std::array<std::uint32_t, kProgramIconPixels> kProgramIcon = {\n"
            + "\n".join(lines)
            + "\n};\n\n}  // namespace vv\n"
        )


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:3])
