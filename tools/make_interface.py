#!/usr/bin/env python3
"""Writes the interface templates of the store scene from the layout below.

assets/prefabs/Interface.json        the canvas with the screen hub, the HUD and every screen the hub holds
assets/prefabs/CTAMessageEntry.json  one entry of the call-to-action list
assets/prefabs/Shop/*.json           the shop's entries (tools/interface_shop.py lays out the shop)

The canvas is laid out for 1920x1080 and scales with the window (half width, half height matching), so
1280x720 shows the same layout at two thirds of the size. Widgets are anchored to the corner or edge they
sit at. The bottom-left corner (the movement joystick, 440x360) is left free and the middle of the screen
(the aim and its hold ring) too; the action buttons stand at the right edge over the look area, as on a touch
screen, and the message line above the height of the joystick.

Run: python3 tools/make_interface.py [--check]   (--check fails when the committed files are out of date)
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PREFABS = ROOT / "assets" / "prefabs"

# Text alignment values of the toolkit.
TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT = 0, 1, 2, 3, 4, 5
# Image types and fill methods.
SLICED, FILLED = 1, 2
HORIZONTAL, RADIAL = 0, 2
# View animations.
FADE, FADE_SCALE = 1, 3

PANEL_DARK = [0.08, 0.1, 0.14, 0.78]
WHITE = [1, 1, 1, 1]
BUTTON_BLUE = [0.16, 0.47, 0.86, 1]
BUTTON_ORANGE = [0.93, 0.5, 0.13, 1]
BUTTON_GREEN = [0.2, 0.66, 0.33, 1]
NOTICE_GREEN = [0.13, 0.42, 0.27, 0.92]
BAR_BACK = [0.2, 0.22, 0.28, 0.9]
BAR_FILL = [1.0, 0.78, 0.2, 1]
TABLE = "GrocellaLocalization"
ACTION_BUTTONS = 4


class Template:
    """Objects and components with file-unique ids."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def obj(self, name, parent=None, active=True, rect=None, components=()):
        entry = {"id": self.new_id(), "name": name}
        if parent is not None:
            entry["parent"] = parent["id"]
        if not active:
            entry["active"] = False
        entry["components"] = []
        if rect is not None:
            self.comp(entry, "RectTransform", **rect)
        for kind, fields in components:
            self.comp(entry, kind, **fields)
        self.objects.append(entry)
        return entry

    def comp(self, entry, kind, **fields):
        component = {"id": self.new_id(), "type": kind}
        if fields:
            component["fields"] = fields
        entry["components"].append(component)
        return component

    def write(self, path):
        return json.dumps({"objects": self.objects}, indent=1, ensure_ascii=False) + "\n"


def ref(component_or_object):
    return {"ref": component_or_object["id"]}


