"""The checkout's and the stock's screens of the interface template: the card terminal pad, the change pad, the
price editor and the next-delivery panel. make_interface.py calls these with its template and helpers.

The two pads sit at the left edge while the player works at the checkout (the movement joystick is hidden
then), clear of the action buttons at the right edge and of the message line at the bottom middle.
"""
from make_interface import (BAR_BACK, BAR_FILL, BUTTON_BLUE, BUTTON_GREEN, BUTTON_ORANGE, CENTER, FADE,
                            FADE_SCALE, LEFT, PANEL_DARK, RIGHT, SLICED, WHITE, button, image, label, rect, ref,
                            screen, stretch, text, view)

PAD_BACK = [0.11, 0.14, 0.2, 0.95]
DISPLAY_BACK = [0.05, 0.16, 0.11, 1]
DISPLAY_TEXT = [0.45, 1.0, 0.6, 1]
KEY_GREY = [0.3, 0.34, 0.4, 1]
BILL_GREEN = [0.33, 0.56, 0.36, 1]
COIN_GOLD = [0.66, 0.56, 0.28, 1]

# Bill and coin models of the change pad (written by tools/stock/checkout_assets.py).
BILLS = [1, 5, 10, 20, 50]
COINS = [25, 10, 5, 1]

# Terminal keys by rows: a digit, "." or the backspace.
TERMINAL_ROWS = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], [".", "0", "<"]]
NUMBER, DOT, BACKSPACE = 0, 1, 2


def caption_of(t, button_object):
    return [o for o in t.objects if o.get("parent") == button_object["id"]][0]


def build_terminal(t, root):
    pad, component = screen(t, "TerminalScreen", root, "TerminalScreen", animation=FADE_SCALE)
    card = t.obj("Pad", pad, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(60, -100), size=(460, 820)),
                 components=[image(PAD_BACK, "panel", SLICED, raycast=True)])
    label(t, "Title", card, (440, 60), 32, anchor=(0.5, 1), pos=(0, -44), key="UI_TERMINAL_TITLE")
    display = t.obj("Display", card, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -84), size=(420, 110)),
                    components=[image(DISPLAY_BACK, "panel", SLICED)])
    amount = t.obj("Amount", display, rect=rect((0, 0), (1, 1), size=(-40, 0)),
                   components=[text(64, RIGHT, color=DISPLAY_TEXT, value="")])
    width, height, gap = 124, 96, 12
    for r, row in enumerate(TERMINAL_ROWS):
        for c, key in enumerate(row):
            x = (c - 1) * (width + gap)
            y = -214 - r * (height + gap)
            b, caption = button(t, "Key" + {".": "Dot", "<": "Backspace"}.get(key, key), card,
                                rect((0.5, 1), pivot=(0.5, 1), pos=(x, y), size=(width, height)),
                                KEY_GREY if key in ".<" else BUTTON_BLUE, font=52)
            caption["components"] = [c_ for c_ in caption["components"] if c_["type"] != "RTLSwitcher"]
            kind = {".": DOT, "<": BACKSPACE}.get(key, NUMBER)
            fields = {"ButtonType": kind, "Label": ref(caption["components"][1])}
            if kind == NUMBER:
                fields["Number"] = int(key)
            else:
                caption["components"][1]["fields"]["text"] = key
            t.comp(b, "TerminalButton", **fields)
    button(t, "ConfirmKey", card, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(396, 100)), BUTTON_GREEN,
           "UI_TERMINAL_CONFIRM", "TerminalScreen.ConfirmPayment", font=40)
    component["fields"] = {"Payment": ref(amount["components"][1])}
    return component


def build_change_pad(t, root):
    pad, component = screen(t, "GiveChangeScreen", root, "GiveChangeScreen", animation=FADE_SCALE)
    card = t.obj("Pad", pad, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(60, -100), size=(560, 640)),
                 components=[image(PAD_BACK, "panel", SLICED, raycast=True)])
    label(t, "Title", card, (520, 60), 32, anchor=(0.5, 1), pos=(0, -44), key="UI_CHANGE_TITLE")
    money = [(v, True) for v in BILLS] + [(v, False) for v in COINS]
    width, height, gap = 160, 104, 16
    for i, (value, bill) in enumerate(money):
        r, c = divmod(i, 3)
        x = (c - 1) * (width + gap)
        y = -96 - r * (height + gap)
        name = ("Bill%d" if bill else "Coin%d") % value
        b, caption = button(t, name, card, rect((0.5, 1), pivot=(0.5, 1), pos=(x, y), size=(width, height)),
                            BILL_GREEN if bill else COIN_GOLD, font=44)
        caption["components"] = [c_ for c_ in caption["components"] if c_["type"] != "RTLSwitcher"]
        model = ("prefabs/Checkout/Money/Bill_%d.json" if bill else "prefabs/Checkout/Money/Coin_%d.json") % value
        t.comp(b, "ChangeButton", ChangeVal=value, Dollars=bill, Label=ref(caption["components"][1]),
               moneyPrefab=model)
    button(t, "ResetButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(-136, 36), size=(248, 100)),
           BUTTON_ORANGE, "UI_CHANGE_RESET", "GiveChangeScreen.ResetChange", font=36)
    button(t, "ConfirmButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(136, 36), size=(248, 100)),
           BUTTON_GREEN, "UI_CHANGE_CONFIRM", "GiveChangeScreen.CofirmChange", font=36)
    return component


