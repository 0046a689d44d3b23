/*
 * Runs the content cache through whole library starts against a local HTTP server, and also
 * directly through its file format and store. In the start tests, StartWith publishes a
 * configuration and waits for the sync; the test then compares the server's hit counts, the assets
 * the library hands out and the cache file decoded again from disk. That file, in the fixture's
 * folder, carries assets from one start to the next. The last two tests build LocalContent
 * themselves, so the file or the settings must be in place before its constructor runs.
 */
#include <fstream>
#include <string>
#include <vector>

#include "ConfigDocuments.h"
#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "services/content/ContentCacheFile.h"
#include "services/content/LocalContent.h"

using namespace orvane;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

Json WithContent(const std::vector<Json>& content) {
    Json document = GoodConfig();
    // Starting from an empty array replaces whatever list the base document has, and leaves the
    // key present even when the argument is empty.
    document["content"] = Json::array();
    for (const Json& item : content) document["content"].push_back(item);
    return document;
}

// Binary mode keeps the bytes exact. A file that can't be opened yields an empty string, not an
// error.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes have left its buffer
// before the next line opens the file. Existing content is truncated.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds an asset with every listed field set, so a round trip through the file would expose a
// lost one. The numbers are picked from the edges: FileTimestamp needs more than 32 bits,
// MetaTimestamp is negative, and ValidTo is above the signed 32-bit maximum of 2147483647. Absent
// bytes make it a video.
ContentAsset Asset(std::string id, std::optional<std::string> bytes) {
    ContentAsset asset;
    asset.Id = std::move(id);
    asset.Type = bytes ? ContentType::Image : ContentType::Video;
    // Reads asset.Id, because id has already been moved from.
    asset.FilePath = "path/" + asset.Id;
    asset.Bytes = std::move(bytes);
    asset.FileTimestamp = 1700000000123;
    asset.MetaTimestamp = -4;
    asset.TargetUrl = "https://target/" + asset.Id;
    asset.ShowLimit = 3;
    asset.ValidTo = 4102444800;
    return asset;
}

}  // namespace

class ContentTest : public ServicesTest {
protected:
    std::filesystem::path CacheFile() const { return folder / "OrvaneData.dat"; }

    // Decodes the file on disk, independently of what the running library holds. Any status other
    // than Read gives an empty list, so a test that expects emptiness has to check separately that
    // the file exists.
    std::vector<ContentAsset> Cached() const {
        ContentCacheFile::Outcome outcome = ContentCacheFile::Read(Read(CacheFile()));
        return outcome.status == ContentCacheFile::Status::Read ? outcome.assets
                                                                : std::vector<ContentAsset>{};
    }

    // Starts a run with this content published and waits until its sync has completed.
    void StartWith(const std::vector<Json>& content) {
        Restart();
        Publish(WithContent(content).dump());
        bool synced = false;
        Orvane::OnContentDownloaded.Add([&] { synced = true; });
        // A fatal assertion returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(StartAndComplete());
        ASSERT_EQ(completions, std::vector<bool>{true});
        ASSERT_TRUE(RunUntil([&] { return synced; }));
    }
};

TEST_F(ContentTest, FirstStartFetchesFilesRecordsVideosAndWritesTheCache) {
    server->Set("/files/img/a.png", {200, "PNG-A", "image/png"});
    StartWith({ContentItem("a", "image", "img/a.png"), ContentItem("crosspromo_v", "video", "v.mp4")});
    EXPECT_EQ(server->Hits("/files/img/a.png"), 1);
    // The video's file was never set on the server and is not asked for: a video is recorded by
    // its metadata, with no bytes, while the image is downloaded.
    EXPECT_EQ(server->Hits("/files/v.mp4"), 0);
    ContentAsset asset;
    ASSERT_TRUE(Orvane::GetAsset("a", asset));
    EXPECT_EQ(asset.Bytes, "PNG-A");
    ASSERT_TRUE(Orvane::GetAsset("crosspromo_v", asset));
    EXPECT_FALSE(asset.Bytes.has_value());
    EXPECT_EQ(asset.ShowLimit, 3);
    EXPECT_EQ(Cached().size(), 2u);
    EXPECT_TRUE(Orvane::IsContentManagerReady());
}

