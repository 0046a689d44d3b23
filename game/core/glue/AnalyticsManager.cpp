/*
 * Starts the analytics, attribution and social SDKs and forwards game events and conversion values
 * to them. Initialize hands over the attribution keys before TenjinConnect and sets inited, which
 * lets later resumes reconnect. The Report methods are static and keep no state here; ReportCV
 * reads and writes the conversion value held by DataSaver and sends through UpdateConversionValue,
 * which adds the coarse label.
 */
#include "core/glue/AnalyticsManager.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "consent/Runtime/APIs/TenjinConsent.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"

using Zel_Usercentrics::Runtime::APIs::TenjinConsent;

namespace {

const auto reg = engine::RegisterComponent<AnalyticsManager>("AnalyticsManager")
                     .Order(ExecutionOrder::AnalyticsManager)
                     .Field("tenjinAndroidKey", &AnalyticsManager::tenjinAndroidKey)
                     .Field("tenjinIosKey", &AnalyticsManager::tenjinIosKey)
                     .Field("FacebookStarter", &AnalyticsManager::FacebookStarter);

// This build runs on desktop Linux, which takes the Android configuration.
constexpr bool kRunsOnIos = false;

// The numbered event up to the cap, then the plain one always.
void ReportNumbered(const std::string& prefix, int number) {
    // With the cap at 30, day 30 sends DAY_30 and then DAY_, while day 31 sends DAY_ alone.
    if (number <= AnalyticsManager::maxNumber)
        sdk::AnalyticsSdk::AddDesignEvent(prefix + std::to_string(number));
    sdk::AnalyticsSdk::AddDesignEvent(prefix);
}

}  // namespace

void AnalyticsManager::Initialize() {
    TenjinConsent::SetKeys(tenjinAndroidKey, tenjinIosKey);
    inited = true;
    sdk::AnalyticsSdk::Initialize();
    if (needTenjin) TenjinConnect();
    if (auto* starter = FacebookStarter.get())
        starter->ConnectFB();
    else
        engine::Log::Error("AnalyticsManager: no social SDK starter set; the social SDK is not started");
}

void AnalyticsManager::TenjinConnect() {
    TenjinConsent::TenjinConnect();
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // Reconnects on resume only; before Initialize the keys have not been handed over, so an early
    // resume is ignored.
    if (!paused && inited && needTenjin) TenjinConnect();
}

void AnalyticsManager::ReportCV(int val, bool always) {
    auto* saver = DataSaver::Instance.get();
    if (!saver) {
        engine::Log::Error("AnalyticsManager: no save system; conversion value " + std::to_string(val) +
                           " is not reported");
        return;
    }
    // Without always, a stored value above 1 closes the gate: with 1 stored, 16 is sent and
    // stored, and a later 20 is dropped.
    if (!always && saver->GetConversionValue() > 1) return;
    UpdateConversionValue(val);
    saver->SetConversionValue(val, always);
}

void AnalyticsManager::UpdateConversionValue(int val) {
    sdk::AttributionSdk* instance = TenjinConsent::GetTenjinInstance();
    if (!needTenjin || !instance) return;
    const std::string label = GetCoarseLabel(val);
    engine::Log::Info("Updating Conversion V: " + std::to_string(val) + " " + label);
    instance->UpdatePostbackConversionValue(val, label);
}

CoarseValue AnalyticsManager::GetCoarsVelue(int val) {
    // 15 gives LOW, 16 to 29 give MEDIUM and 30 gives HIGH; negative values fall into LOW.
    if (val >= 30) return CoarseValue::HIGH;
    if (val > 15) return CoarseValue::MEDIUM;
    return CoarseValue::LOW;
}

std::string AnalyticsManager::GetCoarseLabel(int val) {
    return GetCoarseLabel(GetCoarsVelue(val));
}

std::string AnalyticsManager::GetCoarseLabel(CoarseValue cor) {
    // The enum value is the index into coarseLabels, so both must keep the same order. The clamp
    // keeps a value cast from outside the enum in range: 7 becomes index 2.
    const int index = std::clamp(static_cast<int>(cor), 0, static_cast<int>(coarseLabels.size()) - 1);
    return coarseLabels[static_cast<size_t>(index)];
}

std::string AnalyticsManager::GetTenjinSDKKey() const {
    return kRunsOnIos ? tenjinIosKey : tenjinAndroidKey;
}

void AnalyticsManager::ReportTutorial(int check) {
    sdk::AnalyticsSdk::AddDesignEvent(tutorial + std::to_string(check));
}

void AnalyticsManager::ReportDayStart(int ord) {
    ReportNumbered(newDay, ord);
}

void AnalyticsManager::ReportCheckout(int check) {
    // Within the cap a checkout also starts a progression under the same name: 5 sends CHECKOUT_5
    // as design event and progression start, then CHECKOUT_.
    if (check <= maxNumber) {
        const std::string name = checkout + std::to_string(check);
        sdk::AnalyticsSdk::AddDesignEvent(name);
        sdk::AnalyticsSdk::AddProgressionEvent(sdk::AnalyticsSdk::ProgressionStatus::Start, name);
    }
    sdk::AnalyticsSdk::AddDesignEvent(checkout);
}

void AnalyticsManager::ReportProductOrder(int ord) {
    ReportNumbered(productOrder, ord);
}

void AnalyticsManager::ReportFurnitureOrder(int ord) {
    ReportNumbered(furniture_order, ord);
}

void AnalyticsManager::ReportRewardedStarted(RewardedType type) {
    // Indexed by RewardedType, so the order must follow the enum; value 1 sends
    // REWARDED_ADDITIONAL_DOLLARS_10.
    static constexpr std::array<const char*, 3> kNames{"SPEED_UP_DEILIVERY", "ADDITIONAL_DOLLARS_10",
                                                       "ADDITIONAL_PREMIUM_10"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kNames.size())) {
        engine::Log::Error("AnalyticsManager: unknown rewarded type " + std::to_string(index));
        return;
    }
    sdk::AnalyticsSdk::AddDesignEvent(rewardedStart + kNames[static_cast<size_t>(index)]);
}
