/*
 * Wraps a video asset as it stands, and an image asset together with its decoded texture, then
 * hands the result to the listeners of OnFinishedParsing. A listener has to test for null.
 */
#include "services/crosspromo/CrossPromoDataParser.h"

#include "services/Logger.h"
#include "services/crosspromo/CrossPromoImage.h"

namespace orvane {

void CrossPromoDataParser::Parse(const ContentAsset& asset) {
    if (asset.Type == ContentType::Video) {
        OnFinishedParsing.Raise(std::make_shared<CrossPromoData>(asset));
        return;
    }
    if (asset.Type != ContentType::Image) return;
    // An image asset without bytes ends the same way as one that does not decode: logged, then
    // null.
    auto texture = asset.Bytes ? DecodePromoImage(asset.Id, *asset.Bytes) : nullptr;
    if (!texture) {
        Logger::Error("Couldn't extract a texture from asset");
        OnFinishedParsing.Raise(nullptr);
        return;
    }
    auto data = std::make_shared<CrossPromoData>(asset);
    data->StaticFrame = std::move(texture);
    OnFinishedParsing.Raise(data);
}

}  // namespace orvane
