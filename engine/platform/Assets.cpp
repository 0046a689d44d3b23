/*
 * Maps relative asset names to paths under one root folder and reads them as text. SetRoot
 * overwrites the single stored root; ReadText and Exists both go through Resolve, whose empty path
 * means refusal.
 */
#include "engine/platform/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = GROCELLA_ASSETS_DIR;
    return root;
}
}  // namespace

const std::filesystem::path& Assets::Root() {
    return RootPath();
}

void Assets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

std::filesystem::path Assets::Resolve(const std::string& relative) {
    const std::filesystem::path requested(relative);
    // Joining an absolute path would discard the root.
    if (requested.is_absolute()) return {};
    // Folds dots by text alone: "a/../b" becomes "b", while "../x" loses the root's last component
    // and fails below.
    const std::filesystem::path joined = (Root() / requested).lexically_normal();
    const std::filesystem::path root = Root().lexically_normal();
    // Refuse anything that climbs out of the assets folder.
    auto rootIt = root.begin();
    auto joinedIt = joined.begin();
    // Compares whole components, so a sibling whose name merely starts like the root does not
    // match. A trailing slash gives the root an empty last element, where the comparison stops.
    for (; rootIt != root.end() && !rootIt->empty(); ++rootIt, ++joinedIt) {
        if (joinedIt == joined.end() || *rootIt != *joinedIt) return {};
    }
    return joined;
}

std::optional<std::string> Assets::ReadText(const std::string& relative) {
    const std::filesystem::path path = Resolve(relative);
    if (path.empty()) {
        Log::Error("Asset path outside the assets folder: " + relative);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Asset not found: " + relative);
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Assets::Exists(const std::string& relative) {
    const std::filesystem::path path = Resolve(relative);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

}  // namespace engine
