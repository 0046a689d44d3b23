"""The shop computer's panel and its entry templates, for tools/make_interface.py.

The panel sits in Interface.json under the hub; the entries are their own templates under assets/prefabs/Shop
(one file per kind of entry). Grids hold three entries a row in 370-unit rows, as the grid views expect.
"""
from make_interface import (BAR_BACK, BUTTON_BLUE, BUTTON_GREEN, BUTTON_ORANGE, CENTER, FADE, LEFT, PANEL_DARK,
                            RIGHT, SLICED, WHITE, Template, button, image, label, ref, rect, screen, stretch, text)

CARD = [0.93, 0.94, 0.96, 1]
CARD_TEXT = [0.12, 0.14, 0.2, 1]
PANEL = [0.11, 0.14, 0.2, 0.98]
TAB_OFF = [0.2, 0.24, 0.32, 1]
LOCKED = [0.08, 0.09, 0.12, 0.82]
OWNED_GREEN = [0.3, 0.85, 0.4, 1]
TABS = [("Products", "UI_TAB_PRODUCTS"), ("Licenses", "UI_TAB_LICENSES"), ("Bank", "UI_TAB_BANK"),
        ("Furniture", "UI_TAB_FURNITURE"), ("Equipment", "UI_TAB_EQUIPMENT"), ("Sections", "UI_TAB_SECTIONS"),
        ("Services", "UI_TAB_SERVICES"), ("Items", "UI_TAB_ITEMS")]
CELL = (540, 350)
GRID_SPACING = 20
TEMPLATES = "prefabs/Shop/"


def text_ref(o):
    """The text component of a label made by label()."""
    return ref(o["components"][1])


def dark_label(t, name, parent, size, font, align=CENTER, key=None, value=None, anchor=(0.5, 0.5), pos=(0, 0),
               wrap=False, rtl=True):
    o = label(t, name, parent, size, font, align, key=key, value=value, anchor=anchor, pos=pos, wrap=wrap, rtl=rtl)
    o["components"][1]["fields"]["color"] = CARD_TEXT
    return o


def small_button(t, name, parent, r, color, caption_key=None, caption=None, font=30):
    b, cap = button(t, name, parent, r, color, caption_key, font=font)
    if caption is not None:
        cap["components"][1]["fields"]["text"] = caption
    return b, cap


def scroll_page(t, page, layout, name="Scroll"):
    """A vertical scroll view filling the page; returns its content element (the rectangle the views size)."""
    scroll = t.obj(name, page, rect=stretch(), components=[image([0, 0, 0, 0], raycast=True), ("RectMask2D", {})])
    content = t.obj("Content", scroll, rect=rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)),
                    components=[layout])
    t.comp(scroll, "ScrollRect", content=ref(content["components"][0]), horizontal=False)
    return content


def grid():
    return ("GridLayoutGroup", {"cellSize": list(CELL), "spacing": [GRID_SPACING, GRID_SPACING],
                                "constraint": 1, "constraintCount": 3, "padding": [20, 20, 20, 20],
                                "childAlignment": 1})


def column(spacing=16):
    return ("VerticalLayoutGroup", {"spacing": spacing, "padding": [20, 20, 20, 20], "childControlWidth": True,
                                    "childControlHeight": True, "childForceExpandWidth": True})


