#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image with its rows from the top down.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes PNG (libpng) or JPEG (libjpeg-turbo) bytes from outside the game. The size is read from the header
// first, so an image of more than maxPixels pixels is refused before any pixel memory is taken. Nothing (with
// the reason in error) for other formats, corrupt data or too large an image.
class ImageDecoder {
public:
    static std::optional<DecodedImage> Decode(const uint8_t* bytes, size_t size, size_t maxPixels,
                                              std::string* error = nullptr);
};

}  // namespace engine
