"""The checkout templates: the counter with its register, card terminal, cash drawer, displays, queue spots and
the clerk's standing point; the bills and coins the change pad hands over; the cash bundle and the payment
cards customers hold out. Called from build_stock_assets.py, which owns the file writer.

The counter's long side runs along local x. Customers stand and queue on the -z side (the queue goes away from
the counter along -z), the clerk stands on the +z side, and the displays face the clerk.
"""

INTERACTABLE_LAYER = 6

COUNTER_LENGTH, COUNTER_DEPTH, COUNTER_HEIGHT = 1.6, 0.6, 0.9
QUEUE_SPOTS = 4
QUEUE_FIRST, QUEUE_STEP = 0.75, 0.8

# Bills: value in dollars, colour. Coins: value in cents, colour, diameter.
BILLS = [(1, "#8fbf7a"), (5, "#6aa4c8"), (10, "#d9a55a"), (20, "#5aa66f"), (50, "#c77a9a")]
COINS = [(1, "#b87333", 0.019), (5, "#c9ccd1", 0.021), (10, "#d5d8dc", 0.018), (25, "#e1e3e6", 0.024)]


def bill_path(value):
    return "prefabs/Checkout/Money/Bill_%d.json" % value


def coin_path(value):
    return "prefabs/Checkout/Money/Coin_%d.json" % value


def write_money(tree_type, shape):
    for value, colour in BILLS:
        tree = tree_type()
        root = tree.add("Bill_%d" % value)
        shape(tree, root, "Cube", colour, (0, 0.001, 0), (0.156, 0.002, 0.066), name="Note")
        shape(tree, root, "Cube", "#f4f1e4", (0, 0.0022, 0), (0.05, 0.0004, 0.044), name="Portrait")
        tree.write(bill_path(value))
    for value, colour, size in COINS:
        tree = tree_type()
        root = tree.add("Coin_%d" % value)
        shape(tree, root, "Cylinder", colour, (0, 0.001, 0), (size, 0.001, size), gloss=0.8, name="Coin")
        tree.write(coin_path(value))


def text_mesh(text, size, colour, font=48):
    return {"type": "TextMesh", "fields": {"text": text, "fontSize": font, "characterSize": size, "color": colour}}


