#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace orvane {

// Decodes a downloaded still image (PNG or JPEG) within the deployment's pixel limit; null (with the reason
// logged) when it does not decode.
std::shared_ptr<engine::Texture> DecodePromoImage(const std::string& id, const std::string& bytes);

}  // namespace orvane
