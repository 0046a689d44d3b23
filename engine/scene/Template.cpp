/*
 * Loads template files on demand and keeps the parsed results in one process-wide map keyed by
 * path. A TemplateRef holds just a path and goes through that map on each get(), so reading a
 * scene field touches no file. Failures are logged and come back as null.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const Template> Template::FromJson(nlohmann::json data, std::string path) {
    // The test order matters: the non-const operator[] would insert a null "objects" into an
    // object lacking it. objects() relies on this check, since the const operator[] needs an
    // existing key.
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        Log::Error("Template '" + path + "' has no \"objects\" list");
        return nullptr;
    }
    return std::shared_ptr<const Template>(new Template(std::move(data), std::move(path)));
}

// The cache owns the result, so the pointer holds only until Clear.
const Template* Templates::Get(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second.get();
    const auto text = Assets::ReadText(path);
    if (!text) {
        Log::Error("Template '" + path + "' could not be read");
        return nullptr;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) {
        Log::Error("Template '" + path + "' is not valid JSON");
        return nullptr;
    }
    auto parsed = Template::FromJson(std::move(data), path);
    if (!parsed) return nullptr;
    // Only good templates are cached, so a file mended on disk is read again.
    return Cache().emplace(path, std::move(parsed)).first->second.get();
}

void Templates::Clear() {
    Cache().clear();
}

const Template* TemplateRef::get() const {
    if (path.empty()) {
        Log::Error("Template reference is empty");
        return nullptr;
    }
    return Templates::Get(path);
}

void to_json(nlohmann::json& out, const TemplateRef& ref) {
    out = ref.path;
}

// Null reads as an empty path; any other non-string value makes get throw.
void from_json(const nlohmann::json& in, TemplateRef& ref) {
    ref.path = in.is_null() ? std::string() : in.get<std::string>();
}

}  // namespace engine
