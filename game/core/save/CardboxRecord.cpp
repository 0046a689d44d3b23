#include "core/save/CardboxRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<CardboxRecord> reg("CardboxRecord");
}

void CardboxRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "ProductType", ProductType);
    WriteField(body, "ProductTypeId", ProductTypeId);
    WriteField(body, "ProductsNumber", ProductsNumber);
    WriteField(body, "Position", Position);
    WriteField(body, "Rotation", Rotation);
}

bool CardboxRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "ProductType", ProductType, error) &&
           ReadField(body, "ProductTypeId", ProductTypeId, error) &&
           ReadField(body, "ProductsNumber", ProductsNumber, error) &&
           ReadField(body, "Position", Position, error) && ReadField(body, "Rotation", Rotation, error);
}
