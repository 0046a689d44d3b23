/*
 * Resolves a path by trying kTextExtensions in order and taking the first asset that exists;
 * LoadText and Exists share this lookup, so they choose alike.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/Assets.h"

namespace engine {
namespace {
// The empty entry also lets a path that already has its extension match.
constexpr const char* kTextExtensions[] = {"", ".txt", ".json", ".bytes"};

std::optional<std::string> Find(const std::string& path) {
    for (const char* extension : kTextExtensions) {
        const std::string candidate = path + extension;
        if (Assets::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const auto found = Find(path);
    if (!found) return std::nullopt;
    return Assets::ReadText(*found);
}

bool Resources::Exists(const std::string& path) {
    return Find(path).has_value();
}

}  // namespace engine