def write_checkout(tree_type, shape):
    tree = tree_type()
    root = tree.add("Checkout", layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [COUNTER_LENGTH, COUNTER_HEIGHT + 0.02, COUNTER_DEPTH + 0.04],
                                           "center": [0, (COUNTER_HEIGHT + 0.02) / 2, 0]}}])
    top = COUNTER_HEIGHT

    # Counter body: a panelled cabinet with a kick plinth and a light top; the belt on the customer's half.
    shape(tree, root, "Cube", "#4f6478", (0, 0.05, 0), (COUNTER_LENGTH - 0.04, 0.1, COUNTER_DEPTH - 0.06),
          name="Plinth")
    body = shape(tree, root, "Cube", "#5f7a93", (0, 0.47, 0), (COUNTER_LENGTH, 0.74, COUNTER_DEPTH), name="Body")
    shape(tree, root, "Cube", "#f0a43a", (0, 0.6, -COUNTER_DEPTH / 2 - 0.002), (COUNTER_LENGTH, 0.06, 0.004),
          name="Stripe")
    shape(tree, root, "Cube", "#ebe6dc", (0, top - 0.02, 0), (COUNTER_LENGTH + 0.06, 0.04, COUNTER_DEPTH + 0.04),
          gloss=0.5, name="Top")
    belt_x = 0.24
    shape(tree, root, "Cube", "#26292e", (belt_x, top + 0.004, -0.05), (1.06, 0.008, 0.36), gloss=0.1,
          name="Belt")
    for side in (-1, 1):
        shape(tree, root, "Cube", "#b9c0c8", (belt_x, top + 0.012, -0.05 + side * 0.19), (1.08, 0.024, 0.02),
              gloss=0.7, name="BeltRail")
    spots = tree.add("CounterSpots", root, (belt_x, top + 0.008, -0.05))
    tree.objects[-1]["template"] = "prefabs/Checkout/CounterSpots.json"
    del tree.objects[-1]["components"]
    look_at = tree.add("LookAt", root, (belt_x - 0.1, top, -0.05))

    # Register on the clerk's side at the left end, its display facing the clerk, the cash drawer below it.
    reg_x, reg_z = -0.56, 0.1
    shape(tree, root, "Cube", "#3a3f46", (reg_x, top + 0.05, reg_z), (0.36, 0.1, 0.32), name="RegisterBase")
    shape(tree, root, "Cube", "#1d2024", (reg_x, top + 0.105, reg_z + 0.05), (0.28, 0.01, 0.14),
          name="Keyboard")
    drawer = tree.add("CashDrawer", root, (reg_x, top - 0.11, COUNTER_DEPTH / 2 - 0.17))
    shape(tree, drawer, "Cube", "#2f343a", (0, 0, 0), (0.42, 0.12, 0.36), name="Box")
    shape(tree, drawer, "Cube", "#8a9099", (0, 0, 0.181), (0.4, 0.1, 0.004), name="Front")
    shape(tree, drawer, "Cube", "#d9dde2", (0, 0.01, 0.186), (0.12, 0.016, 0.008), gloss=0.8, name="Handle")
    shape(tree, root, "Cylinder", "#3a3f46", (reg_x, top + 0.2, reg_z - 0.06), (0.03, 0.1, 0.03), name="Pole")
    display = tree.add("Display", root, (reg_x, top + 0.36, reg_z - 0.06), rotation=(0, 180, 0))
    shape(tree, display, "Cube", "#1d2024", (0, 0, 0.012), (0.34, 0.2, 0.02), name="Frame")
    shape(tree, display, "Cube", "#0c2a1e", (0, 0.03, -0.0005), (0.3, 0.09, 0.004), name="Screen")
    to_pay = tree.add("ToPay", display, (0, 0.03, -0.004), components=[
        text_mesh("$0.00", 0.0016, [0.45, 1.0, 0.6, 1])])
    # Cash view: received (note), change due (coin) and the change being given, on the lower half.
    cash = tree.add("CashView", display, (0, -0.05, 0), active=False)
    shape(tree, cash, "Cube", "#111417", (0, 0, -0.001), (0.32, 0.08, 0.004), name="Back")
    labels = {}
    for i, (name, chip) in enumerate((("Received", "#8fbf7a"), ("Change", "#e1b64a"), ("Giving", None))):
        x = -0.105 + 0.105 * i
        if chip:
            shape(tree, cash, "Cube", chip, (x - 0.035, 0.022, -0.004), (0.018, 0.01, 0.002), name=name + "Chip")
        labels[name] = tree.add(name, cash, (x, -0.004, -0.004), components=[
            text_mesh("0.00", 0.0009, [1, 1, 1, 1])])
    tree.objects[[o["id"] for o in tree.objects].index(cash)]["components"].append({
        "id": tree.new_id(), "type": "ChangeLabels", "fields": {
            name: {"ref": tree.component_id(oid, "TextMesh")} for name, oid in labels.items()}})

    # Card terminal on the customer's side of the register: its stand always, the lit screen while paying.
    term = tree.add("CardTerminal", root, (reg_x + 0.02, top, -0.16), rotation=(0, 180, 0))
    shape(tree, term, "Cube", "#2b2f35", (0, 0.015, 0), (0.1, 0.03, 0.17), name="Stand")
    shape(tree, term, "Cube", "#1a1d21", (0, 0.045, 0.01), (0.085, 0.03, 0.15), rotation=(-18, 0, 0),
          name="Body")
    for row in range(3):
        for col in range(3):
            shape(tree, term, "Cube", "#c9ccd1", (-0.024 + 0.024 * col, 0.064 - 0.008 * row, 0.048 - 0.022 * row),
                  (0.016, 0.004, 0.012), rotation=(-18, 0, 0), name="Key")
    card_pos = tree.add("CardPos", term, (0, 0.07, -0.05))
    card_view = tree.add("CardView", term, (0, 0.07, -0.035), active=False)
    shape(tree, card_view, "Cube", "#7fd7ff", (0, 0, 0), (0.07, 0.004, 0.045), rotation=(-18, 0, 0),
          name="Screen")
    terminal_value = tree.add("TerminalValue", card_view, (0, 0.004, 0), rotation=(72, 180, 0), components=[
        text_mesh("", 0.0006, [0.05, 0.1, 0.2, 1])])

    # Change: bills and coins come out of the drawer and are piled on the counter in front of the customer.
    change_spawn = tree.add("ChangeSpawnPoint", root, (reg_x, top + 0.01, COUNTER_DEPTH / 2 - 0.1))
    change_point = tree.add("ChangePoint", root, (reg_x + 0.3, top + 0.005, -0.18))

    # The sign after a correct payment: grown from zero to its shown scale, so its parts are unit sized.
    sign = tree.add("PaymentCorrect", root, (belt_x - 0.2, top + 0.55, 0), scale=(0, 0, 0), active=False,
                    rotation=(0, 180, 0))
    shape(tree, sign, "Cube", "#2fb35a", (0, 0, 0), (1, 1, 0.2), gloss=0.4, name="Panel")
    shape(tree, sign, "Cube", "#ffffff", (-0.14, -0.06, -0.11), (0.1, 0.3, 0.02), rotation=(0, 0, 40),
          name="CheckShort")
    shape(tree, sign, "Cube", "#ffffff", (0.1, 0.04, -0.11), (0.1, 0.55, 0.02), rotation=(0, 0, -30),
          name="CheckLong")

    # Queue spots on the customer's side, head first; the clerk's standing point behind the counter.
    queue = [tree.add("Queue%d" % i, root, (belt_x - 0.1, 0, -(QUEUE_FIRST + QUEUE_STEP * i)))
             for i in range(QUEUE_SPOTS)]
    tree.add("ClerkSpot", root, (belt_x - 0.1, 0, COUNTER_DEPTH / 2 + 0.6),
             components=[{"type": "OperableStandingPoint"}])

    tree.objects[0]["components"].insert(0, {"id": tree.new_id(), "type": "Checkout", "fields": {
        "queuePositions": [{"ref": q} for q in queue],
        "toPayAmount": {"ref": tree.component_id(to_pay, "TextMesh")},
        "lookAt": {"ref": look_at},
        "CashPaymentView": {"ref": tree.component_id(cash, "ChangeLabels")},
        "changeSpawnPoint": {"ref": change_spawn},
        "changePoint": {"ref": change_point},
        "PaymentCorrect": {"ref": sign},
        "CardPaymentView": {"ref": card_view},
        "TerminalValue": {"ref": tree.component_id(terminal_value, "TextMesh")},
        "CardPos": {"ref": card_pos},
        # The outline goes round the cabinet body, the counter's largest piece.
        "ToOutline": {"ref": tree.component_id(body, "MeshRenderer")}}})
    assert spots
    tree.write("prefabs/Checkout/Checkout.json")


def write_all(tree_type, shape):
    write_money(tree_type, shape)
    write_checkout(tree_type, shape)
