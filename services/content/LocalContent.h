#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/config/ContentEntry.h"
#include "services/content/ContentAsset.h"

namespace orvane {

// The cached assets and their one file, "OrvaneData.dat" in the data folder, written afresh after every
// change.
class LocalContent {
public:
    // Loads the cache file and logs what it holds.
    LocalContent();

    const std::vector<ContentAsset>& Assets() const { return _assets; }
    std::filesystem::path FilePath() const;

    // Reads the cache file; a missing file leaves the list empty, an unreadable one too (logged).
    void LoadLocalFiles();
    // Writes the whole list; a failed write is logged and the list stays as it is in memory.
    void Save();
    // Drops every asset no entry names (every asset when there are no entries), then saves.
    void UpdateAssetsExistance(const std::optional<std::vector<ContentEntry>>& content);
    // Copies the entry's data (not its file) onto the first asset of that name, then saves.
    void UpdateAssetMetadata(const ContentEntry& entry);
    // Replaces the first asset of that id or appends it, then saves. An asset that would take the cache past
    // its size cap is refused (logged).
    void SaveAsset(const ContentAsset& asset);
    bool GetAsset(const std::string& id, ContentAsset& asset) const;
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }

private:
    std::vector<ContentAsset> _assets;
};

}  // namespace orvane
