#pragma once
#include "core/services/StoreItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GrabbedObject;
class StoreItemData;

// Shows a store item's world object exactly while the item has uses left; when the last use goes while the
// player holds it, the player finishes with it first. Sits on an object that stays active, beside the item.
class StoreItemController : public engine::Component {
public:
    // The tool's world object.
    engine::Ref<GrabbedObject> _itemObject;
    // The store item it stands for.
    StoreItemType _storeItemType = StoreItemType::Mop;

    void Start() override;
    void OnDestroy() override;

    void UpdateVisibility();
    void OnItemAdded(StoreItemData* itemData, int amount);
    void OnItemConsumed(StoreItemData* itemData);

private:
    StoreItemData* ItemData() const;
    bool Mine(const StoreItemData* itemData) const;
    bool listening_ = false;
};
