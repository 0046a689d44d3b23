#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "services/content/ContentAsset.h"
#include "services/crosspromo/CrossPromoData.h"

namespace orvane {

// Turns one asset into a promotion: a video as it is, an image as a promotion with that image as its still.
class CrossPromoDataParser {
public:
    // The promotion, or none when an image did not decode.
    engine::Event<const std::shared_ptr<CrossPromoData>&> OnFinishedParsing;

    // Other asset types raise nothing.
    void Parse(const ContentAsset& asset);
};

}  // namespace orvane