TEST_F(ContentTest, RestartReadsTheCacheAndRefreshesByTimestamp) {
    server->Set("/files/a.png", {200, "first", "image/png"});
    server->Set("/files/b.png", {200, "bee", "image/png"});
    StartWith({ContentItem("a", "image", "a.png", "1", "1"), ContentItem("b", "image", "b.png", "1", "1")});
    ASSERT_EQ(server->Hits("/files/a.png"), 1);

    // Same versions: nothing is fetched, the assets come from the file.
    StartWith({ContentItem("a", "image", "a.png", "1", "1"), ContentItem("b", "image", "b.png", "1", "1")});
    EXPECT_EQ(server->Hits("/files/a.png"), 1);
    ContentAsset asset;
    ASSERT_TRUE(Orvane::GetAsset("a", asset));
    EXPECT_EQ(asset.Bytes, "first");

    // A newer file version of a is fetched again; a newer data version of b is applied without a download.
    server->Set("/files/a.png", {200, "second", "image/png"});
    // For a, the file version goes from 1 to 2, so its hit count rises to 2. For b, the file
    // version stays at 1 while the data version goes from 1 to 5, so its bytes remain "bee" and
    // the new limit and target are taken over with no request.
    StartWith({ContentItem("a", "image", "a.png", "2", "1"),
               ContentItem("b", "image", "b.png", "1", "5", "9", "https://new-target")});
    EXPECT_EQ(server->Hits("/files/a.png"), 2);
    EXPECT_EQ(server->Hits("/files/b.png"), 1);
    ASSERT_TRUE(Orvane::GetAsset("a", asset));
    EXPECT_EQ(asset.Bytes, "second");
    ASSERT_TRUE(Orvane::GetAsset("b", asset));
    EXPECT_EQ(asset.Bytes, "bee");
    EXPECT_EQ(asset.TargetUrl, "https://new-target");
    EXPECT_EQ(asset.ShowLimit, 9);
    EXPECT_EQ(asset.MetaTimestamp, 5);

    // An entry that is no longer configured leaves the cache.
    StartWith({ContentItem("b", "image", "b.png", "1", "5")});
    EXPECT_FALSE(Orvane::GetAsset("a", asset));
    ASSERT_EQ(Cached().size(), 1u);
    EXPECT_EQ(Cached()[0].Id, "b");
}

TEST_F(ContentTest, NoContentOrAnEmptyListEmptiesTheCacheAtOnce) {
    for (const bool withKey : {false, true}) {
        SCOPED_TRACE(withKey ? "empty list" : "no content key");
        server->Set("/files/a.png", {200, "A", "image/png"});
        // Fills the cache first, so that the emptiness checked below is the work of the second
        // start.
        StartWith({ContentItem("a", "image", "a.png")});
        ASSERT_EQ(Cached().size(), 1u);
        Restart();
        Json document = GoodConfig();
        if (withKey) document["content"] = Json::array();
        Publish(document.dump());
        bool synced = false;
        Orvane::OnContentDownloaded.Add([&] { synced = true; });
        ASSERT_TRUE(StartAndComplete());
        // No RunUntil comes before this check: with nothing to download, the sync has to be
        // reported by the time the start completes.
        EXPECT_TRUE(synced);
        EXPECT_TRUE(Cached().empty());
        EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    }
}

TEST_F(ContentTest, DuplicateNamesKeepOneAssetAndFailedDownloadsCacheNothing) {
    server->Set("/files/a.png", {200, "A", "image/png"});
    engine::LogCapture log;
    StartWith({ContentItem("a", "image", "a.png"), ContentItem("a", "image", "a.png"),
               ContentItem("gone", "image", "missing.png")});
    // The capture began before StartWith, so it holds the download's error line. Only missing.png
    // fails; the doubled entry a adds no error and leaves one cached asset.
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed while downloading file"), 1);
    ASSERT_EQ(Cached().size(), 1u);
    EXPECT_EQ(Cached()[0].Id, "a");
    ContentAsset asset;
    EXPECT_FALSE(Orvane::GetAsset("gone", asset));
    EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't find an asset: gone"), 1);
}

