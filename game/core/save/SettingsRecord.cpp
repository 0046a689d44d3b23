#include "core/save/SettingsRecord.h"

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<SettingsRecord> reg("SettingsRecord");
}

void SettingsRecord::Write(nlohmann::json& body) const {
    body = nlohmann::json::object();
    WriteField(body, "MusicOff", MusicOff);
    WriteField(body, "SfxOff", SfxOff);
    WriteField(body, "DoubleJoystick", DoubleJoystick);
    WriteField(body, "LowerResolution", LowerResolution);
    WriteField(body, "RotationSensitivity", RotationSensitivity);
}

bool SettingsRecord::Read(const nlohmann::json& body, std::string& error) {
    return engine::storage::ExpectObject(body, error) && ReadField(body, "MusicOff", MusicOff, error) &&
           ReadField(body, "SfxOff", SfxOff, error) &&
           ReadField(body, "DoubleJoystick", DoubleJoystick, error) &&
           ReadField(body, "LowerResolution", LowerResolution, error) &&
           ReadField(body, "RotationSensitivity", RotationSensitivity, error);
}