def build_shop(t, root):
    """The shop screen with its tabs, pages and cart bar; returns its ShopScreen component."""
    shop, component = screen(t, "ShopScreen", root, "ShopScreen")
    t.comp(shop, "Image", color=[0, 0, 0, 0.6], raycastTarget=True)
    content = t.obj("Content", shop, rect=rect((0.5, 0.5), size=(1840, 1040)),
                    components=[image(PANEL, "panel", SLICED, raycast=True)])
    togs = t.comp(content, "ToggleGroup")
    fields = {"ContentToScaleOnIpad": ref(content["components"][0]), "togs": ref(togs)}

    bar = t.obj("Tabs", content, rect=rect((0, 1), pivot=(0, 1), pos=(20, -20), size=(1600, 90)),
                components=[("HorizontalLayoutGroup", {"spacing": 8, "childControlWidth": True,
                                                       "childControlHeight": True, "childForceExpandWidth": True,
                                                       "childForceExpandHeight": True})])
    close, _ = small_button(t, "CloseButton", content, rect((1, 1), pivot=(1, 1), pos=(-20, -20), size=(180, 90)),
                            BUTTON_ORANGE, caption="X", font=44)
    fields["CloseButton"] = ref(close["components"][2])
    pages_area = t.obj("Pages", content, rect=rect((0, 0), (1, 1), pivot=(0.5, 0.5), pos=(0, 5),
                                                  size=(-40, -250)))
    tabs, pages = [], {}
    for i, (name, key) in enumerate(TABS):
        tab = t.obj("Tab" + name, bar, rect=rect((0, 0), size=(190, 90)),
                    components=[image(TAB_OFF, "panel", SLICED, raycast=True)])
        on = t.obj("On", tab, rect=stretch(), components=[image(BUTTON_BLUE, "panel", SLICED)])
        label(t, "Caption", tab, None, 30, key=key)
        toggle = t.comp(tab, "Toggle", graphic=ref(on["components"][1]))
        page = t.obj(name + "Page", pages_area, rect=stretch(),
                     components=[("View", {"animation": FADE, "showDuration": 0.12, "hideDuration": 0.08,
                                           "startHidden": i != 0})])
        tab_component = t.comp(tab, "ShopTab", toggle=ref(toggle), page=ref(page["components"][1]))
        tabs.append(ref(tab_component))
        pages[name] = page
    fields["MainTabs"] = tabs

    cart = build_cart_bar(t, content)
    for name, field, kind, entry in [("Products", "ProductStoreView", "ProductStoreView", "ProductEntry"),
                                     ("Furniture", "FurnitureStoreView", "ProductStoreView", "ProductEntry"),
                                     ("Equipment", "EquipmentStoreView", "ProductStoreView", "ProductEntry"),
                                     ("Licenses", "LicenseStoreView", "LicenceStoreView", "LicenseEntry")]:
        grid_content = scroll_page(t, pages[name], grid())
        view_fields = {"ContentCotainer": ref(grid_content["components"][0]),
                       "ProductParent": ref(grid_content["components"][0]),
                       "entryTemplate": TEMPLATES + entry + ".json"}
        if name == "Products":
            view_fields["Cart"] = ref(cart)
        fields[field] = ref(t.comp(pages[name], kind, **view_fields))

    sections = scroll_page(t, pages["Sections"], column())
    t.comp(sections, "ContentSizeFitter", verticalFit=True)
    fields["SectionsView"] = ref(t.comp(pages["Sections"], "BuyableListView",
                                        ProductParent=ref(sections["components"][0]),
                                        ContentCotainer=ref(sections["components"][0]),
                                        entryTemplate=TEMPLATES + "SectionEntry.json", ResetScrollY=True))
    services = scroll_page(t, pages["Services"], column())
    t.comp(services, "ContentSizeFitter", verticalFit=True)
    fields["StoreServicesView"] = ref(t.comp(pages["Services"], "StoreServicesView",
                                             _content=ref(services["components"][0]),
                                             entryTemplate=TEMPLATES + "ServiceEntry.json",
                                             _uiContainer=ref(pages["Services"]["components"][1])))
    items = scroll_page(t, pages["Items"], column())
    t.comp(items, "ContentSizeFitter", verticalFit=True)
    fields["StoreItemsView"] = ref(t.comp(pages["Items"], "StoreItemsView",
                                          _contentRoot=ref(items["components"][0]),
                                          entryTemplate=TEMPLATES + "ItemEntry.json",
                                          _uiContainer=ref(pages["Items"]["components"][1])))
    build_bank(t, pages["Bank"])
    component["fields"] = fields
    return component


def build_cart_bar(t, content):
    bar = t.obj("CartBar", content, rect=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(1800, 110)),
                components=[image(BAR_BACK, "panel", SLICED)])
    label(t, "CartCaption", bar, (220, 80), 36, LEFT, key="UI_CART", anchor=(0, 0.5), pos=(140, 0))
    amount = label(t, "Amount", bar, (120, 80), 44, RIGHT, value="0", anchor=(0, 0.5), pos=(330, 0), rtl=False)
    label(t, "BoxesCaption", bar, (200, 80), 32, LEFT, key="UI_BOXES", anchor=(0, 0.5), pos=(500, 0))
    label(t, "TotalCaption", bar, (180, 80), 36, RIGHT, key="UI_TOTAL", anchor=(0.5, 0.5), pos=(-60, 0))
    price = label(t, "Price", bar, (260, 80), 44, LEFT, value="$0.00", anchor=(0.5, 0.5), pos=(170, 0), rtl=False)
    clear, _ = small_button(t, "ClearButton", bar, rect((1, 0.5), pivot=(1, 0.5), pos=(-380, 0), size=(300, 86)),
                            BUTTON_ORANGE, "UI_CLEAR")
    buy, _ = small_button(t, "BuyButton", bar, rect((1, 0.5), pivot=(1, 0.5), pos=(-16, 0), size=(340, 86)),
                          BUTTON_GREEN, "UI_ORDER", font=38)
    return t.comp(bar, "CartControll", Amount=text_ref(amount), Price=text_ref(price),
                  BuyButton=ref(buy["components"][2]), ClearButton=ref(clear["components"][2]))


