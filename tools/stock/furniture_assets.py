"""Furniture and equipment templates: every catalogue piece that is not one of the big cupboards, the fields
every piece shares (where it may stand, its turning actions, its placing footprint, the flat top other pieces
stand on), the equipment box and the placing materials. Called from build_stock_assets.py."""
import json
import os

INTERACTABLE_LAYER = 6
TOP_LAYER = 15
FLOOR = 0x800
WALL = 0x1000
SURFACE = 0x8000
CEILING = 0x10000
# Action values (ActionType).
ROTATE_LEFT, ROTATE_RIGHT, MOVE, DISPOSE = 11, 12, 13, 15
TURNS = [ROTATE_LEFT, ROTATE_RIGHT, DISPOSE]
HUNG = [DISPOSE]
FOOTPRINT_COLOR = "#ffffff"


def piece_fields(allowed):
    """The fields of the Furniture component every piece shares; a long press picks a placed piece up."""
    return {"AllowedPlacing": allowed, "requireLongClick": True, "defaultAction": MOVE,
            "rotateActionTypes": TURNS if allowed in (FLOOR, SURFACE) else HUNG}


def add_footprint(stock, tree, root, width, depth, component):
    """A flat outline on the ground under the piece, shown only while it is placed."""
    oid = tree.add("PlacingFootprint", root, (0, 0.003, 0), scale=(width + 0.06, 0.004, depth + 0.06), active=False,
                   components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {
                       "materials": [{"name": "PlacingFootprint", "color": [1, 1, 1, 0.35], "shader": "Transparent"}]}}])
    component["fields"]["PlacingHintRenderers"] = [{"ref": tree.component_id(oid, "MeshRenderer")}]


def add_top(tree, root, width, height, depth):
    """The flat top (layer 15) where small pieces stand, a thin box just on the piece's top face."""
    return tree.add("StandTop", root, (0, height - 0.005, 0), layer=TOP_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [width, 0.01, depth]}}])


def finish_station(stock, tree, root, size):
    """Gives a work station (a cupboard whose taps step the player in) the long press that moves it, its
    turns, footprint and hint, keeping its own tap action."""
    width, height, depth = size
    component = tree.objects[0]["components"][0]
    component["fields"].update({"requireLongClick": True, "rotateActionTypes": TURNS})
    add_footprint(stock, tree, root, width, depth, component)
    write_hint(stock, tree, size, (0, height / 2, 0))


def finish_cupboard(stock, tree, root, width, height, depth, allowed=FLOOR, top=True):
    """Gives a cupboard template the shared piece fields, its footprint and its flat top."""
    component = tree.objects[0]["components"][0]
    component["fields"].update(piece_fields(allowed))
    if top:
        add_top(tree, root, width, height, depth)
    add_footprint(stock, tree, root, width, depth, component)
    write_hint(stock, tree, (width, height, depth), (0, height / 2, 0))


# ---- Plain pieces: name: (root object name, allowed placing, body size (w, h, d), body centre, flat top
# height or None, builder). Wall pieces face +z (away from the wall); the others have their front at -z. ----
def table_with_chairs(s, t, r):
    s.shape(t, r, "Cube", "#a0744d", (0, 0.735, 0), (0.9, 0.03, 0.9), name="TableTop")
    for x, z in ((-0.4, -0.4), (0.4, -0.4), (-0.4, 0.4), (0.4, 0.4)):
        s.shape(t, r, "Cube", "#5a3b22", (x, 0.36, z), (0.05, 0.72, 0.05), name="Leg")
    for x in (-0.72, 0.72):
        s.shape(t, r, "Cube", "#c25b3a", (x, 0.45, 0), (0.4, 0.04, 0.4), name="ChairSeat")
        s.shape(t, r, "Cube", "#c25b3a", (x + (0.18 if x > 0 else -0.18), 0.7, 0), (0.04, 0.5, 0.4), name="ChairBack")
        s.shape(t, r, "Cube", "#5a3b22", (x, 0.22, 0), (0.3, 0.44, 0.3), name="ChairBase")


