#pragma once
#include "core/catalogue/ProductType.h"
#include "engine/platform/storage/StorageValue.h"

// One order line: a catalogue item, how many boxes and the seconds until delivery. Stored in the save as it
// is.
class CartEntry : public engine::StorageValue {
public:
    CartEntry() = default;
    CartEntry(ProductType type, int id, int boxes, float secondsLeft)
        : productType(type), productId(id), remainingOrderTime(secondsLeft), amount(boxes) {}

    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    ProductType productType = ProductType::StoreProduct;
    int productId = 0;             // catalogue id
    float remainingOrderTime = 0;  // seconds until delivery
    int amount = 0;                // boxes
};
