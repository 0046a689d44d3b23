/*
 * Holds material properties, converts them to and from JSON, and keeps a process-wide library of
 * materials by name. Named is the way in: it returns the library's object or makes one, filling it
 * from its asset file through ApplyJson. The JSON serializer at the end stores a reference as just
 * the name and resolves it through the same library, so equal names share one object and a change
 * to it shows wherever it is used.
 */
#include "engine/render/Material.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace engine {
namespace {

// A function-local static is built on first use, so other static initialisers can call this
// whatever their order.
std::unordered_map<std::string, std::shared_ptr<Material>>& Library() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> library;
    return library;
}

glm::vec4 ReadColor(const nlohmann::json& value) {
    // Channels the input leaves out stay 1, so three numbers give an opaque colour. A value that
    // is neither array nor string gives white.
    glm::vec4 c{1.0f};
    if (value.is_array()) {
        for (size_t i = 0; i < 4 && i < value.size(); ++i) c[static_cast<int>(i)] = value[i].get<float>();
    } else if (value.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string hex = value.get<std::string>();
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        if (hex.size() != 6 && hex.size() != 8)
            throw std::runtime_error("colour '" + hex + "' is not #rrggbb");
        // Each pair of digits is one channel: "ff8000" gives 255, 128 and 0, so about (1, 0.5, 0),
        // with alpha left at 1.
        for (size_t i = 0; i * 2 < hex.size(); ++i)
            c[static_cast<int>(i)] = std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f;
    }
    return c;
}

}  // namespace

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

// Built-in names write the public fields, and both main colour names share one, so a value set
// under either is read back under the other. GetColor must map the same names, or it would look in
// the map and miss them.
void Material::SetColor(const std::string& property, glm::vec4 value) {
    if (property == "_Color" || property == "_BaseColor")
        color = value;
    else if (property == "_EmissionColor")
        emission = value;
    else
        colors_[property] = value;
}

