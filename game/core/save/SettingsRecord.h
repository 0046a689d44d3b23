/*
 * Keeps five settings as plain members with defaults, and names them in one list through which
 * SaveRecord both writes and reads them.
 */
#pragma once
#include "core/save/SaveRecord.h"

// The player's settings, kept in the save.
class SettingsRecord : public SaveRecord<SettingsRecord> {
public:
    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        // The && chain stops at the first field that fails; the ones after it keep their values.
        return field("MusicOff", self.MusicOff) && field("SfxOff", self.SfxOff) &&
               field("DoubleJoystick", self.DoubleJoystick) &&
               field("LowerResolution", self.LowerResolution) &&
               field("RotationSensitivity", self.RotationSensitivity);
    }

    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1.0f;
};
