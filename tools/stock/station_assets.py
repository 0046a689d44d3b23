"""Station templates: the drink machines (coffee machine and juice squeezer) with their cup shelf, spout and
drop point, the pour streams with their splash, the drink cups with their liquid filler, the door sign with
its two plates and the store computer. Called from build_stock_assets.py; the output is committed."""

INTERACTABLE_LAYER = 6
# Layer of the surfaces a pour stream lands on: the machines' drip trays and the cups' insides.
LIQUID_LAYER = 4
LIQUID_MASK = (1 << LIQUID_LAYER) | 0x800
FLAT_SURFACE = 0x8000
FLOOR = 0x800
ACTIONS = {"STAND_CUP": 21, "ACT": 22}
ACTION_CLOSE, ACTION_USE, ACTION_OPEN_SHOP = 3, 6, 9
PLAYER_EFFECTS = {"COFFEE_BREW": 12, "JUICER": 13}
COFFEE_BAG, ORANGE, COFFEE, ORANGE_JUICE = 44, 43, 7, 8

# Cup sizes (metres): outer radius and height; the liquid body sits inside the translucent wall.
CUP_RADIUS = 0.035
CUP_HEIGHT = 0.09


def material(color, gloss=0.2, shader=None, name=None):
    entry = {"name": name or ("Station_" + color.strip("#")), "color": color, "floats": {"_Glossiness": gloss}}
    if shader:
        entry["shader"] = shader
    return entry


def drink_cup(liquid, cup_color, shape):
    """A cup item: a translucent wall, an opaque base, a rim and a conical liquid body driven by a filler; a
    collider on the liquid layer inside takes the pour stream."""
    def build(tree, root):
        wall = cup_color + "80"
        tree.add("Wall", root, (0, CUP_HEIGHT / 2, 0), scale=(2 * CUP_RADIUS, CUP_HEIGHT / 2, 2 * CUP_RADIUS),
                 components=[{"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
                             {"type": "MeshRenderer", "fields": {"materials": [
                                 material(wall, 0.5, "Transparent", "Station_CupWall")]}}])
        shape(tree, root, "Cylinder", cup_color, (0, 0.003, 0), (2 * CUP_RADIUS, 0.003, 2 * CUP_RADIUS), name="Base")
        shape(tree, root, "Cylinder", "#d9d4cc", (0, CUP_HEIGHT, 0), (2 * CUP_RADIUS + 0.004, 0.003,
                                                                       2 * CUP_RADIUS + 0.004), name="Rim")
        # The filler's shapes are in units of a frustum of height 1; the object's scale fits it into the cup.
        width = 2 * (CUP_RADIUS - 0.003)
        liquid_id = tree.add("Liquid", root, (0, 0.006, 0), scale=(width, CUP_HEIGHT - 0.014, width), components=[
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"materials": [material(liquid, 0.7)]}},
            {"type": "DynamicConicalFrustum", "fields": {
                "_height": 1.0, "_bottomRadius": 0.42, "_topRadius": 0.5, "nbSides": 18}}])
        tree.add("PourTarget", root, (0, 0.01, 0), layer=LIQUID_LAYER, components=[
            {"type": "BoxCollider", "fields": {"size": [2 * CUP_RADIUS - 0.01, 0.02, 2 * CUP_RADIUS - 0.01]}}])
        components = tree.objects[0]["components"]
        components.append({"id": tree.new_id(), "type": "Cup"})
        components.append({"id": tree.new_id(), "type": "ConicalFiller", "fields": {
            "target": {"ref": tree.component_id(liquid_id, "DynamicConicalFrustum")},
            "materialTarget": {"ref": tree.component_id(liquid_id, "MeshRenderer")},
            "allowForSourceMaterial": True}})
        return (2 * CUP_RADIUS, CUP_HEIGHT, 2 * CUP_RADIUS)
    return build


def write_stream(Tree, name, color):
    tree = Tree()
    root = tree.add(name, components=[
        {"type": "LineRenderer", "fields": {
            "startWidth": 0.012, "endWidth": 0.009, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1],
            "positions": [[0, 0, 0], [0, 0, 0]], "materials": [material(color, 0.7, "Unlit", "Stream_" + name)]}},
        {"type": "LiquidStream", "fields": {"groundForLiquid": LIQUID_MASK}}])
    splash = tree.add("Splash", root, rotation=(-90, 0, 0), active=False, components=[
        {"type": "ParticleSystem", "fields": {
            "startLifetime": 0.3, "startSpeed": 0.35, "startSize": 0.01, "startColor": hex_rgba(color),
            "gravityModifier": 0.3, "emissionRate": 60, "coneAngle": 70, "maxParticles": 60}}])
    tree.objects[0]["components"][1]["fields"]["endSplashParticle"] = {"ref": tree.component_id(splash, "ParticleSystem")}
    tree.write("prefabs/Stations/%s.json" % name)


