/*
 * Keeps one text under a single preferences key: each store overwrites the last, and a failed
 * store is logged but not returned to the caller.
 */
#include "services/config/ConfigurationBackup.h"

#include "engine/platform/Preferences.h"
#include "services/Logger.h"
#include "services/OrvaneSettings.h"

namespace orvane {

void ConfigurationBackup::SubmitConfig(const std::string& json) {
    if (!engine::Preferences::SetString(OrvaneSettings::ConfigPrefsKey, json))
        Logger::Error("Couldn't store the config backup");
}

std::string ConfigurationBackup::GetLastSavedConfig() {
    return engine::Preferences::GetString(OrvaneSettings::ConfigPrefsKey);
}

}  // namespace orvane
