/*
 * Fetches the configuration through the shared download behaviour and raises
 * OnDownloadConfigCompleted with the document. A downloaded text that reads and parses is stored
 * as the backup; otherwise the stored backup is read in its place. The state is static, with one
 * listener for the whole class.
 */
#include "services/config/ConfigurationDownloader.h"

#include "services/Logger.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/behaviours/OrvaneDataDownloader.h"
#include "services/config/Configuration.h"
#include "services/config/ConfigurationBackup.h"
#include "services/config/ConfigurationParser.h"
#include "services/utils/TextFormat.h"

namespace orvane {

namespace {

// Identifies the completion listener on the download behaviour's event.
const int kListenerOwner = 0;

// Reads and parses quietly enough to decide whether a download may replace the backup; the parser's own
// error line names the fault.
bool Parses(const ConfigurationJson& document) {
    // Thrown away after the parse; only the verdict is used, and subscribers receive the JSON
    // record.
    Configuration probe;
    return ConfigurationParser::Parse(document, probe);
}

}  // namespace

void ConfigurationDownloader::Download(const std::string& appKey) {
    DownloadFromUrl(FormatTemplate(OrvaneSettings::ConfigUrlTemplate(), appKey));
}

void ConfigurationDownloader::DownloadFromUrl(const std::string& url) {
    OrvaneDataDownloader* downloader = Orvane::DataDownloader();
    if (!downloader) {
        // Passes on a failed result at once, so the backup is still tried and the event raised
        // before this call returns.
        OnDownloadCompleted(DownloadedData{kDataId, std::nullopt, false});
        return;
    }
    // Keeps one listener when downloads overlap; otherwise a single completion would be handled
    // twice.
    downloader->OnDataDownloadCompleted.Remove(&kListenerOwner);
    downloader->OnDataDownloadCompleted.Add(&kListenerOwner, &OnDownloadCompleted);
    downloader->Download(kDataId, url);
}

bool ConfigurationDownloader::LoadJson(const std::string& json, ConfigurationJson& configJson) {
    configJson = ConfigurationJson();
    if (json.empty()) return false;
    std::vector<std::string> wrongTypes;
    std::string error;
    if (!ConfigurationJson::Read(json, configJson, wrongTypes, error)) {
        Logger::Error(error);
        return false;
    }
    // A wrongly typed field is only logged; the document still counts as read.
    for (const std::string& field : wrongTypes)
        Logger::Error("config field " + field + " has the wrong type, read as absent");
    return true;
}

void ConfigurationDownloader::OnDownloadCompleted(const DownloadedData& downloadedData) {
    // The behaviour's event also carries the results of other downloads.
    if (downloadedData.DataId != kDataId) return;
    DownloadConfigResult result;
    if (downloadedData.Success && downloadedData.Data) {
        // Parsed before it is stored, so a document that is valid JSON but fails the parse can't
        // replace a working backup.
        if (LoadJson(*downloadedData.Data, result.ConfigurationJson) && Parses(result.ConfigurationJson)) {
            ConfigurationBackup::SubmitConfig(*downloadedData.Data);
            result.Success = true;
        } else {
            Logger::Info("The downloaded config is not usable, trying to reach a backup");
        }
    } else {
        Logger::Info("Couldn't download config file, trying to reach a backup");
    }
    if (!result.Success)
        result.Success = LoadJson(ConfigurationBackup::GetLastSavedConfig(), result.ConfigurationJson);
    if (!result.Success) result.ConfigurationJson = ConfigurationJson();
    OnDownloadConfigCompleted.Raise(result);
    if (OrvaneDataDownloader* downloader = Orvane::DataDownloader())
        downloader->OnDataDownloadCompleted.Remove(&kListenerOwner);
}

}  // namespace orvane
