/*
 * Shows one store section and sells it. Refreshing is split in two: UpdateData writes the texts,
 * which depend on the section and the language, while UpdateState sets the colours and the owned
 * or buy view, which depend on the player's progress. Init runs both, a locale change only the
 * first, and a list refresh or a purchase only the second.
 */
#include "ui/shop/SectionBuyEntry.h"

#include "core/catalogue/SectionData.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<SectionBuyEntry>("SectionBuyEntry")
                     .Field("SectionName", &SectionBuyEntry::SectionName)
                     .Field("RequiredLevel", &SectionBuyEntry::RequiredLevel)
                     .Field("RequiredSection", &SectionBuyEntry::RequiredSection)
                     .Field("Price", &SectionBuyEntry::Price)
                     .Field("owned", &SectionBuyEntry::owned)
                     .Field("notOwned", &SectionBuyEntry::notOwned)
                     .Field("BuyButton", &SectionBuyEntry::BuyButton)
                     .Field("ownedColor", &SectionBuyEntry::ownedColor)
                     .Field("notOwnedColor", &SectionBuyEntry::notOwnedColor);
}  // namespace

void SectionBuyEntry::Awake() {
    if (BuyButton) BuyButton->onClick.Add(this, &SectionBuyEntry::BuySection);
}

void SectionBuyEntry::OnDestroy() {
    if (BuyButton) BuyButton->onClick.Remove(this, &SectionBuyEntry::BuySection);
}

void SectionBuyEntry::OnEnable() {
    // Paired with the removal in OnDisable, so locale changes reach the entry only while it is
    // enabled.
    engine::Localization::SelectedLocaleChanged().Add(this, &SectionBuyEntry::LocaleChanged);
}

void SectionBuyEntry::OnDisable() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &SectionBuyEntry::LocaleChanged);
}

void SectionBuyEntry::Init(const IBuyable* buy) {
    // Null when the item is not a section. The error is logged once here, and the methods below
    // then leave the widgets alone.
    currentSection = dynamic_cast<const SectionData*>(buy);
    if (!currentSection) engine::Log::Error("SectionBuyEntry: the entry was given no section");
    UpdateData();
    UpdateState();
}

void SectionBuyEntry::UpdateState() {
    UpdateLevel();
    UpdateSectionReq();
    UpdateOwned();
}

void SectionBuyEntry::UpdateData() {
    if (!currentSection) return;
    if (SectionName) {
        // The number keeps its reading order in right-to-left mode, like every caption and number.
        SectionName->SetText(LocalizationManager::HasRTLEnabled()
                                 ? ShopText::CaptionWithNumber("UI_SECTION", currentSection->sectionId + 1)
                                 : currentSection->GetName());
    }
    // Levels are stored from 0 and shown from 1: a stored 2 reads as 3.
    if (RequiredLevel)
        RequiredLevel->SetText(
            ShopText::CaptionWithNumber("UI_REQUIRED_STORE_LEVEL", currentSection->requiredStoreLevel + 1));
    // The section needed is the one before this one. With sectionId 3 the entry is captioned as
    // section 4 and asks for section 3; sectionId 0 has none before it, so its text is cleared.
    if (RequiredSection) {
        RequiredSection->SetText(
            currentSection->sectionId == 0
                ? std::string()
                : ShopText::CaptionWithNumber("UI_REQUIRED_SECTION", currentSection->sectionId));
    }
    if (Price) Price->SetText(ShopText::ShortPrice(currentSection->GetPrice()));
}

void SectionBuyEntry::UpdateLevel() {
    // Only the colour changes here; the text itself belongs to UpdateData.
    if (currentSection && RequiredLevel)
        RequiredLevel->color = currentSection->HasEnoughLevel() ? ownedColor : notOwnedColor;
}

void SectionBuyEntry::UpdateSectionReq() {
    if (currentSection && RequiredSection)
        RequiredSection->color = currentSection->HasEnoughSection() ? ownedColor : notOwnedColor;
}

void SectionBuyEntry::UpdateOwned() {
    if (!currentSection) return;
    const bool bought = currentSection->IsUnlocked();
    // The two objects are always set to opposite states, so the buy control is hidden as soon as
    // the section is owned.
    if (owned) owned->SetActive(bought);
    if (notOwned) notOwned->SetActive(!bought);
}

void SectionBuyEntry::LocaleChanged(const engine::Locale&) {
    // Ownership and requirements do not depend on the language, so UpdateState is not needed.
    UpdateData();
}

void SectionBuyEntry::BuySection() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    if (!currentSection) return;
    auto* saver = DataSaver::Instance.get();
    const float price = currentSection->GetPrice();
    // All refusals come before the payment, so a refused tap costs nothing. A missing saver
    // refuses too, because the player's money cannot be checked without it.
    if (currentSection->IsUnlocked() || !currentSection->IsAvailable() || !saver ||
        !saver->HasEnoughMoney(price)) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    // The price is taken once, through the game manager when there is one and from the saver
    // otherwise.
    if (GameManager* game = GameManager::Instance.get())
        game->DecreaseDollars(price);
    else
        saver->DecreaseDollars(price);
    // The enlargement is counted before the store is asked to grow, and UpdateState runs last so
    // that it reads the state after both.
    saver->IncreaseStoreEnlargements();
    // The link is a replaceable callback and may be empty; that is logged, and the purchase
    // stands.
    if (MainUIManager::links.enlargeStore)
        MainUIManager::links.enlargeStore();
    else
        engine::Log::Error("SectionBuyEntry: no store object to enlarge");
    UpdateState();
}
