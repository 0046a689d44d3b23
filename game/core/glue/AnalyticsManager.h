#pragma once
#include <array>
#include <string>

#include "core/framework/Singleton.h"
#include "core/glue/CoarseValue.h"
#include "core/glue/RewardedType.h"
#include "core/glue/ZelFacebookStarter.h"
#include "engine/core/Ref.h"

// The game's glue to the analytics, install-attribution and social SDKs: starts them once the consent step
// is over, sends the design events (tutorial steps, day starts, ...) and reports conversion values with their
// coarse labels.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static inline const std::string tutorial = "TUTORIAL_";
    static inline const std::string newDay = "DAY_";
    static inline const std::string checkout = "CHECKOUT_";
    static inline const std::string productOrder = "PRODUCT_ORDER_";
    static inline const std::string furniture_order = "FURNITURE_ORDER_";
    static inline const std::string rewardedStart = "REWARDED_";
    // Numbered events are sent only up to this number.
    static constexpr int maxNumber = 30;
    // Attribution is on.
    static inline bool needTenjin = true;
    static inline const std::array<std::string, 3> coarseLabels{"low", "medium", "high"};

    // The attribution SDK's keys for Android and iOS: build configuration kept in the scene data.
    std::string tenjinAndroidKey;
    std::string tenjinIosKey;
    // The social SDK starter of the scene.
    engine::Ref<ZelFacebookStarter> FacebookStarter;
    // Initialize has run.
    bool inited = false;

    // Start-up, once, after the consent step.
    void Initialize();
    static void TenjinConnect();
    void OnApplicationPause(bool paused) override;

    // Reports val when always, or while the stored conversion value is at most 1; stores it (written at once
    // only when always).
    static void ReportCV(int val, bool always);
    static void UpdateConversionValue(int val);
    static std::string GetCoarseLabel(int val);
    static std::string GetCoarseLabel(CoarseValue cor);
    static CoarseValue GetCoarsVelue(int val);
    std::string GetTenjinSDKKey() const;

    static void ReportTutorial(int check);
    static void ReportDayStart(int ord);
    static void ReportCheckout(int check);
    static void ReportProductOrder(int ord);
    static void ReportFurnitureOrder(int ord);
    static void ReportRewardedStarted(RewardedType type);
    static void ReportInterstitial() {}
    static void OnConsentsUpdate(bool, bool) {}
};
