#include "world/orders/CartEntry.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

// The stored form of an order line. Its link to the catalogue is in CartEntryProduct.cpp, so that the storage
// and its fuzz target need no catalogue.

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<CartEntry> reg("CartEntry");
}

void CartEntry::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "productType", productType);
    WriteField(body, "productId", productId);
    WriteField(body, "remainingOrderTime", remainingOrderTime);
    WriteField(body, "amount", amount);
}

bool CartEntry::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "productType", productType, error) &&
           ReadField(body, "productId", productId, error) &&
           ReadField(body, "remainingOrderTime", remainingOrderTime, error) &&
           ReadField(body, "amount", amount, error);
}
