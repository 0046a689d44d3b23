#pragma once
#include <string>
#include <vector>

namespace sdk {

// One configured service's consent: its template id and whether the player allowed it.
struct ServiceConsent {
    std::string templateId;
    bool status = false;
};

// Which settings apply where the player is, and whether a banner must be shown there.
struct GeolocationRuleset {
    std::string activeSettingsId;
    bool bannerRequiredAtLocation = false;
};

// Where the platform thinks the player is; empty codes when it does not know.
struct ConsentLocation {
    std::string countryCode;
    std::string regionCode;
};

// What the consent platform reports once it is ready.
struct ReadyStatus {
    // A banner is required here and the player has not chosen yet.
    bool shouldCollectConsent = false;
    GeolocationRuleset geolocationRuleset;
    ConsentLocation location;
    std::vector<ServiceConsent> consents;
};

// The argument of the consent-updated event: the consents after the change.
struct ConsentUpdate {
    std::vector<ServiceConsent> consents;
};

}  // namespace sdk
