#pragma once
#include <memory>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/save/StoreItemRecord.h"
#include "core/services/StoreItemData.h"
#include "engine/core/Event.h"

// Keeps the uses left of each store item type in the save.
class StoreItemsManager : public Singleton<StoreItemsManager> {
public:
    // Every item the shop offers; the shipped assets when the scene gives none.
    std::vector<StoreItemData*> Items;
    // The entry of Items of that type, or none.
    StoreItemData* Find(StoreItemType type) const;
    engine::Event<StoreItemData*, int> ItemAdded;  // the item and the uses added
    engine::Event<StoreItemData*> ItemConsumed;
    engine::Event<> Initialized;

    void Awake() override;
    void Start() override;

    // 0 while nothing is loaded, and 0 (logged) for a type without a record.
    int GetUsagesAmount(const StoreItemData* item) const;
    // Adds uses and stores them at once, making the type's record when it has none.
    void Add(StoreItemData* item, int amount);
    // Spends one use; nothing at 0 uses.
    void Consume(StoreItemData* item);

private:
    void SetUsages(const StoreItemData* item, int amount);
    void Save() const;
    bool AppendMissingItems();
    StoreItemRecord* RecordOf(const StoreItemData* item) const;
    std::vector<std::shared_ptr<StoreItemRecord>> _items;
    bool loaded_ = false;
};
