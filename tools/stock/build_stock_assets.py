#!/usr/bin/env python3
"""Writes the stock templates into assets/: the layout templates, the product items, the cardboxes and the
checkout counter's plate and saucer. Run from the repository root; the output is committed."""
import json
import os
import sys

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

    tree = Tree()
    root = tree.add("Saucer")
    shape(tree, root, "Cylinder", "#ffffff", (0, 0.004, 0), (0.14, 0.004, 0.14), gloss=0.6)
    tree.write("prefabs/Checkout/Saucer.json")


def main():
    write_layouts()
    write_counter_pieces()
    return 0


if __name__ == "__main__":
    sys.exit(main())
