#pragma once
#include <optional>
#include <string>

namespace engine {

// Resources by path and type, read from the assets folder. A path has no extension: "save/Tillbrook_save"
// finds "save/Tillbrook_save", ".txt", ".json" or ".bytes", in that order.
class Resources {
public:
    // The text of a text resource, or nothing when there is none (no log: the caller decides what a missing
    // resource means).
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace engine
