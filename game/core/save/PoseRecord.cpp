/*
 * Converts a pose to and from a JSON object with one field each for position and rotation.
 */
#include "core/save/PoseRecord.h"

#include "engine/platform/storage/StorageJson.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

void PoseRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "Position", Position);
    WriteField(body, "Rotation", Rotation);
}

// Stops at the first failure, so a bad Rotation can leave Position already replaced.
bool PoseRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "Position", Position, error) &&
           ReadField(body, "Rotation", Rotation, error);
}
