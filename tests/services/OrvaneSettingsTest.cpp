/*
 * Checks where deployment settings come from and what happens to values that can't be used.
 * Parsing starts from the built-in defaults and replaces them field by field, while the file
 * itself is picked by an explicit path, then by the environment variable, then as the shipped
 * file. The chosen deployment is global, so tests that change it end by putting the test
 * environment's own deployment back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/ServicesEnvironment.h"
#include "engine/core/Log.h"
#include "services/OrvaneSettings.h"

using namespace orvane;

TEST(OrvaneSettings, FileValuesOverTheDefaultsBadOnesKeptAtDefault) {
    engine::LogCapture log;
    const DeploymentSettings read = OrvaneSettings::ParseDeployment(R"({
        "config_url_template": "https://cfg.example/{0}/config.json",
        "application_key": "0123456789abcdef0123456789abcdef",
        "total_timeout_seconds": 4.5,
        "connect_timeout_seconds": -1,
        "max_body_bytes": "lots",
        "privacy_policy_url": 7,
        "max_image_pixels": 1000
    })",
                                                                    "test");
    const DeploymentSettings defaults;
    EXPECT_EQ(read.configUrlTemplate, "https://cfg.example/{0}/config.json");
    EXPECT_EQ(read.applicationKey, "0123456789abcdef0123456789abcdef");
    EXPECT_DOUBLE_EQ(read.web.totalTimeoutSeconds, 4.5);
    EXPECT_DOUBLE_EQ(read.web.connectTimeoutSeconds, defaults.web.connectTimeoutSeconds);
    EXPECT_EQ(read.web.maxBodyBytes, defaults.web.maxBodyBytes);
    EXPECT_EQ(read.privacyPolicyUrl, defaults.privacyPolicyUrl);
    EXPECT_EQ(read.maxImagePixels, 1000u);
    // One line for each rejected field: a negative time-out, text where a size belongs and a
    // number where an address belongs. One bad field doesn't spoil its neighbours.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the default is kept"), 3);

    engine::LogCapture broken;
    // Text that isn't JSON at all yields the defaults and a single error, not one per field.
    const DeploymentSettings fallback = OrvaneSettings::ParseDeployment("{ not json", "test");
    EXPECT_EQ(fallback.configUrlTemplate, defaults.configUrlTemplate);
    EXPECT_EQ(broken.Count(engine::LogLevel::Error, "built-in defaults serve"), 1);
}

TEST(OrvaneSettings, TheShippedFileMatchesTheDefaults) {
    // An empty path means no file was named, so the usual search applies.
    OrvaneSettings::SetDeploymentFile({});
    const DeploymentSettings& shipped = OrvaneSettings::Deployment();
    const DeploymentSettings defaults;
    EXPECT_EQ(shipped.configUrlTemplate, defaults.configUrlTemplate);
    EXPECT_EQ(shipped.productionServerPathTemplate, defaults.productionServerPathTemplate);
    EXPECT_EQ(shipped.web.maxBodyBytes, defaults.web.maxBodyBytes);
    EXPECT_EQ(shipped.applicationKey, "");
    OrvaneSettings::SetDeployment(ServicesEnvironment::Deployment());
}

TEST(OrvaneSettings, EnvironmentVariableThenFlagChooseTheFile) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("grocella-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "env.json") << R"({"config_url_template": "http://env/{0}"})";
    std::ofstream(dir / "flag.json") << R"({"config_url_template": "http://flag/{0}"})";
    ::setenv(OrvaneSettings::kEnvironmentVariable, (dir / "env.json").c_str(), 1);
    // Has to follow the change of the variable, since this call makes the choice start again.
    OrvaneSettings::SetDeploymentFile({});
    EXPECT_EQ(OrvaneSettings::ConfigUrlTemplate(), "http://env/{0}");
    // The variable is still set here, so this shows that an explicit path wins over it.
    OrvaneSettings::SetDeploymentFile(dir / "flag.json");
    EXPECT_EQ(OrvaneSettings::ConfigUrlTemplate(), "http://flag/{0}");
    ::unsetenv(OrvaneSettings::kEnvironmentVariable);
    OrvaneSettings::SetDeployment(ServicesEnvironment::Deployment());
    std::filesystem::remove_all(dir);
}
