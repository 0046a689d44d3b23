#pragma once
#include <optional>
#include <string>
#include <vector>

#include "consent/AgePopup.h"
#include "consent/ConsentApi.h"
#include "consent/InitializeResult.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "sdk/consent/ConsentTypes.h"

namespace Zel_Usercentrics {

// The game's consent and age gate over the consent platform. At start it initializes the platform, decides
// from its ready status whether consent must be asked, asks the age where consent is collected, shows the
// platform's banner to adults and denies everything for minors, keeps one consent per partner, hands each
// partner its consent and the adult flag, and raises ConsentsChanged when the consents are settled. The
// game's start never hangs here: an initialization error, or no decision 10 s after the start, goes on with
// every partner denied. Survives scene loads; a second manager removes itself.
class Zel_Usercentrics_Manager : public engine::Component {
public:
    static inline engine::Ref<Zel_Usercentrics_Manager> Instance;
    // Raised after consents were applied with notification.
    static inline engine::Event<> ConsentsChanged;
    // Raised when the platform fails to start, or gives no decision in time.
    static inline engine::Event<> InitializedWithError;

    static constexpr const char* TenjinId = "Tenjin";
    static constexpr const char* GameAnalyticsId = "GameAnalytics";
    static constexpr const char* ApplovinId = "Applovin";
    static constexpr const char* FacebookId = "Facebook";
    static constexpr const char* UnityAdsId = "UnityAds";
    static constexpr int EUPlayerAdultAge = 17;
    static constexpr int OtherPlayerAdultAge = 14;
    static constexpr const char* AgeDeclarationPlayerPrefsKey = "ZEL_USERCENTRICS_AGE_DECLARATION";
    // How long the start waits for a decision before it goes on as after an error.
    static constexpr float kDecisionTimeoutSeconds = 10.0f;
    // Most partners the wrapper keeps; a longer list from the scene is cut with an error.
    static constexpr size_t kMaxConsentApis = 32;

    // Settings (scene data).
    bool autoInitialize = true;
    bool autoFillSdkConsents = true;
    bool debug = true;
    std::vector<ConsentApi> consentApis = DefaultConsentApis();
    bool ageCheck = true;
    engine::Ref<AgePopup> ageDeclarationPopup;

    // Run-time state.
    std::optional<sdk::ReadyStatus> readyStatus;
    bool isEUPlayer = false;
    bool shouldPromptAtt = false;  // kept for a tracking prompt this build never makes
    bool onConsentChangedSubscribed = false;

    InitializeResult GetInitializeResult() const { return initializeResult_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up.
    void StartInitialize();
    void StartInitializeOnEditor();
    void SubscribeToOnConsentUpdated();
    void InitializeCallback(const sdk::ReadyStatus& status);
    void InitializeErrorCallback(const std::string& errorMessage);
    void UpdateIsEuPlayer(const std::string& countryCode);
    void OnAgeConfirmClick(int age);
    // Reopens the choices (the settings screen's privacy button).
    void ShowPrivacy();
    void OnConsentUpdated(const sdk::ConsentUpdate& update);

    // Consents.
    void FetchConsents(bool notify);
    void ApplyConsentsAndNotify(const std::vector<sdk::ServiceConsent>& consents, bool notify);
    void ApplyConsents(const std::vector<sdk::ServiceConsent>& consents);
    bool GetConsent(const std::string& apiName, bool defaultValue) const;
    struct StandardConsents {
        bool tenjin, gameAnalytics, applovin, facebook, unityAds;
    };
    StandardConsents GetZelStandardSdkConsents() const;
    void FillZelStandardSdkConsents();
    bool ShowPrivacyIsRequired() const;
    const std::optional<sdk::ReadyStatus>& GetReadyStatus() const { return readyStatus; }

    // Age.
    static bool HaveAgeDeclaration();
    static int GetAgeDeclaration();
    void RememberAge(int age);
    bool IsUserAdult() const;
    static int GetAdultAge(bool euPlayer) { return euPlayer ? EUPlayerAdultAge : OtherPlayerAdultAge; }
    bool ShouldAskAboutAge() const { return ageCheck; }
    bool ShouldPromptAtt() const { return false; }
    // The platform gave a location: without one the stricter age limit holds.
    bool RegionKnown() const;
    // The start went on as after an error (platform error or no decision in time) and no decision came since.
    bool wentOnAfterError() const { return wentOnAfterError_; }

    static bool IsEuropeanUnionMember(const std::string& countryCode);
    static std::string UsercentricsReadyStatusToLog(const sdk::ReadyStatus& status);
    static std::vector<ConsentApi> DefaultConsentApis();
    // The defaults an editor command would set: flags on, the popup among the children, the partner list.
    void SetDefaultSetting();

    // Log lines of the manager and the partner adapters: prefixed, and only with the debug setting on.
    void Log(const std::string& text) const;
    void LogWarning(const std::string& text) const;
    static void LogLine(const std::string& text);
    // A partner's consent and adult flag: the values are written only in a debug build.
    static void LogDecision(const std::string& call, bool value, bool isAdultUser);
    // Whether this build writes declared ages and consent decisions to the log.
    static constexpr bool kLogsPrivateValues =
#ifdef NDEBUG
        false;
#else
        true;
#endif

private:
    // A log line whose private part (an age, a decision) is written only in a debug build.
    void LogPrivate(const std::string& text, const std::string& privatePart) const;
    void ShowAgePopup(int defaultAge);
    void Settle();
    void GoOnAsAfterError();
    engine::Routine DecisionTimeout();

    InitializeResult initializeResult_ = InitializeResult::None;
    bool settled_ = false;
    bool wentOnAfterError_ = false;
    bool timeoutArmed_ = false;
};

}  // namespace Zel_Usercentrics
