#pragma once
#include "core/save/SaveRecord.h"

// The save record of one consumable store item.
class StoreItemRecord : public SaveRecord<StoreItemRecord> {
public:
    StoreItemRecord() = default;
    StoreItemRecord(int storeItemType, int usages) : StoreItemType(storeItemType), Usages(usages) {}

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("StoreItemType", self.StoreItemType) && field("Usages", self.Usages);
    }

    // The item's StoreItemType, as its integer value (the store items own that enumeration).
    int StoreItemType = 0;
    int Usages = 0;  // uses left
};
