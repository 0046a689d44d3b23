/*
 * Turns the configuration's JSON text into settings without throwing on malformed text: Load reads
 * the asset and FromJsonText checks the type of each field before using it. Bad parts are left out
 * one by one, so a single broken service does not cost the rest.
 */
#include "sdk/consent/ConsentSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace sdk {

bool ConsentSettings::BannerRequiredIn(const std::string& countryCode) const {
    // The match is exact, so "de" does not find "DE". An empty code means an unknown location and
    // never requires a banner.
    return !countryCode.empty() &&
           std::find(bannerCountries.begin(), bannerCountries.end(), countryCode) != bannerCountries.end();
}

ConsentSettings ConsentSettings::Load(const std::string& path) {
    return FromJsonText(engine::Assets::ReadText(path).value_or(""), path);
}

ConsentSettings ConsentSettings::FromJsonText(const std::string& text, const std::string& where) {
    ConsentSettings settings;
    // With exceptions off, unparsable text yields a discarded value, which fails the is_object
    // test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[Consent platform] " + where + " is missing or not JSON; no services configured");
        return settings;
    }
    if (json.contains("settingsId") && json["settingsId"].is_string())
        settings.settingsId = json["settingsId"].get<std::string>();
    if (json.contains("services") && json["services"].is_array()) {
        for (const auto& service : json["services"]) {
            if (!service.is_object() || !service.contains("templateId") ||
                !service["templateId"].is_string()) {
                engine::Log::Error("[Consent platform] " + where +
                                   ": a service without a template id is skipped");
                continue;
            }
            // Tested before adding and after the validity check, so skipped entries do not count:
            // 32 valid services are kept and the 33rd ends the loop.
            if (settings.services.size() >= kMaxServices) {
                engine::Log::Error("[Consent platform] " + where + ": more than " +
                                   std::to_string(kMaxServices) + " services; the rest are dropped");
                break;
            }
            // A missing or non-text name falls back to the template id, so each kept service has
            // something to display.
            const auto name = service.contains("name") && service["name"].is_string()
                                  ? service["name"].get<std::string>()
                                  : service["templateId"].get<std::string>();
            settings.services.push_back({service["templateId"].get<std::string>(), name});
        }
    }
    if (json.contains("bannerCountries") && json["bannerCountries"].is_array())
        for (const auto& country : json["bannerCountries"])
            if (country.is_string()) settings.bannerCountries.push_back(country.get<std::string>());
    return settings;
}

}  // namespace sdk
