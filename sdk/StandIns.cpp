#include "sdk/StandIns.h"

#include "sdk/LaterFrames.h"
#include "sdk/ads/AdNetworkPrivacy.h"
#include "sdk/ads/ApplovinMaxSdk.h"
#include "sdk/ads/UnityAdsSdk.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/review/ReviewService.h"
#include "sdk/social/SocialSdk.h"

namespace sdk {

void ResetStandIns(std::optional<ConsentPlatform::Simulation> simulation) {
    LaterFrames::Clear();
    ConsentPlatform::Instance().Reset(simulation);
    AnalyticsSdk::Reset();
    AttributionSdk::Reset();
    SocialSdk::Reset();
    ReviewService::Reset();
    UnityAdsPrivacy::Reset();
    ApplovinPrivacy::Reset();
    UnityAdsSdk::Reset();
    ApplovinMaxSdk::Reset();
}

}  // namespace sdk