def rect(anchor_min, anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect((0, 0), (1, 1), size=(0, 0))


def image(color, sprite=None, kind=0, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast, "type": kind}
    if sprite:
        fields["sprite"] = sprite
    fields.update(extra)
    return ("Image", fields)


def text(size, align=CENTER, color=WHITE, value=None, wrap=False):
    fields = {"fontSize": size, "alignment": align, "color": color, "raycastTarget": False, "wordWrapping": wrap}
    if value is not None:
        fields["text"] = value
    return ("Text", fields)


def label(t, name, parent, size, font, align=CENTER, key=None, rtl=True, value=None, wrap=False, pos=(0, 0),
          anchor=None):
    """A text element filling its parent (or sized and placed), localized by key, flipped for Arabic."""
    components = [text(font, align, value=value, wrap=wrap)]
    if key:
        components.append(("LocalizedText", {"table": TABLE, "key": key}))
    if rtl:
        components.append(("RTLSwitcher", {}))
    r = rect((0, 0), (1, 1), size=(-24, 0)) if size is None else rect(anchor or (0.5, 0.5), pos=pos, size=size)
    return t.obj(name, parent, rect=r, components=components)


def view(hidden=True, animation=FADE):
    return ("View", {"animation": animation, "showDuration": 0.2, "hideDuration": 0.15, "startHidden": hidden})


def screen(t, name, parent, kind, hidden=True, animation=FADE, fields=None):
    o = t.obj(name, parent, rect=stretch(), components=[view(hidden, animation)])
    component = t.comp(o, kind, **(fields or {}))
    return o, component


def button(t, name, parent, r, color, caption_key=None, call=None, font=34):
    o = t.obj(name, parent, rect=r,
              components=[image(color, "panel", SLICED, raycast=True), ("AnimatedButton", {})])
    if call:
        t.comp(o, "ButtonCall", call=call)
    caption = label(t, "Caption", o, None, font, key=caption_key)
    return o, caption


def build_interface():
    import interface_checkout  # the checkout's and the stock's screens, in their own module
    import interface_tutorial  # the tutorial's panel, controls lesson and pointing hand

    t = Template()
    root = t.obj("Interface", rect=rect((0, 0), (0, 0), pivot=(0, 0), size=(0, 0)),
                 components=[("Canvas", {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5})])
    hub = t.comp(root, "MainUIManager")
    links = {}

    # Always on: counters, level, clock, call-to-action list and the hold ring.
    hud = t.obj("HUD", root, rect=stretch())

    counters = t.obj("Counters", hud, rect=rect((0, 1), pivot=(0, 1), pos=(40, -36), size=(300, 176)))
    dollars_panel = t.obj("Dollars", counters, rect=rect((0, 1), pivot=(0, 1), size=(300, 80)),
                          components=[image(PANEL_DARK, "panel", SLICED)])
    t.obj("Icon", dollars_panel, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(60, 60)),
          components=[image(WHITE, "dollar")])
    dollars_text = t.obj("Amount", dollars_panel, rect=rect((0, 0), (1, 1), pivot=(0, 0.5), pos=(84, 0),
                                                            size=(-100, 0)),
                         components=[text(44, LEFT, value="0.00")])
    premium_panel = t.obj("Premium", counters, rect=rect((0, 1), pivot=(0, 1), pos=(0, -96), size=(300, 80)),
                          components=[image(PANEL_DARK, "panel", SLICED)])
    t.obj("Icon", premium_panel, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(60, 60)),
          components=[image(WHITE, "premium")])
    premium_text = t.obj("Amount", premium_panel, rect=rect((0, 0), (1, 1), pivot=(0, 0.5), pos=(84, 0),
                                                            size=(-100, 0)),
                         components=[text(44, LEFT, value="0")])
    links["CurrencyCounters"] = t.comp(counters, "CurrencyCounters", Dollars=ref(dollars_text["components"][1]),
                                       PremiumCurrency=ref(premium_text["components"][1]))

    level = t.obj("StoreLevel", hud, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -36), size=(440, 112)),
                  components=[image(PANEL_DARK, "panel", SLICED)])
    level_label = label(t, "Label", level, (400, 56), 38, anchor=(0.5, 1), pos=(0, -34), value="Level 1")
    bar = t.obj("Bar", level, rect=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 18), size=(392, 24)),
                components=[image(BAR_BACK, "panel", SLICED)])
    fill = t.obj("Fill", bar, rect=stretch(),
                 components=[image(BAR_FILL, None, FILLED, fillMethod=HORIZONTAL, fillAmount=0)])
    fill_bar = t.comp(fill, "ProgressBar", ImageFill=ref(fill["components"][1]))
    links["StoreLevel"] = t.comp(level, "StoreLevelView", label=ref(level_label["components"][1]),
                                 progress=ref(fill_bar))

    calendar = t.obj("Calendar", hud, rect=rect((1, 1), pivot=(1, 1), pos=(-40, -36), size=(300, 130)),
                     components=[image(PANEL_DARK, "panel", SLICED)])
    day = label(t, "Day", calendar, (280, 48), 32, anchor=(0.5, 1), pos=(0, -32))
    hour = label(t, "Hour", calendar, (280, 60), 48, anchor=(0.5, 0), pos=(0, 38), rtl=False, value="08:00 AM")
    t.comp(calendar, "CalendarView", dayLabel=ref(day["components"][1]), hourLabel=ref(hour["components"][1]))

    button(t, "SettingsButton", hud, rect((1, 1), pivot=(1, 1), pos=(-356, -36), size=(200, 90)), PANEL_DARK,
           "SETTINGS_TITLE", "MainUIManager.ShowSettings", font=30)

    # Under the next-delivery strip (top left, under the counters), so both can show at once; it ends above the
    # message line.
    cta = t.obj("CallsToAction", hud, rect=rect((0, 1), pivot=(0, 1), pos=(40, -368), size=(520, 260)),
                components=[("VerticalLayoutGroup", {"spacing": 12, "childControlWidth": True,
                                                     "childControlHeight": True, "childForceExpandWidth": True})])
    links["CTAMessages"] = t.comp(cta, "CTAMessagesView", _messagesParent=ref(cta["components"][0]),
                                  entryTemplate="prefabs/CTAMessageEntry.json")

    ring = t.obj("HoldRing", hud, active=False, rect=rect((0.5, 0.5), size=(150, 150)),
                 components=[image([0, 0, 0, 0.35], "ring")])
    ring_fill = t.obj("Fill", ring, rect=stretch(),
                      components=[image(WHITE, "ring", FILLED, fillMethod=RADIAL, fillAmount=0)])
    ring_bar = t.comp(ring_fill, "ProgressBar", ImageFill=ref(ring_fill["components"][1]))
    links["HoldControl"] = t.comp(ring, "HoldControl", ring=ref(ring), progress=ref(ring_bar))

    links["ActionsScreen"] = build_actions_screen(t, root)

    # The bottom message line, above the controls.
    messages, messages_screen = screen(t, "MessageScreen", root, "MessageScreen", hidden=False)
    line = t.obj("InteractionHint", messages, active=False,
                 rect=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 372), size=(720, 72)),
                 components=[image(PANEL_DARK, "panel", SLICED)])
    line_text = label(t, "Text", line, None, 34)
    messages_screen["fields"] = {"ActionName": ref(line_text["components"][1]), "InteractionHint": ref(line)}
    links["BottomMessageScreen"] = messages_screen

    # Timed notices, under the store level.
    notices, notices_screen = screen(t, "TimedMessageScreen", root, "UI.Screens.TimedMessageScreen", hidden=False)
    panel = t.obj("NoticePanel", notices, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -166), size=(760, 80)),
                  components=[image(NOTICE_GREEN, "panel", SLICED)])
    notice_text = label(t, "Text", panel, None, 34)
    notices_screen["fields"] = {"_root": ref(panel["components"][0]),
                                "_messageText": ref(notice_text["components"][1])}
    links["TimedMessageScreen"] = notices_screen

    # The screens the hub switches between or lays over the game; the shop, price, payment, delivery,
    # tutorial and settings screens are filled by their own templates later. The on-screen controls are the
    # player's own canvas, which the player manager hands to the hub.
    links["TutorialScreen"] = interface_tutorial.build_tutorial_panel(t, root)
    links["ShopScreen"] = interface_shop.build_shop(t, root)
    links["ControlsTutorialScreen"] = interface_tutorial.build_controls_lesson(t, root)

    links["SettingsScreen"] = build_settings(t, root)
    links["TerminalScreen"] = interface_checkout.build_terminal(t, root)
    links["GiveChangeScreen"] = interface_checkout.build_change_pad(t, root)
    links["PriceScreen"] = interface_checkout.build_price_editor(t, root)
    links["DeliveryScreen"] = interface_checkout.build_next_delivery(t, root)

    welcome, links["WelcomeScreen"] = screen(t, "WelcomeScreen", root, "BaseUIScreen", animation=FADE_SCALE)
    t.comp(welcome, "Image", color=[0, 0, 0, 0.55], raycastTarget=True)
    card = t.obj("Card", welcome, rect=rect((0.5, 0.5), size=(1040, 560)),
                 components=[image([0.11, 0.14, 0.2, 0.97], "panel", SLICED, raycast=True)])
    label(t, "Title", card, (960, 90), 58, anchor=(0.5, 1), pos=(0, -80), key="UI_WELCOME_TITLE")
    label(t, "Text", card, (900, 200), 38, anchor=(0.5, 0.5), pos=(0, 20), key="UI_WELCOME_TEXT", wrap=True)
    button(t, "StartButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 48), size=(340, 100)), BUTTON_GREEN,
           "UI_START", "GameManager.CofirmWelcomeMessage", font=42)

    links["DayEndScreen"] = build_day_end(t, root)
    # Last, so the pointing hand draws over every screen.
    interface_tutorial.build_hand(t, root)

    hub["fields"] = {name: ref(component) for name, component in links.items()}
    return t


