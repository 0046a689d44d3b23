#include "ServicesEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

#include "LocalHttpServer.h"
#include "core/glue/AdsSettings.h"

namespace {

// A configuration with nothing in it beyond what every document needs.
constexpr const char* kPlainConfig =
    R"({"app_id": "", "config_ts": "1", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1", "networks": [], "meta": []})";

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        server = std::make_unique<LocalHttpServer>();
        // The game starts the library with the shipped application key, which is empty.
        server->Set("//config.json", {200, kPlainConfig});
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        settings.productionServerPathTemplate = server->base() + "/{0}";
        settings.testServerPathTemplate = server->base() + "/{0}";
        orvane::OrvaneSettings::SetDeployment(settings);
        // Test ids for the ad networks, so that a started game sets both up as a deployment would.
        AdsSettings ads;
        ads.unityGameId = "1234567";
        ads.applovinInterstitialAdUnit = "0123456789abcdef";
        ads.applovinRewardedAdUnit = "fedcba9876543210";
        AdsSettings::SetForRun(ads);
    }
    void TearDown() override { server.reset(); }

    std::unique_ptr<LocalHttpServer> server;
    orvane::DeploymentSettings settings;
};

Environment* const environment =
    static_cast<Environment*>(::testing::AddGlobalTestEnvironment(new Environment));

}  // namespace

const orvane::DeploymentSettings& ServicesEnvironment::Deployment() {
    return environment->settings;
}
