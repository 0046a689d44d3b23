"""The store's dirt and cleaning objects: the blot pool with its blot template (a floor decal over a thin
collider), the blot pictures, the trash pieces, the trash bin with its hinged lid, and the mop. Written by
build_stock_assets.py."""
import math
import os
import random
import struct
import zlib

INTERACTABLE_LAYER = 6
FINISH = 14
MOP_ITEM = 0
BLOT_LOOKS = 3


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
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def blot_picture(seed, size=128):
    """A muddy puddle: a wobbly disc with a few splashes around it, darker towards its middle."""
    rng = random.Random(seed)
    lobes = [(rng.uniform(0.05, 0.16), rng.randint(2, 6), rng.uniform(0, math.tau)) for _ in range(3)]
    splashes = [(rng.uniform(0.55, 0.8), rng.uniform(0, math.tau), rng.uniform(0.04, 0.09)) for _ in range(5)]
    tint = (rng.uniform(70, 95), rng.uniform(50, 65), rng.uniform(30, 42))

    def pixel(x, y):
        u, v = (x / size) * 2 - 1, (y / size) * 2 - 1
        r, a = math.hypot(u, v), math.atan2(v, u)
        edge = 0.55 + sum(amp * math.sin(k * a + phase) for amp, k, phase in lobes)
        cover = max(0.0, min(1.0, (edge - r) * size * 0.25))
        for dist, angle, radius in splashes:
            d = math.hypot(u - dist * math.cos(angle), v - dist * math.sin(angle))
            cover = max(cover, max(0.0, min(1.0, (radius - d) * size * 0.25)))
        shade = 0.75 + 0.25 * min(1.0, r / max(edge, 1e-3))
        return (tint[0] * shade, tint[1] * shade, tint[2] * shade, 235 * cover)
    return pixel


def blot_texture_paths():
    return ["textures/dirt/blot_%d.png" % i for i in range(BLOT_LOOKS)]


def write_blot_textures(root):
    for i, path in enumerate(blot_texture_paths()):
        write_png(os.path.join(root, path), 128, 128, blot_picture(20 + i))


def write_blots_pool(tree_type):
    """The pool holds the blot template as an inactive child; the pool's copies live under it."""
    tree = tree_type()
    pool = tree.add("BlotsPool")
    blot = tree.add("BlotTemplate", pool, layer=INTERACTABLE_LAYER, active=False, components=[
        {"type": "BoxCollider", "fields": {"size": [0.5, 0.02, 0.5], "center": [0, 0.01, 0]}}])
    # The projector looks straight down; its quad lands just above the floor.
    decal = tree.add("Decal", blot, (0, 0.155, 0), (90, 0, 0), components=[
        {"type": "DecalProjector", "fields": {
            "size": [0.6, 0.6, 0.3],
            "materials": [{"name": "Blot_decal", "shader": "Transparent", "color": "#ffffff", "renderQueue": 3000,
                           "floats": {"_Opacity": 1.0}, "textures": {"_Texture": blot_texture_paths()[0]}}]}}])
    tree.objects[1]["components"].append({"id": tree.new_id(), "type": "Blot", "fields": {
        "needOutline": False, "defaultAction": 6,
        "_decalProjector": {"ref": tree.component_id(decal, "DecalProjector")},
        "_collider": {"ref": tree.component_id(blot, "BoxCollider")}}})
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "BlotsPool", "fields": {
        "_prefab": {"ref": tree.objects[1]["components"][-1]["id"]}, "_initialCapacity": 3}})
    tree.write("prefabs/Dirt/BlotsPool.json")


def trash_root(tree, name, size, center):
    return tree.add(name, layer=INTERACTABLE_LAYER, components=[
        {"type": "Systems.Interaction.Trash", "fields": {"defaultAction": 0}},
        {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center)}}])


TRASH = []


def trash_piece(name):
    def register(build):
        TRASH.append((name, build))
        return build
    return register


# Trash is drawn half as large again as life and in loud colours, so a piece reads from the door on the
# light floor tiles.
@trash_piece("Trash_Can")
def crushed_can(tree, shape):
    root = trash_root(tree, "Trash_Can", (0.24, 0.15, 0.24), (0, 0.075, 0))
    shape(tree, root, "Cylinder", "#e8231b", (0, 0.052, 0), (0.1, 0.052, 0.1), rotation=(90, 20, 0),
          gloss=0.6, name="Body")
    shape(tree, root, "Cylinder", "#eef1f4", (0, 0.052, 0.093), (0.09, 0.006, 0.09), rotation=(90, 20, 0),
          gloss=0.8, name="Lid")
    return root


