/*
 * Keeps a list of consents, one per configured service, and takes it from configuration to
 * player's choice. Reset fills the list with denied entries, a successful Initialize lays the
 * stored choices over it on a later frame, and accepting, denying and saving then all go through
 * Change, which updates the list, stores it, hides the banner and posts the update event. chosen_
 * records that the player need not be asked again. Before the platform is ready, Change records a
 * request but leaves the consents alone.
 */
#include "sdk/consent/ConsentPlatform.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "sdk/LaterFrames.h"

namespace sdk {

namespace {

void Log(const std::string& line) {
    engine::Log::Info("[Consent platform] " + line);
}

}  // namespace

ConsentPlatform& ConsentPlatform::Instance() {
    static ConsentPlatform platform;
    return platform;
}

ConsentPlatform::ConsentPlatform() {
    Reset();
}

// Only the country can come from the environment. Without the variable it stays empty, which
// counts as an unknown location where no banner is required.
ConsentPlatform::Simulation ConsentPlatform::SimulationFromEnvironment() {
    Simulation simulation;
    if (const char* country = std::getenv("GROCELLA_CONSENT_COUNTRY")) simulation.countryCode = country;
    return simulation;
}

void ConsentPlatform::Reset(std::optional<Simulation> simulation) {
    // Invalidates work that is already posted: the lambdas of Initialize and PostUpdate compare
    // the number they captured with this one and return when they differ.
    ++generation_;
    settings_ = ConsentSettings::Load();
    simulation_ = simulation ? *simulation : SimulationFromEnvironment();
    initialized_ = false;
    chosen_ = false;
    consents_.clear();
    ConsentUpdated.Clear();  // a new run: listeners of the previous one are gone
    // Each service starts denied. Stored choices are not read here but in Initialize.
    for (const auto& service : settings_.services) consents_.push_back({service.templateId, false});
    calls_.clear();
    if (auto* banner = banner_.get()) engine::Destroy(banner->gameObject());
    banner_ = nullptr;
}

void ConsentPlatform::Initialize(std::function<void(const ReadyStatus&)> onReady,
                                 std::function<void(const std::string&)> onError) {
    calls_.Add("Initialize");
    const int generation = generation_;
    LaterFrames::Post([this, generation, onReady = std::move(onReady), onError = std::move(onError)] {
        if (generation != generation_) return;
        // Silence wins over initError when both are set, and then neither callback runs.
        if (simulation_.silent) {
            Log("initialization never answers (simulated)");
            return;
        }
        if (!simulation_.initError.empty()) {
            Log("initialization failed: " + simulation_.initError);
            if (onError) onError(simulation_.initError);
            return;
        }
        // A repeated Initialize is answered again but does not reload the choices. Loading comes
        // before Status, whose shouldCollectConsent depends on chosen_.
        if (!initialized_) {
            initialized_ = true;
            LoadChoices();
        }
        const ReadyStatus status = Status();
        Log("ready: location \"" + status.location.countryCode + "\", banner required " +
            (status.geolocationRuleset.bannerRequiredAtLocation ? "yes" : "no") + ", collect consent " +
            (status.shouldCollectConsent ? "yes" : "no"));
        if (onReady) onReady(status);
    });
}

ReadyStatus ConsentPlatform::Status() const {
    ReadyStatus status;
    status.geolocationRuleset.activeSettingsId = settings_.settingsId;
    status.geolocationRuleset.bannerRequiredAtLocation = settings_.BannerRequiredIn(simulation_.countryCode);
    status.location = {simulation_.countryCode, simulation_.regionCode};
    // With DE in the banner countries and DE as location, this is true on a first run and false
    // once a choice was loaded or made.
    status.shouldCollectConsent = status.geolocationRuleset.bannerRequiredAtLocation && !chosen_;
    status.consents = consents_;
    return status;
}

std::vector<ServiceConsent> ConsentPlatform::GetConsents() const {
    return consents_;
}

void ConsentPlatform::LoadChoices() {
    const std::string text = engine::Preferences::GetString(kChoicesKey);
    if (text.empty()) return;
    // The last argument turns exceptions off: bad text gives a discarded value, which the
    // is_object test below rejects.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("consents") || !json["consents"].is_object()) {
        engine::Log::Warning("[Consent platform] stored choices are unreadable; the player is asked again");
        return;
    }
    // Choices made under other settings do not count: the player is asked again.
    if (json.value("settingsId", std::string()) != settings_.settingsId) return;
    // A service the record lacks stays denied, yet the player counts as having chosen: with
    // services A and B and only A stored as true, B stays false and nobody is asked about it.
    for (auto& consent : consents_) {
        const auto it = json["consents"].find(consent.templateId);
        if (it != json["consents"].end() && it->is_boolean()) consent.status = it->get<bool>();
    }
    chosen_ = true;
}

