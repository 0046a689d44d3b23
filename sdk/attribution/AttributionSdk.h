#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/RecentCalls.h"

namespace sdk {

// Stand-in for the install-attribution SDK: one instance per application key, opted in or out, with
// opt-out parameters, an app-store type, a connect call and postback conversion values.
class AttributionSdk {
public:
    enum class AppStoreType { Unspecified, GooglePlay, Other };

    // The instance for a key (made on first use); null for an empty key.
    static AttributionSdk* GetInstance(const std::string& apiKey);
    // Instances made so far (keys).
    static std::vector<std::string> Keys();
    static void Reset();

    void OptIn();
    void OptOut();
    void OptOutParams(const std::vector<std::string>& params);
    void SetAppStoreType(AppStoreType type);
    void Connect();
    void UpdatePostbackConversionValue(int conversionValue, const std::string& coarseValue);

    const std::string& apiKey() const { return apiKey_; }
    // Opted in: unset until the first OptIn/OptOut.
    int optedIn() const { return optedIn_; }
    const std::vector<std::string>& optOutParams() const { return optOutParams_; }
    AppStoreType appStoreType() const { return appStoreType_; }
    int connects() const { return connects_; }
    // Every call as asked: "OptIn", "OptOut", "OptOutParams imei", "AppStore GooglePlay", "Connect",
    // "ConversionValue 1 low".
    const RecentCalls<std::string>& calls() const { return calls_; }

    explicit AttributionSdk(std::string apiKey) : apiKey_(std::move(apiKey)) {}

    // optedIn() values.
    static constexpr int kUnset = -1;

private:
    void Record(const std::string& call);
    std::string apiKey_;
    int optedIn_ = kUnset;
    std::vector<std::string> optOutParams_;
    AppStoreType appStoreType_ = AppStoreType::Unspecified;
    int connects_ = 0;
    RecentCalls<std::string> calls_;
};

}  // namespace sdk
