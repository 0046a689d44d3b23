#include "core/save/TrashRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<TrashRecord> reg("TrashRecord");
}

void TrashRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "Position", Position);
    WriteField(body, "Rotation", Rotation);
}

bool TrashRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "Position", Position, error) &&
           ReadField(body, "Rotation", Rotation, error);
}
