/*
 * Keeps the cached assets in memory and mirrors them to one file. The constructor loads that file,
 * and the updating methods change the list and then call Save, which rewrites everything. Lookups
 * go by id and take the first match. The same size cap applies when an asset is saved and when the
 * file is read back, so that a cache grown by SaveAsset stays loadable.
 */
#include "services/content/LocalContent.h"

#include <algorithm>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "services/Logger.h"
#include "services/OrvaneSettings.h"
#include "services/content/ContentCacheFile.h"

namespace orvane {

namespace {

// Bytes an asset takes in the cache file, its fixed fields counted generously.
size_t StoredSize(const ContentAsset& asset) {
    // The fixed fields take at most 49 bytes (four lengths 16, type 4, flag 1, three 64-bit
    // numbers 24, limit 4), so 64 errs on the high side. An asset with 35 bytes of texts and a
    // 1000-byte file counts as 1099 and is stored in 1084.
    return 64 + asset.Id.size() + asset.FilePath.size() + asset.TargetUrl.size() +
           (asset.Bytes ? asset.Bytes->size() : 0);
}

}  // namespace

LocalContent::LocalContent() {
    LoadLocalFiles();
    for (const ContentAsset& asset : _assets) {
        Logger::Info("Asset id: " + asset.Id);
        Logger::Info(std::string("Asset type: ") + ContentTypeName(asset.Type));
        Logger::Info("Asset file path: " + asset.FilePath);
        Logger::Info("Asset bytes count: " + std::to_string(asset.Bytes ? asset.Bytes->size() : 0));
        Logger::Info("Asset timestamp: " + std::to_string(asset.FileTimestamp));
        Logger::Info("Asset target url: " + asset.TargetUrl);
        Logger::Info("Asset show limit: " + std::to_string(asset.ShowLimit));
    }
}

std::filesystem::path LocalContent::FilePath() const {
    return engine::DataFolder::File(OrvaneSettings::LocalAssetsFileName);
}

void LocalContent::LoadLocalFiles() {
    _assets.clear();
    const std::filesystem::path path = FilePath();
    std::error_code code;
    // With an error code the check does not throw; a path that cannot be examined is treated like
    // a missing file.
    if (!std::filesystem::exists(path, code)) return;
    std::string error;
    // The cap is passed to the read itself, before any of the content is interpreted.
    const auto bytes = engine::Files::ReadLimited(path, OrvaneSettings::Deployment().maxCacheBytes, &error);
    if (!bytes) {
        Logger::Error("Couldn't deserialize local content: " + error);
        return;
    }
    ContentCacheFile::Outcome outcome = ContentCacheFile::Read(*bytes);
    switch (outcome.status) {
        // The list was cleared above, so it stays empty for the other two outcomes.
        case ContentCacheFile::Status::Read:
            _assets = std::move(outcome.assets);
            Logger::Info("Loaded " + std::to_string(_assets.size()) + " assets from " + path.string());
            break;
        case ContentCacheFile::Status::Foreign:
            Logger::Error("Couldn't load assets from " + path.string());
            break;
        case ContentCacheFile::Status::Damaged:
            Logger::Error("Couldn't deserialize local content: " + outcome.message);
            break;
    }
}

void LocalContent::Save() {
    std::string error;
    // The folder is ensured first; if that fails, no write is attempted and error is still empty
    // in the log line.
    if (!engine::DataFolder::Ensure() ||
        !engine::Files::WriteAtomically(FilePath(), ContentCacheFile::Write(_assets), &error))
        Logger::Error("Couldn't save local content to " + FilePath().string() + ": " + error);
}

void LocalContent::UpdateAssetsExistance(const std::optional<std::vector<ContentEntry>>& content) {
    if (!content) {
        _assets.clear();
    } else {
        // Walks backwards so that an erase shifts only assets already checked. Of A, B and C with
        // B unnamed, C moves to index 1 after B goes and A is checked next. An empty list ends the
        // loop at once.
        for (size_t i = _assets.size(); i-- > 0;) {
            const bool named = std::any_of(content->begin(), content->end(), [&](const ContentEntry& entry) {
                return entry.Name == _assets[i].Id;
            });
            if (!named) _assets.erase(_assets.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Save();
}

void LocalContent::UpdateAssetMetadata(const ContentEntry& entry) {
    auto it = std::find_if(_assets.begin(), _assets.end(),
                           [&](const ContentAsset& a) { return a.Id == entry.Name; });
    // An entry with no cached asset changes nothing, and the file is not rewritten.
    if (it == _assets.end()) return;
    it->Type = entry.Type;
    it->FilePath = entry.FilePath;
    // The file version is taken over although Bytes stays, so callers should first make sure that
    // the cached file is not older than the entry's, as ContentManager does.
    it->FileTimestamp = entry.FileTimestamp;
    it->MetaTimestamp = entry.MetaTimestamp;
    it->TargetUrl = entry.Url;
    it->ShowLimit = entry.Limit;
    it->ValidTo = entry.ValidTo;
    Save();
}

void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: " + asset.Id);
    auto it =
        std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == asset.Id; });
    size_t total = 16 + StoredSize(asset);  // the file's header, then every asset kept beside this one
    // The asset about to be replaced is left out, since its space is freed. When none matches, it
    // is the end iterator and every asset counts.
    for (auto other = _assets.begin(); other != _assets.end(); ++other)
        if (other != it) total += StoredSize(*other);
    // Checked before the list is touched, so a refusal leaves an older asset of the same id in
    // place. A total exactly at the cap is accepted.
    if (total > OrvaneSettings::Deployment().maxCacheBytes) {
        Logger::Error("Couldn't save " + asset.Id + ": the content cache would exceed " +
                      std::to_string(OrvaneSettings::Deployment().maxCacheBytes) + " bytes");
        return;
    }
    if (it != _assets.end())
        *it = asset;
    else
        _assets.push_back(asset);
    Save();
}

bool LocalContent::GetAsset(const std::string& id, ContentAsset& asset) const {
    auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == id; });
    if (it == _assets.end()) {
        Logger::Error("Couldn't find an asset: " + id);
        // The caller's object is reset, so it holds no data of an earlier lookup after a false
        // return.
        asset = ContentAsset();
        return false;
    }
    asset = *it;
    return true;
}

}  // namespace orvane
