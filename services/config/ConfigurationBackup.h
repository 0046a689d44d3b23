#pragma once
#include <string>

namespace orvane {

// The raw text of the last configuration that was downloaded and parsed, kept in the preferences.
class ConfigurationBackup {
public:
    static void SubmitConfig(const std::string& json);
    // Empty when none was ever stored.
    static std::string GetLastSavedConfig();
};

}  // namespace orvane
