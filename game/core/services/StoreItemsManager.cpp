/*
 * Tracks the remaining uses by item type and writes the records to the save whenever they change.
 * Start loads them and adds a record for each type that has none; until then GetUsagesAmount gives
 * 0 and Consume does nothing. Add and Consume both go through SetUsages, which stores the new
 * amount before their event is raised.
 */
#include "core/services/StoreItemsManager.h"

#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace {
const auto reg = engine::RegisterComponent<StoreItemsManager>("StoreItemsManager");
}

void StoreItemsManager::Awake() {
    Singleton<StoreItemsManager>::Awake();
    // Only the manager that holds Instance goes on to fill its items.
    if (Instance.get() != this) return;
    if (Items.empty()) Items = StoreItemData::Shipped();
}

void StoreItemsManager::Start() {
    auto* saver = DataSaver::Instance.get();
    if (!saver) {
        engine::Log::Error("StoreItemsManager: no save holds the store items");
        return;
    }
    _items = saver->LoadStoreItems();
    // Set before Initialized is raised, so that its listeners already get the loaded amounts.
    loaded_ = true;
    if (AppendMissingItems()) Save();
    Initialized.Raise();
}

bool StoreItemsManager::AppendMissingItems() {
    bool appended = false;
    for (const StoreItemData* item : Items) {
        // RecordOf also sees the records added in this loop, so two items of one type share a
        // single record.
        if (!item || RecordOf(item)) continue;
        _items.push_back(std::make_shared<StoreItemRecord>(static_cast<int>(item->ItemType), 0));
        appended = true;
    }
    return appended;
}

StoreItemRecord* StoreItemsManager::RecordOf(const StoreItemData* item) const {
    if (!item) return nullptr;
    for (const auto& record : _items) {
        if (record && record->StoreItemType == static_cast<int>(item->ItemType)) return record.get();
    }
    return nullptr;
}

int StoreItemsManager::GetUsagesAmount(const StoreItemData* item) const {
    if (!loaded_ || !item) return 0;
    const StoreItemRecord* record = RecordOf(item);
    if (!record) {
        engine::Log::Error("StoreItemsManager: the item type " + std::string(EnumName(item->ItemType)) +
                           " has no record; it has no uses");
        return 0;
    }
    return record->Usages;
}

void StoreItemsManager::SetUsages(const StoreItemData* item, int amount) {
    if (!item) return;
    StoreItemRecord* record = RecordOf(item);
    if (!record) {
        // An item left out of Items still keeps what was bought.
        _items.push_back(std::make_shared<StoreItemRecord>(static_cast<int>(item->ItemType), 0));
        record = _items.back().get();
    }
    record->Usages = amount;
    Save();
}

void StoreItemsManager::Add(StoreItemData* item, int amount) {
    if (!item) return;
    const StoreItemRecord* record = RecordOf(item);
    // Looks the record up directly, because a type without one simply counts from 0: 3 uses plus
    // 10 give 13, and no record plus 10 gives 10.
    SetUsages(item, (record ? record->Usages : 0) + amount);
    ItemAdded.Raise(item, amount);
}

void StoreItemsManager::Consume(StoreItemData* item) {
    const int left = GetUsagesAmount(item);
    // GetUsagesAmount accepts null and returns 0 for it, so the item can be checked after that
    // call.
    if (!item || left <= 0) return;
    SetUsages(item, left - 1);
    ItemConsumed.Raise(item);
}

void StoreItemsManager::Save() const {
    if (auto* saver = DataSaver::Instance.get()) saver->SaveStoreItems(_items, true);
}

StoreItemData* StoreItemsManager::Find(StoreItemType type) const {
    for (StoreItemData* item : Items) {
        if (item && item->ItemType == type) return item;
    }
    return nullptr;
}
