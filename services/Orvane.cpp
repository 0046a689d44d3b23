/*
 * Starts the ad, content and cross-promotion managers from one downloaded configuration and
 * forwards the game's calls to them. Initialize subscribes to the downloader and starts it;
 * OnDownloadConfigCompleted parses the answer, builds the managers in the shared State, links
 * their events to the facade's own and ends in Complete, as do both failure paths. While a manager
 * is missing, calls that need it do nothing or answer with an empty list, -1, false or null. Reset
 * drops managers, flags and listeners, after which Initialize can start again.
 */
#include "services/Orvane.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Browser.h"
#include "services/OrvaneSettings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OrvaneAdsManager.h"
#include "services/ads/mediation/AdsNetworksSystem.h"
#include "services/ads/networks/AdsNetworkUnity.h"
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"
#include "services/behaviours/OrvaneCoroutineRunner.h"
#include "services/behaviours/OrvaneDataDownloader.h"
#include "services/config/ConfigurationDownloader.h"
#include "services/config/ConfigurationParser.h"
#include "services/content/ContentManager.h"
#include "services/crosspromo/CrossPromoManager.h"
#include "services/nativemessages/Messages.h"
#include "services/nativemessages/NativeMessagesEvents.h"
#include "services/utils/RandomSource.h"
#include "services/utils/TextFormat.h"

namespace orvane {

namespace {

// The run's state beside the flags of the class.
struct State {
    // Empty until a download ends. It holds a value after a failure too, so its presence does not
    // prove a successful start.
    std::optional<Configuration> configuration;
    // This and the next two stay null until a configuration has been parsed, so test them before
    // use.
    std::unique_ptr<AdsNetworksSystem> adsNetworksSystem;
    std::unique_ptr<ContentManager> contentManager;
    std::unique_ptr<CrossPromoManager> crossPromoManager;
    // This and the next are filled on first use by PersistentObject. Reset leaves both as they
    // are.
    engine::Ref<OrvaneDataDownloader> dataDownloader;
    engine::Ref<OrvaneCoroutineRunner> coroutineRunner;
};

State& state() {
    static State s;
    return s;
}

// Identifies the facade's listeners on the events it subscribes to.
const int kListener = 0;

// Returns the stored component or creates it on a new object in the current scene. Without a scene
// it logs an error and returns null with nothing stored, so a later call tries again.
template <class T>
T* PersistentObject(engine::Ref<T>& stored, const char* name) {
    if (stored) return stored.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        Logger::Error(std::string("No scene to put ") + name + " in");
        return nullptr;
    }
    engine::GameObject* object = scene->CreateGameObject(name);
    stored = object->AddComponent<T>();
    object->DontDestroyOnLoad();
    return stored.get();
}

// Folds "no configuration" and "configuration without metadata" into one null. The pointer leads
// into the configuration and must not be kept across a Reset or a new download.
const std::vector<MetadataEntry>* Metadata() {
    const auto& configuration = state().configuration;
    return configuration && configuration->Metadata ? &*configuration->Metadata : nullptr;
}

}  // namespace

// The key comes from the configuration, not from the argument of Initialize, so it is empty while
// no configuration exists.
std::string Orvane::AppKey() {
    return state().configuration ? state().configuration->ApplicationKey : std::string();
}

OrvaneDataDownloader* Orvane::DataDownloader() {
    return PersistentObject(state().dataDownloader, "[OrvaneDataDownloader]");
}

OrvaneCoroutineRunner* Orvane::CoroutineRunner() {
    return PersistentObject(state().coroutineRunner, "[OrvaneCoroutineRunner]");
}

void Orvane::Initialize(const std::string& appKey, bool debugMode) {
    if (started_) {
        Logger::Info("Initialize was called again; the library is already started and the call is ignored");
        return;
    }
    // Set before the download starts, so a second call during the download is ignored as well. A
    // failed start leaves it set, and only Reset clears it.
    started_ = true;
    debugMode_ = debugMode;
    // Removing first keeps the facade subscribed once, even if an earlier subscription is still
    // there.
    ConfigurationDownloader::OnDownloadConfigCompleted.Remove(&kListener);
    ConfigurationDownloader::OnDownloadConfigCompleted.Add(&kListener, &Orvane::OnDownloadConfigCompleted);
    if (debugMode)
        ConfigurationDownloader::DownloadFromUrl(appKey);
    else
        ConfigurationDownloader::Download(appKey);
}

