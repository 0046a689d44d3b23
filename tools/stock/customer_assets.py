"""Customer pieces for build_stock_assets.py: the walker templates (simple people from primitives with a
head, a shopping bag, hand, money and info points and the walk, idle, buy and give-money clips), the card,
the cash bundle, the failure text bubble and the emoji registry."""
import json
import os
import re

# Shirt, trousers, skin, hair, bag: one walker template each.
PEOPLE = {
    "Customer_Red": ("#c8453c", "#2f3b52", "#f1c7a5", "#3a2a1e", "#e9d8b4"),
    "Customer_Blue": ("#3f73c4", "#4a4a4a", "#c99a76", "#1c1c1c", "#d9c79b"),
    "Customer_Green": ("#4f9a5a", "#6b5538", "#8d5b3e", "#2b1b12", "#f0e4c8"),
    "Customer_Yellow": ("#e1b53a", "#34495e", "#f4d2b8", "#a0652f", "#cfe0e8"),
}
CLIP_NAMES = ["Walk", "Idle", "Buy", "GiveMoney"]


def write_clips(root):
    swing = 25
    clips = {
        # Legs and arms swing in opposition, a step every half second.
        "Walk": ("Loop", [("LegLeft", [(0, [swing, 0, 0]), (0.5, [-swing, 0, 0]), (1.0, [swing, 0, 0])]),
                          ("LegRight", [(0, [-swing, 0, 0]), (0.5, [swing, 0, 0]), (1.0, [-swing, 0, 0])]),
                          ("ArmLeft", [(0, [-swing, 0, 0]), (0.5, [swing, 0, 0]), (1.0, [-swing, 0, 0])]),
                          ("ArmRight", [(0, [swing, 0, 0]), (0.5, [-swing, 0, 0]), (1.0, [swing, 0, 0])])]),
        # Standing, breathing a little.
        "Idle": ("Loop", [("LegLeft", [(0, [0, 0, 0]), (2.0, [0, 0, 0])]),
                          ("LegRight", [(0, [0, 0, 0]), (2.0, [0, 0, 0])]),
                          ("ArmLeft", [(0, [0, 0, 3]), (1.0, [0, 0, 6]), (2.0, [0, 0, 3])]),
                          ("ArmRight", [(0, [0, 0, -3]), (1.0, [0, 0, -6]), (2.0, [0, 0, -3])])]),
        # The right arm reaches forward to the shelf and back.
        "Buy": ("ClampForever", [("ArmRight", [(0, [0, 0, 0]), (0.5, [-80, 0, 0]), (1.2, [-80, 0, 0]),
                                               (1.8, [-20, 0, 0])]),
                                 ("LegLeft", [(0, [0, 0, 0])]), ("LegRight", [(0, [0, 0, 0])])]),
        # The right arm holds the money out towards the counter.
        "GiveMoney": ("ClampForever", [("ArmRight", [(0, [0, 0, 0]), (0.4, [-70, 0, 0])]),
                                       ("LegLeft", [(0, [0, 0, 0])]), ("LegRight", [(0, [0, 0, 0])])]),
    }
    paths = []
    for name in CLIP_NAMES:
        wrap, curves = clips[name]
        data = {"name": name, "wrap": wrap, "curves": [
            {"path": "Model/" + path, "property": "localEulerAngles", "keys": [[t, v] for t, v in keys]}
            for path, keys in curves]}
        rel = "animations/Customer_%s.json" % name
        with open(os.path.join(root, rel), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
        paths.append(rel)
    return paths


def write_person(tree_cls, shape, root_dir, name, colours, clips):
    shirt, trousers, skin, hair, bag = colours
    tree = tree_cls()
    person = tree.add(name, components=[
        {"type": "NavMeshAgent", "fields": {"speed": 1.6, "angularSpeed": 360, "acceleration": 8, "radius": 0.28,
                                            "height": 1.75, "stoppingDistance": 0.05}},
        {"type": "WalkingClient"}])
    model = tree.add("Model", person, components=[{"type": "Animation", "fields": {"clips": clips}}])
    # Legs and arms hang from hip and shoulder pivots so the clips turn them about their tops.
    for side, x in (("Left", -0.1), ("Right", 0.1)):
        leg = tree.add("Leg" + side, model, (x, 0.85, 0))
        shape(tree, leg, "Cube", trousers, (0, -0.42, 0), (0.15, 0.84, 0.18), name="Leg")
        shape(tree, leg, "Cube", "#2a2a2a", (0, -0.82, -0.04), (0.16, 0.06, 0.26), name="Shoe")
    shape(tree, model, "Cube", shirt, (0, 1.17, 0), (0.44, 0.64, 0.24), name="Body")
    arms = {}
    for side, x in (("Left", -0.29), ("Right", 0.29)):
        arm = tree.add("Arm" + side, model, (x, 1.45, 0))
        shape(tree, arm, "Cube", shirt, (0, -0.26, 0), (0.12, 0.56, 0.14), name="Sleeve")
        shape(tree, arm, "Sphere", skin, (0, -0.58, 0), (0.11, 0.11, 0.11), name="Palm")
        arms[side] = arm
    head = tree.add("Head", model, (0, 1.62, 0))
    shape(tree, head, "Sphere", skin, (0, 0, 0), (0.26, 0.3, 0.26), name="Face")
    shape(tree, head, "Sphere", hair, (0, 0.07, 0.02), (0.28, 0.2, 0.28), name="Hair")
    shape(tree, head, "Sphere", "#1a1a1a", (-0.055, 0.02, -0.12), (0.035, 0.035, 0.02), name="EyeLeft")
    shape(tree, head, "Sphere", "#1a1a1a", (0.055, 0.02, -0.12), (0.035, 0.035, 0.02), name="EyeRight")
    bag_obj = tree.add("ShoppingBag", arms["Left"], (0, -0.72, 0))
    shape(tree, bag_obj, "Cube", bag, (0, -0.1, 0), (0.26, 0.3, 0.14), name="Bag")
    shape(tree, bag_obj, "Cube", "#8a6d3b", (0, 0.07, 0), (0.16, 0.04, 0.02), name="Handle")
    bought = tree.add("Bought", bag_obj, (0, -0.05, 0))
    hand = tree.add("HandProductPos", arms["Right"], (0, -0.62, -0.05))
    money = tree.add("MoneyPos", person, (0.25, 1.05, -0.35))
    info = tree.add("InfoPos", person, (0, 2.05, 0))
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "StoreClient", "fields": {
        "BoughtProductParent": {"ref": bought}, "HandProductPos": {"ref": hand}, "MoneyPos": {"ref": money},
        "InfoPos": {"ref": info}, "walkingClient": {"ref": tree.component_id(person, "WalkingClient")}}})
    tree.objects[1]["components"].append({"id": tree.new_id(), "type": "ClientModel", "fields": {
        "head": {"ref": head}, "ShoppingBag": {"ref": bag_obj}}})
    tree.write("prefabs/Customers/%s.json" % name)


