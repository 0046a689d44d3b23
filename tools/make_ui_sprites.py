#!/usr/bin/env python3
"""Draws the interface's small pictures into assets/ui/sprites as PNG files (no image library needed).

premium.png  the premium currency gem (inline sprite index 1 of SpriteSet.json)
dollar.png   a coin for the dollar counter (index 0)
panel.png    a rounded white panel for sliced buttons and windows (16-pixel border)
Run: python3 tools/make_ui_sprites.py
"""
import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "ui" / "sprites"


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x + 0.5, y + 0.5)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def coverage(distance):
    """Anti-aliased coverage of a shape edge at a signed distance (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def gem(x, y, size=64):
    # A cut gem: a hexagonal outline, a lighter crown at the top and facets below.
    cx, cy = size / 2, size / 2
    u, v = (x - cx) / (size * 0.45), (y - cy) / (size * 0.45)
    top, girdle = -0.55, -0.15
    if v < top or v > 1.0:
        return (0, 0, 0, 0)
    half = 0.62 + (v - top) * 0.9 if v < girdle else 1.0 - (v - girdle) / (1.0 - girdle)
    d = (abs(u) - half) * size * 0.45
    a = coverage(d) * coverage((top - v) * size * 0.45)
    if a <= 0:
        return (0, 0, 0, 0)
    if v < girdle:
        shade = 1.0 if abs(u) < 0.35 else 0.82
        colour = (120 * shade + 60, 230 * shade, 255 * shade)
    else:
        facet = 0.95 if u < 0 else 0.7
        colour = (40 * facet, 170 * facet, 235 * facet)
    sparkle = math.exp(-((u + 0.25) ** 2 + (v + 0.38) ** 2) * 60)
    colour = tuple(c + (255 - c) * sparkle for c in colour)
    return (*colour, 255 * a)


def coin(x, y, size=64):
    cx = cy = size / 2
    r = math.hypot(x - cx, y - cy)
    a = coverage(r - size * 0.46)
    if a <= 0:
        return (0, 0, 0, 0)
    rim = r > size * 0.36
    light = 1.0 - (y / size) * 0.35
    base = (70, 190, 90) if rim else (110, 215, 120)
    # A vertical bar and an S-like curve suggest the dollar sign in darker green.
    mark = abs(x - cx) < 2.2 and abs(y - cy) < size * 0.3
    s = size * 0.15
    curve = abs(math.hypot(x - cx, y - (cy - s * 0.9)) - s) < 2.4 and x < cx + s * 0.6 and y < cy
    curve |= abs(math.hypot(x - cx, y - (cy + s * 0.9)) - s) < 2.4 and x > cx - s * 0.6 and y > cy
    if not rim and (mark or curve):
        base = (30, 110, 45)
    return (*(c * light for c in base), 255 * a)


def panel(x, y, size=64, radius=16):
    dx = max(radius - x, 0, x - (size - radius))
    dy = max(radius - y, 0, y - (size - radius))
    d = math.hypot(dx, dy) - radius
    return (255, 255, 255, 255 * coverage(d))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "premium.png", 64, 64, gem)
    write_png(OUT / "dollar.png", 64, 64, coin)
    write_png(OUT / "panel.png", 64, 64, panel)
    (OUT / "panel.json").write_text('{"border": [16, 16, 16, 16]}\n')
    (OUT / "SpriteSet.json").write_text('{"sprites": ["dollar", "premium"]}\n')


if __name__ == "__main__":
    main()
