#include "core/save/BlotRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<BlotRecord> reg("BlotRecord");
}

void BlotRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "Position", Position);
    WriteField(body, "Rotation", Rotation);
}

bool BlotRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "Position", Position, error) &&
           ReadField(body, "Rotation", Rotation, error);
}
