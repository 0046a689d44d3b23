/*
 * Simulates an install-attribution service as a small registry of instances, one per key.
 * GetInstance makes or finds an instance, and the instance's methods store their setting and pass
 * a line of text to Record, which keeps and logs it. Callers get plain pointers that the registry
 * owns, so they last only until Reset.
 */
#include "sdk/attribution/AttributionSdk.h"

#include <map>

#include "engine/core/Log.h"

namespace sdk {

namespace {

// A handful of keys at most; more means a key built from outside input, refused.
constexpr size_t kMaxInstances = 8;

// Holding instances by unique_ptr keeps their addresses fixed while the map grows.
std::map<std::string, std::unique_ptr<AttributionSdk>>& Instances() {
    static std::map<std::string, std::unique_ptr<AttributionSdk>> instances;
    return instances;
}

const char* StoreName(AttributionSdk::AppStoreType type) {
    switch (type) {
        case AttributionSdk::AppStoreType::Unspecified:
            return "Unspecified";
        case AttributionSdk::AppStoreType::GooglePlay:
            return "GooglePlay";
        case AttributionSdk::AppStoreType::Other:
            return "Other";
    }
    return "?";
}

}  // namespace

AttributionSdk* AttributionSdk::GetInstance(const std::string& apiKey) {
    if (apiKey.empty()) return nullptr;
    auto& instances = Instances();
    auto it = instances.find(apiKey);
    // Looked up before the limit is checked, so known keys still work when the registry is full.
    // With 8 keys held, a ninth gets null.
    if (it != instances.end()) return it->second.get();
    if (instances.size() >= kMaxInstances) {
        engine::Log::Error("[Attribution SDK] too many instances; refused another key");
        return nullptr;
    }
    return instances.emplace(apiKey, std::make_unique<AttributionSdk>(apiKey)).first->second.get();
}

// Keys come out in the map's sorted order, not in order of creation.
std::vector<std::string> AttributionSdk::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, instance] : Instances()) keys.push_back(key);
    return keys;
}

// Destroys the instances, so pointers from GetInstance must not be used afterwards.
void AttributionSdk::Reset() {
    Instances().clear();
}

void AttributionSdk::Record(const std::string& call) {
    calls_.Add(call);
    engine::Log::Info("[Attribution SDK] " + call);
}

void AttributionSdk::OptIn() {
    optedIn_ = 1;
    Record("OptIn");
}

void AttributionSdk::OptOut() {
    optedIn_ = 0;
    Record("OptOut");
}

// Replaces the earlier list instead of adding to it. {"imei", "mac"} is recorded as "OptOutParams
// imei,mac".
void AttributionSdk::OptOutParams(const std::vector<std::string>& params) {
    optOutParams_ = params;
    std::string joined;
    for (const auto& p : params) joined += (joined.empty() ? "" : ",") + p;
    Record("OptOutParams " + joined);
}

void AttributionSdk::SetAppStoreType(AppStoreType type) {
    appStoreType_ = type;
    Record(std::string("AppStore ") + StoreName(type));
}

// Counts each call, repeated ones included, whatever the opt-in state.
void AttributionSdk::Connect() {
    ++connects_;
    Record("Connect");
}

// Keeps no field of its own; the values live only in the recorded line.
void AttributionSdk::UpdatePostbackConversionValue(int conversionValue, const std::string& coarseValue) {
    Record("ConversionValue " + std::to_string(conversionValue) + " " + coarseValue);
}

}  // namespace sdk