TEST_F(ContentTest, AFailedCacheWriteIsLoggedAndTheStartCompletes) {
    // A folder where the cache file should be: every write to it fails.
    std::filesystem::create_directories(CacheFile());
    server->Set("/files/a.png", {200, "A", "image/png"});
    engine::LogCapture log;
    StartWith({ContentItem("a", "image", "a.png")});
    EXPECT_GE(log.Count(LogLevel::Error, "Couldn't save local content"), 1);
    ContentAsset asset;
    // The asset is still served in this run although it could not be saved.
    EXPECT_TRUE(Orvane::GetAsset("a", asset));
}

TEST_F(ContentTest, UnreadableCacheFilesReadAsEmpty) {
    const std::string good =
        ContentCacheFile::Write({Asset("a", "bytes"), Asset("crosspromo_v", std::nullopt)});
    std::string hugeCount = good;
    // These offsets follow the file layout: the magic in bytes 0 to 3, the version from byte 4,
    // the asset count in bytes 8 to 11, then the first asset, starting with its four-byte id
    // length at 12. If the layout changes, the offsets must move with it.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xff';
    std::string hugeLength = good;
    // Three of the four length bytes become ff, so the claimed length is at least 16777215 in
    // either byte order, far past the end of the data.
    hugeLength[12] = hugeLength[13] = hugeLength[14] = '\xff';
    std::string badType = good;
    badType[12 + 4 + 1] = 9;  // the first asset's type, after its one-byte id
    std::string badVersion = good;
    badVersion[4] = 2;
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() - 3)},
        {"only the magic", good.substr(0, 4)},
        {"a huge asset count", hugeCount},
        {"a huge text length", hugeLength},
        {"an unknown type", badType},
        {"another format version", badVersion},
        {"bytes after the last asset", good + "x"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteFile(CacheFile(), bytes);
        engine::LogCapture log;
        LocalContent content;
        // Reading is all or nothing: even one stray byte after two good assets discards both, with
        // a single error line.
        EXPECT_TRUE(content.Assets().empty());
        EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't deserialize local content: "), 1);
    }
    // A file that doesn't begin with the magic is told apart from a damaged cache and gets a
    // different message.
    WriteFile(CacheFile(), "{\"not\": \"a cache\"}");
    engine::LogCapture log;
    LocalContent foreign;
    EXPECT_TRUE(foreign.Assets().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't load assets from "), 1);

    WriteFile(CacheFile(), good);
    LocalContent readable;
    ASSERT_EQ(readable.Assets().size(), 2u);
    // Compares whole assets, in the order they were written.
    EXPECT_EQ(readable.Assets()[0], Asset("a", "bytes"));
    EXPECT_EQ(readable.Assets()[1], Asset("crosspromo_v", std::nullopt));
}

TEST_F(ContentTest, AnAssetPastTheCacheCapIsRefused) {
    settings.maxCacheBytes = 1000;
    ApplySettings();
    LocalContent content;
    content.SaveAsset(Asset("small", std::string(100, 's')));
    engine::LogCapture log;
    // 2000 bytes exceed the cap of 1000 on their own, so this asset is refused with an error and
    // the stored one stays.
    content.SaveAsset(Asset("big", std::string(2000, 'b')));
    EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't save big"), 1);
    ASSERT_EQ(content.Assets().size(), 1u);
    // Replacing an asset counts its new size, not both.
    content.SaveAsset(Asset("small", std::string(700, 't')));
    ASSERT_EQ(content.Assets().size(), 1u);
    EXPECT_EQ(content.Assets()[0].Bytes->size(), 700u);
}
