/*
 * Shows the consent state on a test screen and lets the player reopen the choices. The consent
 * text is rebuilt at Start and whenever the manager raises ConsentsChanged, while ready status and
 * age are polled each frame. All of it comes from the manager's single instance, and a missing
 * manager or label leads to one logged error instead of a crash.
 */
#include "consent/Sample/Zel_Usercentrics_Sample.h"

#include "consent/Zel_Usercentrics_Manager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"

namespace Zel_Usercentrics {

namespace {
const auto reg = engine::RegisterComponent<Zel_Usercentrics_Sample>("Zel_Usercentrics_Sample")
                     .Field("tenjinName", &Zel_Usercentrics_Sample::tenjinName)
                     .Field("gameAnalyticsName", &Zel_Usercentrics_Sample::gameAnalyticsName)
                     .Field("applovinName", &Zel_Usercentrics_Sample::applovinName)
                     .Field("facebookName", &Zel_Usercentrics_Sample::facebookName)
                     .Field("unityAdsName", &Zel_Usercentrics_Sample::unityAdsName)
                     .Field("firebaseName", &Zel_Usercentrics_Sample::firebaseName)
                     .Field("label", &Zel_Usercentrics_Sample::label)
                     .Field("readyStatuslabel", &Zel_Usercentrics_Sample::readyStatuslabel)
                     .Field("agelabel", &Zel_Usercentrics_Sample::agelabel)
                     .Field("privacyButton", &Zel_Usercentrics_Sample::privacyButton)
                     .Field("privacyCaption", &Zel_Usercentrics_Sample::privacyCaption);

std::string GetLocalizedText(const char* key) {
    return engine::Localization::GetLocalizedString("GrocellaLocalization", key);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void Zel_Usercentrics_Sample::Awake() {
    // Subscribed here rather than in Start; OnDestroy removes the same pair, so the static event
    // keeps no handler of a destroyed screen.
    Zel_Usercentrics_Manager::ConsentsChanged.Add(
        this, &Zel_Usercentrics_Sample::Zel_Usercentrics_ManagerOnConsentsChanged);
    engine::Time::setTargetFrameRate(60);
    if (auto* button = privacyButton.get())
        button->onClick.Add(this, &Zel_Usercentrics_Sample::OnPrivacyClick);
}

void Zel_Usercentrics_Sample::OnDestroy() {
    Zel_Usercentrics_Manager::ConsentsChanged.Remove(
        this, &Zel_Usercentrics_Sample::Zel_Usercentrics_ManagerOnConsentsChanged);
}

void Zel_Usercentrics_Sample::Start() {
    if (auto* caption = privacyCaption.get()) caption->SetText(GetLocalizedText("CONSENT_SETTINGS"));
    UpdateConsents();
}

// The caller passes its own flag by reference, and the first report sets it. The missing manager
// has one flag shared by UpdateConsents and OnPrivacyClick, so only the first of them to fail logs
// it.
void Zel_Usercentrics_Sample::ReportMissing(const char* field, bool& reported) {
    if (reported) return;
    reported = true;
    engine::Log::Error(std::string("Zel_Usercentrics_Sample: no ") + field + " set");
}

void Zel_Usercentrics_Sample::UpdateConsents() {
    auto* manager = Zel_Usercentrics_Manager::Instance.get();
    if (!manager) return ReportMissing("consent manager", missingManager_);
    // Hands the current decisions to the partner SDKs before showing them, which also covers a
    // manager whose autoFillSdkConsents is off.
    manager->FillZelStandardSdkConsents();
    std::string text = "Consent status:\n";
    // A name that is not in the manager's list takes the default passed here and so reads "False",
    // just like a real denial.
    for (const std::string* name :
         {&tenjinName, &gameAnalyticsName, &applovinName, &facebookName, &unityAdsName, &firebaseName})
        text += *name + ": " + BoolText(manager->GetConsent(*name, false)) + "\n";
    if (auto* target = label.get())
        target->SetText(text);
    else
        ReportMissing("consent label", missingLabel_);
}

void Zel_Usercentrics_Sample::Update() {
    auto* manager = Zel_Usercentrics_Manager::Instance.get();
    if (auto* status = readyStatuslabel.get()) {
        // Shows "Not ready" both without a manager and before the platform has delivered its first
        // ready status.
        status->SetText(manager && manager->readyStatus
                            ? Zel_Usercentrics_Manager::UsercentricsReadyStatusToLog(*manager->readyStatus)
                            : "Not ready");
    } else {
        ReportMissing("ready status label", missingStatus_);
    }
    if (auto* age = agelabel.get()) {
        // Without a declaration GetAgeDeclaration returns its default, so a number appears here
        // even beside "Have age declaration: False".
        age->SetText(std::string("Have age declaration: ") +
                     BoolText(Zel_Usercentrics_Manager::HaveAgeDeclaration()) +
                     "\nAge: " + std::to_string(Zel_Usercentrics_Manager::GetAgeDeclaration()));
    } else {
        ReportMissing("age label", missingAge_);
    }
}

void Zel_Usercentrics_Sample::OnPrivacyClick() {
    // The manager decides what opens: the age popup, the second layer, or a fresh start-up when
    // the platform is not initialized.
    if (auto* manager = Zel_Usercentrics_Manager::Instance.get())
        manager->ShowPrivacy();
    else
        ReportMissing("consent manager", missingManager_);
}

void Zel_Usercentrics_Sample::Zel_Usercentrics_ManagerOnConsentsChanged() {
    UpdateConsents();
}

}  // namespace Zel_Usercentrics
