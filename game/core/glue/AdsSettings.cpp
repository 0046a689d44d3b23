/*
 * Loads the ad networks' ids from JSON text and checks the shape of each one before handing it
 * out. Current picks the settings put in place for the run, or else reads the file and passes its
 * text to FromJsonText. Problems are logged and leave empty fields rather than stopping the
 * caller.
 */
#include "core/glue/AdsSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace {

const char* const kFile = "data/AdsSettings.json";

// Created on first use, so it is ready however early in the run it is asked for.
std::optional<AdsSettings>& ForRun() {
    static std::optional<AdsSettings> settings;
    return settings;
}

bool IsDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The text at key when it has the expected length and characters, or is empty; else empty, logged.
std::string Read(const nlohmann::json& json, const char* key, size_t length,
                 bool (*valid)(const std::string&), const std::string& where) {
    // An absent key gives an empty value without a log line, just like a key present with empty
    // text.
    if (!json.contains(key)) return {};
    if (!json[key].is_string()) {
        engine::Log::Error("[Ads settings] " + where + ": " + key + " is not a text; left empty");
        return {};
    }
    std::string value = json[key].get<std::string>();
    if (value.empty()) return value;
    if (value.size() != length || !valid(value)) {
        engine::Log::Error("[Ads settings] " + where + ": " + key + " has the wrong form; left empty");
        return {};
    }
    return value;
}

}  // namespace

AdsSettings AdsSettings::FromJsonText(const std::string& text, const std::string& where) {
    AdsSettings settings;
    // With exceptions turned off, a parse failure gives a discarded value that is not an object,
    // so broken text and the empty text of an unreadable file both end in the check below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[Ads settings] " + where + " is missing or not JSON; no ad network is set up");
        return settings;
    }
    settings.unityGameId = Read(json, "unity_game_id", 7, &IsDigits, where);
    settings.applovinInterstitialAdUnit = Read(json, "applovin_interstitial_ad_unit", 16, &IsLowerHex, where);
    settings.applovinRewardedAdUnit = Read(json, "applovin_rewarded_ad_unit", 16, &IsLowerHex, where);
    return settings;
}

AdsSettings AdsSettings::Current() {
    if (ForRun()) return *ForRun();
    // The file is read and parsed again on each call that finds no settings for the run.
    return FromJsonText(engine::Assets::ReadText(kFile).value_or(""), kFile);
}

void AdsSettings::SetForRun(std::optional<AdsSettings> settings) {
    ForRun() = std::move(settings);
}
