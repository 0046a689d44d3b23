#pragma once
#include <string>

namespace engine {

// Small key-value store of ints, floats and texts, kept in "preferences.json" in the data folder. Every
// change is written at once, atomically. A value read as another type than it was stored with gives the
// default.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    // Each setter answers whether the change reached the file; the value is kept in memory either way.
    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
    static bool DeleteAll();

    static constexpr const char* kFileName = "preferences.json";
    // Longest preferences file that is read; a larger one is set aside as damaged.
    static constexpr size_t kMaxFileBytes = 16u << 20;
};

}  // namespace engine