void ConsentPlatform::StoreChoices() const {
    nlohmann::json consents = nlohmann::json::object();
    for (const auto& consent : consents_) consents[consent.templateId] = consent.status;
    const nlohmann::json json{{"settingsId", settings_.settingsId}, {"consents", consents}};
    if (!engine::Preferences::SetString(kChoicesKey, json.dump()))
        engine::Log::Warning("[Consent platform] the choices could not be stored; they hold for this run");
}

// Asks the predicate for each service's new state before returning, so callers may pass lambdas
// that capture locals by reference.
void ConsentPlatform::Change(const std::string& call,
                             const std::function<bool(const std::string&)>& allowed) {
    calls_.Add(call);
    if (!initialized_) {
        engine::Log::Warning("[Consent platform] " + call + " before the platform is ready; ignored");
        return;
    }
    for (auto& consent : consents_) consent.status = allowed(consent.templateId);
    chosen_ = true;
    StoreChoices();
    if (auto* banner = banner_.get()) banner->Hide();
    Log(call);
    PostUpdate();
}

void ConsentPlatform::PostUpdate() {
    const int generation = generation_;
    LaterFrames::Post([this, generation] {
        if (generation != generation_) return;
        // The list is read on delivery, not when posted. AcceptAll followed by DenyAll before
        // either post runs raises two events, both with everything denied.
        ConsentUpdated.Raise(ConsentUpdate{consents_});
    });
}

void ConsentPlatform::AcceptAll() {
    Change("AcceptAll", [](const std::string&) { return true; });
}

void ConsentPlatform::DenyAll() {
    Change("DenyAll", [](const std::string&) { return false; });
}

void ConsentPlatform::SaveChoices(const std::vector<ServiceConsent>& choices) {
    // Services the choice does not list keep their state.
    const auto current = consents_;
    // Reads the old states from the copy because Change overwrites consents_ while it asks. If an
    // id is listed twice, the first entry wins.
    Change("Save", [&](const std::string& templateId) {
        for (const auto& choice : choices)
            if (choice.templateId == templateId) return choice.status;
        for (const auto& consent : current)
            if (consent.templateId == templateId) return consent.status;
        // Just a fallback: Change asks about ids from consents_, and the copy holds the same ones.
        return false;
    });
}

// Creates the banner on first need and reuses it afterwards. Returns null without a current scene,
// so callers must check.
ConsentBanner* ConsentPlatform::EnsureBanner() {
    if (auto* banner = banner_.get()) return banner;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Warning("[Consent platform] no scene to show the consent layer in");
        return nullptr;
    }
    engine::GameObject* host = scene->CreateGameObject("ConsentLayer");
    host->DontDestroyOnLoad();
    auto* banner = host->AddComponent<ConsentBanner>();
    // The buttons call the public methods, so a press is recorded and checked like a call from the
    // game.
    banner->onAcceptAll = [this] { AcceptAll(); };
    banner->onDenyAll = [this] { DenyAll(); };
    banner->onOpenSettings = [this] { ShowSecondLayer(); };
    banner->onSave = [this](const std::vector<ServiceConsent>& choices) { SaveChoices(choices); };
    banner_ = banner;
    return banner;
}

void ConsentPlatform::ShowFirstLayer() {
    calls_.Add("ShowFirstLayer");
    if (auto* banner = EnsureBanner()) banner->ShowFirstLayer();
}

void ConsentPlatform::ShowSecondLayer() {
    calls_.Add("ShowSecondLayer");
    if (auto* banner = EnsureBanner()) banner->ShowSecondLayer(settings_, consents_);
}

ConsentBanner::Layer ConsentPlatform::visibleLayer() const {
    const auto* banner = banner_.get();
    return banner ? banner->layer() : ConsentBanner::Layer::None;
}

}  // namespace sdk
