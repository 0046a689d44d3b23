#pragma once
#include <string>

#include "engine/core/Event.h"
#include "services/behaviours/DownloadedData.h"
#include "services/config/ConfigurationJson.h"

namespace orvane {

// The outcome of the configuration download.
struct DownloadConfigResult {
    // A document (downloaded, else the backup) was read.
    bool Success = false;
    // That document; empty when none was read.
    orvane::ConfigurationJson ConfigurationJson;
};

// Fetches the remote configuration. A downloaded document that reads and parses replaces the backup; any
// other outcome (network or HTTP error, time-out, oversized, not JSON, failing the parse) falls back to the
// backup.
class ConfigurationDownloader {
public:
    static inline engine::Event<const DownloadConfigResult&> OnDownloadConfigCompleted;

    // Downloads from the configuration host's address for this application key.
    static void Download(const std::string& appKey);
    static void DownloadFromUrl(const std::string& url);
    // Reads the text as a JSON object into configJson; false (logged) for empty or malformed text.
    static bool LoadJson(const std::string& json, ConfigurationJson& configJson);

    static constexpr const char* kDataId = "_orvane_config";

private:
    static void OnDownloadCompleted(const DownloadedData& downloadedData);
};

}  // namespace orvane
