#pragma once
#include <optional>
#include <string>

// The ad networks' deployment settings, kept in "data/AdsSettings.json" rather than in code: the first
// network's game id (7 decimal digits) and the second network's interstitial and rewarded ad-unit ids (16
// lowercase hexadecimal digits each). A value of the wrong shape is logged and left empty; an empty one
// means the network is not set up, and its ads never load.
struct AdsSettings {
    std::string unityGameId;
    std::string applovinInterstitialAdUnit;
    std::string applovinRewardedAdUnit;

    static AdsSettings FromJsonText(const std::string& text, const std::string& where);
    // The settings of this run: those set for it, else the shipped file.
    static AdsSettings Current();
    // Replaces the settings for the rest of the run (a deployment file of its own; tests). None goes back to
    // the shipped file.
    static void SetForRun(std::optional<AdsSettings> settings);
};
