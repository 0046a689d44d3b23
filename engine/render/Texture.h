#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct DecodedImage;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// An RGBA8 image in memory; the GPU copy follows its version.
class Texture {
public:
    static constexpr int kMaxSize = 8192;

    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;

    Texture() = default;
    Texture(int width, int height, glm::vec4 fill = glm::vec4(1.0f));

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    // Decodes PNG or JPEG bytes; false (logged) on corrupt data, leaving the texture unchanged.
    bool LoadImage(const uint8_t* bytes, size_t size);
    // Takes a decoded image (rows from the top down) as the texture's pixels.
    void SetImage(const DecodedImage& image);
    uint64_t version() const { return version_; }

    // A texture from the assets folder, cached by path; null (logged) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& assetPath);
    static std::shared_ptr<Texture> White();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine

// Scene files name textures by asset path.
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<engine::Texture>> {
    static void to_json(json& out, const std::shared_ptr<engine::Texture>& texture);
    static void from_json(const json& in, std::shared_ptr<engine::Texture>& texture);
};
}  // namespace nlohmann