def build_actions_screen(t, root):
    """The in-game screen: the action buttons at the right edge, stacked from the bottom, and the end-day
    button under the clock. The buttons start switched off; the screen switches on one per offered action."""
    actions, actions_screen = screen(t, "ActionsScreen", root, "ActionsScreen")
    container = t.obj("ActionContainer", actions, active=False,
                      rect=rect((1, 0), pivot=(1, 0), pos=(-40, 300), size=(320, 112 * ACTION_BUTTONS - 16)),
                      components=[("VerticalLayoutGroup", {"spacing": 16, "childAlignment": 6,
                                                           "childControlWidth": True, "childControlHeight": True,
                                                           "childForceExpandWidth": True,
                                                           "reverseArrangement": True})])
    action_buttons = []
    for i in range(ACTION_BUTTONS):
        b, caption = button(t, "ActionButton%d" % (i + 1), container, rect((0, 0), size=(320, 96)), BUTTON_BLUE)
        b["active"] = False
        t.comp(b, "LayoutElement", preferredHeight=96)
        action_buttons.append(t.comp(b, "ActionButton", ActionName=ref(caption["components"][1])))
    end_day, _ = button(t, "EndDayButton", actions, rect((1, 1), pivot=(1, 1), pos=(-40, -186), size=(300, 90)),
                        BUTTON_ORANGE, "UI_END_DAY", "GameManager.EndDay", font=34)
    end_day["active"] = False
    actions_screen["fields"] = {"ActionContainer": ref(container),
                                "ActionButtons": [ref(b) for b in action_buttons], "EndDayAction": ref(end_day)}
    return actions_screen


