/*
 * Ties the active state of one world object to the uses left of one store item. Start subscribes
 * to the store items manager and sets the state once; from then on the manager's events drive it.
 * Initialization recomputes the state from the usage count, an addition can only switch the object
 * on, and a consumption switches it off once no uses remain.
 */
#include "world/dirt/StoreItemController.h"

#include "core/services/StoreItemsManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<StoreItemController>("StoreItemController")
                            .Field("_itemObject", &StoreItemController::_itemObject)
                            .Field("_storeItemData", &StoreItemController::_storeItemType);

void StoreItemController::Start() {
    if (auto* items = StoreItemsManager::Instance.get()) {
        items->ItemAdded.Add(this, &StoreItemController::OnItemAdded);
        items->ItemConsumed.Add(this, &StoreItemController::OnItemConsumed);
        items->Initialized.Add(this, &StoreItemController::UpdateVisibility);
        // Remembered so that OnDestroy removes handlers only if they were added here.
        listening_ = true;
    }
    // Sets the state even if the manager was initialized before this Start; without a manager or a
    // matching item the object is hidden.
    UpdateVisibility();
}

void StoreItemController::OnDestroy() {
    auto* items = StoreItemsManager::Instance.get();
    if (!listening_ || !items) return;
    items->ItemAdded.Remove(this, &StoreItemController::OnItemAdded);
    items->ItemConsumed.Remove(this, &StoreItemController::OnItemConsumed);
    items->Initialized.Remove(this, &StoreItemController::UpdateVisibility);
}

StoreItemData* StoreItemController::ItemData() const {
    auto* items = StoreItemsManager::Instance.get();
    return items ? items->Find(_storeItemType) : nullptr;
}

// The null test matters because ItemData returns null for an unknown item, and a null argument
// would otherwise match it.
bool StoreItemController::Mine(const StoreItemData* itemData) const {
    return itemData && itemData == ItemData();
}

void StoreItemController::UpdateVisibility() {
    if (!_itemObject) return;
    auto* items = StoreItemsManager::Instance.get();
    StoreItemData* item = ItemData();
    _itemObject->gameObject()->SetActive(items && item && items->GetUsagesAmount(item) > 0);
}

void StoreItemController::OnItemAdded(StoreItemData* itemData, int amount) {
    (void)amount;
    if (!Mine(itemData) || !_itemObject) return;
    if (!_itemObject->gameObject()->activeSelf()) _itemObject->gameObject()->SetActive(true);
}

void StoreItemController::OnItemConsumed(StoreItemData* itemData) {
    if (!Mine(itemData) || !_itemObject) return;
    auto* items = StoreItemsManager::Instance.get();
    if (items && items->GetUsagesAmount(itemData) > 0) return;
    // The finish action comes before the hiding, so it still runs on an active object.
    auto* interaction = InteractionSystem::Instance.get();
    if (interaction && interaction->GetGrabbedObject() == _itemObject.get())
        interaction->PerformAction(ActionType::FINISH);
    _itemObject->gameObject()->SetActive(false);
}