def build_bank(t, page):
    offers = t.obj("Offers", page, rect=rect((0.5, 0.5), size=(1100, 480)),
                   components=[("HorizontalLayoutGroup", {"spacing": 60, "childControlWidth": True,
                                                          "childControlHeight": True,
                                                          "childForceExpandWidth": True,
                                                          "childForceExpandHeight": True})])
    for name, icon, premium, video in [("DollarOffer", "dollar", False, 1), ("PremiumOffer", "premium", True, 2)]:
        card = t.obj(name, offers, rect=rect((0, 0), size=(520, 480)),
                     components=[image(CARD, "panel", SLICED, raycast=True)])
        t.obj("Icon", card, rect=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(140, 140)),
              components=[image(WHITE, icon)])
        amount = dark_label(t, "Amount", card, (460, 90), 64, anchor=(0.5, 1), pos=(0, -220), rtl=False)
        video_label = dark_label(t, "VideoLabel", card, (460, 60), 30, key="UI_WATCH_VIDEO", anchor=(0.5, 1),
                                 pos=(0, -290))
        offer_button, caption = small_button(t, "OfferButton", card,
                                             rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(360, 100)),
                                             BUTTON_GREEN, font=42)
        t.comp(card, "BankCurrencyOffer", Price=text_ref(caption), VideoType=video, CurrencyAmount=10,
               HasPremiumCurrency=premium, Amount=text_ref(amount), videoLabel=text_ref(video_label),
               OfferButton=ref(offer_button["components"][2]))


def entry_root(t, name, size, color=CARD):
    return t.obj(name, rect=rect((0, 1), pivot=(0, 1), size=size),
                 components=[image(color, "panel", SLICED, raycast=True),
                             ("LayoutElement", {"preferredHeight": size[1]})])


def build_product_entry():
    t = Template()
    entry = entry_root(t, "ProductEntry", CELL)
    picture = t.obj("Picture", entry, rect=rect((0, 1), pivot=(0, 1), pos=(18, -18), size=(120, 120)),
                    components=[image(WHITE)])
    name = dark_label(t, "Name", entry, (340, 56), 34, LEFT, anchor=(0, 1), pos=(356, -46), wrap=True)
    display = dark_label(t, "Display", entry, (340, 40), 30, LEFT, anchor=(0, 1), pos=(356, -100))
    dark_label(t, "PerBoxCaption", entry, (250, 40), 30, LEFT, key="UI_PER_BOX", anchor=(0, 1), pos=(311, -145))
    box = dark_label(t, "BoxAmount", entry, (80, 40), 30, LEFT, anchor=(0, 1), pos=(486, -145), rtl=False)
    # The unit price under the picture, clear of the amount buttons below it.
    unit = dark_label(t, "UnitPrice", entry, (150, 32), 30, CENTER, anchor=(0, 1), pos=(78, -153), rtl=False)
    minus, _ = small_button(t, "Minus", entry, rect((0, 0), pivot=(0, 0), pos=(18, 110), size=(80, 70)),
                            BUTTON_BLUE, caption="-", font=44)
    amount = dark_label(t, "Amount", entry, (80, 70), 38, anchor=(0, 0), pos=(148, 145), rtl=False)
    plus, _ = small_button(t, "Plus", entry, rect((0, 0), pivot=(0, 0), pos=(198, 110), size=(80, 70)),
                           BUTTON_BLUE, caption="+", font=44)
    total = dark_label(t, "TotalPrice", entry, (220, 70), 38, RIGHT, anchor=(1, 0), pos=(-128, 145), rtl=False)
    add, _ = small_button(t, "AddButton", entry, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 18), size=(504, 80)),
                          BUTTON_GREEN, "UI_ADD_TO_CART")
    locked = t.obj("LockedView", entry, active=False, rect=stretch(),
                   components=[image(LOCKED, "panel", SLICED, raycast=True)])
    label(t, "LockedCaption", locked, (500, 70), 40, key="UI_LOCKED", anchor=(0.5, 0.5), pos=(0, 40))
    info = label(t, "LockedInfo", locked, (500, 60), 32, anchor=(0.5, 0.5), pos=(0, -30), rtl=False)
    t.comp(entry, "ProductEntry", ProductName=text_ref(name), UnitPrice=text_ref(unit),
           CurrentAmount=text_ref(amount), TotalPrice=text_ref(total), ProductImage=ref(picture["components"][1]),
           PlusButton=ref(plus["components"][2]), MinusButton=ref(minus["components"][2]),
           AddButton=ref(add["components"][2]), Display=text_ref(display), BoxAmount=text_ref(box),
           LockedView=ref(locked), LockedInfo=text_ref(info))
    return t