def menu_column(s, t, r):
    s.shape(t, r, "Cube", "#3b2a1a", (0, 0.02, 0), (0.5, 0.04, 0.35), name="Foot")
    s.shape(t, r, "Cube", "#3b2a1a", (0, 0.6, 0), (0.06, 1.2, 0.06), name="Post")
    s.shape(t, r, "Cube", "#1f2a24", (0, 1.25, -0.03), (0.55, 0.7, 0.03), name="Board")
    for i in range(4):
        s.shape(t, r, "Cube", "#f1efe6", (0, 1.45 - 0.13 * i, -0.046), (0.4 - 0.05 * (i % 2), 0.025, 0.002), name="Line")


def lamp_single(s, t, r):
    s.shape(t, r, "Cylinder", "#2d2d2d", (0, 0.01, 0), (0.16, 0.01, 0.16), gloss=0.5, name="Base")
    s.shape(t, r, "Cylinder", "#b8975a", (0, 0.2, 0), (0.02, 0.19, 0.02), gloss=0.7, name="Stem")
    s.shape(t, r, "Cylinder", "#f6e7c1", (0, 0.4, 0), (0.24, 0.07, 0.24), name="Shade")


def lamps_row(s, t, r):
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.58, 0), (1.3, 0.04, 0.06), gloss=0.5, name="Rail")
    for x in (-0.45, 0, 0.45):
        s.shape(t, r, "Cylinder", "#2d2d2d", (x, 0.35, 0), (0.01, 0.22, 0.01), name="Cord")
        s.shape(t, r, "Sphere", "#ffd98a", (x, 0.08, 0), (0.22, 0.18, 0.22), gloss=0.6, name="Shade")


def framed(color, width, height, inner):
    def build(s, t, r):
        s.shape(t, r, "Cube", color, (0, 0, 0), (width, height, 0.03), name="Frame")
        inner(s, t, r, width - 0.08, height - 0.08)
    return build


def price_list_face(s, t, r, w, h):
    s.shape(t, r, "Cube", "#1f2a24", (0, 0, 0.016), (w, h, 0.002), name="Board")
    rows = 5
    for i in range(rows):
        y = h / 2 - h * (i + 0.8) / (rows + 0.6)
        s.shape(t, r, "Cube", "#f1efe6", (-w * 0.12, y, 0.018), (w * 0.55, 0.02, 0.002), name="Item")
        s.shape(t, r, "Cube", "#f2c14e", (w * 0.33, y, 0.018), (w * 0.15, 0.02, 0.002), name="Price")


def picture_face(sky, ground, sun):
    def face(s, t, r, w, h):
        s.shape(t, r, "Cube", sky, (0, h * 0.15, 0.016), (w, h * 0.7, 0.002), name="Sky")
        s.shape(t, r, "Cube", ground, (0, -h * 0.35, 0.016), (w, h * 0.3, 0.002), name="Ground")
        s.shape(t, r, "Cylinder", sun, (w * 0.25, h * 0.25, 0.018), (w * 0.2, 0.001, w * 0.2), rotation=(90, 0, 0),
                name="Sun")
    return face


def moss_face(s, t, r, w, h):
    s.shape(t, r, "Cube", "#4f7a2a", (0, 0, 0.016), (w, h, 0.002), name="Moss")
    for i, (x, y) in enumerate(((-0.4, 0.1), (-0.15, -0.12), (0.1, 0.12), (0.35, -0.05), (-0.3, -0.15), (0.42, 0.16))):
        s.shape(t, r, "Sphere", ("#6d9b3a", "#3e6220", "#86b04b")[i % 3], (x * w, y * h * 2, 0.03), (0.14, 0.12, 0.05),
                name="Tuft")


