#!/usr/bin/env python3
"""Draws the page's icon (web/site/icon-192.png, icon-512.png): a tower of three
stickmen's heads on the runner, in the game's colours. Run by hand when it changes."""
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (32, 44, 84)
TRACK = (70, 160, 230)
HEADS = [(250, 190, 60), (240, 120, 60), (230, 70, 90)]


def pixel(x, y):
    # In units of the icon's side: three heads stacked on a band across the bottom.
    if 0.72 <= y <= 0.84 and 0.12 <= x <= 0.88:
        return TRACK
    for i, colour in enumerate(HEADS):
        cy = 0.62 - i * 0.2
        if (x - 0.5) ** 2 + (y - cy) ** 2 <= 0.095 ** 2:
            return colour
    return BACKGROUND


def png(size):
    rows = bytearray()
    for j in range(size):
        rows.append(0)
        for i in range(size):
            rows.extend(pixel((i + 0.5) / size, (j + 0.5) / size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    site = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "site")
    for size in (192, 512):
        (site / f"icon-{size}.png").write_bytes(png(size))
