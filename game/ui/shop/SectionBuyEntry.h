#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "ui/shop/IUpdatable.h"

class SectionData;

// A store section in the sections list: its name, price, the level and section it needs (coloured by
// whether they are met), a buy control while it is not owned and an owned mark once it is.
class SectionBuyEntry : public engine::Component, public IUpdatable {
public:
    engine::Ref<engine::ui::Text> SectionName;
    engine::Ref<engine::ui::Text> RequiredLevel;
    engine::Ref<engine::ui::Text> RequiredSection;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::GameObject> owned;
    engine::Ref<engine::GameObject> notOwned;  // holds the buy control
    engine::Ref<engine::ui::Button> BuyButton;
    engine::ui::Color ownedColor{0, 1, 0, 1};     // a met requirement
    engine::ui::Color notOwnedColor{1, 0, 0, 1};  // an unmet one

    const SectionData* CurrentSection() const { return currentSection; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(const IBuyable* buy) override;
    void UpdateState() override;
    void UpdateData();
    void UpdateLevel();
    void UpdateSectionReq();
    void UpdateOwned();
    void LocaleChanged(const engine::Locale& locale);
    // Buys the section: refused when it is owned, not available yet or too expensive.
    void BuySection();

private:
    const SectionData* currentSection = nullptr;
};
