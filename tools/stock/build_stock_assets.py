#!/usr/bin/env python3
"""Writes the stock templates into assets/: the layout templates, the product items, the cardboxes, the
checkout counter's plate and saucer, and through their modules the payment objects, the furniture pieces,
the checkout, the work stations, the customers and the dirt and cleaning objects. Run from the repository root; the output is committed."""
import json
import os
import sys

import payment_assets
import furniture_assets
import checkout_assets
import station_assets
import dirt_assets
from customer_assets import write_customers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


class Tree:
    """An object list in the scene-file format, built object by object."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def add(self, name, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), tag=None, layer=None,
            components=(), active=True):
        oid = self.new_id()
        entry = {"id": oid, "name": name, "parent": parent, "position": list(position), "rotation": list(rotation),
                 "scale": list(scale), "components": []}
        if tag:
            entry["tag"] = tag
        if layer is not None:
            entry["layer"] = layer
        if not active:
            entry["active"] = False
        for component in components:
            component = dict(component)
            component["id"] = self.new_id()
            entry["components"].append(component)
        self.objects.append(entry)
        return oid

    def component_id(self, object_id, type_name):
        for entry in self.objects:
            if entry["id"] == object_id:
                for component in entry["components"]:
                    if component["type"] == type_name:
                        return component["id"]
        raise KeyError(type_name)

    def write(self, path):
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            json.dump({"objects": self.objects}, out, indent=1)
            out.write("\n")


def mesh(kind, color, gloss=0.2, name=None):
    material = {"name": name or ("Stock_" + color.strip("#")), "color": color, "floats": {"_Glossiness": gloss}}
    return [{"type": "MeshFilter", "fields": {"mesh": kind}}, {"type": "MeshRenderer", "fields": {"materials": [material]}}]


def shape(tree, parent, kind, color, position, scale, rotation=(0, 0, 0), gloss=0.2, name=None):
    return tree.add(name or kind, parent, position, rotation, scale, components=mesh(kind, color, gloss))


# ---- Layouts: one template per spot arrangement the catalogue uses ----
# kind, builder, fields. Row layouts: rows along x, columns along the depth axis; levels stacked by levelYStep.
NO_SHRINK = 99
LAYOUTS = {
    "IDENTITY": ("LayoutInRows", {"numberOfRows": 1, "numberOfColumns": 1}),
    "FRONT_4x3x1": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 3, "gaps": [0.09, 0.09]}),
    "FRONT_2x2x3": ("LayoutInRows", {"numberOfRows": 2, "numberOfColumns": 2, "gaps": [0.14, 0.1],
                                     "additionalLevels": 2, "decreaseStartingFrom": NO_SHRINK, "levelYStep": 0.19}),
    "FRONT_3x2x1": ("LayoutInRows", {"numberOfRows": 3, "numberOfColumns": 2, "gaps": [0.1, 0.1]}),
    "FRONT_6x2x1": ("LayoutInRows", {"numberOfRows": 6, "numberOfColumns": 2, "gaps": [0.075, 0.08]}),
    "FRONT_4x2x1": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 2, "gaps": [0.1, 0.1]}),
    "CIRCLE_13x1": ("LayoutInCircle", {"numberOfElements": 13, "radius": 0.2}),
    "CIRCLE_11x1": ("LayoutInCircle", {"numberOfElements": 11, "radius": 0.17}),
    "CIRCLE_5x2": ("LayoutInCircle", {"numberOfElements": 5, "radius": 0.12, "additionalLevels": 1,
                                      "decreaseNumBy": 0, "levelYStep": 0.07, "levelRadiusPctStep": 0.0}),
    "CIRCLE_3x1": ("LayoutInCircle", {"numberOfElements": 3, "radius": 0.13}),
    "BOX_3x2x1": ("LayoutInRows", {"numberOfRows": 3, "numberOfColumns": 2, "gaps": [0.15, 0.15]}),
    "BOX_3x3x1": ("LayoutInRows", {"numberOfRows": 3, "numberOfColumns": 3, "gaps": [0.09, 0.09]}),
    "BOX_4x2x1": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 2, "gaps": [0.09, 0.09]}),
    "BOX_4x3x1": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 3, "gaps": [0.09, 0.09]}),
    "FLOW_3x3x2": ("LayoutInRows", {"numberOfRows": 3, "numberOfColumns": 3, "gaps": [0.1, 0.1],
                                    "additionalLevels": 1, "decreaseStartingFrom": NO_SHRINK, "levelYStep": 0.07}),
    "LOOSE_CIRCLE_3x1": ("LayoutInCircle", {"numberOfElements": 3, "radius": 0.16, "randomizeBy": [0.02, 0, 0.02]}),
    "LOOSE_CIRCLE_5x1": ("LayoutInCircle", {"numberOfElements": 5, "radius": 0.14, "randomizeBy": [0.015, 0, 0.015]}),
    "FLOW_4x3x2": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 3, "gaps": [0.085, 0.085],
                                    "additionalLevels": 1, "decreaseStartingFrom": NO_SHRINK, "levelYStep": 0.09}),
    "FLOW_4x3x3": ("LayoutInRows", {"numberOfRows": 4, "numberOfColumns": 3, "gaps": [0.085, 0.085],
                                    "additionalLevels": 2, "decreaseStartingFrom": NO_SHRINK, "levelYStep": 0.075}),
}
PLACING_VALUES = ["IDENTITY", "FRONT_4x3x1", "FRONT_2x2x3", "FRONT_3x2x1", "FRONT_6x2x1", "FRONT_4x2x1",
                  "FRONT_5x1x2", "CIRCLE_13x1", "CIRCLE_11x1", "CIRCLE_5x3", "CIRCLE_5x2", "CIRCLE_3x1", "BOX_3x2x1",
                  "BOX_3x3x1", "BOX_4x2x1", "BOX_4x3x1", "FLOW_3x3x2", "LOOSE_CIRCLE_3x1", "LOOSE_CIRCLE_5x1",
                  "FLOW_4x3x2", "FLOW_4x3x3", "CUSTOM_LAYOUT"]


def layout_capacity(kind):
    builder, fields = LAYOUTS[kind]
    levels = fields.get("additionalLevels", 0) + 1
    if builder == "LayoutInRows":
        return fields["numberOfRows"] * fields["numberOfColumns"] * levels
    return sum(max(0, fields["numberOfElements"] - fields.get("decreaseNumBy", 2) * level) for level in range(levels))


def write_layouts():
    for kind, (builder, fields) in LAYOUTS.items():
        tree = Tree()
        tree.add("Layout_" + kind, components=[
            {"type": builder, "fields": fields},
            {"type": "ShelfPlacing", "fields": {"placingType": PLACING_VALUES.index(kind)}}])
        tree.write("prefabs/Layouts/%s.json" % kind)


# ---- Checkout counter pieces ----
def write_counter_pieces():
    tree = Tree()
    root = tree.add("Plate", components=[{"type": "Plate"}])
    shape(tree, root, "Cylinder", "#f4f1ea", (0, 0.005, 0), (0.3, 0.005, 0.3), gloss=0.6)
    for i, (x, z) in enumerate([(0, 0.07), (0.06, -0.035), (-0.06, -0.035)]):
        tree.add("PlateSpot%d" % i, root, (x, 0.012, z), tag="PlateSpot")
    tree.write("prefabs/Checkout/Plate.json")

    # The counter's spots: one row of siblings along the counter top, used from the far end.
    tree = Tree()
    root = tree.add("CounterSpots", components=[{"type": "ProductPositionsManager", "fields": {
        "platePrefab": "prefabs/Checkout/Plate.json", "saucerPrefab": "prefabs/Checkout/Saucer.json"}}])
    for i in range(8):
        tree.add("CounterSpot%d" % i, root, (-0.49 + 0.14 * i, 0, 0), tag="Spot")
    tree.write("prefabs/Checkout/CounterSpots.json")

    tree = Tree()
    root = tree.add("Saucer")
    shape(tree, root, "Cylinder", "#ffffff", (0, 0.004, 0), (0.14, 0.004, 0.14), gloss=0.6)
    tree.write("prefabs/Checkout/Saucer.json")


# ---- Product items: primitives in the product's colours, the root at the bottom centre ----
PRODUCT_LAYER = 14


def product_root(tree, name, collider_size, collider_center):
    # The collider starts off: it is switched on when the item is made ready to be tapped. On the counter the
    # clerk does not aim (the aim is off there), so a tap straight on the item counts.
    return tree.add(name, layer=PRODUCT_LAYER, components=[
        {"type": "ShopProduct", "fields": {"canInteractWithoutAim": True}},
        {"type": "BoxCollider", "enabled": False, "fields": {"size": list(collider_size), "center": list(collider_center)}}])


def donut(icing):
    def build(tree, root):
        shape(tree, root, "Cylinder", "#d9a25f", (0, 0.013, 0), (0.09, 0.013, 0.09), name="Dough")
        shape(tree, root, "Cylinder", icing, (0, 0.027, 0), (0.082, 0.004, 0.082), gloss=0.5, name="Icing")
        shape(tree, root, "Cylinder", "#3b2a1a", (0, 0.028, 0), (0.025, 0.005, 0.025), name="Hole")
        return (0.09, 0.032, 0.09)
    return build


def croissant(tree, root):
    shape(tree, root, "Capsule", "#d08a35", (0, 0.025, 0), (0.05, 0.06, 0.05), rotation=(0, 0, 90), name="Body")
    for x in (-0.04, 0.04):
        shape(tree, root, "Sphere", "#b8742a", (x, 0.022, 0.01), (0.035, 0.035, 0.035), name="Horn")
    return (0.13, 0.05, 0.06)


def cake(body, top, berry):
    def build(tree, root):
        shape(tree, root, "Cylinder", body, (0, 0.04, 0), (0.2, 0.04, 0.2), name="Sponge")
        shape(tree, root, "Cylinder", top, (0, 0.085, 0), (0.2, 0.006, 0.2), gloss=0.5, name="Topping")
        for i, (x, z) in enumerate([(0.06, 0), (-0.03, 0.05), (-0.03, -0.05)]):
            shape(tree, root, "Sphere", berry, (x, 0.1, z), (0.03, 0.03, 0.03), gloss=0.6, name="Berry%d" % i)
        return (0.2, 0.12, 0.2)
    return build


def parcel(tree, root):
    shape(tree, root, "Cube", "#b08350", (0, 0.07, 0), (0.14, 0.14, 0.14), name="Box")
    shape(tree, root, "Cube", "#e8d7a8", (0, 0.141, 0), (0.03, 0.002, 0.142), name="Tape")
    return (0.14, 0.14, 0.14)


def bottle(body, label, cap, height=0.2, width=0.065):
    def build(tree, root):
        shoulder = height * 0.7
        shape(tree, root, "Cylinder", body, (0, shoulder / 2, 0), (width, shoulder / 2, width), gloss=0.7, name="Body")
        shape(tree, root, "Cylinder", label, (0, shoulder * 0.5, 0), (width * 1.03, shoulder * 0.2, width * 1.03),
              name="Label")
        neck = height - shoulder
        shape(tree, root, "Cylinder", body, (0, shoulder + neck / 2, 0), (width * 0.38, neck / 2, width * 0.38),
              gloss=0.7, name="Neck")
        shape(tree, root, "Cylinder", cap, (0, height, 0), (width * 0.42, 0.008, width * 0.42), name="Cap")
        return (width, height, width)
    return build


def can(color, band):
    def build(tree, root):
        shape(tree, root, "Cylinder", color, (0, 0.06, 0), (0.066, 0.06, 0.066), gloss=0.6, name="Can")
        shape(tree, root, "Cylinder", band, (0, 0.07, 0), (0.067, 0.018, 0.067), gloss=0.6, name="Band")
        shape(tree, root, "Cylinder", "#c9ccd1", (0, 0.121, 0), (0.058, 0.002, 0.058), gloss=0.8, name="Lid")
        return (0.066, 0.122, 0.066)
    return build


def cheesecake(top):
    def build(tree, root):
        shape(tree, root, "Cube", "#a8743f", (0, 0.006, 0), (0.07, 0.012, 0.09), name="Crust")
        shape(tree, root, "Cube", "#f3e6c4", (0, 0.03, 0), (0.07, 0.036, 0.09), name="Cream")
        shape(tree, root, "Cube", top, (0, 0.051, 0), (0.07, 0.006, 0.09), gloss=0.5, name="Topping")
        return (0.07, 0.054, 0.09)
    return build


def cupcake(frosting, paper="#e9e2d0"):
    def build(tree, root):
        shape(tree, root, "Cylinder", paper, (0, 0.02, 0), (0.055, 0.02, 0.055), name="Paper")
        shape(tree, root, "Sphere", frosting, (0, 0.05, 0), (0.065, 0.045, 0.065), gloss=0.4, name="Frosting")
        shape(tree, root, "Sphere", "#c0182b", (0, 0.074, 0), (0.014, 0.014, 0.014), gloss=0.6, name="Top")
        return (0.065, 0.08, 0.065)
    return build


def muffin(top):
    def build(tree, root):
        shape(tree, root, "Cylinder", "#8a5a33", (0, 0.022, 0), (0.058, 0.022, 0.058), name="Paper")
        shape(tree, root, "Sphere", top, (0, 0.05, 0), (0.07, 0.04, 0.07), name="Top")
        return (0.07, 0.07, 0.07)
    return build


def ice_cream_dessert(tree, root):
    shape(tree, root, "Cylinder", "#f7f3ec", (0, 0.02, 0), (0.075, 0.02, 0.075), name="Bowl")
    shape(tree, root, "Sphere", "#f6d3e0", (-0.015, 0.045, 0), (0.04, 0.035, 0.04), name="Scoop")
    shape(tree, root, "Sphere", "#7b4a2a", (0.015, 0.045, 0.01), (0.038, 0.033, 0.038), name="ScoopChoco")
    return (0.075, 0.065, 0.075)


def ice_cream_cup(tree, root):
    shape(tree, root, "Cylinder", "#8fc7e8", (0, 0.035, 0), (0.072, 0.035, 0.072), name="Tub")
    shape(tree, root, "Cylinder", "#ffffff", (0, 0.072, 0), (0.075, 0.004, 0.075), gloss=0.5, name="Lid")
    return (0.075, 0.076, 0.075)


def orange(tree, root):
    shape(tree, root, "Sphere", "#f28a1a", (0, 0.036, 0), (0.072, 0.07, 0.072), gloss=0.35, name="Fruit")
    shape(tree, root, "Cylinder", "#4c7a2b", (0, 0.072, 0), (0.008, 0.004, 0.008), name="Stem")
    return (0.072, 0.075, 0.072)


def coffee_bag(tree, root):
    shape(tree, root, "Cube", "#7a4e2d", (0, 0.09, 0), (0.12, 0.18, 0.08), name="Bag")
    shape(tree, root, "Cube", "#e7d3a7", (0, 0.09, -0.0405), (0.08, 0.06, 0.002), name="Label")
    shape(tree, root, "Cube", "#3d2616", (0, 0.178, 0), (0.122, 0.01, 0.05), name="Fold")
    return (0.12, 0.18, 0.08)


def milk(tree, root):
    shape(tree, root, "Cube", "#fbfbf7", (0, 0.075, 0), (0.07, 0.15, 0.07), name="Carton")
    shape(tree, root, "Cube", "#2f6fc0", (0, 0.06, 0), (0.072, 0.05, 0.072), name="Band")
    shape(tree, root, "Cube", "#fbfbf7", (0, 0.155, 0), (0.05, 0.05, 0.07), rotation=(0, 0, 45), name="Gable")
    return (0.07, 0.18, 0.07)


CHEESECAKES = {"Berry": "#7b2a5a", "Caramel": "#c07a2c", "Cherry": "#b3112b", "Chocolate": "#4a2a17",
               "Lemon": "#f3df5a", "Lime": "#9ccf4a", "Matcha": "#7da552", "Plain": "#f7efd6"}
CUPCAKES = {"Birthday": "#f7b6d2", "Carrot": "#f0a04b", "Chocolate": "#5a3620", "Cherry": "#d2334a",
            "Lemon": "#f5e37a", "Matcha": "#8fbf63", "Orange": "#f39a36", "Rainbow": "#8fd3f4",
            "Strawberry": "#f48fb1", "Cinnamon": "#b9804d"}
MUFFINS = {"Carmel": "#c98a3e", "Spiked": "#5b3a22", "Raspberry": "#c2457a", "Pistachio": "#a7c47a",
           "Cherry": "#a8283d"}

PRODUCT_SHAPES = {
    "DonutWhite": donut("#fbf7f0"), "DonutChoco": donut("#4a2a17"), "Crossaint": croissant,
    "CakeWhite": cake("#f3e7cf", "#ffffff", "#d9263b"), "CakeChoco": cake("#5a3620", "#3b2112", "#f2d16b"),
    "Parcel": parcel, "Coffee": station_assets.drink_cup("#4b2c17", "#ffffff", shape),
    "OrangeJuice": station_assets.drink_cup("#f59a1b", "#e6f2f7", shape),
    "WineRed": bottle("#4a0d18", "#efe6cf", "#1a1a1a", 0.24, 0.075), "Cola": bottle("#3a1e10", "#d51f26", "#d51f26"),
    "WaterStillBottle": bottle("#a9d8f2", "#2f8fd8", "#2160a8", 0.2, 0.07),
    "CherryDrinkCan": can("#9e1030", "#f2f2f2"), "OrangeDrinkCan": can("#f08a1a", "#ffffff"),
    "EnergyDrinkCan": can("#1c1c1c", "#9be22d"),
    "IceCreamDessert": ice_cream_dessert, "IceCreamCup": ice_cream_cup,
    "CakeCherry": cake("#f1d0d6", "#b3112b", "#7a0a1b"), "CakeMango": cake("#f7d27a", "#f4a51c", "#ffffff"),
    "CakeWhippedCream": cake("#f8efe0", "#ffffff", "#f4c2cf"),
    "Orange": orange, "CoffeeBag": coffee_bag, "Milk": milk,
}
for flavour, color in CHEESECAKES.items():
    PRODUCT_SHAPES["Cheesecake" + flavour] = cheesecake(color)
for flavour, color in CUPCAKES.items():
    PRODUCT_SHAPES["Cupcake" + flavour] = cupcake(color)
for flavour, color in MUFFINS.items():
    PRODUCT_SHAPES["Muffin" + flavour] = muffin(color)


def write_products(catalogue):
    for product in catalogue:
        name = product["productPrefabName"].split("/")[-1]
        build = PRODUCT_SHAPES[name]
        tree = Tree()
        root = product_root(tree, name, (0, 0, 0), (0, 0, 0))
        size = build(tree, root)
        tree.objects[0]["components"][1]["fields"] = {"size": list(size), "center": [0, size[1] / 2, 0]}
        tree.write("prefabs/%s.json" % product["productPrefabName"])


# ---- Cardboxes: a brown box with two lid flaps that the "Open" and "Close" clips turn ----
INTERACTABLE_LAYER = 6
CARDBOX_COLOR = "#b98a55"
FLAP_COLOR = "#c79a63"
# name: outer size (width, height, depth), the layouts it carries (every one holds a full box of the
# products that arrive in it), openable.
CARDBOXES = {
    "Cardbox_Small": ((0.5, 0.26, 0.5), ["CIRCLE_13x1", "CIRCLE_11x1", "CIRCLE_5x2", "IDENTITY", "FRONT_4x3x1",
                                         "FRONT_6x2x1", "FRONT_4x2x1", "BOX_4x3x1", "BOX_3x3x1", "FLOW_3x3x2",
                                         "FLOW_4x3x2"], True),
    "Cardbox_Medium": ((0.5, 0.62, 0.42), ["BOX_3x2x1", "FRONT_3x2x1", "CIRCLE_5x2", "FLOW_4x3x3", "FRONT_2x2x3"],
                       True),
    "Cardbox_Large": ((0.56, 0.2, 0.56), ["CIRCLE_3x1", "LOOSE_CIRCLE_3x1"], True),
    "Cardbox_Furniture": ((0.9, 0.7, 0.6), [], True),
    "Cardbox_Equipment": ((0.6, 0.5, 0.5), [], True),
}
FURNITURE_BOXES = ("Cardbox_Furniture", "Cardbox_Equipment")


def write_cardbox_clips():
    for name, angle_left, angle_right in (("Open", -115, 115), ("Close", 0, 0)):
        start_left, start_right = (0, 0) if name == "Open" else (-115, 115)
        clip = {"name": name, "wrap": "ClampForever", "curves": [
            {"path": "FlapLeft", "property": "localEulerAngles", "keys": [[0, [0, 0, start_left]], [0.35, [0, 0, angle_left]]]},
            {"path": "FlapRight", "property": "localEulerAngles", "keys": [[0, [0, 0, start_right]], [0.35, [0, 0, angle_right]]]}]}
        full = os.path.join(ROOT, "animations", "Cardbox_%s.json" % name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            json.dump(clip, out, indent=1)
            out.write("\n")


def write_cardboxes():
    write_cardbox_clips()
    for name, ((w, h, d), layouts, openable) in CARDBOXES.items():
        tree = Tree()
        kind = "CardboxFurniture" if name in FURNITURE_BOXES else "Cardbox"
        root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
            {"type": "Rigidbody", "fields": {"mass": 2.0}},
            {"type": "BoxCollider", "fields": {"size": [w, h, d], "center": [0, h / 2, 0]}},
            {"type": "Animation", "fields": {"clips": ["animations/Cardbox_Open.json", "animations/Cardbox_Close.json"],
                                             "playAutomatically": False}}])
        wall = 0.01
        shape(tree, root, "Cube", CARDBOX_COLOR, (0, wall / 2, 0), (w, wall, d), name="Bottom")
        shape(tree, root, "Cube", CARDBOX_COLOR, (-w / 2 + wall / 2, h / 2, 0), (wall, h, d), name="WallLeft")
        shape(tree, root, "Cube", CARDBOX_COLOR, (w / 2 - wall / 2, h / 2, 0), (wall, h, d), name="WallRight")
        shape(tree, root, "Cube", CARDBOX_COLOR, (0, h / 2, -d / 2 + wall / 2), (w, h, wall), name="WallFront")
        shape(tree, root, "Cube", CARDBOX_COLOR, (0, h / 2, d / 2 - wall / 2), (w, h, wall), name="WallBack")
        shape(tree, root, "Cube", "#e9dcb6", (0, h * 0.55, -d / 2 - 0.001), (w * 0.35, h * 0.25, 0.002), name="Label")
        for side, sign in (("FlapLeft", -1), ("FlapRight", 1)):
            pivot = tree.add(side, root, (sign * w / 2, h, 0))
            shape(tree, pivot, "Cube", FLAP_COLOR, (-sign * w / 4, 0.004, 0), (w / 2, 0.008, d), name="Flap")
        inside = tree.add("Inside", root, (0, wall, 0))
        fields = {"IsOpenable": openable, "Animation": {"ref": tree.component_id(root, "Animation")},
                  "placingTypes": [PLACING_VALUES.index(k) for k in layouts], "placingCenterSpot": {"ref": inside}}
        tree.objects[0]["components"].insert(0, {"id": tree.new_id(), "type": kind, "fields": fields})
        tree.write("prefabs/%s.json" % name)


# ---- Price tag ----
ACTION_SET_PRICE = 8
def write_price_tag():
    tree = Tree()
    root = tree.add("PriceTag", layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [0.1, 0.05, 0.012]}}])
    shape(tree, root, "Cube", "#ffd23f", (0, 0, 0), (0.1, 0.05, 0.01), gloss=0.3, name="Plate")
    text = tree.add("Price", root, (0, 0, -0.006), components=[
        {"type": "TextMesh", "fields": {"text": "-", "fontSize": 36, "characterSize": 0.0009,
                                        "color": [0.08, 0.08, 0.08, 1]}}])
    # Aiming at a tag names price setting, which a tap opens.
    tree.objects[0]["components"].insert(0, {"id": tree.new_id(), "type": "PriceLabel", "fields": {
        "defaultAction": ACTION_SET_PRICE,
        "Price": {"ref": tree.component_id(text, "TextMesh")}, "collid": {"ref": tree.component_id(root, "BoxCollider")}}})
    tree.write("prefabs/Stations/PriceTag.json")


# ---- Cupboards: body, boards, and per board one or more shelves with a layout parent and a price spot ----
SHELF_TYPES = ["FRONT_4x3x1", "FRONT_6x2x1", "FRONT_4x2x1", "FRONT_3x2x1", "BOX_3x2x1", "FRONT_2x2x3"]
FRIDGE_TYPES = ["FRONT_4x3x1", "FRONT_6x2x1", "FRONT_4x2x1", "FRONT_3x2x1", "CIRCLE_5x2", "CIRCLE_3x1",
                "FLOW_3x3x2", "FLOW_4x3x2"]
PASTRY_TYPES = ["CIRCLE_13x1", "CIRCLE_11x1", "LOOSE_CIRCLE_5x1", "CIRCLE_5x2", "CIRCLE_3x1", "LOOSE_CIRCLE_3x1",
                "BOX_4x3x1", "BOX_4x2x1", "BOX_3x3x1", "BOX_3x2x1"]
BASKET_TYPES = ["FLOW_4x3x3", "FLOW_4x3x2"]
# name: storage, part width, depth, height, board heights, shelves per board, parts, layouts, body colour,
# back colour, board colour.
CUPBOARDS = {
    "Shelf1": ("SHELF", 1.0, 0.45, 1.9, [0.12, 0.74, 1.36], 2, 1, SHELF_TYPES, "#e8e3da", "#cfc6b8", "#f4f1ea"),
    "Shelf2": ("SHELF", 1.0, 0.45, 1.9, [0.12, 0.74, 1.36], 2, 2, SHELF_TYPES, "#6f8f9f", "#cfd8dc", "#eceff1"),
    "Fridge": ("FRIDGE", 1.0, 0.55, 1.8, [0.15, 0.55, 0.95, 1.35], 2, 1, FRIDGE_TYPES, "#f4f6f8", "#bcd9ee", "#dfe7ec"),
    "TallFridge": ("FRIDGE", 1.0, 0.55, 2.2, [0.15, 0.55, 0.95, 1.35, 1.75], 2, 1, FRIDGE_TYPES, "#dfe3e8",
                   "#a9cde8", "#e6edf2"),
    "CakeCabinet": ("CABINET", 1.2, 0.6, 1.3, [0.55, 0.95], 2, 1, PASTRY_TYPES, "#7b5a3c", "#efe5d3", "#f7f1e6"),
    "CounterBar": ("TRAY", 1.6, 0.6, 1.0, [0.92], 3, 1, PASTRY_TYPES, "#8d6e52", "#d9c7ae", "#f2e9dc"),
    "GrassRack": ("BASKET", 1.0, 0.5, 1.0, [0.3, 0.7], 2, 1, BASKET_TYPES, "#6c8a3f", "#a8c26e", "#c8a26b"),
}
STORAGE_VALUES = ["SHELF", "FRIDGE", "NONE", "CABINET", "TRAY", "BASKET", "COFFEE_MACHINE", "JUICE_SQUEEZER",
                  "BLENDER"]


def write_cupboards(furniture):
    ids = {f["productPrefabName"].split("/")[-1]: f for f in furniture}
    for name, (storage, width, depth, height, boards, per_board, parts, types, body, back, board) in CUPBOARDS.items():
        tree = Tree()
        total = width * parts
        root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
            {"type": "Cupboard", "fields": {"providesStorage": STORAGE_VALUES.index(storage)}}])
        side = 0.03
        # Back and sides; the front (-z) is open.
        shape(tree, root, "Cube", back, (0, height / 2, depth / 2 - 0.01), (total, height, 0.02), name="Back")
        shape(tree, root, "Cube", body, (-total / 2 + side / 2, height / 2, 0), (side, height, depth), name="SideLeft")
        shape(tree, root, "Cube", body, (total / 2 - side / 2, height / 2, 0), (side, height, depth), name="SideRight")
        shape(tree, root, "Cube", body, (0, height - 0.02, 0), (total, 0.04, depth), name="Top")
        shape(tree, root, "Cube", body, (0, 0.04, 0), (total, 0.08, depth), name="Plinth")
        for entry in tree.objects:
            if entry["parent"] == root:
                entry["components"].append({"id": tree.new_id(), "type": "BoxCollider"})
                entry["layer"] = INTERACTABLE_LAYER
        for p in range(parts):
            part_x = -total / 2 + width * (p + 0.5)
            part = tree.add("Part%d" % p, root, (part_x, 0, 0), components=[{"type": "ShelvesList"}])
            client = tree.add("ClientPosition", part, (0, 0, -depth / 2 - 0.6))
            tree.objects[-2]["components"][0]["fields"] = {"ClientPosition": {"ref": client}}
            for b, y in enumerate(boards):
                if y > 0.13:
                    plank = shape(tree, part, "Cube", board, (0, y - 0.015, 0), (width - 2 * side, 0.03, depth - 0.03),
                                  name="Board%d" % b)
                    tree.objects[-1]["components"].append({"id": tree.new_id(), "type": "BoxCollider"})
                    tree.objects[-1]["layer"] = INTERACTABLE_LAYER
                slot = (width - 2 * side) / per_board
                for k in range(per_board):
                    x = -width / 2 + side + slot * (k + 0.5)
                    gap = (boards[b + 1] - y - 0.03) if b + 1 < len(boards) else (height - 0.04 - y)
                    shelf = tree.add("Shelf%d_%d" % (b, k), part, (x, y, 0), layer=INTERACTABLE_LAYER, components=[
                        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [slot - 0.02, max(0.05, gap - 0.02), depth - 0.06],
                                                           "center": [0, max(0.05, gap - 0.02) / 2, 0]}}])
                    products = tree.add("Products", shelf, (0, 0, 0.0))
                    price = tree.add("PricePosition", shelf, (0, -0.03, -depth / 2 + 0.005))
                    tree.objects[[o["id"] for o in tree.objects].index(shelf)]["components"].insert(0, {
                        "id": tree.new_id(), "type": "Shelf", "fields": {
                            "placingTypes": [PLACING_VALUES.index(t) for t in types],
                            "productsPosition": {"ref": products}, "productPricePosition": {"ref": price}}})
        furniture_assets.finish_cupboard(sys.modules[__name__], tree, root, total, height, depth)
        tree.write("prefabs/Furniture/%s.json" % name)
        assert name in ids, name


def main():
    write_layouts()
    write_counter_pieces()
    checkout_assets.write_all(Tree, shape)
    with open(os.path.join(ROOT, "data", "Products.json")) as f:
        catalogue = json.load(f)["products"]
    write_products(catalogue)
    write_cardboxes()
    write_price_tag()
    payment_assets.write_all(Tree, shape)
    with open(os.path.join(ROOT, "data", "Furniture.json")) as f:
        furniture = json.load(f)["furniture"]
    with open(os.path.join(ROOT, "data", "Equipment.json")) as f:
        equipment = json.load(f)["equipment"]
    write_cupboards(furniture)
    this = sys.modules[__name__]
    furniture_assets.write_all(this, furniture, equipment, station_assets.MACHINE_PATHS)
    station_assets.write_all(Tree, shape, PLACING_VALUES,
                             lambda tree, root, size: furniture_assets.finish_station(this, tree, root, size))
    write_customers(Tree, shape, ROOT)
    dirt_assets.write_all(Tree, shape, ROOT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
