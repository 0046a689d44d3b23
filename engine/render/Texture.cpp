/*
 * Holds RGBA8 pixels in memory, bottom row first, filled by colour, by pixel or from an image.
 * LoadImage decodes file bytes while SetImage takes pixels already decoded; both flip the top-down
 * rows and replace the old content only once their checks have passed. Each change raises
 * version_, so a holder of an older number can tell that the pixels differ. Load shares textures
 * by asset path, and the JSON functions save a texture as its name and load it again through that.
 */
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <unordered_map>

#include <stb/stb_image.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

Texture::Texture(int width, int height, glm::vec4 fill) {
    // A zero or negative size becomes 1, so there is at least one pixel.
    width_ = glm::clamp(width, 1, kMaxSize);
    height_ = glm::clamp(height, 1, kMaxSize);
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
    }
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    // Four bytes per pixel, row by row: in a texture 4 wide, pixel (2, 1) starts at byte (1 * 4 +
    // 2) * 4 = 24.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Error("Texture '" + name + "': pixel out of range");
        return;
    }
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    // The cast below cuts off the fraction, so adding 0.5 rounds to the nearest value: 0.5 becomes
    // 128, and 1.0 becomes 255.5 and is stored as 255.
    glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(c[i]);
    ++version_;
}

bool Texture::LoadImage(const uint8_t* bytes, size_t size) {
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, so anything larger would not survive the cast.
    if (!bytes || size == 0 || size > 0x7fffffff) {
        Log::Error("Texture '" + name + "': no image data");
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    uint8_t* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded) {
        Log::Error("Texture '" + name + "': image could not be decoded (" + stbi_failure_reason() + ")");
        return false;
    }
    if (w > kMaxSize || h > kMaxSize) {
        // The decoded buffer belongs to stb_image and has to be released on this path as well as
        // after the copy.
        stbi_image_free(decoded);
        Log::Error("Texture '" + name + "': image larger than " + std::to_string(kMaxSize));
        return false;
    }
    width_ = w;
    height_ = h;
    // Rows are stored bottom-up, as the GPU reads them.
    pixels_.resize(static_cast<size_t>(w) * h * 4);
    // With three rows, row 0 here is taken from decoded row 2.
    for (int y = 0; y < h; ++y) {
        std::copy_n(decoded + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4,
                    pixels_.begin() + static_cast<ptrdiff_t>(y) * w * 4);
    }
    stbi_image_free(decoded);
    ++version_;
    return true;
}

void Texture::SetImage(const DecodedImage& image) {
    // A buffer longer than needed is accepted and its tail ignored; a shorter one would be read
    // past its end.
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSize || image.height > kMaxSize ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("Texture '" + name + "': the image has no usable size");
        return;
    }
    width_ = image.width;
    height_ = image.height;
    const size_t stride = static_cast<size_t>(image.width) * 4;
    pixels_.resize(stride * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.rgba.begin() + static_cast<ptrdiff_t>((image.height - 1 - y) * stride), stride,
                    pixels_.begin() + static_cast<ptrdiff_t>(y * stride));
    }
    ++version_;
}

std::shared_ptr<Texture> Texture::Load(const std::string& assetPath) {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> cache;
    // The cache holds weak pointers, so a texture is freed with its last user and read from disk
    // again when next asked for. A failed load leaves an expired entry, so the next call tries
    // again.
    if (auto cached = cache[assetPath].lock()) return cached;
    auto path = Assets::Resolve(assetPath);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        Log::Error("Texture '" + assetPath + "' not found");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture>();
    texture->name = assetPath;
    if (!texture->LoadImage(bytes.data(), bytes.size())) return nullptr;
    cache[assetPath] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    // The static pointer keeps this texture alive, and every caller gets the same object, so
    // drawing into it would show everywhere it is used.
    static auto white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "White";
        return t;
    }();
    return white;
}

}  // namespace engine

namespace nlohmann {

void adl_serializer<std::shared_ptr<engine::Texture>>::to_json(
    json& out, const std::shared_ptr<engine::Texture>& texture) {
    // Only the name is written, so the texture comes back only if its name is a path that Load can
    // find. No texture becomes JSON null.
    out = texture ? json(texture->name) : json();
}

void adl_serializer<std::shared_ptr<engine::Texture>>::from_json(const json& in,
                                                                 std::shared_ptr<engine::Texture>& texture) {
    // Anything but a string, null included, gives no texture.
    texture = in.is_string() ? engine::Texture::Load(in.get<std::string>()) : nullptr;
}

}  // namespace nlohmann
