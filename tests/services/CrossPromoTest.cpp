/*
 * Checks how a video is chosen for promotion, how its still image is attached, and how shows and
 * clicks use up its counter. Most tests feed assets to a manager through Start and then ask it for
 * a promotion; others drive the data object, the parser or the whole library. The counters live in
 * the preferences, not in the manager, so building a second Start over the same assets acts as a
 * new run. Each call to GetPromoData spends a show, which is why tests that read several fields
 * keep the returned pointer.
 */
#include <memory>
#include <string>
#include <vector>

#include "../support/TestImages.h"
#include "ConfigDocuments.h"
#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "services/crosspromo/CrossPromoDataParser.h"
#include "services/crosspromo/CrossPromoManager.h"

using namespace orvane;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

// The defaults describe a video without an end date: a validTo of 0 never expires.
ContentAsset Video(std::string id, int limit, std::string target = "https://target", int64_t fileTs = 1,
                   int64_t metaTs = 1, int64_t validTo = 0) {
    ContentAsset asset;
    asset.Id = std::move(id);
    asset.Type = ContentType::Video;
    asset.ShowLimit = limit;
    asset.TargetUrl = std::move(target);
    asset.FileTimestamp = fileTs;
    asset.MetaTimestamp = metaTs;
    asset.ValidTo = validTo;
    return asset;
}

ContentAsset Still(std::string id, ContentType type, std::string bytes) {
    ContentAsset asset;
    asset.Id = std::move(id);
    asset.Type = type;
    asset.Bytes = std::move(bytes);
    return asset;
}

// One start of the cross-promotion over these assets.
struct Start {
    CrossPromoManager manager;
    int initialized = 0;
    explicit Start(const std::vector<ContentAsset>& assets) {
        // Subscribes before feeding, since the event can fire inside FeedWithAssets. The handler
        // holds this, so a Start must stay where it was built.
        manager.OnInitialized.Add([this] { ++initialized; });
        manager.FeedWithAssets(assets);
    }
};

}  // namespace

using CrossPromo = ServicesTest;

TEST_F(CrossPromo, ShownToItsLimitThenBackWithANewVersion) {
    for (const auto& [name, fileTs, metaTs] :
         {std::tuple{"with stamps", 5, 7}, std::tuple{"without stamps", 0, 0}}) {
        SCOPED_TRACE(name);
        // Each case has its own id because counters are stored per id; a shared one would carry
        // the first case's spent shows into the second.
        const std::string id = std::string("crosspromo_") + (fileTs ? "stamped" : "plain");
        {
            Start start({Video(id, 3, "https://t", fileTs, metaTs)});
            ASSERT_TRUE(start.manager.Ready());
            // A limit of 3 falls to 2, 1 and 0 over these calls. The promotion was chosen when the
            // assets were fed, so a fourth call in the same run still returns it and takes the
            // counter to -1.
            for (int show = 0; show < 3; ++show) ASSERT_NE(start.manager.GetPromoData(), nullptr);
            EXPECT_EQ(start.manager.GetPromoData()->ShowCounter(), -1);  // a fourth show still counts
        }
        // The same stamps keep the spent counter, so nothing is left to choose. The initialized
        // event fires all the same, which lets a listener stop waiting.
        Start again({Video(id, 3, "https://t", fileTs, metaTs)});
        EXPECT_FALSE(again.manager.Ready());
        EXPECT_EQ(again.manager.GetPromoData(), nullptr);
        EXPECT_EQ(again.initialized, 1);

        // A changed file stamp restores the limit: 3, less this show, gives 2. A missing stamp
        // counts as 0, so going from 0 to 1 is a change too.
        Start newFile({Video(id, 3, "https://t", fileTs + 1, metaTs)});
        ASSERT_TRUE(newFile.manager.Ready());
        EXPECT_EQ(newFile.manager.GetPromoData()->ShowCounter(), 2);
        // Only the metadata stamp differs from the previous start. Without a second reset the
        // counter would read 1 here.
        Start newMeta({Video(id, 3, "https://t", fileTs + 1, metaTs + 1)});
        ASSERT_TRUE(newMeta.manager.Ready());
        EXPECT_EQ(newMeta.manager.GetPromoData()->ShowCounter(), 2);
    }
}