glm::vec4 Material::GetColor(const std::string& property) const {
    if (property == "_Color" || property == "_BaseColor") return color;
    if (property == "_EmissionColor") return emission;
    auto it = colors_.find(property);
    // An unset colour reads as transparent black, not white; HasProperty tells it from one set to
    // that value.
    return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex" || property == "_BaseMap")
        mainTexture = std::move(texture);
    else
        textures_[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex" || property == "_BaseMap") return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

// Built-in names count as present even when no main texture is set. For the maps a key is enough,
// so a texture property set to null counts too.
bool Material::HasProperty(const std::string& property) const {
    static const char* builtIn[] = {"_Color", "_BaseColor", "_EmissionColor", "_MainTex", "_BaseMap"};
    for (const char* name : builtIn) {
        if (property == name) return true;
    }
    return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

void Material::ApplyJson(const nlohmann::json& data) {
    if (!data.is_object()) {
        Log::Error("Material '" + name + "': description is not an object");
        return;
    }
    // Keys are applied in the order below, and the first bad value ends the work: what came before
    // it stays applied, what follows is skipped. A malformed "color" thus keeps the new name and
    // shader but leaves the render queue alone. Absent keys keep their current values.
    try {
        // Read first so that later log messages carry the new name.
        if (data.contains("name")) name = data["name"].get<std::string>();
        if (data.contains("shader")) {
            std::string kind = data["shader"].get<std::string>();
            if (kind == "Lit")
                shader = ShaderKind::Lit;
            else if (kind == "Unlit")
                shader = ShaderKind::Unlit;
            else if (kind == "Transparent")
                shader = ShaderKind::Transparent;
            else
                Log::Warning("Material '" + name + "': unknown shader '" + kind + "', drawn lit");
        }
        if (data.contains("color")) color = ReadColor(data["color"]);
        if (data.contains("emission")) emission = ReadColor(data["emission"]);
        if (data.contains("renderQueue")) renderQueue = data["renderQueue"].get<int>();
        if (data.contains("texture")) mainTexture = Texture::Load(data["texture"].get<std::string>());
        if (data.contains("textureScale")) {
            const auto& scale = data["textureScale"];
            textureScale = {scale.at(0).get<float>(), scale.at(1).get<float>()};
        }
        if (data.contains("floats")) {
            for (auto& [key, value] : data["floats"].items()) floats_[key] = value.get<float>();
        }
        if (data.contains("colors")) {
            for (auto& [key, value] : data["colors"].items()) colors_[key] = ReadColor(value);
        }
        if (data.contains("textures")) {
            for (auto& [key, value] : data["textures"].items())
                textures_[key] = Texture::Load(value.get<std::string>());
        }
    } catch (const std::exception& error) {
        Log::Error("Material '" + name + "': " + error.what());
    }
}

nlohmann::json Material::ToJson() const {
    // Indexed by the enum's value, so the order must match ShaderKind, and the words must match
    // those ApplyJson compares.
    static const char* kinds[] = {"Lit", "Unlit", "Transparent"};
    nlohmann::json out{{"name", name},
                       {"shader", kinds[static_cast<int>(shader)]},
                       {"color", {color.r, color.g, color.b, color.a}},
                       {"renderQueue", renderQueue}};
    // Values left at their defaults are omitted; reading the result into a new Material restores
    // them.
    if (emission != glm::vec4(0.0f)) out["emission"] = {emission.r, emission.g, emission.b, emission.a};
    // Textures are saved by name alone, so one without a name can't be written and is left out.
    if (mainTexture && !mainTexture->name.empty()) out["texture"] = mainTexture->name;
    if (textureScale != glm::vec2(1.0f)) out["textureScale"] = {textureScale.x, textureScale.y};
    if (!floats_.empty()) out["floats"] = floats_;
    for (const auto& [key, c] : colors_) out["colors"][key] = {c.r, c.g, c.b, c.a};
    for (const auto& [key, texture] : textures_) {
        if (texture && !texture->name.empty()) out["textures"][key] = texture->name;
    }
    return out;
}

std::shared_ptr<Material> Material::Named(const std::string& name) {
    auto& library = Library();
    auto it = library.find(name);
    if (it != library.end()) return it->second;
    auto material = std::make_shared<Material>(name);
    std::string file = "materials/" + name + ".json";
    if (!name.empty() && Assets::Exists(file)) {
        if (auto text = Assets::ReadText(file)) {
            // The last argument turns parse exceptions off; bad text yields a discarded value
            // instead.
            auto data = nlohmann::json::parse(*text, nullptr, false);
            if (data.is_discarded())
                Log::Error("Material file '" + file + "' is not valid JSON");
            else
                material->ApplyJson(data);
            // The file may carry another name, but the material must keep the one it is stored
            // under, or a saved reference would look up a different entry.
            material->name = name;
        }
    }
    // Stored even if the file was absent or bad, so later calls get this same object without
    // trying the file again.
    library[name] = material;
    return material;
}

void Material::Register(std::shared_ptr<Material> material) {
    if (!material) {
        Log::Error("Material::Register: no material");
        return;
    }
    // Holders of a replaced material keep it alive and unchanged; only later lookups get the new
    // one.
    Library()[material->name] = std::move(material);
}

std::shared_ptr<Material> Material::Default() {
    return Named("Default-Material");
}

}  // namespace engine

namespace nlohmann {

void adl_serializer<std::shared_ptr<engine::Material>>::to_json(json& out,
                                                                const std::shared_ptr<engine::Material>& m) {
    // A null pointer becomes JSON null, which from_json turns back into a null pointer.
    out = m ? json(m->name) : json();
}

void adl_serializer<std::shared_ptr<engine::Material>>::from_json(const json& in,
                                                                  std::shared_ptr<engine::Material>& m) {
    if (in.is_string()) {
        m = engine::Material::Named(in.get<std::string>());
    } else if (in.is_object()) {
        // An inline description: a named one enters the library so later references find it.
        std::string name = in.value("name", std::string());
        // For a name already in the library the description is laid over the shared object, so its
        // present holders see the change. A name new to the library loads its asset file first,
        // and the inline values then override it.
        m = name.empty() ? std::make_shared<engine::Material>() : engine::Material::Named(name);
        m->ApplyJson(in);
    } else {
        m = nullptr;
    }
}

}  // namespace nlohmann
