/*
 * Requests content files from the download behaviour and matches the answers back to their entries
 * by name. DownloadAsset remembers the entry, and OnDownloadedData later joins it with the
 * received bytes and raises OnAssetDownloadCompleted. Videos and a missing behaviour raise that
 * event inside DownloadAsset itself, so listeners must be attached before the first call.
 */
#include "services/content/ContentDownloader.h"

#include <algorithm>

#include "services/Logger.h"
#include "services/Orvane.h"
#include "services/behaviours/OrvaneDataDownloader.h"

namespace orvane {

ContentDownloader::ContentDownloader() : downloader_(Orvane::DataDownloader()) {
    if (downloader_)
        downloader_->OnDataDownloadCompleted.Add(
            this, [this](const DownloadedData& data) { OnDownloadedData(data); });
}

ContentDownloader::~ContentDownloader() {
    // The registered callback captures this, so it must be removed before the object goes away.
    if (downloader_) downloader_->OnDataDownloadCompleted.Remove(this);
}

ContentAsset ContentDownloader::CreateContentAsset(const ContentEntry& entry,
                                                   std::optional<std::string> data) {
    ContentAsset asset;
    asset.Id = entry.Name;
    asset.Type = entry.Type;
    asset.FilePath = entry.FilePath;
    asset.Bytes = std::move(data);
    asset.FileTimestamp = entry.FileTimestamp;
    asset.MetaTimestamp = entry.MetaTimestamp;
    asset.TargetUrl = entry.Url;
    asset.ShowLimit = entry.Limit;
    asset.ValidTo = entry.ValidTo;
    return asset;
}

void ContentDownloader::DownloadAsset(const ContentEntry& info) {
    if (info.Type == ContentType::Video) {
        OnAssetDownloadCompleted.Raise(CreateContentAsset(info, std::nullopt), true);
        return;
    }
    // Remembered before the request goes out, so that an answer finds its entry however soon it
    // comes.
    _downloadingContent.push_back(info);
    if (!downloader_) {
        Logger::Error("Failed while downloading file");
        OnAssetDownloadCompleted.Raise(ContentAsset(), false);
        return;
    }
    // The entry's name serves as the request's id and comes back as DataId.
    downloader_->Download(info.Name, Orvane::GetUrlFromFilePath(info.FilePath));
}

void ContentDownloader::OnDownloadedData(const DownloadedData& downloadedData) {
    // Only answers to this downloader's requests count; the behaviour is shared with the configuration.
    const auto entry = std::find_if(_downloadingContent.begin(), _downloadingContent.end(),
                                    [&](const ContentEntry& e) { return e.Name == downloadedData.DataId; });
    // An answer with no matching entry raises nothing, so it cannot disturb a listener that counts
    // completions.
    if (entry == _downloadingContent.end()) return;
    // A success without data is treated as a failure.
    if (!downloadedData.Success || !downloadedData.Data) {
        Logger::Error("Failed while downloading file");
        OnAssetDownloadCompleted.Raise(ContentAsset(), false);
        return;
    }
    Logger::Info("Downloaded " + std::to_string(downloadedData.Data->size()) + " bytes");
    OnAssetDownloadCompleted.Raise(CreateContentAsset(*entry, downloadedData.Data), true);
}

}  // namespace orvane
