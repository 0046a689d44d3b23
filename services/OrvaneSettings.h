#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/web/WebRequest.h"

namespace orvane {

// Where the library's servers are and how far it trusts them. These are settings of the deployment, read from
// a JSON file; every key is optional and falls back to the value below.
struct DeploymentSettings {
    std::string configUrlTemplate = "https://config.orvane.invalid/{0}/config.json";
    std::string productionServerPathTemplate = "http://config.orvane.invalid/{0}";
    std::string testServerPathTemplate = "http://test.orvane.invalid/{0}";
    std::string privacyPolicyUrl = "https://orvane.invalid/privacy-policy";
    // The application key the game starts the library with.
    std::string applicationKey;
    engine::WebRequestOptions web;
    // Largest downloaded image that is decoded, in pixels.
    size_t maxImagePixels = 4u << 20;
    // Largest content cache file that is read or written.
    size_t maxCacheBytes = 64u << 20;
};

// The library's constants and its deployment settings.
class OrvaneSettings {
public:
    static constexpr const char* LoggerPrefix = "<color=white>orvane</color>:";
    static constexpr float DefaultInterstitialDelay = 60.0f;
    static constexpr const char* AdsBehaviourKey = "show_type";
    static constexpr const char* ConfigPrefsKey = "_orvane_config_backup";
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "video";
    static constexpr const char* InterstitialDelayKey = "interstitial_delay";
    static constexpr const char* InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
    static constexpr const char* InterstitialFirstBootKey = "interstitial_first_boot";
    static constexpr const char* LocalAssetsFileName = "OrvaneData.dat";
    static const char* const GDPRMessage;

    // The settings in force: the file named by SetDeploymentFile, else by the environment variable
    // GROCELLA_SERVICES_SETTINGS, else "services/orvane_settings.json" of the assets; read on first use.
    static const DeploymentSettings& Deployment();
    // Reads the settings from this file at the next use; an empty path goes back to the default choice.
    static void SetDeploymentFile(std::filesystem::path path);
    // Replaces the settings in force (tests).
    static void SetDeployment(DeploymentSettings settings);
    // Reads settings from JSON text over the defaults; a bad file or value is logged and its default kept.
    static DeploymentSettings ParseDeployment(const std::string& text, const std::string& origin);

    static const std::string& ConfigUrlTemplate() { return Deployment().configUrlTemplate; }
    static const std::string& ProductionServerPathTemplate() {
        return Deployment().productionServerPathTemplate;
    }
    static const std::string& TestServerPathTemplate() { return Deployment().testServerPathTemplate; }
    static const std::string& PrivacyPolicyURL() { return Deployment().privacyPolicyUrl; }

    static constexpr const char* kEnvironmentVariable = "GROCELLA_SERVICES_SETTINGS";
    static constexpr const char* kAssetPath = "services/orvane_settings.json";
    static constexpr size_t kMaxSettingsBytes = 64u << 10;
};

}  // namespace orvane
