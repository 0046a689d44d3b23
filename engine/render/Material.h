#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

namespace engine {

// How a material is drawn; the backend has one shader program per kind.
enum class ShaderKind { Lit, Unlit, Transparent };

// Surface description: colour, main texture and named float/colour/texture properties. Shared by renderers;
// a renderer's instance copy is made on first write access. Named materials live in a library and load from
// "materials/<name>.json" in the assets when such a file exists.
class Material {
public:
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 textureScale{1.0f};  // repeats of the main texture across the mesh's UV range
    glm::vec4 emission{0.0f};
    int renderQueue = 2000;  // lower draws first; 3000 and above are transparent

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    void SetColor(const std::string& property, glm::vec4 value);
    glm::vec4 GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    bool transparent() const {
        return shader == ShaderKind::Transparent || renderQueue >= 3000 || color.a < 0.999f;
    }

    // Reads the description written by ToJson; unknown keys are ignored and bad values logged.
    void ApplyJson(const nlohmann::json& data);
    nlohmann::json ToJson() const;

    // The named material, loaded or made on first use (white, lit).
    static std::shared_ptr<Material> Named(const std::string& name);
    // Puts a material into the library under its name, replacing any earlier one.
    static void Register(std::shared_ptr<Material> material);
    static std::shared_ptr<Material> Default();

private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine

// Scene files refer to materials by name, or describe one inline as an object.
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<engine::Material>> {
    static void to_json(json& out, const std::shared_ptr<engine::Material>& material);
    static void from_json(const json& in, std::shared_ptr<engine::Material>& material);
};
}  // namespace nlohmann
