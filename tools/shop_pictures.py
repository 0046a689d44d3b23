#!/usr/bin/env python3
"""Renders the shop's pictures of the catalogue items from their templates, and draws the services' icons.

Every product, furniture and equipment entry of assets/data gets assets/ui/sprites/shop/<spritePathName>.png:
its template's primitives (cube, sphere, cylinder, capsule with their colours) ray cast in a three-quarter
view from the front, lit from the upper left, on a transparent background. Items without a template get a
plain box in the storage colour; licences get a contract sheet. The services and the mop get small icons in
assets/ui/sprites.

Run: python3 tools/shop_pictures.py
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_ui_sprites import write_png  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
OUT = ASSETS / "ui" / "sprites"
SIZE = 96
YAW, PITCH = math.radians(30), math.radians(24)


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def trs(position, euler, scale):
    x, y, z = (math.radians(v) for v in euler)
    rz = [[math.cos(z), -math.sin(z), 0, 0], [math.sin(z), math.cos(z), 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    rx = [[1, 0, 0, 0], [0, math.cos(x), -math.sin(x), 0], [0, math.sin(x), math.cos(x), 0], [0, 0, 0, 1]]
    ry = [[math.cos(y), 0, math.sin(y), 0], [0, 1, 0, 0], [-math.sin(y), 0, math.cos(y), 0], [0, 0, 0, 1]]
    r = mat_mul(ry, mat_mul(rx, rz))
    m = [[r[i][j] * scale[j] for j in range(3)] + [position[i]] for i in range(3)]
    return m + [[0, 0, 0, 1]]


def invert(m):
    # Affine inverse: the 3x3 part by cofactors, then the translation.
    a = [row[:3] for row in m[:3]]
    det = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    if abs(det) < 1e-12:
        return None
    inv = [[0.0] * 3 for _ in range(3)]
    for i in range(3):
        for j in range(3):
            minor = [[a[r][c] for c in range(3) if c != i] for r in range(3) if r != j]
            inv[i][j] = ((-1) ** (i + j)) * (minor[0][0] * minor[1][1] - minor[0][1] * minor[1][0]) / det
    t = [-sum(inv[i][k] * m[k][3] for k in range(3)) for i in range(3)]
    return [inv[i] + [t[i]] for i in range(3)] + [[0, 0, 0, 1]]


def apply(m, v, w=1.0):
    return [m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] * w for i in range(3)]


def hex_colour(value):
    if isinstance(value, str) and value.startswith("#") and len(value) >= 7:
        return [int(value[i:i + 2], 16) for i in (1, 3, 5)]
    if isinstance(value, list) and len(value) >= 3:
        return [int(c * 255) for c in value[:3]]
    return [170, 170, 175]


def primitives(template_path):
    """(shape, world matrix, colour) of every mesh of a template."""
    doc = json.loads(template_path.read_text(encoding="utf-8"))
    objects = {o["id"]: o for o in doc.get("objects", [])}
    local = {}
    for o in objects.values():
        local[o["id"]] = trs(o.get("position", [0, 0, 0]), o.get("rotation", [0, 0, 0]), o.get("scale", [1, 1, 1]))

    def world(oid, depth=0):
        o = objects[oid]
        parent = o.get("parent")
        if parent in objects and depth < 32:
            return mat_mul(world(parent, depth + 1), local[oid])
        return local[oid]

    found = []
    for o in objects.values():
        if o.get("active", True) is False:
            continue
        shape, colour = None, [170, 170, 175]
        for c in o.get("components", []):
            fields = c.get("fields", {})
            if c["type"] == "MeshFilter":
                shape = fields.get("mesh")
            if c["type"] == "MeshRenderer":
                materials = fields.get("materials") or [fields.get("material", {})]
                if materials and isinstance(materials[0], dict):
                    colour = hex_colour(materials[0].get("color"))
        if shape in ("Cube", "Sphere", "Cylinder", "Capsule"):
            found.append((shape, world(o["id"]), colour))
    return found


def hit_shape(shape, o, d):
    """Nearest ray parameter and local normal against the unit shape, or None."""
    best = None

    def keep(t, n):
        nonlocal best
        if t > 1e-6 and (best is None or t < best[0]):
            best = (t, n)

    if shape == "Cube":
        tmin, tmax, nmin = -1e9, 1e9, None
        for axis in range(3):
            if abs(d[axis]) < 1e-12:
                if abs(o[axis]) > 0.5:
                    return None
                continue
            t1, t2 = (-0.5 - o[axis]) / d[axis], (0.5 - o[axis]) / d[axis]
            sign = -1 if t1 < t2 else 1
            t1, t2 = min(t1, t2), max(t1, t2)
            if t1 > tmin:
                tmin = t1
                nmin = [0, 0, 0]
                nmin[axis] = sign
            tmax = min(tmax, t2)
            if tmin > tmax:
                return None
        if nmin is not None:
            keep(tmin, nmin)
        return best

    def sphere(cy, r):
        oc = [o[0], o[1] - cy, o[2]]
        a = sum(x * x for x in d)
        b = 2 * sum(oc[i] * d[i] for i in range(3))
        c = sum(x * x for x in oc) - r * r
        disc = b * b - 4 * a * c
        if disc < 0:
            return
        t = (-b - math.sqrt(disc)) / (2 * a)
        p = [oc[i] + d[i] * t for i in range(3)]
        keep(t, p)

    def tube(half):
        a = d[0] * d[0] + d[2] * d[2]
        if a > 1e-12:
            b = 2 * (o[0] * d[0] + o[2] * d[2])
            c = o[0] * o[0] + o[2] * o[2] - 0.25
            disc = b * b - 4 * a * c
            if disc >= 0:
                t = (-b - math.sqrt(disc)) / (2 * a)
                y = o[1] + d[1] * t
                if abs(y) <= half:
                    keep(t, [o[0] + d[0] * t, 0, o[2] + d[2] * t])

    if shape == "Sphere":
        sphere(0, 0.5)
    elif shape == "Cylinder":
        tube(1.0)
        if abs(d[1]) > 1e-12:
            for cap in (-1.0, 1.0):
                t = (cap - o[1]) / d[1]
                x, z = o[0] + d[0] * t, o[2] + d[2] * t
                if x * x + z * z <= 0.25:
                    keep(t, [0, cap, 0])
    elif shape == "Capsule":
        tube(0.5)
        sphere(0.5, 0.5)
        sphere(-0.5, 0.5)
    return best


def render(prims):
    view_dir = [math.sin(YAW) * math.cos(PITCH), -math.sin(PITCH), math.cos(YAW) * math.cos(PITCH)]
    right = [math.cos(YAW), 0, -math.sin(YAW)]
    up = [right[1] * view_dir[2] - right[2] * view_dir[1], right[2] * view_dir[0] - right[0] * view_dir[2],
          right[0] * view_dir[1] - right[1] * view_dir[0]]
    if up[1] < 0:
        up = [-u for u in up]
    # The picture frames the corners of every primitive's box.
    points = []
    for _, m, _ in prims:
        for cx in (-0.5, 0.5):
            for cy in (-1, 1):
                for cz in (-0.5, 0.5):
                    points.append(apply(m, [cx, cy, cz]))
    us = [sum(p[i] * right[i] for i in range(3)) for p in points]
    vs = [sum(p[i] * up[i] for i in range(3)) for p in points]
    cu, cv = (min(us) + max(us)) / 2, (min(vs) + max(vs)) / 2
    extent = max(max(us) - min(us), max(vs) - min(vs), 1e-4) * 1.12
    light = [-0.45, 0.75, -0.5]
    norm = math.sqrt(sum(x * x for x in light))
    light = [x / norm for x in light]
    inverses = [(shape, invert(m), colour) for shape, m, colour in prims]
    inverses = [p for p in inverses if p[1] is not None]
    pixels = {}
    for py in range(SIZE):
        for px in range(SIZE):
            u = cu + ((px + 0.5) / SIZE - 0.5) * extent
            v = cv - ((py + 0.5) / SIZE - 0.5) * extent
            origin = [cu * 0 + right[i] * u + up[i] * v - view_dir[i] * 100 for i in range(3)]
            best = None
            for shape, inv, colour in inverses:
                lo, ld = apply(inv, origin), apply(inv, view_dir, 0.0)
                hit = hit_shape(shape, lo, ld)
                if hit and (best is None or hit[0] < best[0]):
                    n = [inv[0][k] * hit[1][0] + inv[1][k] * hit[1][1] + inv[2][k] * hit[1][2] for k in range(3)]
                    best = (hit[0], n, colour)
            if best:
                n = best[1]
                length = math.sqrt(sum(x * x for x in n)) or 1
                lit = max(0.0, sum(n[i] * light[i] for i in range(3)) / length)
                shade = 0.42 + 0.58 * lit
                pixels[(px, py)] = tuple(min(255, c * shade) for c in best[2]) + (255,)
    return lambda x, y: pixels.get((int(x), int(y)), (0, 0, 0, 0))


def plain_box(colour):
    def pixel(x, y):
        u, v = x / SIZE, y / SIZE
        if 0.18 < u < 0.82 and 0.3 < v < 0.86:
            shade = 1.0 if v > 0.42 else 0.8
            tape = 0.45 < u < 0.55
            return tuple(c * shade * (0.85 if tape else 1) for c in colour) + (255,)
        return (0, 0, 0, 0)
    return pixel


def contract(x, y):
    u, v = x / SIZE, y / SIZE
    if 0.2 < u < 0.8 and 0.1 < v < 0.9:
        line = 0.3 < u < 0.7 and any(abs(v - r) < 0.02 for r in (0.3, 0.42, 0.54, 0.66))
        seal = (u - 0.66) ** 2 + (v - 0.8) ** 2 < 0.008
        if seal:
            return (220, 60, 50, 255)
        return (90, 100, 120, 255) if line else (245, 240, 225, 255)
    return (0, 0, 0, 0)


def icon_cleaning(x, y):
    u, v = x / 64 - 0.5, y / 64 - 0.5
    if (u / 0.42) ** 2 + ((v - 0.22) / 0.16) ** 2 < 1:
        return (90, 170, 240, 255)
    for cx, cy, r in ((-0.15, -0.15, 0.08), (0.12, -0.25, 0.06), (0.2, 0.0, 0.05)):
        if (u - cx) ** 2 + (v - cy) ** 2 < r * r:
            return (255, 255, 255, 255)
    return (0, 0, 0, 0)


def icon_cardboxes(x, y):
    u, v = x / 64, y / 64
    for x0, y0, s in ((0.12, 0.45, 0.38), (0.5, 0.45, 0.38), (0.3, 0.1, 0.38)):
        if x0 < u < x0 + s and y0 < v < y0 + s:
            edge = min(u - x0, x0 + s - u, v - y0, y0 + s - v) < 0.03
            return (120, 80, 40, 255) if edge else (200, 150, 90, 255)
    return (0, 0, 0, 0)


def icon_mop(x, y):
    u, v = x / 64, y / 64
    if abs(u - 0.55 - (0.7 - v) * 0.3) < 0.04 and 0.05 < v < 0.7:
        return (150, 100, 60, 255)
    if 0.7 <= v < 0.95 and abs(u - 0.45) < 0.25 - (v - 0.7) * -0.3:
        return (235, 235, 240, 255)
    return (0, 0, 0, 0)


STORAGE_COLOURS = {"FRIDGE": (120, 180, 230), "CABINET": (230, 190, 120), "SHELF": (200, 150, 90),
                   "BASKET": (150, 200, 110)}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("service_cleaning", icon_cleaning), ("service_cardboxes", icon_cardboxes),
                       ("item_mop", icon_mop)):
        write_png(OUT / (name + ".png"), 64, 64, draw)
    made = 0
    for data, key in (("Products.json", "products"), ("Furniture.json", "furniture"),
                      ("Equipment.json", "equipment"), ("Licenses.json", "licenses")):
        doc = json.loads((ASSETS / "data" / data).read_text(encoding="utf-8"))
        for entry in doc.get(key, []):
            sprite = entry.get("spritePathName")
            if not sprite:
                continue
            path = OUT / "shop" / (sprite + ".png")
            path.parent.mkdir(parents=True, exist_ok=True)
            template = ASSETS / "prefabs" / (entry.get("productPrefabName", "") + ".json")
            if key == "licenses":
                draw = contract
            elif entry.get("productPrefabName") and template.exists() and primitives(template):
                draw = render(primitives(template))
            else:
                draw = plain_box(STORAGE_COLOURS.get(entry.get("storageType"), (190, 190, 195)))
            write_png(path, SIZE, SIZE, draw)
            made += 1
    print("pictures:", made)


if __name__ == "__main__":
    main()
