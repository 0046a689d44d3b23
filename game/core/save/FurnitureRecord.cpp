#include "core/save/FurnitureRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<FurnitureRecord> reg("FurnitureRecord");
}

void FurnitureRecord::WriteFields(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "State", State);
    WriteField(body, "FurnitureIndex", FurnitureIndex);
    WriteField(body, "FurnitureTypeId", FurnitureTypeId);
    WriteField(body, "FurniturePosition", FurniturePosition);
    WriteField(body, "FurnitureRotation", FurnitureRotation);
    WriteField(body, "RefillLevel", RefillLevel);
    WriteField(body, "ParentFurnitureIndex", ParentFurnitureIndex);
    WriteField(body, "UUID", UUID);
    WriteField(body, "ParentUUID", ParentUUID);
    WriteField(body, "Comment", Comment);
}

bool FurnitureRecord::ReadFields(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "State", State, error) &&
           ReadField(body, "FurnitureIndex", FurnitureIndex, error) &&
           ReadField(body, "FurnitureTypeId", FurnitureTypeId, error) &&
           ReadField(body, "FurniturePosition", FurniturePosition, error) &&
           ReadField(body, "FurnitureRotation", FurnitureRotation, error) &&
           ReadField(body, "RefillLevel", RefillLevel, error) &&
           ReadField(body, "ParentFurnitureIndex", ParentFurnitureIndex, error) &&
           ReadField(body, "UUID", UUID, error) && ReadField(body, "ParentUUID", ParentUUID, error) &&
           ReadField(body, "Comment", Comment, error);
}

void FurnitureRecord::Write(nlohmann::json& body) const {
    WriteFields(body);
}
bool FurnitureRecord::Read(const nlohmann::json& body, std::string& error) {
    return ReadFields(body, error);
}
