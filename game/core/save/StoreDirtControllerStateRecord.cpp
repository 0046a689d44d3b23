#include "core/save/StoreDirtControllerStateRecord.h"

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<StoreDirtControllerStateRecord> reg("StoreDirtControllerStateRecord");
}

void StoreDirtControllerStateRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "FloorDirtCounter", FloorDirtCounter);
    WriteField(body, "ReachedFullDirtyFloor", ReachedFullDirtyFloor);
    WriteField(body, "FloorFullyCleanedCounter", FloorFullyCleanedCounter);
    WriteField(body, "LastCleanTime", LastCleanTime);
    WriteField(body, "DirtyFloorMessageShowed", DirtyFloorMessageShowed);
}

bool StoreDirtControllerStateRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) &&
           ReadField(body, "FloorDirtCounter", FloorDirtCounter, error) &&
           ReadField(body, "ReachedFullDirtyFloor", ReachedFullDirtyFloor, error) &&
           ReadField(body, "FloorFullyCleanedCounter", FloorFullyCleanedCounter, error) &&
           ReadField(body, "LastCleanTime", LastCleanTime, error) &&
           ReadField(body, "DirtyFloorMessageShowed", DirtyFloorMessageShowed, error);
}
