#pragma once
#include <string>
#include <vector>

namespace sdk {

// The consent platform's configuration, read from "data/ConsentSettings.json": the settings id, the services
// the player is asked about (template id and name) and the countries where a banner is required.
struct ConsentSettings {
    struct Service {
        std::string templateId;
        std::string name;
    };
    std::string settingsId;
    std::vector<Service> services;
    std::vector<std::string> bannerCountries;

    // Most services a configuration may list; the rest are dropped with an error.
    static constexpr size_t kMaxServices = 32;

    bool BannerRequiredIn(const std::string& countryCode) const;
    // The asset, or an empty configuration (logged) when it is missing or malformed.
    static ConsentSettings Load(const std::string& path = "data/ConsentSettings.json");
    static ConsentSettings FromJsonText(const std::string& text, const std::string& where);
};

}  // namespace sdk
