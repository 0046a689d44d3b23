/*
 * Runs the consent flow from start-up to the partner SDKs. Awake claims the single instance, Start
 * initializes the platform, and its answer leads to the age popup, the first layer, an accept-all
 * or the consents already held. Decisions return through OnConsentUpdated, are matched to partners
 * by template id, passed to the partner classes and announced with ConsentsChanged. An error or a
 * timeout instead denies every partner and raises InitializedWithError, and a later decision still
 * replaces that state.
 */
#include "consent/Zel_Usercentrics_Manager.h"

#include <array>
#include <string_view>

#include "consent/Runtime/APIs/ApplovinConsent.h"
#include "consent/Runtime/APIs/FacebookConsent.h"
#include "consent/Runtime/APIs/GameAnalyticsConsent.h"
#include "consent/Runtime/APIs/TenjinConsent.h"
#include "consent/Runtime/APIs/UnityAdsConsent.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "sdk/consent/ConsentPlatform.h"

namespace Zel_Usercentrics {

namespace {

using namespace Runtime::APIs;

// Early, so that the start-up begins before the game's managers start.
const auto reg = engine::RegisterComponent<Zel_Usercentrics_Manager>("Zel_Usercentrics_Manager")
                     .Order(-200)
                     .Field("autoInitialize", &Zel_Usercentrics_Manager::autoInitialize)
                     .Field("autoFillSdkConsents", &Zel_Usercentrics_Manager::autoFillSdkConsents)
                     .Field("debug", &Zel_Usercentrics_Manager::debug)
                     .Field("consentApis", &Zel_Usercentrics_Manager::consentApis)
                     .Field("ageCheck", &Zel_Usercentrics_Manager::ageCheck)
                     .Field("ageDeclarationPopup", &Zel_Usercentrics_Manager::ageDeclarationPopup);

constexpr const char* kPrefix = "[USERCENTRICS_ZEL] ";

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

sdk::ConsentPlatform& Platform() {
    return sdk::ConsentPlatform::Instance();
}

}  // namespace

// Pairs each partner's name, which GetConsent looks up, with the template id, which ApplyConsents
// matches against the platform's services. Every entry starts as not consented.
std::vector<ConsentApi> Zel_Usercentrics_Manager::DefaultConsentApis() {
    const std::array<std::pair<const char*, const char*>, 5> partners{{{TenjinId, "XIQgHfhvd"},
                                                                       {GameAnalyticsId, "bQTbuxnTb"},
                                                                       {ApplovinId, "fHczTMzX8"},
                                                                       {FacebookId, "ocv9HNX_g"},
                                                                       {UnityAdsId, "hpb62D82I"}}};
    std::vector<ConsentApi> apis;
    for (const auto& [name, templateId] : partners) {
        ConsentApi api;
        api.Name = name;
        api.TemplateId = templateId;
        apis.push_back(api);
    }
    return apis;
}

// Overwrites the configured partner list and flags with the defaults, and takes the popup from
// this object's children.
void Zel_Usercentrics_Manager::SetDefaultSetting() {
    autoInitialize = true;
    debug = true;
    ageCheck = true;
    ageDeclarationPopup = GetComponentInChildren<AgePopup>(true);
    consentApis = DefaultConsentApis();
}

// ---- Life ----

void Zel_Usercentrics_Manager::Awake() {
    // The first manager stays. A later one destroys itself before it touches Instance, and Start
    // and OnDestroy compare against Instance for the same reason.
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
    gameObject()->DontDestroyOnLoad();
    // Only the first kMaxConsentApis entries survive, so the order of the configured list decides
    // which partners are dropped.
    if (consentApis.size() > kMaxConsentApis) {
        engine::Log::Error(std::string(kPrefix) + "more than " + std::to_string(kMaxConsentApis) +
                           " partners configured; the rest are ignored");
        consentApis.resize(kMaxConsentApis);
    }
}

void Zel_Usercentrics_Manager::Start() {
    // Keeps a duplicate from initializing the platform a second time.
    if (Instance.get() != this) return;
    if (autoInitialize) StartInitialize();
}

void Zel_Usercentrics_Manager::OnDestroy() {
    if (onConsentChangedSubscribed)
        Platform().ConsentUpdated.Remove(this, &Zel_Usercentrics_Manager::OnConsentUpdated);
    // A duplicate being destroyed must not clear the reference to the manager that stays.
    if (Instance.get() == this) Instance = nullptr;
}

// ---- Start-up ----

void Zel_Usercentrics_Manager::StartInitialize() {
    // Subscribing comes before Initialize so that an update raised during initialization is not
    // missed.
    SubscribeToOnConsentUpdated();
    // The timer is armed at most once per manager and not after an outcome is settled, so a
    // repeated start from ShowPrivacy adds no second timeout.
    if (!settled_ && !timeoutArmed_) {
        timeoutArmed_ = true;
        StartRoutine(DecisionTimeout());
    }
    // The callbacks may come after this object is gone, so they hold a Ref and ask it for the
    // manager when they run instead of capturing this.
    engine::Ref<Zel_Usercentrics_Manager> self(this);
    Platform().Initialize(
        [self](const sdk::ReadyStatus& status) {
            if (auto* manager = self.get()) manager->InitializeCallback(status);
        },
        [self](const std::string& message) {
            if (auto* manager = self.get()) manager->InitializeErrorCallback(message);
        });
}

// Skips Initialize and treats the consents the platform currently returns as a decision, with the
// usual notification.
void Zel_Usercentrics_Manager::StartInitializeOnEditor() {
    initializeResult_ = InitializeResult::Success;
    FetchConsents(true);
}

engine::Routine Zel_Usercentrics_Manager::DecisionTimeout() {
    co_await engine::WaitForSecondsRealtime(kDecisionTimeoutSeconds);
    // A decision or an error during the wait has already set settled_. An open age popup or
    // consent layer does not stop the clock; an answer given after the timeout still replaces the
    // denial through ApplyConsentsAndNotify.
    if (settled_) co_return;
    engine::Log::Warning(std::string(kPrefix) +
                         "no consent decision 10 s after the start; going on with every partner denied");
    GoOnAsAfterError();
}

void Zel_Usercentrics_Manager::SubscribeToOnConsentUpdated() {
    // Both StartInitialize and ShowPrivacy call this, and the flag keeps the handler from being
    // added twice.
    if (onConsentChangedSubscribed) return;
    onConsentChangedSubscribed = true;
    Log("SubscribeToOnConsentUpdated");
    Platform().ConsentUpdated.Add(this, &Zel_Usercentrics_Manager::OnConsentUpdated);
}

void Zel_Usercentrics_Manager::InitializeErrorCallback(const std::string& errorMessage) {
    Log("Error on AutoInitialize " + errorMessage);
    initializeResult_ = InitializeResult::Error;
    GoOnAsAfterError();
}

// Shared by the error callback and the timeout. The flag is set before the partners are filled
// because IsUserAdult reads it: with no declared age they are then told the player is not an
// adult. The filling happens here whatever autoFillSdkConsents says.
void Zel_Usercentrics_Manager::GoOnAsAfterError() {
    wentOnAfterError_ = true;
    settled_ = true;
    // Every partner hears an explicit denial rather than nothing.
    for (auto& api : consentApis) api.SetConsent(false);
    FillZelStandardSdkConsents();
    InitializedWithError.Raise();
}

// Chooses the path after a successful start: no banner required at this location means accept all;
// consent still to be collected means the age popup, or the first layer when ageCheck is off;
// otherwise the existing consents are applied as the decision.
void Zel_Usercentrics_Manager::InitializeCallback(const sdk::ReadyStatus& status) {
    LogPrivate("InitializeCallback status", ": " + UsercentricsReadyStatusToLog(status));
    // Stored before the branches because RegionKnown and ShowPrivacyIsRequired answer from it.
    readyStatus = status;
    initializeResult_ = InitializeResult::Success;
    if (!status.geolocationRuleset.bannerRequiredAtLocation) {
        Log("InitializeCallback ShowPrivacyIsRequired is false, so accept all");
        // Nothing is fetched on this path; the partners change when the platform reports through
        // ConsentUpdated.
        Platform().AcceptAll();
        return;
    }
    // Has to come before the popup, whose starting age depends on isEUPlayer.
    UpdateIsEuPlayer(status.location.countryCode);
    if (status.shouldCollectConsent) {
        Log("InitializeCallback shouldCollectConsent: " + BoolText(true));
        Log("InitializeCallback askAboutAge: " + BoolText(ageCheck));
        if (ageCheck)
            ShowAgePopup(GetAdultAge(isEUPlayer));
        else
            Platform().ShowFirstLayer();
        return;
    }
    Log("InitializeCallback shouldCollectConsent: " + BoolText(false));
    FetchConsents(true);
}

void Zel_Usercentrics_Manager::UpdateIsEuPlayer(const std::string& countryCode) {
    isEUPlayer = IsEuropeanUnionMember(countryCode);
    Log("UpdateIsEuPlayer isEUPlayer: " + BoolText(isEUPlayer));
}

// Without a popup nothing is asked and no decision follows, so during start-up the timeout is what
// ends the wait.
void Zel_Usercentrics_Manager::ShowAgePopup(int defaultAge) {
    auto* popup = ageDeclarationPopup.get();
    if (!popup) {
        engine::Log::Error(std::string(kPrefix) + "no age popup set; the age cannot be asked");
        return;
    }
    engine::Ref<Zel_Usercentrics_Manager> self(this);
    popup->Show(defaultAge, [self](int age) {
        if (auto* manager = self.get()) manager->OnAgeConfirmClick(age);
    });
}

void Zel_Usercentrics_Manager::OnAgeConfirmClick(int age) {
    LogPrivate("OnAgeConfirmClick", " age: " + std::to_string(age));
    if (auto* popup = ageDeclarationPopup.get()) popup->Hide();
    // Saved before IsUserAdult runs, because that check reads the stored age and not this
    // argument.
    RememberAge(age);
    if (IsUserAdult()) {
        LogPrivate("OnAgeConfirmClick", " is adult so show first layer");
        Platform().ShowFirstLayer();
    } else {
        LogPrivate("OnAgeConfirmClick", " is child so deny all");
        Platform().DenyAll();
    }
}

// Reopens the choices. When the platform is not initialized this only restarts the start-up, and
// InitializeCallback then decides what the player sees. With ageCheck on, the age is asked again
// first, and the confirmation leads on to the first layer or to a denial.
void Zel_Usercentrics_Manager::ShowPrivacy() {
    SubscribeToOnConsentUpdated();
    if (!Platform().IsInitialized()) {
        StartInitialize();
        return;
    }
    if (!ageCheck) {
        Platform().ShowSecondLayer();
        return;
    }
    // The slider starts at the age declared earlier, or at the adult age for the player's region
    // when there is none.
    ShowAgePopup(HaveAgeDeclaration() ? GetAgeDeclaration() : GetAdultAge(isEUPlayer));
}

void Zel_Usercentrics_Manager::OnConsentUpdated(const sdk::ConsentUpdate&) {
    Log("OnConsentUpdated");
    FetchConsents(true);
}

// ---- Consents ----

void Zel_Usercentrics_Manager::FetchConsents(bool notify) {
    ApplyConsentsAndNotify(Platform().GetConsents(), notify);
}

void Zel_Usercentrics_Manager::ApplyConsentsAndNotify(const std::vector<sdk::ServiceConsent>& consents,
                                                      bool notify) {
    ApplyConsents(consents);
    // Without notify only the partner list changes: the SDKs, the listeners and the settled state
    // stay as they were.
    if (!notify) return;
    Log("notify ConsentsChanged");
    // A decision came: whatever went on before it, the partners now follow it.
    settled_ = true;
    // Cleared before the filling so that the partners get the adult flag that belongs to a real
    // decision. The event comes last, so listeners find the list and, with autoFillSdkConsents on,
    // the SDKs already up to date.
    wentOnAfterError_ = false;
    if (autoFillSdkConsents) FillZelStandardSdkConsents();
    ConsentsChanged.Raise();
}

// Copies the platform's statuses into the partner list. Each status updates at most one partner
// and each partner takes at most one status, the first that matches. Services without a partner
// are skipped, and a partner without a status keeps its earlier value and is logged as not found.
void Zel_Usercentrics_Manager::ApplyConsents(const std::vector<sdk::ServiceConsent>& consents) {
    std::vector<bool> found(consentApis.size(), false);
    std::string foundNames;
    int foundCount = 0;
    for (const auto& consent : consents) {
        for (size_t i = 0; i < consentApis.size(); ++i) {
            ConsentApi& api = consentApis[i];
            if (found[i] || api.TemplateId != consent.templateId) continue;
            LogPrivate("Apply consent for " + api.Name + " of templateId " + api.TemplateId,
                       " with status: " + BoolText(consent.status));
            api.SetConsent(consent.status);
            found[i] = true;
            // The counter is tested before it is raised, so the separator is left out for the
            // first name: A and then B give "A, B" and a count of 2.
            foundNames += (foundCount++ ? ", " : "") + api.Name;
            break;
        }
    }
    std::string missingNames;
    int missingCount = 0;
    for (size_t i = 0; i < consentApis.size(); ++i)
        if (!found[i]) missingNames += (missingCount++ ? ", " : "") + consentApis[i].Name;
    Log("Applied consent changes for " + std::to_string(foundCount) + " APIs: " + foundNames + "\n" +
        "Not found APIs " + std::to_string(missingCount) + ": " + missingNames);
}

// The name must match exactly, and the first entry with it wins. The default is used only for an
// unknown name, not for a partner that has not been decided yet.
bool Zel_Usercentrics_Manager::GetConsent(const std::string& apiName, bool defaultValue) const {
    for (const auto& api : consentApis)
        if (api.Name == apiName) return api.IsConsent();
    LogWarning("Not found consentApi with name " + apiName + ", return default value " +
               BoolText(defaultValue));
    return defaultValue;
}

Zel_Usercentrics_Manager::StandardConsents Zel_Usercentrics_Manager::GetZelStandardSdkConsents() const {
    // The values are given by position, so this order has to agree with that of StandardConsents.
    return {GetConsent(TenjinId, false), GetConsent(GameAnalyticsId, false), GetConsent(ApplovinId, false),
            GetConsent(FacebookId, false), GetConsent(UnityAdsId, false)};
}

// Reads the age result and the consents once, so all five partner classes act on the same state.
// The attribution class keeps its decision if it has no instance yet.
void Zel_Usercentrics_Manager::FillZelStandardSdkConsents() {
    const bool adult = IsUserAdult();
    const StandardConsents consents = GetZelStandardSdkConsents();
    UnityAdsConsent::SetConsent(consents.unityAds, adult);
    ApplovinConsent::SetConsent(consents.applovin, adult);
    FacebookConsent::SetConsent(consents.facebook, adult);
    GameAnalyticsConsent::SetConsent(consents.gameAnalytics, adult);
    TenjinConsent::SetConsent(consents.tenjin, adult);
}

bool Zel_Usercentrics_Manager::ShowPrivacyIsRequired() const {
    // False until a ready status has arrived, so this alone does not tell "not required" from "not
    // known yet".
    return readyStatus && readyStatus->geolocationRuleset.bannerRequiredAtLocation;
}

// ---- Age ----

bool Zel_Usercentrics_Manager::HaveAgeDeclaration() {
    return engine::Preferences::HasKey(AgeDeclarationPlayerPrefsKey);
}

int Zel_Usercentrics_Manager::GetAgeDeclaration() {
    // The fallback looks like a real age; callers that need the difference ask HaveAgeDeclaration
    // first.
    return engine::Preferences::GetInt(AgeDeclarationPlayerPrefsKey, EUPlayerAdultAge);
}

void Zel_Usercentrics_Manager::RememberAge(int age) {
    engine::Preferences::SetInt(AgeDeclarationPlayerPrefsKey, age);
    LogPrivate("Saved age declaration", ": " + std::to_string(age));
}

bool Zel_Usercentrics_Manager::RegionKnown() const {
    return readyStatus && !readyStatus->location.countryCode.empty();
}

bool Zel_Usercentrics_Manager::IsUserAdult() const {
    // Never declared: an adult, unless the start went on after an error.
    if (!HaveAgeDeclaration()) return !wentOnAfterError_;
    // While the region is unknown, the EU adult age applies as if the player were there. An age
    // equal to the limit counts as adult.
    return GetAgeDeclaration() >= GetAdultAge(isEUPlayer || !RegionKnown());
}

// Compares exactly with upper-case two-letter codes, so "PL" matches while "pl" and an empty code
// do not.
bool Zel_Usercentrics_Manager::IsEuropeanUnionMember(const std::string& countryCode) {
    static constexpr std::array<std::string_view, 27> kMembers{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "GR", "ES", "NL", "IE",
        "LT", "LU", "MT", "DE", "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};
    for (const auto member : kMembers)
        if (member == countryCode) return true;
    return false;
}

std::string Zel_Usercentrics_Manager::UsercentricsReadyStatusToLog(const sdk::ReadyStatus& status) {
    std::string out = "shouldCollectConsent: " + BoolText(status.shouldCollectConsent) + "\n";
    out += "status.geolocationRuleset.activeSettingsId: " + status.geolocationRuleset.activeSettingsId + "\n";
    out += "status.geolocationRuleset.bannerRequiredAtLocation: " +
           BoolText(status.geolocationRuleset.bannerRequiredAtLocation) + "\n";
    out += "status.location.countryCode: " + status.location.countryCode;
    out += "\nstatus.location.regionCode: " + status.location.regionCode;
    out += "\nstatus.consents: \n";
    for (size_t i = 0; i < status.consents.size(); ++i) {
        // The line break goes before each entry except the first, so the text does not end with an
        // empty line.
        if (i) out += "\n";
        out += "templateId: " + status.consents[i].templateId +
               " status: " + BoolText(status.consents[i].status);
    }
    return out;
}

// ---- Log ----

void Zel_Usercentrics_Manager::Log(const std::string& text) const {
    // The debug flag silences only messages sent through these helpers; errors and the timeout
    // warning go to the engine log directly and appear regardless.
    if (debug) engine::Log::Info(kPrefix + text);
}

void Zel_Usercentrics_Manager::LogWarning(const std::string& text) const {
    if (debug) engine::Log::Warning(kPrefix + text);
}

// Callers put ages, consent values and statuses in the second part, so that one constant can keep
// them out of the log while the event itself is still recorded.
void Zel_Usercentrics_Manager::LogPrivate(const std::string& text, const std::string& privatePart) const {
    Log(kLogsPrivateValues ? text + privatePart : text);
}

// Static so that the partner classes can log without holding a manager; with no instance the line
// is dropped.
void Zel_Usercentrics_Manager::LogLine(const std::string& text) {
    if (auto* manager = Instance.get()) manager->Log(text);
}

// Each partner class calls this before acting; the consent and age values go in the private part.
void Zel_Usercentrics_Manager::LogDecision(const std::string& call, bool value, bool isAdultUser) {
    if (auto* manager = Instance.get())
        manager->LogPrivate(call, " value: " + BoolText(value) + ", isAdultUser: " + BoolText(isAdultUser));
}

}  // namespace Zel_Usercentrics