def build_day_end(t, root):
    """The day-end screen over the whole window: the closing title and the next-day line under it."""
    day_end, component = screen(t, "DayEndScreen", root, "DayEndScreen")
    t.comp(day_end, "Image", color=[0.03, 0.04, 0.08, 0.94], raycastTarget=True)
    label(t, "Title", day_end, (1600, 120), 80, key="UI_DAY_END_TITLE", pos=(0, 60))
    label(t, "NextDay", day_end, (1200, 72), 44, key="UI_NEXT_DAY", pos=(0, -60))
    return component


def toggle_row(t, parent, name, key, y):
    """A captioned on/off switch: the caption at the left, the box with its check mark at the right."""
    row = t.obj(name, parent, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(840, 96)))
    label(t, "Caption", row, (600, 96), 40, LEFT, key=key, anchor=(0, 0.5), pos=(300, 0))
    box = t.obj("Toggle", row, rect=rect((1, 0.5), pivot=(1, 0.5), size=(150, 80)),
                components=[image(BAR_BACK, "panel", SLICED, raycast=True)])
    check = t.obj("On", box, rect=rect((0, 0), (1, 1), size=(-16, -16)),
                  components=[image(BUTTON_GREEN, "panel", SLICED)])
    return t.comp(box, "Toggle", graphic=ref(check["components"][1]))