def wall_clock(s, t, r):
    s.shape(t, r, "Cylinder", "#2d2d2d", (0, 0, 0), (0.42, 0.02, 0.42), rotation=(90, 0, 0), gloss=0.5, name="Rim")
    s.shape(t, r, "Cylinder", "#fbfaf5", (0, 0, 0.012), (0.38, 0.004, 0.38), rotation=(90, 0, 0), name="Face")
    s.shape(t, r, "Cube", "#1a1a1a", (0, 0.06, 0.017), (0.015, 0.13, 0.004), name="HourHand")
    s.shape(t, r, "Cube", "#1a1a1a", (0.08, 0, 0.018), (0.16, 0.01, 0.004), name="MinuteHand")


def bike(s, t, r):
    for x in (-0.55, 0.55):
        s.shape(t, r, "Cylinder", "#1c1c1c", (x, 0.33, 0), (0.66, 0.02, 0.66), rotation=(90, 0, 0), name="Wheel")
        s.shape(t, r, "Cylinder", "#c9ccd1", (x, 0.33, 0), (0.1, 0.03, 0.1), rotation=(90, 0, 0), gloss=0.8, name="Hub")
    s.shape(t, r, "Cube", "#2f8f7a", (0, 0.55, 0), (1.0, 0.04, 0.04), rotation=(0, 0, 12), gloss=0.6, name="Frame")
    s.shape(t, r, "Cube", "#2f8f7a", (-0.15, 0.5, 0), (0.04, 0.4, 0.04), rotation=(0, 0, -15), gloss=0.6, name="Tube")
    s.shape(t, r, "Cube", "#3b2a1a", (-0.22, 0.78, 0), (0.22, 0.04, 0.08), name="Saddle")
    s.shape(t, r, "Cube", "#c9ccd1", (0.5, 0.85, 0), (0.04, 0.04, 0.45), gloss=0.8, name="Handlebar")
    s.shape(t, r, "Cube", "#b08350", (0.62, 0.72, 0), (0.3, 0.18, 0.3), name="Basket")


def text_coffee(s, t, r):
    s.shape(t, r, "Cube", "#3b2a1a", (0, 0, 0), (1.1, 0.36, 0.03), name="Board")
    t.add("Text", r, (0, 0, 0.02), rotation=(0, 180, 0), components=[
        {"type": "TextMesh", "fields": {"text": "COFFEE", "fontSize": 96, "characterSize": 0.004,
                                        "color": [1.0, 0.85, 0.55, 1]}}])


def air_conditioner(s, t, r):
    s.shape(t, r, "Cube", "#f4f6f8", (0, 0, 0), (0.9, 0.3, 0.22), gloss=0.4, name="Body")
    for i in range(5):
        s.shape(t, r, "Cube", "#c9ced3", (0, -0.09 + 0.03 * (i % 2), 0.112), (0.8, 0.008, 0.004), name="Grille")
    s.shape(t, r, "Cube", "#57c27a", (0.36, 0.09, 0.112), (0.03, 0.012, 0.004), name="Light")


def lantern_hanging(s, t, r):
    s.shape(t, r, "Cylinder", "#2d2d2d", (0, 0.55, 0), (0.01, 0.25, 0.01), name="Cord")
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.29, 0), (0.2, 0.03, 0.2), name="Cap")
    s.shape(t, r, "Cube", "#ffe3a0", (0, 0.15, 0), (0.17, 0.25, 0.17), gloss=0.6, name="Glass")
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.015, 0), (0.2, 0.03, 0.2), name="Bottom")


def stool(s, t, r):
    s.shape(t, r, "Cylinder", "#c25b3a", (0, 0.63, 0), (0.36, 0.03, 0.36), name="Seat")
    for x, z in ((-0.12, -0.12), (0.12, -0.12), (-0.12, 0.12), (0.12, 0.12)):
        s.shape(t, r, "Cube", "#5a3b22", (x, 0.31, z), (0.04, 0.62, 0.04), name="Leg")


