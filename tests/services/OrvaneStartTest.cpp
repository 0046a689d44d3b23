/*
 * Exercises the library's start from the configuration request to the completion event, with good,
 * bad and absent answers. A good document is applied and saved as a backup; after a failed request
 * or parse the backup is tried, and without one the start still completes, reporting false. The
 * same table of bad answers is run with and without a backup, so a new entry is checked both ways.
 * Preferences survive Restart, which is what carries the backup over, so tests that need a first
 * start must clear them.
 */
#include <string>
#include <vector>

#include "ConfigDocuments.h"
#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "services/config/ConfigurationBackup.h"

using namespace orvane;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

// One way the configuration host can answer badly.
struct BadAnswer {
    const char* name;
    LocalHttpServer::Answer answer;
    // Settings the case needs (a short time-out, a small body cap).
    std::function<void(DeploymentSettings&)> tune;
};

std::vector<BadAnswer> BadAnswers() {
    return {
        {"HTTP 500", {500, "{\"error\": true}"}, nullptr},
        {"HTTP 404", {404, "missing", "text/plain"}, nullptr},
        {"200 with HTML", {200, "<html><body>maintenance</body></html>", "text/html"}, nullptr},
        {"200 with a document that fails the parse",
         {200,
          [] {
              Json d = GoodConfig();
              // Still valid JSON, but lacking a key the parser requires, so the failure comes from
              // the parse and not from the transfer.
              d.erase("cdn_ts");
              return d.dump();
          }()},
         nullptr},
        {"stalled past the time-out",
         {200, GoodConfig().dump(), "application/json", 30},
         [](DeploymentSettings& s) { s.web.totalTimeoutSeconds = 0.5; }},
        {"body over the cap",
         {200, GoodConfig().dump() + std::string(4096, ' ')},
         [](DeploymentSettings& s) { s.web.maxBodyBytes = 1024; }},
    };
}

}  // namespace

TEST_F(ServicesTest, GoodConfigurationCompletesOnceAndAnswersMetadata) {
    Publish(GoodConfig().dump());
    std::vector<std::string> order;
    Orvane::OnContentDownloaded.Add([&] { order.push_back("content"); });
    Orvane::OnCrossPromoReady.Add([&] { order.push_back("crosspromo"); });
    Orvane::OnInitializationCompleted.Add([&](bool) { order.push_back("completed"); });
    int adsFrontStarts = 0;
    Orvane::AdsFrontInitializer = [&] { ++adsFrontStarts; };
    engine::LogCapture log;
    ASSERT_TRUE(StartAndComplete());

    EXPECT_EQ(completions, std::vector<bool>{true});
    // Content and cross-promotion report before completion, so a completion handler may use both.
    EXPECT_EQ(order, (std::vector<std::string>{"content", "crosspromo", "completed"}));
    EXPECT_EQ(adsFrontStarts, 1);
    EXPECT_TRUE(Orvane::Initialized());
    EXPECT_EQ(Orvane::AppKey(), "app");
    EXPECT_TRUE(log.Contains("successfully initialized"));
    // The backup is the exact text received, not a document written out again.
    EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), GoodConfig().dump());

    EXPECT_TRUE(Orvane::HasMetadataKey("show_type"));
    EXPECT_FALSE(Orvane::HasMetadataKey("Show_Type"));
    EXPECT_EQ(Orvane::GetMetadataValue<int>("checkouts_for_interstitial", 0), 4);
    EXPECT_EQ(Orvane::GetMetadataValue<std::string>("name", ""), "first");
    // Empties the capture so that the zero below counts the next lookup only.
    log.Clear();
    // A missing key is an ordinary case and silently gives the default. A value that is there but
    // doesn't convert, such as "first" read as an int, gives the default plus an error line.
    EXPECT_EQ(Orvane::GetMetadataValue<int>("missing", 9), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Orvane::GetMetadataValue<int>("name", 9), 9);
    EXPECT_EQ(log.Count(LogLevel::Error, "GetMetadataValue converting error: "), 1);

    Orvane::SetMetadataValue("name", "changed");
    Orvane::SetMetadataValue("added", "5");
    EXPECT_EQ(Orvane::GetMetadataValueRaw("name"), "changed");
    // Values are stored as text and converted when read, so the added "5" comes back as the number
    // 5.
    EXPECT_EQ(Orvane::GetMetadataValue<int>("added", 0), 5);
    // The hook is static and refers to a local counter, so it must not outlast this test.
    Orvane::AdsFrontInitializer = nullptr;
}

