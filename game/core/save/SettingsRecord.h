#pragma once
#include "engine/platform/storage/StorageValue.h"

// The player's settings, kept in the save.
class SettingsRecord : public engine::StorageValue {
public:
    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1.0f;
};