def blender(s, t, r):
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.05, 0), (0.18, 0.1, 0.18), gloss=0.5, name="Base")
    s.shape(t, r, "Cylinder", "#dff1f7", (0, 0.22, 0), (0.14, 0.12, 0.14), gloss=0.8, name="Jar")
    s.shape(t, r, "Cylinder", "#2d2d2d", (0, 0.35, 0), (0.145, 0.012, 0.145), name="Lid")


def lid_cup(s, t, r):
    s.shape(t, r, "Cylinder", "#ffffff", (0, 0.05, 0), (0.08, 0.05, 0.08), name="Cup")
    s.shape(t, r, "Cylinder", "#7a4e2d", (0, 0.06, 0), (0.082, 0.02, 0.082), name="Sleeve")
    s.shape(t, r, "Cylinder", "#f4f1ea", (0, 0.105, 0), (0.085, 0.006, 0.085), name="Lid")


def potted(pot, leaves, height, width):
    def build(s, t, r):
        pot_h = height * 0.3
        s.shape(t, r, "Cylinder", pot, (0, pot_h / 2, 0), (width * 0.6, pot_h / 2, width * 0.6), name="Pot")
        s.shape(t, r, "Cylinder", "#4a3322", (0, pot_h, 0), (width * 0.55, 0.005, width * 0.55), name="Soil")
        s.shape(t, r, "Sphere", leaves, (0, pot_h + (height - pot_h) / 2, 0), (width, height - pot_h, width),
                gloss=0.3, name="Leaves")
    return build


def cutting_board(handled):
    def build(s, t, r):
        s.shape(t, r, "Cube", "#c8a26b", (0, 0.01, 0), (0.35, 0.02, 0.25), name="Board")
        if handled:
            s.shape(t, r, "Cube", "#c8a26b", (0.235, 0.01, 0), (0.12, 0.02, 0.06), name="Handle")
    return build


def wall_lantern(s, t, r):
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.1, -0.09), (0.08, 0.12, 0.02), name="Plate")
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.14, -0.04), (0.02, 0.02, 0.1), name="Arm")
    s.shape(t, r, "Cube", "#ffe3a0", (0, 0.02, 0.02), (0.13, 0.2, 0.13), gloss=0.6, name="Glass")
    s.shape(t, r, "Cube", "#2d2d2d", (0, 0.13, 0.02), (0.15, 0.025, 0.15), name="Cap")


def glass_high(s, t, r):
    s.shape(t, r, "Cylinder", "#dff1f7", (0, 0.08, 0), (0.07, 0.08, 0.07), gloss=0.9, name="Glass")


def coffee_cup(s, t, r):
    s.shape(t, r, "Cylinder", "#f4f1ea", (0, 0.004, 0), (0.14, 0.004, 0.14), name="Saucer")
    s.shape(t, r, "Cylinder", "#ffffff", (0, 0.045, 0), (0.09, 0.04, 0.09), gloss=0.6, name="Cup")
    s.shape(t, r, "Cube", "#ffffff", (0.055, 0.05, 0), (0.03, 0.04, 0.01), name="Handle")


def coffee_bags(s, t, r):
    for i, (x, y, z) in enumerate(((-0.12, 0.12, 0), (0.12, 0.12, 0), (0, 0.34, 0))):
        s.shape(t, r, "Cube", ("#7a4e2d", "#8a5a33", "#6b4226")[i], (x, y, z), (0.24, 0.24, 0.34), name="Bag")
        s.shape(t, r, "Cube", "#e7d3a7", (x, y, z - 0.171), (0.14, 0.1, 0.002), name="Label")


