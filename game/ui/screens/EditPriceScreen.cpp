/*
 * Lets the player pick a store price for one product and pay premium currency when it is high.
 * Init loads the product, sets the slider's range and fills the labels; each slider move then runs
 * UpdatePrice followed by UpdateProfit. The Price label is shared state: UpdateProfit and
 * ConfirmPrice read the price back from it, so UpdatePrice has to write it first. ConfirmPrice
 * checks and charges the premium, stores the price and returns to the game.
 */
#include "ui/screens/EditPriceScreen.h"

#include <cmath>

#include "core/behaviours/ScaledObject.h"
#include "core/catalogue/ProductData.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "ui/AmountFormat.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<EditPriceScreen>("EditPriceScreen")
                     .Base<BaseUIScreen>()
                     .Field("Price", &EditPriceScreen::Price)
                     .Field("Cost", &EditPriceScreen::Cost)
                     .Field("MarketPrice", &EditPriceScreen::MarketPrice)
                     .Field("Profit", &EditPriceScreen::Profit)
                     .Field("ProductName", &EditPriceScreen::ProductName)
                     .Field("PremiumPrice", &EditPriceScreen::PremiumPrice)
                     .Field("ProductImage", &EditPriceScreen::ProductImage)
                     .Field("ToChange", &EditPriceScreen::ToChange)
                     .Field("Slider", &EditPriceScreen::Slider)
                     .Field("minValue", &EditPriceScreen::minValue);

constexpr const char* kNotEnoughPremium =
    "You don't have enough <sprite index=1>\nBuy some or change the price.";
constexpr float kErrorTime = 5.0f;
// Each started half dollar above the reference price costs one unit of premium currency.
constexpr float kPremiumPerDollar = 2.0f;

// "$" and the amount, appended rather than concatenated (GCC's release build misreads "$" + text).
std::string Dollars(const std::string& amount) {
    std::string text(1, '$');
    text.append(amount);
    return text;
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}

// Upper case of Latin, Latin-1 and Cyrillic letters; other scripts have no case or stay as they are.
std::string Upper(const std::string& text) {
    std::u32string points = engine::ui::DecodeUtf8(text);
    for (char32_t& c : points) {
        // Lower and upper case lie 0x20 apart in these ranges, so "é" (0xE9) becomes "É" (0xC9).
        // The division sign 0xF7 has no case, and "ÿ" (0xFF) would land on "ß" (0xDF), so both
        // stay out. The second Cyrillic block lies 0x50 apart: 0x451 becomes 0x401.
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
            c -= 0x20;
        else if (c >= 0x450 && c <= 0x45F)
            c -= 0x50;
    }
    return engine::ui::EncodeUtf8(points);
}
}  // namespace

void EditPriceScreen::ShowPicture(const ProductData& pd) {
    if (!ProductImage) return;
    // The picture is an interface sprite named after the product's picture; without one the frame is left
    // out rather than drawn as a blank square.
    const std::string name = pd.spritePathName.substr(pd.spritePathName.rfind('/') + 1);
    // The name is what follows the last "/", or the whole path when there is none, as npos + 1
    // wraps to 0.
    const bool found = !name.empty() && engine::Assets::Exists("ui/sprites/" + name + ".png");
    ProductImage->sprite = found ? engine::ui::SpriteLibrary::Get(name) : nullptr;
    ProductImage->gameObject()->SetActive(found);
}

void EditPriceScreen::Awake() {
    BaseUIScreen::Awake();
}

void EditPriceScreen::Start() {
    if (Slider) Slider->onValueChanged.Add(this, &EditPriceScreen::SliderMoved);
}

void EditPriceScreen::OnDestroy() {
    if (Slider) Slider->onValueChanged.Remove(this, &EditPriceScreen::SliderMoved);
}

void EditPriceScreen::SliderMoved(float) {
    ValueChangeCheck();
}

void EditPriceScreen::ValueChangeCheck() {
    UpdatePrice();
    UpdateProfit();
}

void EditPriceScreen::Pulse(bool on) {
    ScaledObject* pulse = scaled.get();
    if (!pulse) return;
    // Stopped in both cases, so the scale is reset only after the running pulse has been told to
    // end.
    pulse->SetScaling(false);
    // A pulse stopped mid-way would restart from a grown label: it starts again from the label's own size.
    if (on) pulse->transform().setLocalScale(pulse->baseScale);
    if (on) pulse->SetScaling(true);
}

