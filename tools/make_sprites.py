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


def ellipse_points(cx, cy, rx, ry, count=40, start=0.0, end=2 * math.pi):
    """Corners along an ellipse (or an arc of it, from `start` to `end` radians), in image coordinates."""
    return [(cx + rx * math.cos(start + (end - start) * i / count), cy - ry * math.sin(start + (end - start) * i / count))
            for i in range(count + 1)]


def over(bottom, top):
    """The rows of `top` laid over `bottom` (both RGBA rows of the same size)."""
    rows = []
    for low, high in zip(bottom, top):
        row = bytearray()
        for i in range(0, len(low), 4):
            alpha = high[i + 3] / 255.0
            base_alpha = low[i + 3] / 255.0
            out_alpha = alpha + base_alpha * (1 - alpha)
            if out_alpha == 0:
                row += bytes((0, 0, 0, 0))
                continue
            colour = [round((high[i + c] * alpha + low[i + c] * base_alpha * (1 - alpha)) / out_alpha) for c in range(3)]
            row += bytes((*colour, round(out_alpha * 255)))
        rows.append(bytes(row))
    return rows


def food_icons(out, size):
    """The monster's foods as flat pictures for the icons over its head: a fish, a cheese wedge, a drumstick."""
    fish = ellipse_points(size * 0.44, size * 0.5, size * 0.32, size * 0.2)
    tail = [(size * 0.7, size * 0.5), (size * 0.95, size * 0.28), (size * 0.95, size * 0.72)]
    eye = ellipse_points(size * 0.26, size * 0.45, size * 0.045, size * 0.045, 16)
    rows = over(draw(size, tail, (120, 165, 215), (60, 95, 150), 3.0),
                draw(size, fish, (143, 184, 222), (60, 95, 150), 3.0))
    write_png(out / "Fish.png", size, over(rows, draw(size, eye, (27, 30, 43))))
    wedge = [(size * 0.08, size * 0.78), (size * 0.92, size * 0.78), (size * 0.92, size * 0.3), (size * 0.2, size * 0.5)]
    hole_a = ellipse_points(size * 0.62, size * 0.6, size * 0.08, size * 0.07, 20)
    hole_b = ellipse_points(size * 0.8, size * 0.45, size * 0.05, size * 0.05, 16)
    rows = over(draw(size, wedge, (255, 210, 63), (200, 140, 30), 4.0), draw(size, hole_a, (224, 162, 46)))
    write_png(out / "Cheese.png", size, over(rows, draw(size, hole_b, (224, 162, 46))))
    meat = ellipse_points(size * 0.38, size * 0.42, size * 0.28, size * 0.25)
    bone = [(size * 0.55, size * 0.55), (size * 0.62, size * 0.48), (size * 0.86, size * 0.72), (size * 0.79, size * 0.79)]
    knob_a = ellipse_points(size * 0.86, size * 0.8, size * 0.07, size * 0.07, 16)
    knob_b = ellipse_points(size * 0.8, size * 0.87, size * 0.07, size * 0.07, 16)
    rows = over(draw(size, bone, (244, 238, 220), (170, 160, 140), 2.0), draw(size, knob_a, (244, 238, 220)))
    rows = over(rows, draw(size, knob_b, (244, 238, 220)))
    write_png(out / "Drumstick.png", size, over(rows, draw(size, meat, (164, 85, 42), (110, 50, 20), 4.0)))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/Sprites/UI"
    out.mkdir(parents=True, exist_ok=True)
    size = 96
    star = star_points(size)
    # A chosen star is gold with an amber rim; one not chosen is a soft grey with a darker rim.
    write_png(out / "StarOn.png", size, draw(size, star, (255, 205, 60), (230, 140, 20), 5.0))
    write_png(out / "StarOff.png", size, draw(size, star, (95, 100, 120), (70, 74, 92), 5.0))
    items = out.parent / "Items"
    items.mkdir(parents=True, exist_ok=True)
    food_icons(items, size)


if __name__ == "__main__":
    main()