PIECES = {
    "Furniture/TableWithChairs": ("TableWithChairs", FLOOR, (1.85, 0.75, 0.9), 0.75, table_with_chairs),
    "Furniture/MenuColumn": ("MenuColumn", FLOOR, (0.55, 1.6, 0.35), None, menu_column),
    "Furniture/LampSingle": ("LampSingle", SURFACE, (0.24, 0.47, 0.24), None, lamp_single),
    "Furniture/LampsRow": ("LampsRow", CEILING, (1.3, 0.6, 0.22), None, lamps_row),
    "Furniture/PriceList": ("PriceList", WALL, (0.8, 0.6, 0.03), None,
                            framed("#5a3b22", 0.8, 0.6, price_list_face)),
    "Furniture/Picture1": ("Picture1", WALL, (0.6, 0.45, 0.03), None,
                           framed("#b8975a", 0.6, 0.45, picture_face("#8fc7e8", "#6d9b3a", "#f2c14e"))),
    "Furniture/Picture2": ("Picture2", WALL, (0.45, 0.6, 0.03), None,
                           framed("#2d2d2d", 0.45, 0.6, picture_face("#f3b27a", "#2f6fc0", "#fbf7f0"))),
    "Furniture/MossPanno": ("MossPanno", WALL, (1.2, 0.6, 0.06), None, framed("#5a3b22", 1.2, 0.6, moss_face)),
    "Furniture/Clock": ("Clock", WALL, (0.42, 0.42, 0.04), None, wall_clock),
    "Furniture/Bike": ("Bike", FLOOR, (1.6, 0.95, 0.5), None, bike),
    "Furniture/TextCoffee": ("TextCoffee", WALL, (1.1, 0.36, 0.03), None, text_coffee),
    "Furniture/AirConditioner": ("AirConditioner", WALL, (0.9, 0.3, 0.22), None, air_conditioner),
    "Furniture/LanternHanging": ("LanternHanging", CEILING, (0.2, 0.8, 0.2), None, lantern_hanging),
    "Furniture/Stool": ("Stool", FLOOR, (0.36, 0.65, 0.36), 0.65, stool),
    "Equipment/LidCup": ("LidCup", SURFACE, (0.085, 0.11, 0.085), None, lid_cup),
    "Equipment/PlantSmall": ("PlantSmall", SURFACE, (0.2, 0.3, 0.2), None, potted("#d9a25f", "#5d9b3a", 0.3, 0.2)),
    "Equipment/Blender": ("Blender", SURFACE, (0.18, 0.36, 0.18), None, blender),
    "Equipment/CuttingBoardHandled": ("HandledCuttingBoard", SURFACE, (0.6, 0.02, 0.25), None, cutting_board(True)),
    "Equipment/CuttingBoard": ("CuttingBoard", SURFACE, (0.35, 0.02, 0.25), None, cutting_board(False)),
    "Equipment/Lantern": ("WallLantern", WALL, (0.15, 0.3, 0.2), None, wall_lantern),
    "Equipment/PriceList": ("PriceBoard", WALL, (0.5, 0.4, 0.03), None, framed("#b8975a", 0.5, 0.4, price_list_face)),
    "Equipment/GlassHigh": ("GlassHigh", SURFACE, (0.07, 0.16, 0.07), None, glass_high),
    "Equipment/CoffeeCupMedium": ("CoffeeCupMedium", SURFACE, (0.14, 0.085, 0.14), None, coffee_cup),
    "Equipment/CoffeeBags": ("CoffeeBags", FLOOR, (0.48, 0.46, 0.34), None, coffee_bags),
    "Equipment/Plant1": ("Plant1", FLOOR, (0.6, 1.3, 0.6), None, potted("#e8e3da", "#3e7a2a", 1.3, 0.6)),
    "Equipment/Plant2": ("Plant2", FLOOR, (0.5, 0.9, 0.5), None, potted("#2f3338", "#6d9b3a", 0.9, 0.5)),
}


def body_center(allowed, size):
    """Floor, surface and ceiling pieces stand on their root (the bottom centre); wall pieces hang from their
    centre."""
    return [0, 0, 0] if allowed == WALL else [0, size[1] / 2, 0]


