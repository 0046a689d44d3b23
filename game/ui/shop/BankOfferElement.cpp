/*
 * Handles an offer that is obtained by watching a rewarded video. Awake binds the button and calls
 * Init, which derived offers override to fill their labels, and OnEnable then puts the localized
 * text in the price label. A press ends in a request to the ads manager with the video type and
 * the offer's amount; no reward is granted here.
 */
#include "ui/shop/BankOfferElement.h"

#include "core/glue/AdvertisingManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<BankOfferElement>("BankOfferElement")
                     .Field("Price", &BankOfferElement::Price)
                     .Field("VideoType", &BankOfferElement::VideoType)
                     .Field("OfferButton", &BankOfferElement::OfferButton);
}  // namespace

void BankOfferElement::Awake() {
    if (OfferButton) OfferButton->onClick.Add(this, &BankOfferElement::PerformPurchase);
    Init();
}

void BankOfferElement::OnDestroy() {
    if (OfferButton) OfferButton->onClick.Remove(this, &BankOfferElement::PerformPurchase);
}

void BankOfferElement::OnEnable() {
    engine::Localization::SelectedLocaleChanged().Add(this, &BankOfferElement::LocaleChanged);
    // Locale changes are not heard while the element is disabled, so the text is loaded again on
    // each enable.
    LoadString();
}

void BankOfferElement::OnDisable() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &BankOfferElement::LocaleChanged);
}

void BankOfferElement::Init() {
    UpdateLabels(true);
}

void BankOfferElement::UpdateLabels(bool) {
    // A first text that LoadString replaces with the localized one.
    if (Price) Price->SetText("FREE");
}

void BankOfferElement::LoadString() {
    if (!Price) return;
    const std::string text =
        engine::Localization::GetLocalizedString(LocalizationManager::LocalizationTable, freeString);
    Price->SetText(LocalizationManager::HasRTLEnabled() ? LocalizationManager::Reverse(text) : text);
}

void BankOfferElement::LocaleChanged(const engine::Locale&) {
    LoadString();
}

bool BankOfferElement::VideoShowing() {
    const auto* ads = AdvertisingManager::Instance.get();
    // A missing manager counts as no video, which lets PerformPurchase go on to its own check and
    // log the error.
    return ads && ads->RewardedVideoRunning();
}

void BankOfferElement::PerformPurchase() {
    // Tested before the click sound, so a press during a video stays silent and requests no second
    // one.
    if (VideoShowing()) {
        engine::Log::Info("BankOfferElement: a rewarded video is showing; the offer waits for it");
        return;
    }
    SoundEngine::PlayUI(UIClipType::CLICK);
    auto* ads = AdvertisingManager::Instance.get();
    if (!ads) {
        engine::Log::Error("BankOfferElement: no ads manager shows rewarded videos");
        return;
    }
    ads->ShowReawardedVideo(VideoType, GetAdditionalAmount());
}
