#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "services/content/ContentAsset.h"
#include "services/crosspromo/CrossPromoData.h"

namespace orvane {

// Picks, once per start, one promotion video with shows left that has not expired, with its still image.
class CrossPromoManager {
public:
    // Raised when the choice is made, also when there was nothing to choose.
    engine::Event<> OnInitialized;

    // Chooses among the cross-promotion videos of the assets ("crosspromo_" videos); the still image is the
    // image asset "crosspromostatic_" plus the video's suffix.
    void FeedWithAssets(const std::vector<ContentAsset>& assets);
    // The current promotion, counting one show; none when there is none.
    std::shared_ptr<CrossPromoData> GetPromoData();
    // Turns off every promotion video with the clicked one's target address.
    void CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData);
    bool Ready() const { return _currentPromoData != nullptr; }

    static constexpr const char* kVideoPrefix = "crosspromo_";
    static constexpr const char* kStillPrefix = "crosspromostatic_";

private:
    std::shared_ptr<CrossPromoData> _currentPromoData;
    // Every cross-promotion video fed so far.
    std::vector<ContentAsset> _assets;
};

}  // namespace orvane