void EditPriceScreen::Init(const ProductData* pd) {
    // Cleared before the checks, so a refused product leaves nothing to edit and ConfirmPrice
    // cannot store a price for the previous one.
    editedProduct = nullptr;
    premiumValue = 0;
    if (!pd) {
        engine::Log::Error("EditPriceScreen: no product to price");
        return;
    }
    // Written as a negation so that NaN is refused along with zero and negatives; later steps
    // divide by the market price.
    if (!(pd->marketPrice > 0.0f)) {
        engine::Log::Error("EditPriceScreen: " + pd->ProductClassName() +
                           " has no market price; its price cannot be edited");
        return;
    }
    editedProduct = pd;
    SetText(ProductName, pd->ProductClassName());
    SetText(Cost, Dollars(engine::Invariant::Format(pd->unitPrice)));
    const std::string caption = Upper(LocalizationManager::GetLocalizedString("UI_MARKET_PRICE"));
    const std::string market = engine::Invariant::Format(pd->marketPrice);
    // The caption was fetched unreversed and upper-cased in reading order; it is reversed only
    // here, with the amount in front and its digits left in normal order.
    if (LocalizationManager::HasRTLEnabled())
        SetText(MarketPrice, std::string(" ")
                                 .append(Dollars(market))
                                 .append(" ")
                                 .append(LocalizationManager::Reverse(caption)));
    else
        SetText(MarketPrice, std::string(caption).append(" ").append(Dollars(market)));
    scaled = MarketPrice ? MarketPrice->GetComponent<ScaledObject>() : nullptr;
    Pulse(true);
    ShowPicture(*pd);
    maxValue = pd->maxPriceFactor * pd->marketPrice;
    referencePriceFactor = pd->premiumPriceFactor;
    const float current = pd->MyStorePrice();
    // A stored price already above the free level becomes the new free level, so keeping it costs
    // nothing. With market price 10, factor 1.2 and stored price 15 the factor rises to 1.5, and
    // only prices above 15 are charged.
    if (current > pd->premiumPriceFactor * pd->marketPrice) referencePriceFactor = current / pd->marketPrice;
    UpdateSlider(current);
    UpdatePrice();
    UpdateProfit();
}

void EditPriceScreen::UpdateSlider(float val) {
    if (!Slider) return;
    // The range goes in before the value, so the value is not set against the previous product's
    // range.
    Slider->minValue = minValue;
    Slider->maxValue = maxValue;
    Slider->setValue(val);
}

void EditPriceScreen::UpdatePrice() {
    if (!editedProduct || !Slider) return;
    // The price is the slider's value in cents, once: the label, the premium due and the stored price all
    // use that same value.
    const std::string shown = AmountFormat::TwoDecimals(Slider->value());
    const float v = engine::Invariant::ParseFloat(shown).value_or(Slider->value());
    SetText(Price, Dollars(shown));
    const float market = editedProduct->marketPrice;
    // Quotients are compared because Init raises the factor by the same division, so a stored
    // price in whole cents that raised it compares equal again. For the charge, market price 10
    // and factor 1.2 make 12 the free level: 12.30 gives floor(0.6) + 1 = 1 and 12.75 gives
    // floor(1.5) + 1 = 2.
    if (v / market <= referencePriceFactor)
        premiumValue = 0;
    else
        premiumValue =
            static_cast<int>(std::floor((v - referencePriceFactor * market) * kPremiumPerDollar)) + 1;
    SetText(PremiumPrice, "<sprite index=1> " + std::to_string(premiumValue));
}

void EditPriceScreen::UpdateProfit() {
    if (!editedProduct) return;
    SetText(Profit, Dollars(AmountFormat::TwoDecimals(GetInputPrice() - editedProduct->unitPrice)));
}

// A missing label or unreadable text counts as a price of 0.
float EditPriceScreen::GetInputPrice() const {
    if (!Price) return 0.0f;
    std::string_view value = Price->text();
    if (!value.empty() && value.front() == '$') value.remove_prefix(1);
    return engine::Invariant::ParseFloat(value).value_or(0.0f);
}

void EditPriceScreen::ConfirmPrice() {
    GameManager* game = GameManager::Instance.get();
    if (!editedProduct) {
        engine::Log::Error("EditPriceScreen: no product to store a price for");
        if (game) game->ShowInGame();
        SoundEngine::PlayUI(UIClipType::CLICK);
        return;
    }
    // A price with no premium due needs no GameManager; one with a premium is refused when there
    // is none, since nothing could be charged.
    if (premiumValue != 0) {
        if (!game || !game->HasEnoughPremium(premiumValue)) {
            if (game) game->ShowErrorMessage(kNotEnoughPremium, false, kErrorTime);
            SoundEngine::PlayUI(UIClipType::CLICK);
            return;
        }
        // Every refusal has returned by now, so the premium is charged only when the price is
        // stored below.
        game->DecreasePremium(premiumValue);
    }
    Pulse(false);
    const float price = GetInputPrice();
    editedProduct->SetMyStorePrice(price);
    if (MainUIManager::links.updatePrices) MainUIManager::links.updatePrices(editedProduct, price);
    if (game) game->ShowInGame();
    SoundEngine::PlayUI(UIClipType::CLICK);
}