def build_license_entry():
    t = Template()
    entry = entry_root(t, "LicenseEntry", CELL)
    picture = t.obj("Picture", entry, rect=rect((0, 1), pivot=(0, 1), pos=(18, -14), size=(64, 64)),
                    components=[image(WHITE)])
    name = dark_label(t, "Name", entry, (320, 50), 36, LEFT, anchor=(0, 1), pos=(256, -40), rtl=False)
    price = dark_label(t, "UnitPrice", entry, (120, 50), 34, RIGHT, anchor=(1, 1), pos=(-78, -40), rtl=False)
    # Two product names a row (each clipped to its half, see the row template), five rows between the name line
    # and the bottom line of level and buy button: room for a contract of ten products.
    rows = t.obj("Products", entry, rect=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -80), size=(-36, 180)),
                 components=[("GridLayoutGroup", {"cellSize": [246, 34], "spacing": [12, 2], "constraint": 1,
                                                  "constraintCount": 2})])
    level = dark_label(t, "RequiredLevel", entry, (250, 50), 30, LEFT, anchor=(0, 0), pos=(143, 53), rtl=False)
    buy, _ = small_button(t, "BuyButton", entry, rect((1, 0), pivot=(1, 0), pos=(-18, 18), size=(250, 70)),
                          BUTTON_GREEN, "UI_BUY")
    owned = t.obj("Owned", entry, active=False, rect=rect((1, 0), pivot=(1, 0), pos=(-18, 18), size=(250, 70)),
                  components=[image([0.85, 0.95, 0.87, 1], "panel", SLICED)])
    owned_caption = label(t, "Caption", owned, None, 36, key="UI_OWNED")
    owned_caption["components"][1]["fields"]["color"] = [0.1, 0.5, 0.2, 1]
    t.comp(entry, "LicenseStoreEntry", ProductName=text_ref(name), UnitPrice=text_ref(price),
           ProductImage=ref(picture["components"][1]), AddButton=ref(buy["components"][2]),
           ProductsParent=ref(rows["components"][0]), rowTemplate=TEMPLATES + "LicenseRow.json",
           RequiredLevel=text_ref(level), BuyButton=ref(buy), OwnedObject=ref(owned))
    return t


def build_license_row():
    t = Template()
    # A name longer than its half of the entry is cut at the edge rather than running into the next one.
    row = t.obj("LicenseRow", rect=rect((0, 1), pivot=(0, 1), size=(246, 34)), components=[("RectMask2D", {})])
    t.comp(row, "Text", **text(30, LEFT, CARD_TEXT)[1])
    t.comp(row, "LicenseRowProduct", ProductName=ref(row["components"][2]))
    return t


