#include "world/orders/CartEntry.h"

#include "core/catalogue/ProductData.h"
#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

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

CartEntry::CartEntry(GeneralProduct* p, int am)
    : productType(dynamic_cast<ProductData*>(p) ? ProductType::StoreProduct : ProductType::Furniture),
      productId(p ? p->productId : 0),
      amount(am),
      product(p) {}

float CartEntry::GetPrice() const {
    return product ? product->GetBoxPrice() * static_cast<float>(amount) : 0.0f;
}
