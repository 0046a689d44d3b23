#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "services/Logger.h"
#include "services/ads/mediation/SupportedAdsNetwork.h"
#include "services/ads/mediation/SupportedAdsType.h"
#include "services/config/Configuration.h"
#include "services/content/ContentAsset.h"
#include "services/utils/NumberText.h"

namespace orvane {

class ContentManager;
class CrossPromoData;
class CrossPromoManager;
class OrvaneCoroutineRunner;
class OrvaneDataDownloader;
struct DownloadConfigResult;

// The in-house services library. Initialize downloads the remote configuration (the stored backup serving
// when that fails), builds the content cache and the cross-promotion from it, starts the ads front and raises
// OnInitializationCompleted once. Afterwards it answers metadata queries and exposes content and promotions.
class Orvane {
public:
    // Raised once per start when the configuration has been handled: true when one was read and parsed.
    static inline engine::Event<bool> OnInitializationCompleted;
    // Raised when the content cache has finished its sync.
    static inline engine::Event<> OnContentDownloaded;
    // Raised when the cross-promotion has made its choice.
    static inline engine::Event<> OnCrossPromoReady;

    // Called right after the ads front has been started, before the completion event, on the success and the
    // failure path alike (tests watch the order through it).
    static inline std::function<void()> AdsFrontInitializer;

    static void SetIsAgeRestrictedUser(bool value) { isAgeRestrictedUser_ = value; }
    static bool IsAgeRestrictedUser() { return isAgeRestrictedUser_; }
    static bool Initialized() { return initialized_; }
    static bool DebugMode() { return debugMode_; }
    static bool EnableInfoLogs() { return Logger::EnableInfos; }
    static void SetEnableInfoLogs(bool value) { Logger::EnableInfos = value; }
    static bool EnableErrorLogs() { return Logger::EnableErrors; }
    static void SetEnableErrorLogs(bool value) { Logger::EnableErrors = value; }
    // The configuration's "app_id"; empty while there is none.
    static std::string AppKey();

    // In debug mode appKey is itself the address to fetch. Only the first call of a run starts anything; a
    // later one is logged and ignored, so there is one download and one completion event.
    static void Initialize(const std::string& appKey, bool debugMode);

    static bool HasMetadataKey(const std::string& key);
    // The value of the first entry with that key; none when there is none.
    static std::optional<std::string> GetMetadataValueRaw(const std::string& key);
    // The value converted to T (int, int64_t, double or text); defaultValue when the key is missing or the
    // conversion fails (logged).
    template <class T>
    static T GetMetadataValue(const std::string& key, T defaultValue);
    // Replaces the first entry with that key or appends one; nothing while there is no metadata.
    static void SetMetadataValue(const std::string& key, const std::string& value);

    // The mediation's answers. Before a configuration has been parsed there is no mediation: no types, no
    // networks, (-1, "") for every request and reports that change nothing.
    static std::vector<SupportedAdsType> SupportedAdsTypes();
    static std::vector<SupportedAdsNetwork> SupportedAdsNetworks();
    static std::vector<SupportedAdsNetwork> GetSupportedAdsNetworksForType(const std::string& adType);
    static std::pair<int32_t, std::string> NextAdNetworkForType(int32_t adTypeId);
    static std::pair<int32_t, std::string> NextAdNetworkForType(const std::string& adTypeName);
    static bool IsAdTypeSupported(const std::string& adTypeName);
    static bool IsAdNetworkSupported(const std::string& networkName);
    static void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    static void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

    static bool IsContentManagerReady();
    static bool GetAsset(const std::string& id, ContentAsset& asset);
    // The download address of a content file: the production template, or the test one in debug mode.
    static std::string GetUrlFromFilePath(const std::string& filePath);

    static bool CrossPromoInitialized();
    // The current promotion, counting one show; none without one.
    static std::shared_ptr<CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& data);

    // Shows the privacy dialog; false when the platform could not show it. Repeated calls keep one handler.
    static bool ShowGdprWindow();

    // The persistent service objects, made in the current scene when missing or destroyed.
    static OrvaneDataDownloader* DataDownloader();
    static OrvaneCoroutineRunner* CoroutineRunner();

    // Forgets everything of the current run (configuration, managers, subscribers, the started flag), as a
    // new run of the application would; tests start each case with it.
    static void Reset();

private:
    static void OnDownloadConfigCompleted(const DownloadConfigResult& result);
    static void OnDialogButton(int index);
    static void Complete(bool success);

    static inline bool initialized_ = false;
    static inline bool debugMode_ = false;
    static inline bool isAgeRestrictedUser_ = false;
    static inline bool started_ = false;
};

template <class T>
T Orvane::GetMetadataValue(const std::string& key, T defaultValue) {
    const auto raw = GetMetadataValueRaw(key);
    if (!raw) return defaultValue;
    std::string message;
    std::optional<T> value;
    if constexpr (std::is_same_v<T, std::string>)
        value = *raw;
    else if constexpr (std::is_same_v<T, int>)
        value = NumberText::ToInt32(*raw, message);
    else if constexpr (std::is_same_v<T, int64_t>)
        value = NumberText::ToInt64(*raw, message);
    else if constexpr (std::is_same_v<T, double>)
        value = NumberText::ToDouble(*raw, message);
    else
        static_assert(std::is_same_v<T, std::string>, "metadata reads as int, int64_t, double or text");
    if (!value) {
        Logger::Error("GetMetadataValue converting error: " + message);
        return defaultValue;
    }
    return *value;
}

}  // namespace orvane
