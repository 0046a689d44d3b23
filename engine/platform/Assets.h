#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The folder of the game's assets (scenes, templates, data, strings, sounds, fonts) and safe reads from it.
class Assets {
public:
    // Defaults to the build's assets folder; the executable may point it elsewhere.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Absolute path of an asset given by a relative path; empty when the path would leave the assets folder.
    static std::filesystem::path Resolve(const std::string& relative);
    // Whole file as text, or nothing (with an error logged) when missing or unreadable.
    static std::optional<std::string> ReadText(const std::string& relative);
    static bool Exists(const std::string& relative);
};

}  // namespace engine
