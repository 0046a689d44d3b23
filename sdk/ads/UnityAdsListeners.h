#pragma once
#include <string>

namespace sdk {

// The first ad network's answer kinds, named as its log lines print them.
enum class UnityAdsInitError { INTERNAL_ERROR, INVALID_ARGUMENT };
enum class UnityAdsLoadError { INITIALIZE_FAILED, INVALID_ARGUMENT, NO_FILL };
enum class UnityAdsShowError { NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, ALREADY_SHOWING };
enum class UnityAdsCompletionState { COMPLETED, SKIPPED, UNKNOWN };

const char* Name(UnityAdsInitError error);
const char* Name(UnityAdsLoadError error);
const char* Name(UnityAdsShowError error);
const char* Name(UnityAdsCompletionState state);

// Hears how the SDK's start went.
class UnityAdsInitializationListener {
public:
    virtual ~UnityAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(UnityAdsInitError error, const std::string& message) = 0;
};

// Hears the outcome of a placement's load.
class UnityAdsLoadListener {
public:
    virtual ~UnityAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, UnityAdsLoadError error,
                                  const std::string& message) = 0;
};

// Hears a show: it fails, or it starts and later completes (watched, skipped).
class UnityAdsShowListener {
public:
    virtual ~UnityAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, UnityAdsShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, UnityAdsCompletionState state) = 0;
};

}  // namespace sdk
