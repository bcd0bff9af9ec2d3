#!/usr/bin/env python3
"""Turns a raw 8x8 font dump (256 glyphs x 8 bytes, bit 7 leftmost) into raster/font8x8.cpp."""
import sys

def main(src: str, dst: str) -> None:
    data = open(src, "rb").read()
    if len(data) != 2048:
        sys.exit(f"{src}: expected 2048 bytes, got {len(data)}")
    rows = [
        "    " + ", ".join(f"0x{b:02X}" for b in data[g * 8:g * 8 + 8]) + f",  // {g}"
        for g in range(256)
    ]
    with open(dst, "w") as out:
        out.write(
            "// The built-in 8x8 character set: IBM PC code page 437, 256 glyphs of 8 bytes.\n"
            "// Byte r of a glyph is pixel row r (top first); bit 7 is the leftmost pixel.\n"
            "// Converted from the 2048-byte raw dump cp437-8x8.bin (glyph 0 first) by\n"
            "// tools/font_to_cpp.py; regenerate rather than edit by hand.\n"
            '#include "raster/font8x8.h"\n\nnamespace vv {\n\n'
            "const std::array<std::uint8_t, 2048> kFont8x8 = {\n"
            + "\n".join(rows)
            + "\n};\n\n}  // namespace vv\n"
        )

if __name__ == "__main__":
    main(*sys.argv[1:3])