void Orvane::OnDownloadConfigCompleted(const DownloadConfigResult& result) {
    ConfigurationDownloader::OnDownloadConfigCompleted.Remove(&kListener);
    State& s = state();
    // Done before the result is examined, so both failure paths leave a configuration to read
    // instead of none.
    s.configuration.emplace();
    if (!result.Success) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        Complete(false);
        return;
    }
    Logger::Info(result.ConfigurationJson.ToJson().dump(2));
    if (!ConfigurationParser::Parse(result.ConfigurationJson, *s.configuration)) {
        Logger::Error("couldn't parse configuration json object!");
        Complete(false);
        return;
    }
    s.adsNetworksSystem = std::make_unique<AdsNetworksSystem>(s.configuration->AdsNetworks);
    s.contentManager = std::make_unique<ContentManager>(s.configuration->Content);
    s.contentManager->OnContentDownloaded.Add(&kListener, [] { OnContentDownloaded.Raise(); });
    s.crossPromoManager = std::make_unique<CrossPromoManager>();
    s.crossPromoManager->OnInitialized.Add(&kListener, [] { OnCrossPromoReady.Raise(); });
    // Hands the downloaded assets to cross-promotion. The managers are looked up when the event
    // fires and not captured, because a Reset may have dropped them by then.
    s.contentManager->OnContentDownloaded.Add(
        &kListener,
        [] {
            State& now = state();
            if (now.crossPromoManager && now.contentManager)
                now.crossPromoManager->FeedWithAssets(now.contentManager->GetAllAssets());
        },
        1);
    // Comes after the subscriptions, so that a download completing during this call is not missed.
    s.contentManager->Process();
    Logger::Info("successfully initialized");
    // Set before Complete, so listeners of the completion event already see the library as
    // initialized.
    initialized_ = true;
    Complete(true);
}

// Runs after success and failure alike. Ads are set up before the event is raised, so listeners
// can rely on that step being done; the flag only tells them how the start ended.
void Orvane::Complete(bool success) {
    OrvaneAdsManager::Initialize();
    if (AdsFrontInitializer) AdsFrontInitializer();
    OnInitializationCompleted.Raise(success);
}

bool Orvane::HasMetadataKey(const std::string& key) {
    const auto* metadata = Metadata();
    return metadata && std::any_of(metadata->begin(), metadata->end(),
                                   [&](const MetadataEntry& e) { return e.Key == key; });
}

// No value means the key or the whole metadata is absent, while an entry with empty text returns
// that text. With duplicate keys the first entry wins.
std::optional<std::string> Orvane::GetMetadataValueRaw(const std::string& key) {
    const auto* metadata = Metadata();
    if (!metadata) return std::nullopt;
    for (const MetadataEntry& entry : *metadata)
        if (entry.Key == key) return entry.Value;
    return std::nullopt;
}

// Changes the first entry with this key or appends one: with a=1 present, setting a to 2 replaces
// it and setting b adds a second entry. It affects memory only and does nothing when the
// configuration has no metadata.
void Orvane::SetMetadataValue(const std::string& key, const std::string& value) {
    auto& configuration = state().configuration;
    if (!configuration || !configuration->Metadata) return;
    auto& metadata = *configuration->Metadata;
    auto it =
        std::find_if(metadata.begin(), metadata.end(), [&](const MetadataEntry& e) { return e.Key == key; });
    if (it != metadata.end())
        it->Value = value;
    else
        metadata.emplace_back(key, value);
}

std::vector<SupportedAdsType> Orvane::SupportedAdsTypes() {
    const auto& system = state().adsNetworksSystem;
    return system ? system->SupportedAdsTypes() : std::vector<SupportedAdsType>{};
}

std::vector<SupportedAdsNetwork> Orvane::SupportedAdsNetworks() {
    const auto& system = state().adsNetworksSystem;
    return system ? system->SupportedAdsNetworks() : std::vector<SupportedAdsNetwork>{};
}

std::vector<SupportedAdsNetwork> Orvane::GetSupportedAdsNetworksForType(const std::string& adType) {
    const auto& system = state().adsNetworksSystem;
    return system ? system->GetSupportedAdsNetworksForType(adType) : std::vector<SupportedAdsNetwork>{};
}

// The id -1 with an empty name means there is no network system to ask, so check the id before
// using the pair.
std::pair<int32_t, std::string> Orvane::NextAdNetworkForType(int32_t adTypeId) {
    const auto& system = state().adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeId) : std::pair<int32_t, std::string>{-1, ""};
}

std::pair<int32_t, std::string> Orvane::NextAdNetworkForType(const std::string& adTypeName) {
    const auto& system = state().adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeName) : std::pair<int32_t, std::string>{-1, ""};
}

