#pragma once
#include "engine/core/GameObject.h"
#include "ui/shop/BaseProductEntry.h"

// A catalogue entry of a product, a furniture piece or an equipment item: where it is stored, units per box,
// and a locked view naming the licence that unlocks it.
class ProductEntry : public BaseProductEntry {
public:
    engine::Ref<engine::ui::Text> Display;
    engine::Ref<engine::ui::Text> BoxAmount;
    engine::Ref<engine::GameObject> LockedView;
    engine::Ref<engine::ui::Text> LockedInfo;

    void ShowLocked(bool flag) override;
    void UpdateCurrentProductData() override;
};
