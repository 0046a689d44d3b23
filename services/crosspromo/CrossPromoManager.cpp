/*
 * Filters the fed assets down to promotion videos, picks one at random among those that may still
 * be shown, and pairs it with a still from the same list. GetPromoData then hands out that choice
 * and takes one off its show counter, while a click sets the counter to 0 for the kept videos with
 * the same target.
 */
#include "services/crosspromo/CrossPromoManager.h"

#include <algorithm>

#include "services/Logger.h"
#include "services/crosspromo/CrossPromoImage.h"
#include "services/utils/ListExtensions.h"
#include "services/utils/TimeUtils.h"

namespace orvane {

void CrossPromoManager::FeedWithAssets(const std::vector<ContentAsset>& assets) {
    std::vector<ContentAsset> candidates;
    const std::string videoPrefix = kVideoPrefix;
    for (const ContentAsset& asset : assets) {
        if (asset.Type != ContentType::Video || !asset.Id.starts_with(videoPrefix)) continue;
        // Kept before the show and expiry tests, so a click also reaches videos that were not
        // candidates.
        _assets.push_back(asset);
        const CrossPromoData data(asset);
        // A ValidTo of 0 means no expiry; otherwise the video drops out from the very second
        // ValidTo names.
        if (data.ShowCounter() > 0 && (asset.ValidTo == 0 || asset.ValidTo > TimeUtils::NowSeconds()))
            candidates.push_back(asset);
    }
    // Without a candidate, an earlier choice stays in place.
    if (!candidates.empty()) {
        _currentPromoData = std::make_shared<CrossPromoData>(ListExtensions::RandomItem(candidates));
        // For example, the video "crosspromo_abc" looks for the still "crosspromostatic_abc".
        const std::string stillId =
            kStillPrefix + _currentPromoData->VideoAsset.Id.substr(videoPrefix.size());
        const auto still = std::find_if(assets.begin(), assets.end(),
                                        [&](const ContentAsset& a) { return a.Id == stillId; });
        // A promotion without a usable still is offered all the same.
        if (still != assets.end() && still->Type == ContentType::Image && still->Bytes)
            _currentPromoData->StaticFrame = DecodePromoImage(still->Id, *still->Bytes);
    }
    OnInitialized.Raise();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() {
    if (!_currentPromoData) return nullptr;
    // Each call spends a show, so use Ready() to find out whether there is a promotion.
    _currentPromoData->SetShowCounter(_currentPromoData->ShowCounter() - 1);
    return _currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData) {
    if (!crossPromoData) {
        Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
        return;
    }
    for (const ContentAsset& video : _assets) {
        if (video.TargetUrl != crossPromoData->VideoAsset.TargetUrl) continue;
        CrossPromoData(video).SetShowCounter(0);
    }
}

}  // namespace orvane
