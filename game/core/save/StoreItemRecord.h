#pragma once
#include "engine/platform/storage/StorageValue.h"

// The save record of one consumable store item.
class StoreItemRecord : public engine::StorageValue {
public:
    StoreItemRecord() = default;
    StoreItemRecord(int storeItemType, int usages) : StoreItemType(storeItemType), Usages(usages) {}

    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    // The item's StoreItemType, as its integer value (the store items own that enumeration).
    int StoreItemType = 0;
    int Usages = 0;  // uses left
};
