#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class StoreItemData;

// One store item of the items tab: name, price and the uses owned; its buy button adds uses.
class StoreItemEntryView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _ownedText;
    engine::Ref<engine::ui::Text> _ownedAmountText;
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Button> _buyButton;
    StoreItemData* _item = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(StoreItemData* itemData);
    void UpdateTexts();
    // Pays and adds the item's uses; without the money, the wrong sound and the bank tab.
    void Buy();
    void OnItemConsumed(StoreItemData* item);
};
