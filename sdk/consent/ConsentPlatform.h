#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/RecentCalls.h"
#include "sdk/consent/ConsentBanner.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/consent/ConsentTypes.h"

namespace sdk {

// Stand-in for the consent-management platform (one instance). It knows the configured services, guesses
// the player's location, keeps the player's choices in the preferences, shows its own banner and settings
// layer in the window, and answers every request on a later frame: the ready or error callback of Initialize,
// and the consent-updated event after accept all, deny all or a choice in either layer.
class ConsentPlatform {
public:
    // How the stand-in behaves; by default it reads the location from GROCELLA_CONSENT_COUNTRY and answers.
    struct Simulation {
        std::string countryCode;
        std::string regionCode;
        // Non-empty: Initialize fails with this message.
        std::string initError;
        // Initialize never answers (a platform that hangs).
        bool silent = false;
    };

    static ConsentPlatform& Instance();

    void Initialize(std::function<void(const ReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError);
    bool IsInitialized() const { return initialized_; }
    // Raised on a later frame after every change of the consents.
    engine::Event<const ConsentUpdate&> ConsentUpdated;
    // The consent of every configured service, in configuration order.
    std::vector<ServiceConsent> GetConsents() const;
    void AcceptAll();
    void DenyAll();
    void ShowFirstLayer();
    void ShowSecondLayer();
    // The second layer's save: the listed services take the given states.
    void SaveChoices(const std::vector<ServiceConsent>& choices);

    // Read-back for tests and logs.
    const ConsentSettings& settings() const { return settings_; }
    const Simulation& simulation() const { return simulation_; }
    // Every request: "Initialize", "AcceptAll", "DenyAll", "ShowFirstLayer", "ShowSecondLayer", "Save".
    const RecentCalls<std::string>& calls() const { return calls_; }
    ConsentBanner::Layer visibleLayer() const;
    ConsentBanner* banner() const { return banner_.get(); }

    // Starts over (tests, and the first use): forgets the initialization and the requests, reloads the
    // configuration and takes the simulation (or the environment's when none is given). Stored choices stay
    // in the preferences.
    void Reset(std::optional<Simulation> simulation = std::nullopt);
    static Simulation SimulationFromEnvironment();
    // Preference that keeps the player's choices.
    static constexpr const char* kChoicesKey = "consent-platform.choices";

private:
    ConsentPlatform();
    ReadyStatus Status() const;
    void LoadChoices();
    void StoreChoices() const;
    void Change(const std::string& call, const std::function<bool(const std::string&)>& allowed);
    void PostUpdate();
    ConsentBanner* EnsureBanner();

    ConsentSettings settings_;
    Simulation simulation_;
    bool initialized_ = false;
    // The player has chosen under the current settings (stored or in this run).
    bool chosen_ = false;
    std::vector<ServiceConsent> consents_;
    RecentCalls<std::string> calls_;
    engine::Ref<ConsentBanner> banner_;
    // Bumped by Reset so that answers posted before it are ignored.
    int generation_ = 0;
};

}  // namespace sdk