def hex_rgba(color):
    value = color.strip("#")
    return [int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4)] + [1.0]


# name: catalogue storage value, served drink, ingredients, speeds, sound, stream, body, accent, head colours.
MACHINES = {
    "CoffeeMachine": (6, COFFEE, [COFFEE_BAG], [0.25], "COFFEE_BREW", "StreamCoffee", "#2d2f33", "#b8bcc2",
                      "#c0392b"),
    "Squeezer": (7, ORANGE_JUICE, [ORANGE], [0.5], "JUICER", "StreamJuice", "#f2f2ee", "#f39c12", "#7fb33a"),
}
MACHINE_PATHS = ["Equipment/" + name for name in MACHINES]
STREAMS = {"StreamCoffee": "#4b2c17", "StreamJuice": "#f59a1b"}


def write_machine(Tree, shape, name, row, identity_value, finish_piece):
    storage, drink, ingredients, speeds, sound, stream, body, accent, head = row
    tree = Tree()
    width, depth, height = 0.34, 0.34, 0.46
    root = tree.add(name, layer=INTERACTABLE_LAYER, components=[
        {"type": "Cupboard", "fields": {"providesStorage": storage, "AllowedPlacing": FLAT_SURFACE | FLOOR,
                                        "availableActionTypes": [ACTIONS["STAND_CUP"], ACTIONS["ACT"]]}},
        {"type": "CoffeeMachine" if name == "CoffeeMachine" else "Operable"},
        {"type": "BoxCollider", "fields": {"size": [width, height, depth], "center": [0, height / 2, 0]}}])
    # Back column, head with the spout, base with the drip tray; the cup stands under the spout in front.
    shape(tree, root, "Cube", body, (0, height / 2, depth / 2 - 0.06), (width, height, 0.12), name="Column")
    shape(tree, root, "Cube", body, (0, height - 0.05, 0), (width, 0.1, depth), name="Head")
    shape(tree, root, "Cube", accent, (0, height - 0.1, -depth / 2 + 0.005), (width - 0.04, 0.012, 0.01), name="Band")
    shape(tree, root, "Cylinder", accent, (0, height - 0.115, -0.04), (0.03, 0.015, 0.03), name="Spout")
    shape(tree, root, "Cube", body, (0, 0.02, 0), (width, 0.04, depth), name="Base")
    tray = shape(tree, root, "Cube", "#8a8f96", (0, 0.042, -0.04), (0.16, 0.004, 0.16), name="DripTray")
    tree.objects[-1]["layer"] = LIQUID_LAYER
    tree.objects[-1]["components"].append({"id": tree.new_id(), "type": "BoxCollider"})
    shape(tree, root, "Sphere", head, (width / 2 - 0.05, height - 0.05, -depth / 2 - 0.004), (0.03, 0.03, 0.01),
          name="Light")
    origin = tree.add("Origin", root, (0, height - 0.125, -0.04))
    drop = tree.add("DropPoint", root, (0, 0.045, -0.04))
    part = tree.add("Part0", root, components=[{"type": "ShelvesList"}])
    client = tree.add("ClientPosition", part, (0, 0, -depth / 2 - 0.6))
    tree.objects[-2]["components"][0]["fields"] = {"ClientPosition": {"ref": client}}
    shelf = tree.add("CupShelf", part, (0, 0.044, -0.04), layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.16, 0.12, 0.16], "center": [0, 0.06, 0]}}])
    products = tree.add("Products", shelf)
    price = tree.add("PricePosition", shelf, (0, -0.01, -0.085))
    tree.objects[[o["id"] for o in tree.objects].index(shelf)]["components"].insert(0, {
        "id": tree.new_id(), "type": "Shelf", "fields": {
            "placingTypes": [identity_value], "productsPosition": {"ref": products},
            "productPricePosition": {"ref": price}}})
    tree.objects[0]["components"].append({"id": tree.new_id(), "type": "DrinkMachine", "fields": {
        "origin": {"ref": origin}, "dropPoint": {"ref": drop},
        "streamPrefab": "prefabs/Stations/%s.json" % stream, "cupToSpawnId": drink,
        "providesStorage": [storage], "servedDrinkIds": [drink], "requiredIngredientIds": ingredients,
        "ingredientsConsumptionSpeed": speeds, "MachineSound": PLAYER_EFFECTS[sound]}})
    finish_piece(tree, root, (width, height, depth))
    tree.write("prefabs/Equipment/%s.json" % name)