def write_piece(stock, path, name, allowed, size, top, build):
    tree = stock.Tree()
    component = {"type": "Furniture", "fields": piece_fields(allowed)}
    root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
        component, {"type": "BoxCollider", "fields": {"size": list(size), "center": body_center(allowed, size)}}])
    build(stock, tree, root)
    if top is not None:
        add_top(tree, root, size[0] if name != "TableWithChairs" else 0.9, top, size[2])
    if allowed != WALL:
        add_footprint(stock, tree, root, size[0], size[2], tree.objects[0]["components"][0])
    tree.write("prefabs/%s.json" % path)
    write_hint(stock, tree, size, body_center(allowed, size))


# ---- Small cupboards: a stand with one shelf of products (trays, cake holders, the deco crate) ----
def holder_body(kind):
    def build(s, t, r, w, h, d):
        if kind == "tray":
            s.shape(t, r, "Cube", "#3b2a1a", (0, 0.005, 0), (w, 0.01, d), name="Base")
            for x, z, sx, sz in ((0, d / 2, w, 0.01), (0, -d / 2, w, 0.01), (w / 2, 0, 0.01, d), (-w / 2, 0, 0.01, d)):
                s.shape(t, r, "Cube", "#3b2a1a", (x, 0.015, z), (sx, 0.03, sz), name="Rim")
        elif kind == "crate":
            s.shape(t, r, "Cube", "#c8a26b", (0, 0.02, 0), (w, 0.04, d), name="Bottom")
            for x, z, sx, sz in ((0, d / 2, w, 0.02), (0, -d / 2, w, 0.02), (w / 2, 0, 0.02, d), (-w / 2, 0, 0.02, d)):
                for y in (0.08, 0.2, 0.32):
                    s.shape(t, r, "Cube", "#b08350", (x, y, z), (sx, 0.08, sz), name="Slat")
        else:
            s.shape(t, r, "Cylinder", "#f4f1ea", (0, 0.01, 0), (0.14, 0.01, 0.14), gloss=0.6, name="Foot")
            s.shape(t, r, "Cylinder", "#f4f1ea", (0, h / 2, 0), (0.03, h / 2, 0.03), gloss=0.6, name="Stem")
            s.shape(t, r, "Cylinder", "#ffffff", (0, h - 0.006, 0), (w, 0.006, d), gloss=0.6, name="Plate")
    return build


# path: (root name, storage, allowed, width, shelf height (products stand here), depth, layouts, body kind)
HOLDERS = {
    "Equipment/Tray": ("Tray", "TRAY", SURFACE, 0.45, 0.01, 0.32,
                       ["BOX_4x3x1", "BOX_4x2x1", "BOX_3x3x1", "BOX_3x2x1", "CIRCLE_11x1"], "tray"),
    "Equipment/CakeHolderHigh": ("CakeHolderHigh", "CABINET", SURFACE, 0.36, 0.22, 0.36,
                                 ["CIRCLE_3x1", "LOOSE_CIRCLE_3x1", "CIRCLE_5x2", "CIRCLE_11x1"], "stand"),
    "Equipment/CakeHolderLow": ("CakeHolderLow", "CABINET", SURFACE, 0.36, 0.07, 0.36,
                                ["CIRCLE_3x1", "LOOSE_CIRCLE_3x1", "CIRCLE_5x2", "CIRCLE_11x1"], "stand"),
    "Equipment/CrateDeco": ("CrateDeco", "BASKET", FLOOR, 0.6, 0.04, 0.42, ["FLOW_4x3x2", "FLOW_4x3x3"], "crate"),
}


