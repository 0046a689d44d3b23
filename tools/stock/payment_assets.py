"""Templates the environment hands to customers: the cash bundle and the payment cards they hold out at a
checkout, and the information bubble over their heads. Written by build_stock_assets.py."""

INTERACTABLE_LAYER = 6
CASH, CARD = 0, 1

# name, body colour, stripe colour
CARDS = [("CardBlue", "#2a5fb8", "#e8eef8"), ("CardGold", "#d9a53a", "#fff3d0"), ("CardGreen", "#2f8f5b", "#e3f4ea")]


def payment_root(tree, name, kind, size, center):
    """A payment object tapped without aiming; its collider is larger than the thin model so it is easy to hit."""
    return tree.add(name, layer=INTERACTABLE_LAYER, components=[
        {"type": "PaymentObject", "fields": {"PaymentType": kind, "needOutline": True, "canInteractWithoutAim": True}},
        {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center)}}])


def write_cash(tree_type, shape):
    tree = tree_type()
    root = payment_root(tree, "Cash", CASH, (0.2, 0.06, 0.12), (0, 0.015, 0))
    # A folded stack of bills with a paper band round the middle.
    for k, color in enumerate(("#6fae6a", "#7dbb77", "#68a463")):
        shape(tree, root, "Cube", color, (0.003 * k, 0.004 + 0.007 * k, 0.002 * k), (0.15, 0.006, 0.07),
              rotation=(0, 4 * k - 4, 0), name="Bill%d" % k)
    shape(tree, root, "Cube", "#f1ecd8", (0, 0.012, 0), (0.03, 0.022, 0.072), name="Band")
    tree.write("prefabs/Payment/Cash.json")


def write_cards(tree_type, shape):
    for name, body, stripe in CARDS:
        tree = tree_type()
        root = payment_root(tree, name, CARD, (0.14, 0.05, 0.1), (0, 0.01, 0))
        shape(tree, root, "Cube", body, (0, 0.002, 0), (0.0856, 0.003, 0.054), gloss=0.5, name="Body")
        shape(tree, root, "Cube", stripe, (0, 0.0036, 0.012), (0.0856, 0.0004, 0.008), name="Stripe")
        shape(tree, root, "Cube", "#d8c27a", (-0.025, 0.0036, -0.006), (0.012, 0.0004, 0.009), gloss=0.7,
              name="Chip")
        tree.write("prefabs/Payment/%s.json" % name)


def write_info_label(tree_type, shape):
    tree = tree_type()
    root = tree.add("InfoLabel")
    # The bubble turns its +z face towards what it tracks; the text sits just in front of the backing.
    shape(tree, root, "Cube", "#ffffff", (0, 0, 0), (0.5, 0.16, 0.01), gloss=0.1, name="Backing")
    label = tree.add("Label", root, (0, 0, 0.006), components=[
        {"type": "TextMesh", "fields": {"text": "", "fontSize": 48, "characterSize": 0.01,
                                        "color": [0.15, 0.15, 0.18, 1]}}])
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "Info3dObject",
                                          "fields": {"label": {"ref": tree.component_id(label, "TextMesh")}}})
    tree.write("prefabs/Payment/InfoLabel.json")


def write_all(tree_type, shape):
    write_cash(tree_type, shape)
    write_cards(tree_type, shape)
    write_info_label(tree_type, shape)
