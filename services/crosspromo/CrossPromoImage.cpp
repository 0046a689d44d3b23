/*
 * Turns the bytes of a downloaded still into a texture named after its asset. Two limits apply in
 * turn: the decoder is given the deployment's pixel count, and the decoded image is then held to
 * the texture's largest side.
 */
#include "services/crosspromo/CrossPromoImage.h"

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "services/Logger.h"
#include "services/OrvaneSettings.h"

namespace orvane {

std::shared_ptr<engine::Texture> DecodePromoImage(const std::string& id, const std::string& bytes) {
    std::string error;
    const auto image =
        engine::ImageDecoder::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                     OrvaneSettings::Deployment().maxImagePixels, &error);
    // A long, thin image can stay within the pixel count and still exceed one side. A side of
    // exactly kMaxSize passes.
    if (!image || image->width > engine::Texture::kMaxSize || image->height > engine::Texture::kMaxSize) {
        Logger::Error("Couldn't decode the image " + id + ": " +
                      (image ? "it is too wide or too tall" : error));
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>();
    texture->name = id;
    texture->SetImage(*image);
    return texture;
}

}  // namespace orvane