# Sprite file of each kind shown; product rows name the class or category they stand for.
EMOJIS = [
    ("NONE", None, None, None),
    ("ANXIOUS", "anxious", None, None), ("AWKWARD", "awkward", None, None), ("FURIOUS", "furious", None, None),
    ("HUNGRY", "hungry", None, None), ("IMPRESSED", "impressed", None, None), ("SLEEPY", "sleepy", None, None),
    ("SAD", "sad", None, None), ("HAPPY", "happy", None, None),
    ("THOUGHT_BACKGROUND", "thought", None, None), ("MENTION_BACKGROUND", "mention", None, None),
    ("ALERT_BACKGROUND", "alert", None, None), ("EXCLAMATION_MARK", "exclamation", None, None),
    ("WHITE_CAKE", "white_cake", "CAKE_WHITE", None), ("CHOCOLATE_CAKE", "chocolate_cake", "CAKE_CHOCO", None),
    ("PRETZEL", "pretzel", None, None), ("CROISSANT", "croissant", "CROSSAINT", None),
    ("COFFEE", "coffee", "COFFEE", None), ("ORANGE_JUICE", "orange_juice", "ORANGE_JUICE", None),
    ("DONUT_WHITE", "donut_white", "DONUT_WHITE", None), ("DONUT_CHOCO", "donut_choco", "DONUT_CHOCO", None),
    ("CATEGORY_CAKE", "category_cake", None, "CAKE"), ("CATEGORY_CHEESECAKE", "category_cheesecake", None, "CHEESECAKE"),
    ("CATEGORY_ICE_CREAM", "category_ice_cream", None, "ICE_CREAM"), ("CATEGORY_COFFEE", "category_coffee", None, "COFFEE"),
    ("CATEGORY_JUICE", "category_juice", None, "JUICE"), ("CATEGORY_MUFFIN", "category_muffin", None, "MUFFIN"),
    ("CATEGORY_SQUARE_CAKE", "category_square_cake", None, "SQUARE_CAKE"),
    ("CATEGORY_CROISSANT", "category_croissant", None, "CROISSANT"), ("CATEGORY_DONUT", "category_donut", None, "DONUT"),
    ("CATEGORY_CUPCAKE", "category_cupcake", None, "CUPCAKE"),
]
MOODS = [
    ("HAPPY", ["HAPPY", "IMPRESSED"]), ("SAD", ["SAD", "AWKWARD"]), ("ANGRY", ["FURIOUS", "ANXIOUS"]),
    ("SLEEPY", ["SLEEPY"]), ("NEUTRAL", []),
]


def write_emoji_registry(root, product_classes, categories):
    rows = []
    for name, sprite, product, category in EMOJIS:
        row = {"name": name}
        if sprite:
            row["sprite"] = "ui/emoji/%s.png" % sprite
        if product:
            assert product in product_classes, product
            row["product"] = product
        if category:
            assert category in categories, category
            row["category"] = category
        rows.append(row)
    data = {"emojis": rows, "moods": [{"name": n, "emojis": e} for n, e in MOODS]}
    with open(os.path.join(root, "data", "Emoji.json"), "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def enum_names(header):
    """The value names of a catalogue enumeration, read from its header's name table."""
    with open(header) as f:
        text = f.read()
    table = text[text.index("names{"):]
    return re.findall(r'"([A-Z0-9_]+)"', table[:table.index("}")])


def write_customers(tree_cls, shape, root):
    catalogue = os.path.join(root, "..", "game", "core", "catalogue")
    product_classes = enum_names(os.path.join(catalogue, "ProductClass.h"))
    categories = enum_names(os.path.join(catalogue, "ProductCategory.h"))
    os.makedirs(os.path.join(root, "prefabs", "Customers"), exist_ok=True)
    clips = write_clips(root)
    for name, colours in PEOPLE.items():
        write_person(tree_cls, shape, root, name, colours, clips)
    write_emoji_registry(root, product_classes, categories)