def build_settings(t, root):
    """The settings overlay: four switches, the look sensitivity, the language, privacy and confirm."""
    settings, component = screen(t, "SettingsScreen", root, "SettingsScreen", animation=FADE_SCALE)
    t.comp(settings, "Image", color=[0, 0, 0, 0.55], raycastTarget=True)
    card = t.obj("Card", settings, rect=rect((0.5, 0.5), size=(960, 1000)),
                 components=[image([0.11, 0.14, 0.2, 0.97], "panel", SLICED, raycast=True)])
    label(t, "Title", card, (880, 90), 56, anchor=(0.5, 1), pos=(0, -64), key="SETTINGS_TITLE")
    hack = t.obj("LevelControl", card, rect=rect((0, 1), pivot=(0, 1), size=(120, 120)),
                 components=[image([0, 0, 0, 0], raycast=True)])
    hack_button = t.comp(hack, "Button")
    music = toggle_row(t, card, "Music", "SETTINGS_MUSIC", -130)
    sfx = toggle_row(t, card, "Sound", "SETTINGS_SOUND", -236)
    joystick = toggle_row(t, card, "DualJoystick", "SETTINGS_DUAL_JOYSTICK", -342)
    lower = toggle_row(t, card, "LowerResolution", "SETTINGS_LOWER_RESOLUTION", -448)

    row = t.obj("Sensitivity", card, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -554), size=(840, 96)))
    label(t, "Caption", row, (400, 96), 40, LEFT, key="SETTINGS_SENSITIVITY", anchor=(0, 0.5), pos=(200, 0))
    track = t.obj("Slider", row, rect=rect((1, 0.5), pivot=(1, 0.5), size=(420, 36)),
                  components=[image(BAR_BACK, "panel", SLICED, raycast=True)])
    fill_area = t.obj("FillArea", track, rect=stretch())
    fill = t.obj("Fill", fill_area, rect=rect((0, 0), (0, 1), pivot=(0, 0.5), size=(0, 0)),
                 components=[image(BAR_FILL, "panel", SLICED)])
    handle_area = t.obj("HandleArea", track, rect=stretch())
    handle = t.obj("Handle", handle_area, rect=rect((0, 0.5), size=(44, 64)),
                   components=[image(WHITE, "panel", SLICED)])
    slider = t.comp(track, "Slider", fillRect=ref(fill["components"][0]), handleRect=ref(handle["components"][0]),
                    minValue=0.3, maxValue=3.0)

    language = t.obj("Language", card, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -660), size=(840, 96)))
    previous, _ = button(t, "Previous", language, rect((0, 0.5), pivot=(0, 0.5), size=(110, 90)), BUTTON_BLUE,
                         font=44)
    label(t, "Caption", language, (560, 96), 40, key="SETTINGS_LANGUAGE")
    following, _ = button(t, "Next", language, rect((1, 0.5), pivot=(1, 0.5), size=(110, 90)), BUTTON_BLUE,
                          font=44)
    for b, arrow in ((previous, "<"), (following, ">")):
        caption = [o for o in t.objects if o.get("parent") == b["id"]][0]
        caption["components"][1]["fields"]["text"] = arrow
    t.comp(language, "LanguageSelect", PrevButton=ref(previous["components"][2]),
           NextButton=ref(following["components"][2]))

    privacy, _ = button(t, "PrivacyButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(-220, 56), size=(380, 100)),
                        BUTTON_BLUE, "SETTINGS_PRIVACY", font=36)
    confirm, _ = button(t, "ConfirmButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(220, 56), size=(380, 100)),
                        BUTTON_GREEN, "SETTINGS_CONFIRM", font=40)
    component["fields"] = {"MusicToggle": ref(music), "SfxToggle": ref(sfx), "DualJoystickToggle": ref(joystick),
                           "LoweRes": ref(lower), "SensitivitySlider": ref(slider),
                           "ConfirmButton": ref(confirm["components"][2]),
                           "PrivacyButton": ref(privacy["components"][2]), "HackButton": ref(hack_button)}
    return component


def build_cta_entry():
    t = Template()
    entry = t.obj("CTAMessageEntry", rect=rect((0, 1), pivot=(0, 1), size=(520, 84)),
                  components=[image([0.45, 0.16, 0.1, 0.88], "panel", SLICED), ("LayoutElement", {"preferredHeight": 84})])
    icon = t.obj("Icon", entry, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(64, 64)),
                 components=[image(WHITE)])
    message = t.obj("Text", entry, rect=rect((0, 0), (1, 1), pivot=(0, 0.5), pos=(88, 0), size=(-100, -8)),
                    components=[text(30, LEFT, wrap=True), ("RTLSwitcher", {})])
    t.comp(entry, "CTAMessageEntryView", _iconImage=ref(icon["components"][1]),
           _messageText=ref(message["components"][1]))
    return t


import interface_shop  # noqa: E402  (uses the helpers above)


def main():
    check = "--check" in sys.argv[1:]
    outputs = {PREFABS / "Interface.json": build_interface(), PREFABS / "CTAMessageEntry.json": build_cta_entry()}
    outputs.update(interface_shop.shop_templates(PREFABS))
    stale = []
    for path, template in outputs.items():
        content = template.write(path)
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(path.name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content, encoding="utf-8")
    if stale:
        print("out of date: " + ", ".join(stale) + " (run tools/make_interface.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
