/*
 * Compares the configured entries with the cache, then counts completed downloads down to zero
 * before raising OnContentDownloaded. Failed downloads count as well, so IsReady means that the
 * sync has ended, not that every file arrived.
 */
#include "services/content/ContentManager.h"

#include <algorithm>

#include "services/Logger.h"

namespace orvane {

ContentManager::ContentManager(std::optional<std::vector<ContentEntry>> content)
    : _content(std::move(content)) {
    OnContentDownloaded.Add(this, [this] { IsReady = true; });
}

void ContentManager::Process() {
    // Runs first so that the comparison below sees only assets that are still configured.
    _localContent.UpdateAssetsExistance(_content);
    if (!_content) {
        OnContentDownloaded.Raise();
        return;
    }
    std::vector<ContentEntry> toFetch;
    for (const ContentEntry& entry : *_content) {
        const auto& assets = _localContent.Assets();
        const auto cached = std::find_if(assets.begin(), assets.end(),
                                         [&](const ContentAsset& a) { return a.Id == entry.Name; });
        // A newer file version wins over newer data, because a fetch brings both. Cached versions
        // 5 and 2 (file, data) against configured 5 and 3 only refresh the data; against 6 and 3
        // the file is fetched.
        if (cached == assets.end() || cached->FileTimestamp < entry.FileTimestamp)
            toFetch.push_back(entry);
        else if (cached->MetaTimestamp < entry.MetaTimestamp)
            _localContent.UpdateAssetMetadata(entry);
    }
    if (toFetch.empty()) {
        OnContentDownloaded.Raise();
        return;
    }
    // The count and the listener must be in place before the loop, as a video completes inside
    // DownloadAsset.
    _assetsToDownloadCount = static_cast<int32_t>(toFetch.size());
    Logger::Info("Downloading " + std::to_string(_assetsToDownloadCount));
    _downloader.OnAssetDownloadCompleted.Add(
        this, [this](const ContentAsset& asset, bool success) { OnAssetDownloadCompleted(asset, success); });
    for (const ContentEntry& entry : toFetch) _downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    if (_assetsToDownloadCount <= 0) return;
    if (--_assetsToDownloadCount == 0) OnContentDownloaded.Raise();
}

}  // namespace orvane
