"""The tutorial's part of the interface template: the step panel, the controls lesson and the pointing hand.
make_interface.py calls these with its template and helpers.

The step panel stands at the bottom middle, under the message line and between the joystick and the action
buttons: clear of the aim and of the space above it, where the world arrow floats over what the player looks
at. It is drawn under the full screens (the shop,
the price editor, the pads), which cover the game; the hand that guides through those stays on top. The controls lesson's two pages sit at the top middle and take no input, so the drags
and the joystick they ask for reach the controls under them. The hand waits hidden on a layer of its own, the
last child of the canvas, and goes back there whenever the tutorial hides it.
"""
from make_interface import (CENTER, LEFT, PANEL_DARK, SLICED, TOP_LEFT, WHITE, image, label, rect, ref, screen,
                            stretch, text)

TITLE_GOLD = [1.0, 0.83, 0.3, 1]
LESSON_BACK = [0.08, 0.1, 0.14, 0.86]


def build_tutorial_panel(t, root):
    panel, component = screen(t, "TutorialScreen", root, "TutorialMessageScreen")
    card = t.obj("Content", panel, rect=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 110), size=(640, 150)),
                 components=[image(PANEL_DARK, "panel", SLICED)])
    title = t.obj("Title", card, rect=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -14), size=(-48, 44)),
                  components=[text(32, LEFT, color=TITLE_GOLD), ("RTLSwitcher", {})])
    content = t.obj("Text", card, rect=rect((0, 0), (1, 1), pivot=(0.5, 0), pos=(0, 14), size=(-48, -72)),
                    components=[text(34, TOP_LEFT, wrap=True), ("RTLSwitcher", {})])
    component["fields"] = {"TutorialTitle": ref(title["components"][1]),
                           "TutorialContent": ref(content["components"][1]), "Content": ref(card)}
    return component


def lesson_page(t, parent, name, picture, key, active):
    page = t.obj(name, parent, active=active, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -190), size=(760, 300)),
                 components=[image(LESSON_BACK, "panel", SLICED)])
    t.obj("Picture", page, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(180, 180)),
          components=[image(WHITE, picture)])
    label(t, "Text", page, (720, 80), 38, anchor=(0.5, 0), pos=(0, 56), key=key, wrap=True)
    return page


def build_controls_lesson(t, root):
    lesson, component = screen(t, "ControlsTutorialScreen", root, "ControlsTutorialScreen")
    drag = lesson_page(t, lesson, "DragScreen", "tutorial_look", "TUTORIAL_CONTROLS_LOOK", True)
    move = lesson_page(t, lesson, "MoveScreen", "tutorial_move", "TUTORIAL_CONTROLS_MOVE", False)
    component["fields"] = {"DragScreen": ref(drag), "MoveScreen": ref(move), "infoTime": 1.0}
    return component


def build_hand(t, root):
    layer = t.obj("TutorialHandLayer", root, rect=stretch())
    # The pivot is the fingertip, so the hand points at its spot whatever it is turned by.
    t.obj("TutorialHand", layer, active=False, rect=rect((0.5, 0.5), pivot=(0.375, 0.94), size=(120, 120)),
          components=[image(WHITE, "tutorial_hand")])
    return layer
