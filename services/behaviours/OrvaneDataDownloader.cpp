/*
 * Runs each download as a routine that sends a GET, waits for it and raises
 * OnDataDownloadCompleted on success and failure alike. Downloads share the one event, so
 * subscribers tell them apart by DataId.
 */
#include "services/behaviours/OrvaneDataDownloader.h"

#include "engine/core/ComponentType.h"
#include "engine/web/WebRequest.h"
#include "services/Logger.h"
#include "services/OrvaneSettings.h"

namespace orvane {

static const auto reg = engine::RegisterComponent<OrvaneDataDownloader>("OrvaneDataDownloader");

void OrvaneDataDownloader::Download(std::string dataId, std::string url) {
    StartRoutine(GetData(std::move(dataId), std::move(url)));
}

// Takes its strings by value because the routine outlives the Download call that started it.
engine::Routine OrvaneDataDownloader::GetData(std::string dataId, std::string url) {
    Logger::Info("Downloading from: " + url);
    auto request = engine::WebRequest::Get(url, OrvaneSettings::Deployment().web);
    request->Send();
    co_await engine::WaitFor(request);
    DownloadedData result;
    result.DataId = std::move(dataId);
    if (request->result() == engine::WebRequest::Result::Success) {
        result.Data = request->body();
        result.Success = true;
    } else {
        Logger::Error("error occurred while downloading: " + request->error());
    }
    OnDataDownloadCompleted.Raise(result);
}

}  // namespace orvane