@trash_piece("Trash_Paper")
def paper_ball(tree, shape):
    root = trash_root(tree, "Trash_Paper", (0.21, 0.18, 0.21), (0, 0.09, 0))
    shape(tree, root, "Sphere", "#ffffff", (0, 0.068, 0), (0.135, 0.12, 0.13), name="Ball")
    shape(tree, root, "Cube", "#3498db", (0.03, 0.09, 0.015), (0.075, 0.045, 0.075), rotation=(30, 40, 15),
          name="Fold")
    return root


@trash_piece("Trash_Wrapper")
def wrapper(tree, shape):
    root = trash_root(tree, "Trash_Wrapper", (0.3, 0.09, 0.21), (0, 0.045, 0))
    shape(tree, root, "Cube", "#ffd400", (0, 0.009, 0), (0.24, 0.015, 0.135), rotation=(0, 0, 4), gloss=0.5,
          name="Wrapper")
    shape(tree, root, "Cube", "#e91e63", (0.03, 0.018, 0), (0.09, 0.003, 0.075), name="Print")
    return root


def trash_paths():
    return ["prefabs/Dirt/%s.json" % name for name, _ in TRASH]


def write_trash(tree_type, shape):
    for name, build in TRASH:
        tree = tree_type()
        build(tree, shape)
        tree.write("prefabs/Dirt/%s.json" % name)


def write_trash_bin(tree_type, shape):
    tree = tree_type()
    root = tree.add("TrashBin", layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [0.46, 0.72, 0.46], "center": [0, 0.36, 0]}}])
    shape(tree, root, "Cube", "#2e7d32", (0, 0.33, 0), (0.44, 0.66, 0.44), gloss=0.4, name="Body")
    shape(tree, root, "Cube", "#1b5e20", (0, 0.02, 0), (0.46, 0.04, 0.46), name="Foot")
    shape(tree, root, "Cube", "#ffffff", (0, 0.42, -0.222), (0.16, 0.16, 0.004), name="Sign")
    # The lid turns about its back edge.
    hinge = tree.add("Hinge", root, (0, 0.67, 0.22))
    shape(tree, hinge, "Cube", "#388e3c", (0, 0.015, -0.22), (0.47, 0.03, 0.46), gloss=0.4, name="Lid")
    shape(tree, hinge, "Cube", "#1b5e20", (0, 0.04, -0.4), (0.14, 0.025, 0.04), name="Handle")
    point = tree.add("TrashPoint", root, (0, 0.5, 0))
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "TrashBin", "fields": {
        "defaultAction": 7, "trashPoint": {"ref": point}, "hinge": {"ref": hinge},
        "ToOutline": {"ref": tree.component_id(tree.objects[1]["id"], "MeshRenderer")}}})
    tree.write("prefabs/Dirt/TrashBin.json")


def quaternion(euler_x):
    half = math.radians(euler_x) / 2
    return [round(math.sin(half), 6), 0.0, 0.0, round(math.cos(half), 6)]


def write_mop(tree_type, shape):
    """The mop on its stand: the stand stays active and shows the mop while the mop item has uses."""
    tree = tree_type()
    stand = tree.add("MopStand")
    shape(tree, stand, "Cube", "#607d8b", (0, 0.01, 0), (0.42, 0.02, 0.26), name="Mat")
    root = tree.add("Mop", stand, (0, 0.02, 0), layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [0.36, 1.35, 0.2], "center": [0, 0.67, 0]}}])
    handle = shape(tree, root, "Cylinder", "#b0855a", (0, 0.72, 0), (0.03, 0.62, 0.03), gloss=0.3, name="Handle")
    shape(tree, root, "Cube", "#1565c0", (0, 0.08, 0), (0.34, 0.05, 0.1), gloss=0.3, name="Head")
    for k in range(7):
        shape(tree, root, "Cube", "#eceff1", (-0.15 + 0.05 * k, 0.03, 0), (0.035, 0.06, 0.09),
              rotation=(0, 0, 6 * (k - 3)), name="Strand%d" % k)
    grip = tree.add("Grip", root, (0, 1.1, 0))
    mop = [entry for entry in tree.objects if entry["id"] == root][0]
    mop["components"].append({"id": tree.new_id(), "type": "Mop", "fields": {
        "defaultAction": 0, "_availableActions": [FINISH], "_storeItemData": MOP_ITEM,
        "GrabedPosition": {"ref": grip}, "ToOutline": {"ref": tree.component_id(handle, "MeshRenderer")},
        # In the hand the head reaches the floor in front of the player, the handle back towards the hand.
        "LocalHoldPosition": [0.35, -0.95, 1.15], "LocalHoldRotation": quaternion(-50)}})
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "StoreItemController", "fields": {
        "_itemObject": {"ref": mop["components"][-1]["id"]}, "_storeItemData": MOP_ITEM}})
    tree.write("prefabs/Dirt/MopStand.json")


def write_all(tree_type, shape, root):
    write_blot_textures(root)
    write_blots_pool(tree_type)
    write_trash(tree_type, shape)
    write_trash_bin(tree_type, shape)
    write_mop(tree_type, shape)