TEST_F(ServicesTest, SecondInitializeIsIgnored) {
    Publish(GoodConfig().dump());
    engine::LogCapture log;
    Orvane::Initialize("app", false);
    // One repeat comes while the first start is under way and another after it has finished. Both
    // are refused, which makes two log lines.
    Orvane::Initialize("app", false);
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }));
    Orvane::Initialize("app", false);
    // Lets open requests finish and the loop turn a few more times, so a second fetch or
    // completion would have time to show up.
    RunUntil([] { return engine::Web::Pending() == 0; });
    loop->Run(10);
    EXPECT_EQ(server->Hits("/app/config.json"), 1);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(log.Count(LogLevel::Info, "Initialize was called again"), 2);
}

TEST_F(ServicesTest, BadAnswerWithoutBackupFailsAndStillCompletes) {
    for (BadAnswer& bad : BadAnswers()) {
        SCOPED_TRACE(bad.name);
        // Undoes the previous case's tuning; a half-second time-out or small body cap left behind
        // would change why the next case fails.
        settings = {};
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        if (bad.tune) bad.tune(settings);
        ApplySettings();
        // Removes any stored backup, so each case behaves as a first start.
        engine::Preferences::DeleteAll();
        Restart();
        server->Set("/app/config.json", bad.answer);
        engine::LogCapture log;
        ASSERT_TRUE(StartAndComplete());
        EXPECT_EQ(completions, std::vector<bool>{false});
        EXPECT_FALSE(Orvane::Initialized());
        EXPECT_EQ(Orvane::AppKey(), "");
        EXPECT_FALSE(Orvane::HasMetadataKey("show_type"));
        // With no configuration, lookups give the caller's default, here 2.
        EXPECT_EQ(Orvane::GetMetadataValue<int>("checkouts_for_interstitial", 2), 2);
        EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), "");
        EXPECT_TRUE(log.Contains("trying to reach a backup"));
        EXPECT_EQ(log.Count(LogLevel::Error, "couldn't download any config. default behaviour is enabled."),
                  1);
    }
}

TEST_F(ServicesTest, GoodBackupServesAndIsKeptAfterEveryBadAnswer) {
    Json first = GoodConfig();
    // The value 6 differs from the 4 in GoodConfig. Some bad answers carry that good document in
    // their body, so reading 6 later proves the backup was used.
    first["meta"] = {{{"key", "checkouts_for_interstitial"}, {"value", "6"}}};
    Publish(first.dump());
    ASSERT_TRUE(StartAndComplete());
    ASSERT_EQ(completions, std::vector<bool>{true});

    for (BadAnswer& bad : BadAnswers()) {
        SCOPED_TRACE(bad.name);
        settings = {};
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        if (bad.tune) bad.tune(settings);
        ApplySettings();
        Restart();
        server->Set("/app/config.json", bad.answer);
        ASSERT_TRUE(StartAndComplete());
        // A start served by the backup counts as a success.
        EXPECT_EQ(completions, std::vector<bool>{true});
        EXPECT_EQ(Orvane::GetMetadataValue<int>("checkouts_for_interstitial", 0), 6);
        // The bad answer must not overwrite the backup, or the next case would have nothing to
        // fall back on.
        EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), first.dump());
    }
}

TEST_F(ServicesTest, NoServerOnFirstStartFailsAfterTheTwoLines) {
    // Nothing is expected to listen on this port, so the request fails without any HTTP answer.
    settings.configUrlTemplate = "http://127.0.0.1:1/{0}/config.json";
    ApplySettings();
    engine::LogCapture log;
    ASSERT_TRUE(StartAndComplete());
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(log.Count(LogLevel::Error, "error occurred while downloading: "), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Couldn't download config file, trying to reach a backup"), 1);
}

TEST_F(ServicesTest, DebugModeFetchesTheGivenAddress) {
    server->Set("/debug/config.json", {200, GoodConfig().dump()});
    // In debug mode the first argument is the full address of the document, not a key to fill into
    // the template.
    Orvane::Initialize(server->base() + "/debug/config.json", true);
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_TRUE(Orvane::DebugMode());
    EXPECT_EQ(Orvane::GetUrlFromFilePath("a/b.png"), server->base() + "/test/a/b.png");
}

TEST_F(ServicesTest, ErrorLinesCanBeSwitchedOff) {
    server->Set("/app/config.json", {500, "down"});
    Orvane::SetEnableErrorLogs(false);
    engine::LogCapture log;
    ASSERT_TRUE(StartAndComplete());
    EXPECT_EQ(completions, std::vector<bool>{false});
    // Counts by the library's prefix, so error lines from other sources don't matter. Lines of
    // other levels still appear, as the next check shows.
    EXPECT_EQ(log.Count(LogLevel::Error, OrvaneSettings::LoggerPrefix), 0);
    EXPECT_TRUE(log.Contains("trying to reach a backup"));
    // The adapters write to the engine log directly; the switch is the library's own.
    EXPECT_EQ(log.Count(LogLevel::Error, "GameId is empty. Stopping initialization of unity ads"), 1);
}
