#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/LocalHttpServer.h"
#include "../support/ServicesEnvironment.h"
#include "../support/TestDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/web/WebRequest.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/config/ConfigurationDownloader.h"

// The services library over a local HTTP server and a data folder of its own. Restart() begins a new run of
// the application over the same data folder (preferences and cache file stay).
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTestDataFolder();
        server = std::make_unique<LocalHttpServer>();
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        settings.productionServerPathTemplate = server->base() + "/files/{0}";
        settings.testServerPathTemplate = server->base() + "/test/{0}";
        settings.web.connectTimeoutSeconds = 5;
        settings.web.totalTimeoutSeconds = 10;
        orvane::OrvaneSettings::SetDeployment(settings);
        Restart();
    }

    void TearDown() override {
        DrainDownloads();
        loop.reset();
        orvane::Orvane::Reset();
        orvane::Logger::EnableErrors = true;
        orvane::Logger::EnableInfos = true;
        server.reset();
        orvane::OrvaneSettings::SetDeployment(ServicesEnvironment::Deployment());
        RemoveTestDataFolder(folder);
    }

    void ApplySettings() { orvane::OrvaneSettings::SetDeployment(settings); }

    // A new application run: a fresh loop and scene and the library not started.
    void Restart() {
        DrainDownloads();
        loop.reset();
        orvane::Orvane::Reset();
        loop = std::make_unique<engine::Loop>();
        completions.clear();
        orvane::Orvane::OnInitializationCompleted.Add(
            [this](bool success) { completions.push_back(success); });
    }

    // Steps frames until the predicate holds or the wall-clock limit passes; the caller asserts the outcome.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Starts the library and runs until its completion event; false when it never came.
    bool StartAndComplete(const std::string& appKey = "app") {
        orvane::Orvane::Initialize(appKey, false);
        return RunUntil([this] { return !completions.empty(); });
    }

    // Lets requests of an earlier run end before its scene goes, so they do not leak into the next run.
    void DrainDownloads() {
        if (!loop) return;
        RunUntil([] { return engine::Web::Pending() == 0; });
    }

    void Publish(const std::string& body, const std::string& appKey = "app") {
        server->Set("/" + appKey + "/config.json", {200, body});
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalHttpServer> server;
    orvane::DeploymentSettings settings;
    std::unique_ptr<engine::Loop> loop;
    std::vector<bool> completions;
};