def write_holder(stock, path, name, storage, allowed, w, shelf_y, d, layouts, kind):
    tree = stock.Tree()
    height = 0.36 if kind == "crate" else shelf_y + 0.02
    root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
        {"type": "Cupboard", "fields": {"providesStorage": stock.STORAGE_VALUES.index(storage)}},
        {"type": "BoxCollider", "fields": {"size": [w, height, d], "center": [0, height / 2, 0]}}])
    holder_body(kind)(stock, tree, root, w, shelf_y, d)
    part = tree.add("Part0", root, components=[{"type": "ShelvesList"}])
    client = tree.add("ClientPosition", part, (0, 0, -d / 2 - 0.6))
    tree.objects[-2]["components"][0]["fields"] = {"ClientPosition": {"ref": client}}
    room = 0.3
    shelf = tree.add("Shelf0_0", part, (0, shelf_y, 0), layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [w - 0.02, room, d - 0.02],
                                           "center": [0, room / 2, 0]}}])
    products = tree.add("Products", shelf)
    price = tree.add("PricePosition", shelf, (0, -0.02, -d / 2 - 0.01))
    entry = next(o for o in tree.objects if o["id"] == shelf)
    entry["components"].insert(0, {"id": tree.new_id(), "type": "Shelf", "fields": {
        "placingTypes": [stock.PLACING_VALUES.index(t) for t in layouts],
        "productsPosition": {"ref": products}, "productPricePosition": {"ref": price}}})
    finish_cupboard(stock, tree, root, w, height, d, allowed, top=False)
    tree.write("prefabs/%s.json" % path)
    write_hint(stock, tree, (w, height, d), (0, height / 2, 0))


# ---- Placement hints: a translucent ghost of a piece at a suggested spot, named after the piece ----
GHOST = {"name": "PlacementHintGhost", "color": [0.55, 0.85, 1.0, 0.35], "shader": "Transparent", "renderQueue": 3000}


def write_hint(stock, piece_tree, size, center):
    """The ghost of a written piece: its meshes in the ghost tint and one collider (on the interaction layer,
    so the aim ray finds it) of the piece's body size."""
    tree = stock.Tree()
    source = piece_tree.objects
    name = source[0]["name"] + "_Hint"
    root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
        {"type": "PlacementHint"},
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size), "center": list(center)}}])
    ids = {source[0]["id"]: root}
    for entry in source[1:]:
        if entry["parent"] not in ids or entry.get("active") is False:
            continue
        meshes = [c for c in entry["components"] if c["type"] == "MeshFilter"]
        components = []
        if meshes:
            components = [{"type": "MeshFilter", "fields": meshes[0]["fields"]},
                          {"type": "MeshRenderer", "fields": {"materials": [GHOST]}}]
        ids[entry["id"]] = tree.add(entry["name"], ids[entry["parent"]], entry["position"], entry["rotation"],
                                    entry["scale"], components=components)
    tree.write("prefabs/PlacementHints/%s.json" % name)


def write_materials():
    """The placing tints: a translucent green for a valid position and a translucent red for an invalid one."""
    for name, color in (("PlacingFurnitureMaterial", [0.2, 0.9, 0.3, 0.55]),
                        ("PlacingFailFurnitureMaterial", [0.95, 0.2, 0.2, 0.55])):
        full = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "materials",
                            name + ".json")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            json.dump({"name": name, "shader": "Transparent", "color": color, "renderQueue": 3000}, out, indent=1)
            out.write("\n")


def write_all(stock, furniture, equipment, written_elsewhere):
    """Writes every plain piece and small cupboard of the catalogues, checking each has a template (the work
    stations in written_elsewhere come from their own module)."""
    paths = {entry["productPrefabName"] for entry in furniture + equipment}
    for path, row in PIECES.items():
        assert path in paths, path
        write_piece(stock, path, *row)
    for path, row in HOLDERS.items():
        assert path in paths, path
        write_holder(stock, path, *row)
    big = {"Furniture/" + name for name in stock.CUPBOARDS}
    missing = paths - set(PIECES) - set(HOLDERS) - big - set(written_elsewhere)
    assert not missing, sorted(missing)
    write_materials()
