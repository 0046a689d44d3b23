#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The game's persistent data folder: saves, preferences and caches live here.
// Default: $XDG_DATA_HOME/grocella, else ~/.local/share/grocella.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    // Points the folder elsewhere (tests, portable runs, the executable's --data-dir); empty restores the
    // default.
    static void Set(std::filesystem::path path);
    // The folder joined with a bare file name.
    static std::filesystem::path File(const std::string& name);
    // Creates the folder when missing; false (logged) when it cannot be made.
    static bool Ensure();
    // Changes on every Set, so that caches of the folder's files know to reload.
    static uint64_t Generation();
};

}  // namespace engine
