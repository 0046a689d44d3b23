#!/usr/bin/env python3
"""Writes the tutorial of the start scene into assets/scenes/Store.json: the tutorial manager and its steps, in
order, with the objects they watch (ids 10000-10999 of the scene; every other entry is left as it is).

The steps reach the objects inside the scene's template instances by path from the instance (the interface
34, the store 33, the store computer 5030); the delivery area 1002 is an object of the scene itself.

Run: python3 tools/tutorial_steps.py [--check]   (--check fails when the scene is out of date)
"""
import json
import sys
from pathlib import Path

SCENE = Path(__file__).resolve().parent.parent / "assets" / "scenes" / "Store.json"
FIRST_ID, LAST_ID = 10000, 10999
INTERFACE, STORE, COMPUTER, DELIVERY = 34, 33, 5030, 1002

# Action types by value (core/actions/ActionType.h).
PICK_UP, PLACE = 0, 5


def ui(path, kind=None):
    reference = {"ref": INTERFACE, "path": path}
    if kind:
        reference["type"] = kind
    return reference


def store(path):
    return {"ref": STORE, "path": path}


SHOP = "ShopScreen/Content"
PRICE = "PriceScreen/Card"
# The hand's fingertip on the left part of a control, the hand lying to its left and pointing right: a control
# draws its children over its earlier siblings only, so the hand lies over what comes before it.
HAND_LEFT = {"HandShift": [-60, 0, 0], "HandRotation": [0, 0, -90]}

# (object name, step kind, description key, fields)
STEPS = [
    # The new store's shelf units take its starter goods: order, stock and price them, open and serve.
    ("OpenComputer", "InteractableOfType", "TUTORIAL_STEP_OPEN_COMPUTER",
     {"Parent": {"ref": COMPUTER}, "TypeName": "Computer"}),
    ("AddToCart", "PressNamedButtonsObjective", "TUTORIAL_STEP_ADD_TO_CART",
     {"parent": ui(SHOP + "/Pages/ProductsPage/Scroll/Content"), "ButtonsName": "AddButton", "ButtonIndexToFocus": 0,
      **HAND_LEFT}),
    ("BuyCart", "CustomActionShowButtonObjective", "TUTORIAL_STEP_BUY_CART",
     {"ButtonsToCheck": ui(SHOP + "/CartBar/BuyButton", "Button"), **HAND_LEFT}),
    ("WaitForDelivery", "NewCardboxSpawned", "TUTORIAL_STEP_WAIT_DELIVERY", {"TutorialObjective": False}),
    ("PickUpTheBox", "ActioneDoneWithArrowObjective", "TUTORIAL_STEP_PICK_BOX",
     {"ActionType": PICK_UP, "ObjectsParent": {"ref": DELIVERY}, "ObjectNameLike": "Cardbox",
      "ArrowPosDiff": [0, 0.3, 0]}),
    # The arrow stands over the first starter unit's middle shelf (its rows are named after their boards).
    ("StockTheShelf", "ActioneDoneWithArrowObjective", "TUTORIAL_STEP_STOCK_SHELF",
     {"ActionType": PLACE, "ActionsNumber": 3, "ObjectsParent": store("Cupboards"), "ObjectNameLike": "Shelf1",
      "ArrowPosDiff": [0, 0.3, 0]}),
    ("TapThePriceTag", "InteractableOfType", "TUTORIAL_STEP_SET_PRICE",
     {"Parent": store("Cupboards"), "TypeName": "Shelf1/PriceLabel", "ArrowPosDiff": [0, 0.15, 0]}),
    ("MoveTheSlider", "SliderChangeObjective", "TUTORIAL_STEP_MOVE_SLIDER",
     {"SliderToCheck": ui(PRICE + "/Slider", "Slider"), **HAND_LEFT}),
    ("ConfirmThePrice", "PressButtonObjective", "TUTORIAL_STEP_CONFIRM_PRICE",
     {"ButtonsToCheck": [ui(PRICE + "/ConfirmButton", "Button")], "ButtonIndexToFocus": 0, **HAND_LEFT}),
    ("OpenTheStore", "InteractableOfType", "TUTORIAL_STEP_OPEN_STORE",
     {"Parent": store("DoorSign"), "TypeName": "OpenShop"}),
    # Ten checkouts reach the store level that the first contract to buy asks for.
    ("ServeCustomers", "CheckoutObjective", "TUTORIAL_STEP_CHECKOUTS", {"CheckoutsNumber": 10}),
    # The contract is bought at the computer: the arrow shows the way back to it.
    ("OpenComputerAgain", "InteractableOfType", "TUTORIAL_STEP_BUY_LICENSE",
     {"Parent": {"ref": COMPUTER}, "TypeName": "Computer"}),
    ("BuyALicence", "NewLicenseObjective", "TUTORIAL_STEP_BUY_LICENSE", {}),
]


def tutorial_objects():
    root = FIRST_ID
    manager = FIRST_ID + 1
    objects = []
    step_refs = []
    next_id = FIRST_ID + 10
    for name, kind, key, fields in STEPS:
        obj_id, comp_id = next_id, next_id + 1
        next_id += 2
        objects.append({"id": obj_id, "name": name, "parent": root,
                        "components": [{"id": comp_id, "type": kind, "fields": {"description": key, **fields}}]})
        step_refs.append({"ref": comp_id})
    assert next_id <= LAST_ID
    head = {"id": root, "name": "Tutorial", "components": [{
        "id": manager, "type": "TutorialManager",
        "fields": {"PlayerObjectives": step_refs, "checkoutsForHints": 2,
                   "GuiHand": ui("TutorialHandLayer/TutorialHand", "RectTransform")}}]}
    return [head] + objects


def main():
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    kept = [o for o in scene["objects"] if not FIRST_ID <= o.get("id", 0) <= LAST_ID]
    scene["objects"] = kept + tutorial_objects()
    text = json.dumps(scene, indent=1, ensure_ascii=False) + "\n"
    if "--check" in sys.argv:
        if SCENE.read_text(encoding="utf-8") != text:
            print("assets/scenes/Store.json: the tutorial is out of date; run tools/tutorial_steps.py")
            return 1
        return 0
    SCENE.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
