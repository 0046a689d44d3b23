#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine::ui {

// An interface picture: RGBA pixels loaded from assets/ui/sprites, packed into the interface atlas when the
// atlas is built (uvMin/uvMax then locate it there). border holds the nine-slice margins in pixels
// (left, bottom, right, top).
struct Sprite {
    std::string name;
    glm::ivec2 size{0, 0};
    glm::vec4 border{0, 0, 0, 0};
    std::vector<uint8_t> pixels;  // RGBA, top row first
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{0, 0};
    bool packed = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

// A sprite field in scene files is the sprite's name (null for none); reading one loads it from the library.
void to_json(nlohmann::json& out, const SpritePtr& sprite);
void from_json(const nlohmann::json& in, SpritePtr& sprite);

// The interface's pictures by name, loaded once from "ui/sprites/<name>.png" (optional "<name>.json" with a
// "border" array).
class SpriteLibrary {
public:
    // The sprite of that name, loaded on first request; null (with an error) when there is no such file.
    static SpritePtr Get(const std::string& name);
    // A sprite made from pixels in code (tests, generated pictures).
    static SpritePtr Add(const std::string& name, glm::ivec2 size, std::vector<uint8_t> pixels);
    static std::vector<SpritePtr> All();
};

// Numbered sprites that text shows inline with <sprite index=N>. The game's set is
// "ui/sprites/SpriteSet.json"; index 1 is the premium currency.
class SpriteSet {
public:
    static const SpriteSet& Default();
    explicit SpriteSet(std::vector<std::string> names) : names_(std::move(names)) {}
    // The sprite at that index, or null when the index is outside the set.
    SpritePtr At(int index) const;
    int Count() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

}  // namespace engine::ui
