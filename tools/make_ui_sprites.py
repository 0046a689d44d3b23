#!/usr/bin/env python3
"""Draws the interface's small pictures into assets/ui/sprites as PNG files (no image library needed).

premium.png  the premium currency gem (inline sprite index 1 of SpriteSet.json)
dollar.png   a coin for the dollar counter (index 0)
panel.png    a rounded white panel for sliced buttons and windows (16-pixel border)
joystick_ring.png, joystick_knob.png  the on-screen movement joystick's base and stick
action_*.png the white glyph of each action button (tinted by the button), one per action asset
ring.png     a white ring for the long-press progress (drawn as a radial fill)
tutorial_*.png       the tutorial's pointing hand and the controls lesson's pictures (tools/tutorial_sprites.py)
cta_dirty_floor.png  the call-to-action icon of the dirty floor: a puddle with a drop above it
../emoji/*.png  the customers' bubble pictures: the thought, mention and alert backgrounds, the mood faces,
             the exclamation mark and one icon per product kind a customer asks for (write_emoji_sprites)
Run: python3 tools/make_ui_sprites.py
"""
import math
import struct
import zlib
from pathlib import Path

import tutorial_sprites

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


def seg(px, py, ax, ay, bx, by):
    """Distance from a point to the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def arrow(ax, ay, bx, by):
    """A shaft from a to b with a head at b."""
    ang = math.atan2(by - ay, bx - ax)
    head = []
    for side in (-1, 1):
        a = ang + math.pi + side * 0.6
        head.append(("line", bx, by, bx + 11 * math.cos(a), by + 11 * math.sin(a)))
    return [("line", ax, ay, bx, by)] + head


def arc(cx, cy, r, start, end, steps=10):
    """Line pieces along a circle from angle start to end (degrees, y down)."""
    out = []
    for i in range(steps):
        a0 = math.radians(start + (end - start) * i / steps)
        a1 = math.radians(start + (end - start) * (i + 1) / steps)
        out.append(("line", cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1)))
    return out


def turn(clockwise):
    """A three-quarter circle with an arrowhead: rotate left or right."""
    if clockwise:
        pieces = arc(32, 34, 16, 180, 450)
        end = (32 + 16 * math.cos(math.radians(450)), 34 + 16 * math.sin(math.radians(450)))
        return pieces + arrow(end[0] - 4, end[1], end[0] + 1, end[1])
    pieces = arc(32, 34, 16, 0, -270)
    end = (32 + 16 * math.cos(math.radians(-270)), 34 + 16 * math.sin(math.radians(-270)))
    return pieces + arrow(end[0] + 4, end[1], end[0] - 1, end[1])


BOX = [("line", 16, 28, 48, 28), ("line", 16, 28, 16, 50), ("line", 48, 28, 48, 50), ("line", 16, 50, 48, 50)]
CUP = [("line", 22, 22, 26, 50), ("line", 42, 22, 38, 50), ("line", 26, 50, 38, 50)]

# Each action's glyph as white strokes on a 64-pixel square (y grows downwards).
ACTION_ICONS = {
    "pick_up": BOX + arrow(32, 24, 32, 6),
    "throw": arrow(12, 50, 50, 14) + [("dot", 14, 48, 6)],
    "open": BOX + [("line", 16, 28, 8, 16), ("line", 48, 28, 56, 16)],
    "close": BOX + [("line", 16, 28, 32, 22), ("line", 48, 28, 32, 22)],
    "put_on": [("line", 10, 50, 54, 50)] + arrow(32, 10, 32, 42),
    "place": [("line", 10, 52, 54, 52), ("line", 20, 26, 44, 26), ("line", 20, 26, 20, 46),
              ("line", 44, 26, 44, 46), ("line", 20, 46, 44, 46)],
    "use": [("ring", 32, 32, 14), ("dot", 32, 32, 5)],
    "trash": [("line", 18, 20, 46, 20), ("line", 26, 14, 38, 14), ("line", 21, 20, 24, 52),
              ("line", 43, 20, 40, 52), ("line", 24, 52, 40, 52), ("line", 32, 26, 32, 46)],
    "set_price": [("line", 32, 10, 32, 54), ("ring", 32, 32, 16)],
    "open_shop": [("line", 14, 50, 50, 50), ("line", 16, 26, 16, 50), ("line", 48, 26, 48, 50),
                  ("line", 10, 26, 54, 26), ("line", 16, 26, 24, 12), ("line", 48, 26, 40, 12),
                  ("line", 24, 12, 40, 12), ("line", 26, 36, 26, 50), ("line", 38, 36, 38, 50)],
    "leave": [("line", 16, 12, 16, 52), ("line", 16, 12, 34, 12), ("line", 16, 52, 34, 52)] + arrow(26, 32, 54, 32),
    "rotate_left": turn(False),
    "rotate_right": turn(True),
    "move": arrow(32, 32, 32, 8) + arrow(32, 32, 32, 56) + arrow(32, 32, 8, 32) + arrow(32, 32, 56, 32),
    "finish": [("line", 14, 34, 28, 48), ("line", 28, 48, 52, 18)],
    "dispose": [("line", 16, 16, 48, 48), ("line", 48, 16, 16, 48)],
    "on_left": arrow(52, 32, 12, 32),
    "on_right": arrow(12, 32, 52, 32),
    "move_on": arrow(10, 32, 38, 32) + arrow(26, 32, 54, 32),
    "rotate": turn(True),
    "stand_glass": [("line", 20, 14, 26, 50), ("line", 44, 14, 38, 50), ("line", 26, 50, 38, 50),
                    ("line", 12, 56, 52, 56)],
    "stand_cup": CUP + [("ring", 46, 34, 6), ("line", 12, 56, 52, 56)],
    "act": [("line", 30, 8, 30, 30), ("line", 36, 8, 36, 30), ("dot", 33, 38, 3), ("dot", 33, 48, 3)],
    "prepare_coffee": CUP + [("ring", 46, 34, 6), ("line", 28, 8, 26, 16), ("line", 36, 8, 34, 16)],
    "prepare_juice": CUP + [("line", 36, 22, 44, 6), ("line", 24, 32, 40, 32)],
    "bring_cake": [("line", 12, 50, 52, 50), ("line", 14, 34, 50, 34), ("line", 14, 34, 14, 50),
                   ("line", 50, 34, 50, 50), ("line", 14, 42, 50, 42), ("line", 32, 22, 32, 34),
                   ("dot", 32, 18, 3)],
}


def action_icon(shapes):
    def pixel(x, y):
        d = 1e9
        for shape in shapes:
            if shape[0] == "line":
                d = min(d, seg(x, y, *shape[1:]) - 3.0)
            elif shape[0] == "ring":
                d = min(d, abs(math.hypot(x - shape[1], y - shape[2]) - shape[3]) - 3.0)
            else:
                d = min(d, math.hypot(x - shape[1], y - shape[2]) - shape[3])
        return (255, 255, 255, 255 * coverage(d))
    return pixel


def ring(x, y, size=128, thickness=16):
    r = math.hypot(x - size / 2, y - size / 2)
    outer = size / 2 - 2
    d = max(r - outer, (outer - thickness) - r)
    return (255, 255, 255, 255 * coverage(d))


def dirty_floor(x, y, size=64):
    # A flat brown puddle at the bottom and a falling drop above it, on a light disc.
    cx = cy = size / 2
    a = coverage(math.hypot(x - cx, y - cy) - size * 0.47)
    if a <= 0:
        return (0, 0, 0, 0)
    colour = (245, 235, 215)
    puddle = ((x - cx) / (size * 0.36)) ** 2 + ((y - size * 0.72) / (size * 0.11)) ** 2
    if puddle <= 1.0:
        colour = (120, 82, 48)
    # The drop: a circle with a point on top.
    dx, dy = x - cx, y - size * 0.42
    drop = math.hypot(dx, dy) <= size * 0.12 or (dy < 0 and dy > -size * 0.24 and abs(dx) < size * 0.12 * (1 + dy / (size * 0.24)))
    if drop:
        colour = (150, 105, 60)
    return (*colour, 255 * a)


def joystick_ring(x, y, size=128):
    # The joystick's base: a faint disc inside a brighter rim.
    r = math.hypot(x - size / 2, y - size / 2)
    outer = coverage(r - size * 0.48)
    rim = coverage(abs(r - size * 0.45) - size * 0.03)
    return (255, 255, 255, 255 * max(rim * 0.9, outer * 0.3))


def joystick_knob(x, y, size=128):
    # The stick under the thumb: a solid disc, slightly darker towards its edge.
    r = math.hypot(x - size / 2, y - size / 2)
    shade = 255 - 40 * min(1.0, r / (size * 0.46))
    return (shade, shade, shade, 255 * coverage(r - size * 0.46))


EMOJI_OUT = OUT.parent / "emoji"
EMOJI_SIZE = 160


def disc(x, y, cx, cy, r):
    return coverage(math.hypot(x - cx, y - cy) - r)


def box(x, y, x0, y0, x1, y1, radius=0.0):
    # Coverage of a rounded rectangle (y down).
    qx = max(x0 + radius - x, 0, x - (x1 - radius))
    qy = max(y0 + radius - y, 0, y - (y1 - radius))
    inside = min(max(x0 - x, x - x1, y0 - y, y - y1), 0)
    return coverage(math.hypot(qx, qy) - radius + inside)


def layers(*parts):
    """A picture from (coverage function, colour) layers painted bottom first."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for cover, colour in parts:
            c = cover(x, y)
            if c <= 0:
                continue
            r, g, b = (r * (1 - c) + colour[0] * c, g * (1 - c) + colour[1] * c, b * (1 - c) + colour[2] * c)
            a = a + (255 - a) * c
        return (r, g, b, a)
    return pixel