def write_door_sign(Tree, shape):
    """The sign on the door: a frame and two plates, "OPEN" in green and "CLOSED" in red; the sign shows one."""
    tree = Tree()
    root = tree.add("DoorSign", layer=INTERACTABLE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [0.5, 0.25, 0.05]}}])
    shape(tree, root, "Cube", "#3b2f2a", (0, 0, 0.012), (0.52, 0.27, 0.02), name="Frame")
    shape(tree, root, "Cylinder", "#9a9a9a", (0, 0.2, 0.012), (0.01, 0.07, 0.01), name="Hanger")
    plates = {}
    faces = {}
    for key, color, text, scale in (("Opened", "#2e9e4f", "OPEN", 0.0), ("Closed", "#c0392b", "CLOSED", 1.0)):
        plate = tree.add("Plate" + key, root, scale=(1, 1, 1) if scale else (0, 1, 0), components=[
            {"type": "PlateModel"}])
        face = shape(tree, plate, "Cube", color, (0, 0, 0), (0.48, 0.22, 0.012), name="Face")
        # Sized so that the longer word, "CLOSED", fits inside the plate.
        tree.add("Text", plate, (0, 0, -0.008), components=[
            {"type": "TextMesh", "fields": {"text": text, "fontSize": 64, "characterSize": 0.0022,
                                            "color": [1, 1, 1, 1], "anchor": 4}}])
        tree.objects[[o["id"] for o in tree.objects].index(plate)]["components"][0]["fields"] = {
            "toOutline": {"ref": tree.component_id(face, "MeshRenderer")}}
        plates[key] = plate
        faces[key] = face
    tree.objects[0]["components"].insert(0, {"id": tree.new_id(), "type": "OpenShop", "fields": {
        "defaultAction": ACTION_OPEN_SHOP, "closeAction": ACTION_CLOSE,
        "innerModelOpened": {"ref": tree.component_id(plates["Opened"], "PlateModel")},
        "innerModelClosed": {"ref": tree.component_id(plates["Closed"], "PlateModel")},
        "ToOutline": {"ref": tree.component_id(faces["Closed"], "MeshRenderer")}}})
    tree.write("prefabs/Stations/DoorSign.json")


def write_computer(Tree, shape):
    """The store computer on its desk: a monitor with a lit blue screen, a stand and a keyboard."""
    tree = Tree()
    root = tree.add("StoreComputer", layer=INTERACTABLE_LAYER, components=[
        {"type": "Computer"},
        {"type": "BoxCollider", "fields": {"size": [0.56, 0.46, 0.4], "center": [0, 0.23, 0]}}])
    shape(tree, root, "Cube", "#1f2226", (0, 0.3, 0.05), (0.54, 0.32, 0.03), name="Monitor")
    screen = shape(tree, root, "Cube", "#3d8fe0", (0, 0.3, 0.034), (0.5, 0.28, 0.004), gloss=0.8, name="Screen")
    tree.add("Title", root, (0, 0.33, 0.03), components=[
        {"type": "TextMesh", "fields": {"text": "SHOP", "fontSize": 64, "characterSize": 0.003,
                                        "color": [1, 1, 1, 1], "anchor": 4}}])
    shape(tree, root, "Cube", "#2b2f33", (0, 0.1, 0.07), (0.05, 0.12, 0.03), name="Stand")
    shape(tree, root, "Cube", "#2b2f33", (0, 0.01, 0.07), (0.22, 0.02, 0.16), name="Foot")
    shape(tree, root, "Cube", "#d9dde2", (0, 0.012, -0.12), (0.42, 0.024, 0.14), name="Keyboard")
    tree.objects[0]["components"][0]["fields"] = {"ToOutline": {"ref": tree.component_id(screen, "MeshRenderer")},
                                                  "defaultAction": ACTION_USE}
    tree.write("prefabs/Stations/StoreComputer.json")


def write_all(Tree, shape, placing_values, finish_piece):
    """finish_piece(tree, root, size) gives a machine the fields every furniture piece shares."""
    for name, color in STREAMS.items():
        write_stream(Tree, name, color)
    for name, row in MACHINES.items():
        write_machine(Tree, shape, name, row, placing_values.index("IDENTITY"), finish_piece)
    write_door_sign(Tree, shape)
    write_computer(Tree, shape)