TEST_F(CrossPromo, CandidatesAreUnexpiredVideosWithThePrefix) {
    const struct {
        const char* name;
        ContentAsset asset;
        bool chosen;
    } cases[] = {
        {"no expiry", Video("crosspromo_a", 1), true},
        {"expires in 2100", Video("crosspromo_b", 1, "t", 1, 1, 4102444800), true},
        {"expired", Video("crosspromo_c", 1, "t", 1, 1, 1000), false},
        {"no shows", Video("crosspromo_d", 0), false},
        {"an image with the prefix", Still("crosspromo_e", ContentType::Image, TestPng(2, 2)), false},
        {"a video without the prefix", Video("promo_f", 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start start({c.asset});
        EXPECT_EQ(start.manager.Ready(), c.chosen);
        EXPECT_EQ(start.initialized, 1);
    }
}

TEST_F(CrossPromo, StillImageIsTheMatchingDecodableImage) {
    settings.maxImagePixels = 100 * 100;
    ApplySettings();
    std::string cut = TestPng(8, 8);
    // Half of a valid PNG: the header is there, but the picture data is not complete.
    cut.resize(cut.size() / 2);
    const struct {
        const char* name;
        ContentAsset still;
        int width;  // 0: no still image
    } cases[] = {
        {"PNG", Still("crosspromostatic_x", ContentType::Image, TestPng(8, 4)), 8},
        {"JPEG", Still("crosspromostatic_x", ContentType::Image, TestJpeg(16, 8)), 16},
        {"an animated image", Still("crosspromostatic_x", ContentType::Gif, TestPng(8, 4)), 0},
        {"another suffix", Still("crosspromostatic_y", ContentType::Image, TestPng(8, 4)), 0},
        {"a cut PNG", Still("crosspromostatic_x", ContentType::Image, cut), 0},
        {"not an image", Still("crosspromostatic_x", ContentType::Image, "<html>"), 0},
        {"too many pixels", Still("crosspromostatic_x", ContentType::Image, TestPng(101, 100)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same video with a limit of 2 and spends one show. Without this reset
        // the third case would find no promotion.
        engine::Preferences::DeleteAll();
        Start start({Video("crosspromo_x", 2), c.still});
        ASSERT_TRUE(start.manager.Ready());
        const auto data = start.manager.GetPromoData();
        if (c.width == 0) {
            // An unusable still leaves the promotion ready, just without a frame. The animated
            // case holds valid PNG bytes, so there it is the asset's type that rules it out.
            EXPECT_EQ(data->StaticFrame, nullptr);
        } else {
            ASSERT_NE(data->StaticFrame, nullptr);
            EXPECT_EQ(data->StaticFrame->width(), c.width);
            // The accepted images are twice as wide as high: 8 by 4 and 16 by 8.
            EXPECT_EQ(data->StaticFrame->height(), c.width / 2);
        }
    }
}

TEST_F(CrossPromo, ClickTurnsOffEveryVideoOfTheSameTarget) {
    const std::vector<ContentAsset> videos = {Video("crosspromo_a", 5, "https://same"),
                                              Video("crosspromo_b", 5, "https://same"),
                                              Video("crosspromo_c", 5, "https://other")};
    std::string clickedTarget;
    {
        Start start(videos);
        const auto shown = start.manager.GetPromoData();
        ASSERT_NE(shown, nullptr);
        // The test doesn't assume which video is offered. It notes the target shown and measures
        // the others against it.
        clickedTarget = shown->VideoAsset.TargetUrl;
        start.manager.CrossPromoAdClicked(shown);
        engine::LogCapture log;
        start.manager.CrossPromoAdClicked(nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "Cross Promo Data in CrossPromoAdClicked function is null"), 1);
    }
    // Building the data again with unchanged stamps loads the stored counter. Videos of the
    // clicked target must read 0, and the rest must not.
    for (const ContentAsset& video : videos)
        EXPECT_EQ(CrossPromoData(video).ShowCounter() == 0, video.TargetUrl == clickedTarget) << video.Id;
    // The click lasts across starts: the next promotion is one of the other target.
    Start later(videos);
    ASSERT_TRUE(later.manager.Ready());
    EXPECT_NE(later.manager.GetPromoData()->VideoAsset.TargetUrl, clickedTarget);
}

TEST_F(CrossPromo, CountersAreKeptUnderPlainPreferenceKeys) {
    // Construction alone stores the limit and both stamps. The id goes into the keys unchanged,
    // slashes and dots included.
    CrossPromoData data(Video("crosspromo_../../odd id", 4, "t", 12, 34));
    EXPECT_EQ(engine::Preferences::GetInt("ShowCounter_crosspromo_../../odd id"), 4);
    EXPECT_EQ(engine::Preferences::GetString("FileTimestamp_crosspromo_../../odd id"), "12");
    EXPECT_EQ(engine::Preferences::GetString("MetaTimestamp_crosspromo_../../odd id"), "34");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    // The id was not used as a path: the folder holds the preferences file and nothing else.
    EXPECT_EQ(files, std::vector<std::string>{"preferences.json"});
}

TEST_F(CrossPromo, ParserTurnsOneAssetIntoAPromotion) {
    CrossPromoDataParser parser;
    std::vector<std::shared_ptr<CrossPromoData>> results;
    parser.OnFinishedParsing.Add(
        [&](const std::shared_ptr<CrossPromoData>& data) { results.push_back(data); });
    parser.Parse(Video("crosspromo_v", 1));
    parser.Parse(Still("i", ContentType::Image, TestPng(4, 2)));
    engine::LogCapture log;
    parser.Parse(Still("broken", ContentType::Image, "nope"));
    parser.Parse(Still("g", ContentType::Gif, TestPng(4, 2)));
    // Four calls leave three results, so the last two together add one null and one error line.
    // The results are read without running a loop, which means the parser reports before Parse
    // returns.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]->VideoAsset.Id, "crosspromo_v");
    ASSERT_NE(results[1]->StaticFrame, nullptr);
    EXPECT_EQ(results[1]->StaticFrame->width(), 4);
    EXPECT_EQ(results[2], nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't extract a texture from asset"), 1);
}

TEST_F(CrossPromo, ThroughTheLibraryAcrossRestarts) {
    Json document = GoodConfig();
    // Two objects in braces make a JSON array here. The last argument of the video is its show
    // limit, 2.
    document["content"] = {ContentItem("crosspromo_game", "video", "game.mp4", "1", "1", "2"),
                           ContentItem("crosspromostatic_game", "image", "game.png")};
    server->Set("/files/game.png", {200, TestPng(6, 3), "image/png"});
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Restart();
        Publish(document.dump());
        int ready = 0;
        Orvane::OnCrossPromoReady.Add([&] { ++ready; });
        ASSERT_TRUE(StartAndComplete());
        // The ready event is awaited in the last run too, where there is nothing to show.
        ASSERT_TRUE(RunUntil([&] { return ready == 1; }));
        if (run < 2) {
            ASSERT_TRUE(Orvane::CrossPromoInitialized());
            // The single show of this run: the counter goes from 2 to 1 to 0 over the first two
            // runs, and the third finds it used up.
            const auto promo = Orvane::GetPromoData();
            ASSERT_NE(promo, nullptr);
            ASSERT_NE(promo->StaticFrame, nullptr);
            EXPECT_EQ(promo->StaticFrame->width(), 6);
        } else {
            EXPECT_FALSE(Orvane::CrossPromoInitialized());
            EXPECT_EQ(Orvane::GetPromoData(), nullptr);
        }
    }
    // One download serves three runs; the later ones take the image from the cache.
    EXPECT_EQ(server->Hits("/files/game.png"), 1);
}

TEST_F(CrossPromo, WithoutTheLibraryStartedTheFacadeSaysSo) {
    engine::LogCapture log;
    EXPECT_EQ(Orvane::GetPromoData(), nullptr);
    // The missing manager is reported ahead of the null argument, so both calls produce the same
    // line.
    Orvane::CrossPromoAdClicked(nullptr);
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Couldn't access CrossPromoManager, probably Orvane is not initialized!"),
        2);
}