S = EMOJI_SIZE
INK = (40, 30, 30)


def face(skin, eyes, mouth):
    """A round face with the given eye and mouth coverage functions."""
    return layers((lambda x, y: disc(x, y, S / 2, S / 2, S * 0.44), skin),
                  (lambda x, y: coverage(abs(math.hypot(x - S / 2, y - S / 2) - S * 0.44) - 2), (200, 140, 20)),
                  (eyes, INK), (mouth, INK))


def dot_eyes(r=9, dy=0.0):
    return lambda x, y: max(disc(x, y, S * 0.36, S * (0.4 + dy), r), disc(x, y, S * 0.64, S * (0.4 + dy), r))


def line_eyes(tilt=0.0):
    return lambda x, y: max(coverage(seg(x, y, S * 0.28, S * (0.4 - tilt), S * 0.44, S * (0.4 + tilt)) - 4),
                            coverage(seg(x, y, S * 0.56, S * (0.4 + tilt), S * 0.72, S * (0.4 - tilt)) - 4))


def smile(depth):
    # An arc through the mouth corners; positive depth smiles, negative frowns.
    def cover(x, y):
        best = 1e9
        for i in range(17):
            t = i / 16
            px, py = S * (0.32 + 0.36 * t), S * 0.66 + depth * S * math.sin(math.pi * t)
            best = min(best, math.hypot(x - px, y - py))
        return coverage(best - 4.5)
    return cover


