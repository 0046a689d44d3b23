#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "services/config/ContentEntry.h"
#include "services/content/ContentDownloader.h"
#include "services/content/LocalContent.h"

namespace orvane {

// Brings the content cache in line with the configured entries: drops assets no longer configured, fetches
// missing files and files with a newer file version, refreshes the data of assets with a newer data version,
// and records videos without fetching them.
class ContentManager {
public:
    // Raised once the sync is complete.
    engine::Event<> OnContentDownloaded;
    bool IsReady = false;

    // Loads the cache file.
    explicit ContentManager(std::optional<std::vector<ContentEntry>> content);

    void Process();
    void OnAssetDownloadCompleted(const ContentAsset& asset, bool success);
    bool GetAsset(const std::string& id, ContentAsset& asset) const {
        return _localContent.GetAsset(id, asset);
    }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent.GetAllAssets(); }

private:
    std::optional<std::vector<ContentEntry>> _content;
    ContentDownloader _downloader;
    LocalContent _localContent;
    // Downloads still awaited.
    int32_t _assetsToDownloadCount = 0;
};

}  // namespace orvane
