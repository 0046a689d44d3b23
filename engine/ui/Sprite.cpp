/*
 * Loads pictures by name into a shared table and hands out shared pointers to them, so users of
 * one name share one sprite. JSON fields store only the name, and reading one goes through the
 * same lookup. A sprite set is a list of names whose pictures are fetched when an index is asked
 * for, not when the set is built.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace engine::ui {

namespace {
// A local static is built on first use, so the table is ready even when other static initialisers
// ask for it.
std::map<std::string, SpritePtr>& Sprites() {
    static std::map<std::string, SpritePtr> sprites;
    return sprites;
}
}  // namespace

void to_json(nlohmann::json& out, const SpritePtr& sprite) {
    out = sprite ? nlohmann::json(sprite->name) : nlohmann::json();
}

// Null, an empty string or a value of another type gives no sprite and logs nothing.
void from_json(const nlohmann::json& in, SpritePtr& sprite) {
    sprite = in.is_string() && !in.get<std::string>().empty() ? SpriteLibrary::Get(in.get<std::string>())
                                                              : nullptr;
}

// Only successful loads enter the table, so a name that failed is read again, and its error logged
// again, on the next request.
SpritePtr SpriteLibrary::Get(const std::string& name) {
    auto& sprites = Sprites();
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    const std::string base = "ui/sprites/" + name;
    auto bytes = Assets::ReadText(base + ".png");
    if (!bytes) {
        Log::Error("SpriteLibrary: no sprite \"" + name + "\"");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return RGBA whatever the file holds; channels receives the
    // file's own count and is not used for sizing.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("SpriteLibrary: \"" + name + ".png\" is not a readable image");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = {w, h};
    // The cast comes first so that the whole product is computed as size_t rather than int.
    sprite->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    if (Assets::Exists(base + ".json")) {
        // With exceptions turned off, bad JSON comes back as a discarded value, which the warning
        // branch below tests for.
        auto meta = nlohmann::json::parse(Assets::ReadText(base + ".json").value_or("{}"), nullptr, false);
        if (meta.is_object() && meta.contains("border") && meta["border"].is_array() &&
            meta["border"].size() == 4) {
            for (int i = 0; i < 4; ++i) sprite->border[i] = meta["border"][i].get<float>();
        } else if (meta.is_discarded()) {
            Log::Warning("SpriteLibrary: \"" + name + ".json\" is not valid JSON; no border used");
        }
    }
    sprites[name] = sprite;
    return sprite;
}

SpritePtr SpriteLibrary::Add(const std::string& name, glm::ivec2 size, std::vector<uint8_t> pixels) {
    // Four bytes per pixel are required: a 2 by 3 picture needs exactly 24.
    if (size.x <= 0 || size.y <= 0 || pixels.size() != static_cast<size_t>(size.x) * size.y * 4) {
        Log::Error("SpriteLibrary::Add: pixel data does not match the size of \"" + name + "\"");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = size;
    sprite->pixels = std::move(pixels);
    // An existing name is replaced in the table, while holders of the earlier pointer keep the
    // earlier sprite.
    Sprites()[name] = sprite;
    return sprite;
}

std::vector<SpritePtr> SpriteLibrary::All() {
    std::vector<SpritePtr> all;
    for (auto& [name, sprite] : Sprites()) all.push_back(sprite);
    return all;
}

const SpriteSet& SpriteSet::Default() {
    // The file is read once, on the first call. If that fails, the set stays empty for the rest of
    // the run and At returns null for each index.
    static const SpriteSet set = [] {
        std::vector<std::string> names;
        auto text = Assets::ReadText("ui/sprites/SpriteSet.json");
        auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (json.is_object() && json.contains("sprites") && json["sprites"].is_array()) {
            for (const auto& n : json["sprites"])
                if (n.is_string()) names.push_back(n.get<std::string>());
        } else {
            Log::Error(
                "SpriteSet: \"ui/sprites/SpriteSet.json\" is missing or malformed; inline sprites are off");
        }
        return SpriteSet(std::move(names));
    }();
    return set;
}

SpritePtr SpriteSet::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return SpriteLibrary::Get(names_[index]);
}

}  // namespace engine::ui