def cloud(x, y):
    # The thought background: a wide cloud with two small puffs trailing down to the left.
    blobs = [(0.5, 0.42, 0.3), (0.3, 0.45, 0.2), (0.7, 0.45, 0.2), (0.42, 0.3, 0.18), (0.6, 0.3, 0.18),
             (0.5, 0.55, 0.22), (0.18, 0.82, 0.06), (0.08, 0.93, 0.035)]
    return max(disc(x, y, S * bx, S * by, S * br) for bx, by, br in blobs)


def speech(x, y):
    tail = coverage(max(seg(x, y, S * 0.12, S * 0.95, S * 0.3, S * 0.7) - 10, 0))
    return max(box(x, y, S * 0.06, S * 0.08, S * 0.94, S * 0.74, S * 0.16), tail)


EMOJI_PICTURES = {
    "thought": layers((lambda x, y: coverage(-cloud(x, y) * 6 + 3), (90, 90, 100)), (cloud, (255, 255, 255))),
    "mention": layers((speech, (255, 255, 255)),
                      (lambda x, y: coverage(abs(box(x, y, S * 0.06, S * 0.08, S * 0.94, S * 0.74, S * 0.16) - 0.5)
                                             * 8 - 3), (90, 90, 100))),
    "alert": layers((lambda x, y: box(x, y, S * 0.08, S * 0.04, S * 0.92, S * 0.96, S * 0.2), (255, 160, 40)),
                    (lambda x, y: box(x, y, S * 0.14, S * 0.1, S * 0.86, S * 0.9, S * 0.16), (255, 255, 255))),
    "exclamation": layers((lambda x, y: box(x, y, S * 0.42, S * 0.12, S * 0.58, S * 0.66, 8), (220, 40, 40)),
                          (lambda x, y: disc(x, y, S / 2, S * 0.82, S * 0.09), (220, 40, 40))),
    "happy": face((255, 214, 70), dot_eyes(), smile(0.12)),
    "impressed": face((255, 214, 70), dot_eyes(14), lambda x, y: disc(x, y, S / 2, S * 0.7, S * 0.09)),
    "anxious": face((255, 214, 70), dot_eyes(8), smile(-0.04)),
    "awkward": face((255, 214, 70), dot_eyes(8, 0.02),
                    lambda x, y: coverage(seg(x, y, S * 0.34, S * 0.7, S * 0.66, S * 0.66) - 4)),
    "furious": face((235, 80, 60), line_eyes(0.06), smile(-0.1)),
    "hungry": face((255, 214, 70), dot_eyes(), lambda x, y: box(x, y, S * 0.36, S * 0.62, S * 0.64, S * 0.76, 10)),
    "sleepy": face((255, 214, 70), line_eyes(0.0), lambda x, y: disc(x, y, S / 2, S * 0.7, S * 0.05)),
    "sad": face((150, 200, 255), dot_eyes(), smile(-0.1)),
}


