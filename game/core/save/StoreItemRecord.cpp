#include "core/save/StoreItemRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<StoreItemRecord> reg("StoreItemRecord");
}

void StoreItemRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "StoreItemType", StoreItemType);
    WriteField(body, "Usages", Usages);
}

bool StoreItemRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) &&
           ReadField(body, "StoreItemType", StoreItemType, error) && ReadField(body, "Usages", Usages, error);
}