def build_section_entry():
    t = Template()
    entry = entry_root(t, "SectionEntry", (1700, 130))
    name = dark_label(t, "Name", entry, (400, 90), 40, LEFT, anchor=(0, 0.5), pos=(230, 0), rtl=False)
    level = label(t, "RequiredLevel", entry, (360, 50), 30, LEFT, anchor=(0, 0.5), pos=(640, 22), rtl=False)
    section = label(t, "RequiredSection", entry, (360, 50), 30, LEFT, anchor=(0, 0.5), pos=(640, -22), rtl=False)
    for o in (level, section):
        o["components"][1]["fields"]["color"] = [0.8, 0.1, 0.1, 1]
    price = dark_label(t, "Price", entry, (220, 90), 42, RIGHT, anchor=(1, 0.5), pos=(-480, 0), rtl=False)
    not_owned = t.obj("NotOwned", entry, rect=rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(320, 96)))
    buy, _ = small_button(t, "BuyButton", not_owned, stretch(), BUTTON_GREEN, "UI_BUY")
    owned = t.obj("Owned", entry, active=False, rect=rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(320, 96)),
                  components=[image([0.85, 0.95, 0.87, 1], "panel", SLICED)])
    caption = label(t, "Caption", owned, None, 36, key="UI_OWNED")
    caption["components"][1]["fields"]["color"] = [0.1, 0.5, 0.2, 1]
    t.comp(entry, "SectionBuyEntry", SectionName=text_ref(name), RequiredLevel=text_ref(level),
           RequiredSection=text_ref(section), Price=text_ref(price), owned=ref(owned), notOwned=ref(not_owned),
           BuyButton=ref(buy["components"][2]), ownedColor=[0.1, 0.6, 0.2, 1], notOwnedColor=[0.85, 0.1, 0.1, 1])
    return t


def build_service_entry():
    t = Template()
    entry = entry_root(t, "ServiceEntry", (1700, 170))
    icon = t.obj("Icon", entry, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(120, 120)),
                 components=[image(WHITE)])
    name = dark_label(t, "Name", entry, (700, 56), 40, LEFT, anchor=(0, 1), pos=(520, -44))
    description = dark_label(t, "Description", entry, (860, 80), 30, LEFT, anchor=(0, 0), pos=(600, 60),
                             wrap=True)
    level = label(t, "RequiredLevel", entry, (340, 50), 30, LEFT, anchor=(1, 1), pos=(-690, -44), rtl=False)
    status = label(t, "Status", entry, (340, 50), 30, LEFT, anchor=(1, 1), pos=(-690, -44), rtl=False)
    status["components"][1]["fields"]["color"] = [0.1, 0.45, 0.8, 1]
    price = dark_label(t, "Price", entry, (200, 80), 42, RIGHT, anchor=(1, 0.5), pos=(-460, -20), rtl=False)
    buy, _ = small_button(t, "BuyButton", entry, rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(320, 96)),
                          BUTTON_GREEN, "UI_BUY")
    t.comp(entry, "StoreServiceView", _nameText=text_ref(name), _descriptionText=text_ref(description),
           _requiredLevelText=text_ref(level), _serviceStatusText=text_ref(status), _priceText=text_ref(price),
           _icon=ref(icon["components"][1]), _buyButton=ref(buy["components"][2]),
           _requiredLevelTextColorAvailable=[0.1, 0.6, 0.2, 1], _requiredLevelTextColorBlocked=[0.85, 0.1, 0.1, 1])
    return t


def build_item_entry():
    t = Template()
    entry = entry_root(t, "ItemEntry", (1700, 130))
    t.obj("Icon", entry, rect=rect((0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(96, 96)),
          components=[image(WHITE, "item_mop")])
    name = dark_label(t, "Name", entry, (500, 90), 40, LEFT, anchor=(0, 0.5), pos=(400, 0))
    owned = dark_label(t, "OwnedCaption", entry, (220, 60), 32, RIGHT, key="UI_OWNED", anchor=(0.5, 0.5),
                       pos=(-20, 0))
    owned_amount = dark_label(t, "OwnedAmount", entry, (120, 60), 36, LEFT, anchor=(0.5, 0.5), pos=(160, 0),
                              rtl=False)
    price = dark_label(t, "Price", entry, (200, 80), 42, RIGHT, anchor=(1, 0.5), pos=(-460, 0), rtl=False)
    buy, _ = small_button(t, "BuyButton", entry, rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(320, 96)),
                          BUTTON_GREEN, "UI_BUY")
    t.comp(entry, "StoreItemEntryView", _itemNameText=text_ref(name), _ownedText=text_ref(owned),
           _ownedAmountText=text_ref(owned_amount), _priceText=text_ref(price), _buyButton=ref(buy["components"][2]))
    return t


def shop_templates(prefabs):
    """The entry templates by output path."""
    folder = prefabs / "Shop"
    return {folder / "ProductEntry.json": build_product_entry(), folder / "LicenseEntry.json": build_license_entry(),
            folder / "LicenseRow.json": build_license_row(), folder / "SectionEntry.json": build_section_entry(),
            folder / "ServiceEntry.json": build_service_entry(), folder / "ItemEntry.json": build_item_entry()}