def product_icon(kind):
    c = S / 2
    plate = (lambda x, y: box(x, y, S * 0.14, S * 0.8, S * 0.86, S * 0.86, 3), (230, 230, 235))
    cake = lambda top, body: layers(plate, (lambda x, y: box(x, y, S * 0.2, S * 0.42, S * 0.8, S * 0.8, 8), body),
                                    (lambda x, y: box(x, y, S * 0.18, S * 0.34, S * 0.82, S * 0.5, 10), top),
                                    (lambda x, y: disc(x, y, c, S * 0.28, S * 0.07), (220, 40, 50)))
    donut = lambda glaze: layers(
        (lambda x, y: coverage(abs(math.hypot(x - c, y - c) - S * 0.27) - S * 0.15), (214, 160, 90)),
        (lambda x, y: coverage(abs(math.hypot(x - c, y - c - 4) - S * 0.27) - S * 0.11), glaze))
    cup = lambda liquid: layers(
        (lambda x, y: box(x, y, S * 0.26, S * 0.3, S * 0.7, S * 0.82, 10), (250, 250, 250)),
        (lambda x, y: coverage(abs(math.hypot(x - S * 0.74, y - S * 0.52) - S * 0.1) - 5), (250, 250, 250)),
        (lambda x, y: box(x, y, S * 0.29, S * 0.32, S * 0.67, S * 0.4, 4), liquid))
    pictures = {
        "white_cake": cake((255, 250, 240), (245, 225, 200)),
        "chocolate_cake": cake((110, 60, 35), (150, 90, 55)),
        "category_cake": cake((255, 200, 220), (245, 225, 200)),
        "category_square_cake": layers(plate, (lambda x, y: box(x, y, S * 0.26, S * 0.36, S * 0.74, S * 0.8, 2),
                                               (235, 190, 120)),
                                       (lambda x, y: box(x, y, S * 0.26, S * 0.36, S * 0.74, S * 0.46, 2), (120, 70, 40))),
        "category_cheesecake": layers(plate, (lambda x, y: coverage(max(seg(x, y, S * 0.2, S * 0.78, S * 0.8, S * 0.78),
                                                                         0) - 1) if y < S * 0.78 and abs(x - c) <
                                               (y - S * 0.3) * 0.7 else 0.0, (250, 230, 170))),
        "donut_white": donut((255, 250, 250)),
        "donut_choco": donut((110, 60, 35)),
        "category_donut": donut((255, 150, 200)),
        "coffee": cup((110, 65, 35)),
        "category_coffee": cup((150, 95, 55)),
        "orange_juice": layers((lambda x, y: box(x, y, S * 0.3, S * 0.18, S * 0.7, S * 0.86, 6), (230, 240, 250)),
                               (lambda x, y: box(x, y, S * 0.33, S * 0.34, S * 0.67, S * 0.83, 4), (255, 150, 30))),
        "category_juice": layers((lambda x, y: disc(x, y, c, S * 0.55, S * 0.3), (255, 150, 30)),
                                 (lambda x, y: box(x, y, S * 0.48, S * 0.14, S * 0.56, S * 0.28, 2), (80, 140, 50))),
        "croissant": layers((lambda x, y: disc(x, y, c, S * 0.62, S * 0.34) * (1 - disc(x, y, c, S * 0.82, S * 0.28)),
                             (225, 160, 70))),
        "category_croissant": layers((lambda x, y: disc(x, y, c, S * 0.62, S * 0.34) *
                                      (1 - disc(x, y, c, S * 0.82, S * 0.28)), (205, 140, 55))),
        "pretzel": layers((lambda x, y: max(coverage(abs(math.hypot(x - S * 0.38, y - c) - S * 0.18) - 8),
                                            coverage(abs(math.hypot(x - S * 0.62, y - c) - S * 0.18) - 8)),
                           (150, 85, 35))),
        "category_muffin": layers((lambda x, y: box(x, y, S * 0.28, S * 0.5, S * 0.72, S * 0.84, 6), (200, 120, 160)),
                                  (lambda x, y: disc(x, y, c, S * 0.44, S * 0.26), (150, 90, 55))),
        "category_cupcake": layers((lambda x, y: box(x, y, S * 0.3, S * 0.52, S * 0.7, S * 0.84, 6), (120, 180, 230)),
                                   (lambda x, y: disc(x, y, c, S * 0.42, S * 0.24), (255, 200, 225)),
                                   (lambda x, y: disc(x, y, c, S * 0.18, S * 0.06), (220, 40, 50))),
        "category_ice_cream": layers((lambda x, y: coverage(abs(x - c) - (S * 0.9 - y) * 0.35) if y > S * 0.45 else 0.0,
                                      (220, 170, 100)),
                                     (lambda x, y: disc(x, y, c, S * 0.36, S * 0.22), (255, 220, 235))),
    }
    return pictures[kind]


