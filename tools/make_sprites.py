#!/usr/bin/env python3
"""Writes the screens' small sprites as RGBA PNG files.

    tools/make_sprites.py [output-folder]    (default: content/Sprites/UI next to this script's folder)

Each sprite is a shape drawn from its geometry with 4x4 supersampling for smooth edges, so each run writes
the same bytes and nothing is drawn by hand.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4


def star_points(size, points=5, inner=0.45, margin=0.04):
    """The corners of a star filling a square of `size` pixels, its top point up."""
    centre = size / 2.0
    outer_radius = size / 2.0 * (1.0 - margin)
    corners = []
    for i in range(points * 2):
        radius = outer_radius if i % 2 == 0 else outer_radius * inner
        angle = math.pi / 2 + i * math.pi / points
        # Image rows grow downward; a little lower so the star sits in the middle of its box.
        corners.append((centre + radius * math.cos(angle), centre - radius * math.sin(angle) + size * 0.03))
    return corners


def inside(polygon, x, y):
    result = False
    j = len(polygon) - 1
    for i, (xi, yi) in enumerate(polygon):
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def draw(size, polygon, fill, outline=None, outline_width=0.0):
    """RGBA rows of the polygon in `fill`, with an optional darker rim `outline_width` pixels wide."""
    inner = None
    if outline:
        centre = size / 2.0
        shrink = 1.0 - outline_width / (size / 2.0)
        inner = [(centre + (x - centre) * shrink, centre + (y - centre) * shrink) for x, y in polygon]
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            cover = 0
            core = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    if inside(polygon, x, y):
                        cover += 1
                        if inner is None or inside(inner, x, y):
                            core += 1
            total = SAMPLES * SAMPLES
            if cover == 0:
                row += bytes((0, 0, 0, 0))
                continue
            t = core / cover
            colour = fill if outline is None else [round(f * t + o * (1 - t)) for f, o in zip(fill, outline)]
            row += bytes((*colour, round(255 * cover / total)))
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/Sprites/UI"
    out.mkdir(parents=True, exist_ok=True)
    size = 96
    star = star_points(size)
    # A chosen star is gold with an amber rim; one not chosen is a soft grey with a darker rim.
    write_png(out / "StarOn.png", size, draw(size, star, (255, 205, 60), (230, 140, 20), 5.0))
    write_png(out / "StarOff.png", size, draw(size, star, (95, 100, 120), (70, 74, 92), 5.0))


if __name__ == "__main__":
    main()
