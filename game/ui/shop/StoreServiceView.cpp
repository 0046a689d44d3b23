/*
 * Shows one purchasable service and sells it. UpdateTexts draws name, level and price from the
 * service, while the RemainingTime routine takes over the status label as long as
 * StoreServicesManager reports the service active. The manager's started and stopped events switch
 * between the two, and OnEnable picks up a service that is already running. Buy only asks the
 * manager for the purchase; the countdown begins with the started event, not with the click.
 */
#include "ui/shop/StoreServiceView.h"

#include "core/flow/GameManager.h"
#include "core/services/StoreServicesManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shop/ShopText.h"

using Managers::StoreServicesManager;

namespace {
const auto reg =
    engine::RegisterComponent<StoreServiceView>("StoreServiceView")
        .Field("_nameText", &StoreServiceView::_nameText)
        .Field("_descriptionText", &StoreServiceView::_descriptionText)
        .Field("_requiredLevelText", &StoreServiceView::_requiredLevelText)
        .Field("_serviceStatusText", &StoreServiceView::_serviceStatusText)
        .Field("_requiredLevelTextColorAvailable", &StoreServiceView::_requiredLevelTextColorAvailable)
        .Field("_requiredLevelTextColorBlocked", &StoreServiceView::_requiredLevelTextColorBlocked)
        .Field("_priceText", &StoreServiceView::_priceText)
        .Field("_icon", &StoreServiceView::_icon)
        .Field("_buyButton", &StoreServiceView::_buyButton);

// Gives null when there is no game manager, so callers test the result before using it.
MainUIManager* Hub() {
    GameManager* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}

void SetShown(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

void StoreServiceView::Awake() {
    if (_buyButton) _buyButton->onClick.Add(this, &StoreServiceView::Buy);
}

void StoreServiceView::OnDestroy() {
    if (_buyButton) _buyButton->onClick.Remove(this, &StoreServiceView::Buy);
}

void StoreServiceView::OnEnable() {
    LocalizationManager::LanguageDidChanged.Add(this, &StoreServiceView::UpdateTexts);
    // Runs before the countdown is started, which then swaps the level label for the time left.
    UpdateTexts();
    auto* services = StoreServicesManager::Instance.get();
    // The language subscription made above stays in place even without the manager, and OnDisable
    // removes it separately.
    if (!services) return;
    services->ServiceDidStarted.Add(this, &StoreServiceView::OnServiceStarted);
    services->ServiceDidStopped.Add(this, &StoreServiceView::OnServiceStopped);
    // The started event of a service already running has passed, so its countdown is resumed here.
    if (_storeService && services->IsServiceActive(_storeService)) StartRemainingTime();
}

void StoreServiceView::OnDisable() {
    LocalizationManager::LanguageDidChanged.Remove(this, &StoreServiceView::UpdateTexts);
    // Ends the countdown with the entry's visible life; OnEnable starts a new one if the service
    // still runs.
    StopAllRoutines();
    if (auto* services = StoreServicesManager::Instance.get()) {
        services->ServiceDidStarted.Remove(this, &StoreServiceView::OnServiceStarted);
        services->ServiceDidStopped.Remove(this, &StoreServiceView::OnServiceStopped);
    }
}

void StoreServiceView::Setup(StoreService* storeService) {
    _storeService = storeService;
    UpdateTexts();
    // The icon is set once here and not in UpdateTexts, as it doesn't depend on the language or on
    // the service's state.
    if (_icon && _storeService) _icon->sprite = _storeService->Icon;
}

void StoreServiceView::UpdateTexts() {
    if (!_storeService) return;
    if (_nameText) _nameText->SetText(LocalizationManager::GetLocalizedString(_storeService->NameKey));
    if (_descriptionText)
        _descriptionText->SetText(LocalizationManager::GetLocalizedString(_storeService->DescriptionKey));
    auto* services = StoreServicesManager::Instance.get();
    // Only the inactive case touches the labels' visibility. While the service runs, the countdown
    // has set them, and a language change must not bring the level label back.
    if (!services || !services->IsServiceActive(_storeService)) {
        SetShown(_requiredLevelText, true);
        SetShown(_serviceStatusText, false);
    }
    if (_requiredLevelText) {
        _requiredLevelText->color = _storeService->HasRequiredStoreLevel() ? _requiredLevelTextColorAvailable
                                                                           : _requiredLevelTextColorBlocked;
        // Levels are stored from zero and shown from one: a RequiredStoreLevel of 4 reads as 5.
        _requiredLevelText->SetText(
            ShopText::CaptionWithNumber("UI_REQUIRED_STORE_LEVEL", _storeService->RequiredStoreLevel + 1));
    }
    if (!_priceText) return;
    // The price type picks the currency: a price of 20 reads "$20" for money, or the premium
    // sprite followed by 20.
    switch (_storeService->PriceType) {
        case PriceType::Premium:
            _priceText->SetText(ShopText::Premium(_storeService->Price));
            break;
        case PriceType::Money:
            _priceText->SetText(ShopText::Dollars(std::to_string(_storeService->Price)));
            break;
    }
}

// Checks run from what money can't solve to what it can, so the bank opens only when the price is
// the sole obstacle found. Each refusal plays the wrong sound and leaves before the click sound
// and the notice.
void StoreServiceView::Buy() {
    if (!_storeService) return;
    auto* services = StoreServicesManager::Instance.get();
    // Nothing is paid for a service below its store level or one that cannot run.
    if (!services || !_storeService->HasRequiredStoreLevel() || !services->CanRunService(_storeService)) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    if (!_storeService->CanAfford()) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        if (MainUIManager* hub = Hub()) hub->ShowBankScreen();
        return;
    }
    // The manager has the last word and may still refuse after the checks above; the notice is
    // queued only once it accepts.
    if (!services->Buy(_storeService)) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    SoundEngine::PlayUI(UIClipType::CLICK);
    if (MainUIManager* hub = Hub())
        hub->EnqueueMessage(LocalizationManager::GetLocalizedString(_storeService->DoneKey),
                            kDoneNoticeSeconds);
}

// The event is raised for whichever service starts, so others are filtered out. Only time-based
// services get a countdown from it, as others have no time left to show.
void StoreServiceView::OnServiceStarted(StoreService* storeService) {
    if (storeService && storeService == _storeService &&
        storeService->ServiceType == StoreServiceType::TimeBasedService)
        StartRemainingTime();
}

void StoreServiceView::OnServiceStopped(StoreService* storeService) {
    if (!storeService || storeService != _storeService) return;
    // The routine is stopped first so that it can't write the status label again. UpdateTexts then
    // restores the level label, provided the manager already reports the service as inactive.
    StopAllRoutines();
    UpdateTexts();
}

void StoreServiceView::StartRemainingTime() {
    // A hidden entry runs no countdown; OnEnable starts it when the entry comes back.
    if (!gameObject()->activeInHierarchy()) return;
    // Keeps a single countdown running when the start is requested twice, for instance by OnEnable
    // and then by the event.
    StopAllRoutines();
    StartRoutine(RemainingTime());
}

// Swaps the labels, then rewrites the time left once per frame until the service ends, the entry
// is hidden or the manager is gone. It doesn't swap the labels back itself; OnServiceStopped or
// the next OnEnable does that through UpdateTexts.
engine::Routine StoreServiceView::RemainingTime() {
    SetShown(_requiredLevelText, false);
    SetShown(_serviceStatusText, true);
    while (gameObject()->activeInHierarchy() && _storeService) {
        // Looked up anew each frame, because the manager may disappear while the routine is
        // suspended.
        auto* services = StoreServicesManager::Instance.get();
        if (!services || !services->IsServiceActive(_storeService)) break;
        if (_serviceStatusText) {
            // The time is turned into localized text first and then passed as the argument of the
            // localized sentence.
            const std::string left = services->GetServiceTimeLeft(_storeService).ToLocalizedString();
            _serviceStatusText->SetText(LocalizationManager::GetLocalizedString(
                RemainingTimeString, false, engine::LocalizationArgs{engine::LocalizationArg(left)}));
        }
        // Hands control back to the engine; without it the loop would never let the frame finish.
        co_await engine::NextFrame();
    }
}