def write_emoji_sprites():
    EMOJI_OUT.mkdir(parents=True, exist_ok=True)
    for name, picture in EMOJI_PICTURES.items():
        write_png(EMOJI_OUT / f"{name}.png", S, S, picture)
    for name in ["white_cake", "chocolate_cake", "category_cake", "category_square_cake", "category_cheesecake",
                 "donut_white", "donut_choco", "category_donut", "coffee", "category_coffee", "orange_juice",
                 "category_juice", "croissant", "category_croissant", "pretzel", "category_muffin",
                 "category_cupcake", "category_ice_cream"]:
        write_png(EMOJI_OUT / f"{name}.png", S, S, product_icon(name))


def main():
    write_emoji_sprites()
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "premium.png", 64, 64, gem)
    write_png(OUT / "dollar.png", 64, 64, coin)
    write_png(OUT / "panel.png", 64, 64, panel)
    write_png(OUT / "ring.png", 128, 128, ring)
    write_png(OUT / "cta_dirty_floor.png", 64, 64, dirty_floor)
    write_png(OUT / "joystick_ring.png", 128, 128, joystick_ring)
    write_png(OUT / "joystick_knob.png", 128, 128, joystick_knob)
    (OUT / "panel.json").write_text('{"border": [16, 16, 16, 16]}\n')
    for name, shapes in ACTION_ICONS.items():
        write_png(OUT / f"action_{name}.png", 64, 64, action_icon(shapes))
    (OUT / "SpriteSet.json").write_text('{"sprites": ["dollar", "premium"]}\n')
    tutorial_sprites.write(OUT, write_png)


if __name__ == "__main__":
    main()
