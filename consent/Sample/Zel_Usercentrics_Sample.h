#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zel_Usercentrics {

// Test screen of the consent wrapper, for a scene of its own: each partner's consent, the platform's ready
// status and the stored age, and a privacy button that reopens the choices.
class Zel_Usercentrics_Sample : public engine::Component {
public:
    // Partner names looked up in the manager's list.
    std::string tenjinName = "Tenjin";
    std::string gameAnalyticsName = "GameAnalytics";
    std::string applovinName = "Applovin";
    std::string facebookName = "Facebook";
    std::string unityAdsName = "UnityAds";
    std::string firebaseName = "Firebase";
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Text> readyStatuslabel;
    engine::Ref<engine::ui::Text> agelabel;
    // The button whose click runs OnPrivacyClick.
    engine::Ref<engine::ui::Button> privacyButton;
    // The privacy button's caption, from the string table.
    engine::Ref<engine::ui::Text> privacyCaption;
    bool initializeFail = false;  // not used

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateConsents();
    void OnPrivacyClick();
    void Zel_Usercentrics_ManagerOnConsentsChanged();

private:
    // Each missing field is logged once, not every frame.
    void ReportMissing(const char* field, bool& reported);
    bool missingLabel_ = false, missingStatus_ = false, missingAge_ = false, missingManager_ = false;
};

}  // namespace Zel_Usercentrics
