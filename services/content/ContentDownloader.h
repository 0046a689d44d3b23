#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/behaviours/DownloadedData.h"
#include "services/config/ContentEntry.h"
#include "services/content/ContentAsset.h"

namespace orvane {

class OrvaneDataDownloader;

// Fetches content files through the library's download behaviour and turns them into assets.
class ContentDownloader {
public:
    // A requested file arrived (the asset and true) or failed (an empty asset and false).
    engine::Event<const ContentAsset&, bool> OnAssetDownloadCompleted;

    // Listens to the download behaviour for as long as it lives.
    ContentDownloader();
    ~ContentDownloader();
    ContentDownloader(const ContentDownloader&) = delete;
    ContentDownloader& operator=(const ContentDownloader&) = delete;

    // A video is recorded at once without its file; anything else is fetched from the content host.
    void DownloadAsset(const ContentEntry& info);
    void OnDownloadedData(const DownloadedData& downloadedData);
    static ContentAsset CreateContentAsset(const ContentEntry& entry, std::optional<std::string> data);

private:
    // Entries whose files were requested; they stay in it.
    std::vector<ContentEntry> _downloadingContent;
    engine::Ref<OrvaneDataDownloader> downloader_;
};

}  // namespace orvane