def build_price_editor(t, root):
    """A card in the middle: the product's picture and name, cost and market price, the chosen price with its
    slider, the profit, the premium currency due and the confirm button."""
    editor, component = screen(t, "PriceScreen", root, "EditPriceScreen", animation=FADE_SCALE)
    t.comp(editor, "Image", color=[0, 0, 0, 0.45], raycastTarget=True)
    card = t.obj("Card", editor, rect=rect((0.5, 0.5), size=(880, 720)),
                 components=[image(PAD_BACK, "panel", SLICED, raycast=True)])
    label(t, "Title", card, (800, 70), 44, anchor=(0.5, 1), pos=(0, -52), key="UI_PRICE_TITLE")
    picture = t.obj("ProductImage", card, rect=rect((0, 1), pivot=(0, 1), pos=(56, -110), size=(180, 180)),
                    components=[image(WHITE)])
    name = label(t, "ProductName", card, (560, 64), 40, LEFT, anchor=(0, 1), pos=(540, -140))
    row = t.obj("Cost", card, rect=rect((0, 1), pivot=(0, 1), pos=(260, -200), size=(560, 56)))
    label(t, "Caption", row, (260, 56), 32, LEFT, key="UI_COST", anchor=(0, 0.5), pos=(130, 0))
    cost = label(t, "Value", row, (260, 56), 34, RIGHT, rtl=False, anchor=(1, 0.5), pos=(-130, 0))
    market = label(t, "MarketPrice", card, (700, 56), 32, CENTER, rtl=False, anchor=(0.5, 1), pos=(0, -330))
    t.comp(market, "ScaledObject", MaxScale=1.08, ScaleTime=0.45)
    price = label(t, "Price", card, (400, 96), 76, CENTER, rtl=False, anchor=(0.5, 1), pos=(0, -420),
                  value="$0.00")
    track = t.obj("Slider", card, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -470), size=(720, 44)),
                  components=[image(BAR_BACK, "panel", SLICED, raycast=True)])
    fill_area = t.obj("FillArea", track, rect=stretch())
    fill = t.obj("Fill", fill_area, rect=rect((0, 0), (0, 1), pivot=(0, 0.5), size=(0, 0)),
                 components=[image(BAR_FILL, "panel", SLICED)])
    handle_area = t.obj("HandleArea", track, rect=stretch())
    handle = t.obj("Handle", handle_area, rect=rect((0, 0.5), size=(52, 76)),
                   components=[image(WHITE, "panel", SLICED)])
    slider = t.comp(track, "Slider", fillRect=ref(fill["components"][0]), handleRect=ref(handle["components"][0]),
                    minValue=0.01, maxValue=7.0)
    profit_row = t.obj("Profit", card, rect=rect((0, 0), pivot=(0, 0), pos=(56, 140), size=(380, 56)))
    label(t, "Caption", profit_row, (190, 56), 32, LEFT, key="UI_PROFIT", anchor=(0, 0.5), pos=(95, 0))
    profit = label(t, "Value", profit_row, (190, 56), 34, RIGHT, rtl=False, anchor=(1, 0.5), pos=(-95, 0))
    premium = t.obj("PremiumPrice", card, rect=rect((1, 0), pivot=(1, 0), pos=(-56, 140), size=(300, 56)),
                    components=[text(36, RIGHT, value="<sprite index=1> 0")])
    button(t, "ConfirmButton", card, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(400, 96)), BUTTON_GREEN,
           "UI_PRICE_CONFIRM", "EditPriceScreen.ConfirmPrice", font=40)
    component["fields"] = {"Price": ref(price["components"][1]), "Cost": ref(cost["components"][1]),
                           "MarketPrice": ref(market["components"][1]), "Profit": ref(profit["components"][1]),
                           "ProductName": ref(name["components"][1]), "PremiumPrice": ref(premium["components"][1]),
                           "ProductImage": ref(picture["components"][1]), "Slider": ref(slider)}
    return component


def build_next_delivery(t, root):
    """A strip under the counters at the top left, clear of the notices' panel and above the call-to-action
    list: the time to the next delivery, the premium and video speed-ups, and the ready banner over it."""
    panel, component = screen(t, "DeliveryScreen", root, "NextDeliveryScreen", animation=FADE)
    strip = t.obj("Panel", panel, rect=rect((0, 1), pivot=(0, 1), pos=(40, -256), size=(620, 96)),
                  components=[image(PANEL_DARK, "panel", SLICED, raycast=True)])
    time_label = label(t, "TimeLabel", strip, (300, 80), 30, LEFT, rtl=False, anchor=(0, 0.5), pos=(166, 0),
                       wrap=True)
    premium, premium_caption = button(t, "PremiumSpeedUp", strip,
                                      rect((1, 0.5), pivot=(1, 0.5), pos=(-150, 0), size=(140, 76)),
                                      BUTTON_BLUE, call="NextDeliveryScreen.SpeedUpPremium", font=32)
    premium_caption["components"] = [c for c in premium_caption["components"] if c["type"] != "RTLSwitcher"]
    premium_caption["components"][1]["fields"]["text"] = "<sprite index=1> 1"
    advert, _ = button(t, "AdvertSpeedUp", strip, rect((1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(134, 76)),
                       BUTTON_ORANGE, "UI_SPEED_UP_VIDEO", "NextDeliveryScreen.SpeedUpAdvert", font=30)
    ready = t.obj("DeliveryReady", panel, rect=rect((0, 1), pivot=(0, 1), pos=(40, -256), size=(620, 96)),
                  components=[image([0.13, 0.42, 0.27, 0.96], "panel", SLICED), view(True, FADE)])
    label(t, "Text", ready, None, 32, key="UI_DELIVERY_READY")
    component["fields"] = {"TimeLabel": ref(time_label["components"][1]),
                           "DeliveryReady": ref(ready["components"][2]),
                           "premiumPrice": ref(premium_caption["components"][1]),
                           "premiumSpeed": ref(premium), "advertSpeed": ref(advert),
                           "ToShift": ref(strip["components"][0])}
    return component