// Compares names exactly. Before a successful start the list is empty, so the answer is false.
bool Orvane::IsAdTypeSupported(const std::string& adTypeName) {
    const auto types = SupportedAdsTypes();
    return std::any_of(types.begin(), types.end(),
                       [&](const SupportedAdsType& t) { return t.TypeName == adTypeName; });
}

bool Orvane::IsAdNetworkSupported(const std::string& networkName) {
    const auto networks = SupportedAdsNetworks();
    return std::any_of(networks.begin(), networks.end(),
                       [&](const SupportedAdsNetwork& n) { return n.NetworkName == networkName; });
}

void Orvane::ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName) {
    if (auto& system = state().adsNetworksSystem) system->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Orvane::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    if (auto& system = state().adsNetworksSystem) system->ReportAdNetworkFail(adTypeName, networkName);
}

// True as soon as the manager exists, which is before Process is called, so it does not say that
// the content has arrived.
bool Orvane::IsContentManagerReady() {
    return state().contentManager != nullptr;
}

bool Orvane::GetAsset(const std::string& id, ContentAsset& asset) {
    if (!state().contentManager) {
        Logger::Error("Couldn't access ContentManager, probably Orvane is not initialized!");
        // Clears the caller's object, so it cannot mistake an earlier asset for the result.
        asset = ContentAsset();
        return false;
    }
    return state().contentManager->GetAsset(id, asset);
}

// Needs no manager. debugMode_ picks the server and is false before Initialize and after Reset, so
// the production template applies then.
std::string Orvane::GetUrlFromFilePath(const std::string& filePath) {
    return FormatTemplate(debugMode_ ? OrvaneSettings::TestServerPathTemplate()
                                     : OrvaneSettings::ProductionServerPathTemplate(),
                          filePath);
}

bool Orvane::CrossPromoInitialized() {
    return state().crossPromoManager && state().crossPromoManager->Ready();
}

std::shared_ptr<CrossPromoData> Orvane::GetPromoData() {
    if (!state().crossPromoManager) {
        Logger::Error("Couldn't access CrossPromoManager, probably Orvane is not initialized!");
        return nullptr;
    }
    return state().crossPromoManager->GetPromoData();
}

void Orvane::CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& data) {
    if (!state().crossPromoManager) {
        Logger::Error("Couldn't access CrossPromoManager, probably Orvane is not initialized!");
        return;
    }
    state().crossPromoManager->CrossPromoAdClicked(data);
}

bool Orvane::ShowGdprWindow() {
    // Removing first keeps repeated calls from registering the handler twice. It is added before
    // the dialog opens so that an early press is not lost.
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Remove(&kListener);
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Add(&kListener, &Orvane::OnDialogButton);
    const bool shown =
        Messages::Instance().ShowDialog("Important", OrvaneSettings::GDPRMessage, "Privacy Policy", "Ok");
    // Nothing shown means no press will come; the handler is not left waiting.
    if (!shown) NativeMessagesEvents::OnDialogPopUpButtonPressed.Remove(&kListener);
    return shown;
}

void Orvane::OnDialogButton(int index) {
    engine::Log::Info("OnDialogButton Pressed: " + std::to_string(index));
    // Index 0 is the first label given to ShowDialog, "Privacy Policy". Other buttons are only
    // logged.
    if (index == 0) engine::Browser::OpenAddress(OrvaneSettings::PrivacyPolicyURL());
}

// Returns the library to its state before Initialize. The game's listeners go too and must be
// added again, whereas AdsFrontInitializer stays set and runs at the next start.
void Orvane::Reset() {
    State& s = state();
    s.contentManager.reset();
    s.crossPromoManager.reset();
    s.configuration.reset();
    s.adsNetworksSystem.reset();
    OrvaneAdsManager::Reset();
    AdsManager::Reset();
    AdsNetworkUnity::ResetSettings();
    AdsNetworkApplovinMaxSdk::ResetSettings();
    RandomSource::Reset();
    initialized_ = false;
    debugMode_ = false;
    isAgeRestrictedUser_ = false;
    started_ = false;
    OnInitializationCompleted.Clear();
    OnContentDownloaded.Clear();
    OnCrossPromoReady.Clear();
    // Also drops the facade's own subscription, so a download still running no longer reaches it
    // unless Initialize subscribes again.
    ConfigurationDownloader::OnDownloadConfigCompleted.Clear();
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Clear();
}

}  // namespace orvane
