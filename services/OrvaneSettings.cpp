/*
 * Finds, reads and checks the deployment settings and keeps one copy in a function-local state.
 * The first call to Deployment picks a file, reads it and passes its text to ParseDeployment, and
 * later calls reuse the result until a setter changes it. Whatever goes wrong on the way is logged
 * and leaves defaults in place, so callers get a complete set of settings.
 */
#include "services/OrvaneSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace orvane {

const char* const OrvaneSettings::GDPRMessage =
    "We don\u2019t collect your personal data, however our ads suppliers may use them to personalise ads for "
    "you. "
    "Our analytics partners may collect some of the usage data to enable us improving the application. "
    "You\u2019ll find links to our partners\u2019 privacy policies in our Privacy Policy.\n"
    "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this "
    "usage "
    "data may be used for some analysis and improvements of this application.";

namespace {

struct State {
    // Empty means nothing is loaded yet and makes the next Deployment call load.
    std::optional<DeploymentSettings> settings;
    std::filesystem::path file;
};

State& state() {
    static State s;
    return s;
}

void Bad(const std::string& origin, const std::string& key, const char* expected) {
    engine::Log::Error("Services settings " + origin + ": \"" + key + "\" is not " + expected +
                       "; the default is kept");
}

void ReadText(const nlohmann::json& root, const char* key, std::string& out, const std::string& origin) {
    const auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Bad(origin, key, "a text");
}

// Zero is refused and 3600 is still accepted: 0.5 passes, 0 and 3601 are logged and leave out as
// it was.
void ReadSeconds(const nlohmann::json& root, const char* key, double& out, const std::string& origin) {
    const auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 3600)
        out = it->get<double>();
    else
        Bad(origin, key, "a number of seconds between 0 and 3600");
}

void ReadCount(const nlohmann::json& root, const char* key, size_t& out, const std::string& origin) {
    const auto it = root.find(key);
    if (it == root.end()) return;
    // The parser marks only non-negative integers as unsigned, so -1 and 4.0 are refused by type
    // before the range is looked at. The bounds are compared in 64 bits, ahead of the cast to
    // size_t.
    if (it->is_number_unsigned() && it->get<uint64_t>() > 0 && it->get<uint64_t>() <= (1ull << 32))
        out = static_cast<size_t>(it->get<uint64_t>());
    else
        Bad(origin, key, "a whole number between 1 and 4294967296");
}

DeploymentSettings Load() {
    const State& s = state();
    std::filesystem::path path = s.file;
    std::string origin;
    if (path.empty()) {
        // A variable that is set but empty counts as unset, and the asset path is used.
        if (const char* fromEnvironment = std::getenv(OrvaneSettings::kEnvironmentVariable);
            fromEnvironment && *fromEnvironment)
            path = fromEnvironment;
    }
    if (path.empty()) path = engine::Assets::Resolve(OrvaneSettings::kAssetPath);
    std::string error;
    const auto text = engine::Files::ReadLimited(path, OrvaneSettings::kMaxSettingsBytes, &error);
    if (!text) {
        engine::Log::Error("Services settings " + path.string() + " could not be read (" + error +
                           "); the built-in defaults serve");
        return {};
    }
    return OrvaneSettings::ParseDeployment(*text, path.string());
}

}  // namespace

DeploymentSettings OrvaneSettings::ParseDeployment(const std::string& text, const std::string& origin) {
    DeploymentSettings settings;
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so the one check below covers broken JSON and a wrong root alike.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Error("Services settings " + origin +
                           " are not a JSON object; the built-in defaults serve");
        return settings;
    }
    ReadText(root, "config_url_template", settings.configUrlTemplate, origin);
    ReadText(root, "production_server_path_template", settings.productionServerPathTemplate, origin);
    ReadText(root, "test_server_path_template", settings.testServerPathTemplate, origin);
    ReadText(root, "privacy_policy_url", settings.privacyPolicyUrl, origin);
    ReadText(root, "application_key", settings.applicationKey, origin);
    ReadSeconds(root, "connect_timeout_seconds", settings.web.connectTimeoutSeconds, origin);
    ReadSeconds(root, "total_timeout_seconds", settings.web.totalTimeoutSeconds, origin);
    ReadCount(root, "max_body_bytes", settings.web.maxBodyBytes, origin);
    ReadCount(root, "max_image_pixels", settings.maxImagePixels, origin);
    ReadCount(root, "max_cache_bytes", settings.maxCacheBytes, origin);
    return settings;
}

const DeploymentSettings& OrvaneSettings::Deployment() {
    State& s = state();
    // Defaults returned after a failed read are kept too, so a missing file is logged once and not
    // tried again on each call.
    if (!s.settings) s.settings = Load();
    return *s.settings;
}

void OrvaneSettings::SetDeploymentFile(std::filesystem::path path) {
    state().file = std::move(path);
    // Dropping the loaded copy forces a reload and ends the life of the object Deployment
    // returned, so its references must not be held across this call.
    state().settings.reset();
}

// Takes the values as given, without the range checks of ParseDeployment. The chosen file stays
// remembered, but it is not read while these settings are present.
void OrvaneSettings::SetDeployment(DeploymentSettings settings) {
    state().settings = std::move(settings);
}

}  // namespace orvane
