/*
 * Shows one store item with its price and remaining uses, and sells it. The data arrives through
 * _item, and UpdateTexts redraws everything from it and from StoreItemsManager, so the entry keeps
 * no count of its own. Redraws come from enabling, a language change, a consumed item or a
 * purchase. The button stays bound from Awake to OnDestroy, the other events only while the entry
 * is enabled.
 */
#include "ui/shop/StoreItemEntryView.h"

#include "core/flow/GameManager.h"
#include "core/services/StoreItemsManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<StoreItemEntryView>("StoreItemEntryView")
                     .Field("_itemNameText", &StoreItemEntryView::_itemNameText)
                     .Field("_ownedText", &StoreItemEntryView::_ownedText)
                     .Field("_ownedAmountText", &StoreItemEntryView::_ownedAmountText)
                     .Field("_priceText", &StoreItemEntryView::_priceText)
                     .Field("_buyButton", &StoreItemEntryView::_buyButton);
}  // namespace

void StoreItemEntryView::Awake() {
    if (_buyButton) _buyButton->onClick.Add(this, &StoreItemEntryView::Buy);
}

void StoreItemEntryView::OnDestroy() {
    if (_buyButton) _buyButton->onClick.Remove(this, &StoreItemEntryView::Buy);
}

void StoreItemEntryView::OnEnable() {
    LocalizationManager::LanguageDidChanged.Add(this, &StoreItemEntryView::UpdateTexts);
    if (auto* items = StoreItemsManager::Instance.get())
        items->ItemConsumed.Add(this, &StoreItemEntryView::OnItemConsumed);
    // Events missed while disabled are made up for here, as the texts are read afresh.
    UpdateTexts();
}

void StoreItemEntryView::OnDisable() {
    LocalizationManager::LanguageDidChanged.Remove(this, &StoreItemEntryView::UpdateTexts);
    // The manager is looked up again because it may be gone by now, in which case there is nothing
    // to unsubscribe from.
    if (auto* items = StoreItemsManager::Instance.get())
        items->ItemConsumed.Remove(this, &StoreItemEntryView::OnItemConsumed);
    StopAllRoutines();
}

void StoreItemEntryView::Setup(StoreItemData* itemData) {
    _item = itemData;
    UpdateTexts();
}

void StoreItemEntryView::UpdateTexts() {
    // An entry is enabled before it is given its item, so this first call has nothing to draw.
    if (!_item) return;
    if (_itemNameText)
        _itemNameText->SetText(LocalizationManager::GetLocalizedString(_item->NameLocalizationKey));
    if (_priceText) _priceText->SetText(ShopText::Dollars(std::to_string(_item->PriceMoney)));
    auto* items = StoreItemsManager::Instance.get();
    // Without the manager the item counts as not owned, which hides both owned labels.
    const int uses = items ? items->GetUsagesAmount(_item) : 0;
    if (_ownedText) _ownedText->gameObject()->SetActive(uses > 0);
    if (_ownedAmountText) {
        _ownedAmountText->gameObject()->SetActive(uses > 0);
        if (uses > 0) _ownedAmountText->SetText(std::to_string(uses));
    }
}

void StoreItemEntryView::Buy() {
    if (!_item) return;
    auto* items = StoreItemsManager::Instance.get();
    // A missing manager takes the same way out as missing money, so nothing is paid when the uses
    // could not be added.
    if (!items || !_item->CanAfford()) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        GameManager* game = GameManager::Instance.get();
        if (MainUIManager* hub = game ? game->MainUIManager() : nullptr) hub->ShowBankScreen();
        return;
    }
    SoundEngine::PlayUI(UIClipType::CLICK);
    _item->ConsumePriceMoney();
    items->Add(_item, _item->UsesToAddOnPurchase);
    // Redrawn by hand, since the entry listens for consumed items and not for added ones.
    UpdateTexts();
}

void StoreItemEntryView::OnItemConsumed(StoreItemData* item) {
    if (item == _item) UpdateTexts();
}
