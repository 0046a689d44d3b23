#pragma once
#include <functional>
#include <string>

namespace sdk {

// One ad as a stand-in SDK puts it on screen: what it says, how long it runs, when the player may close it,
// and what the SDK hears back.
struct AdPresentation {
    // The network's name in the ad's corner.
    std::string network;
    bool rewarded = false;
    // Length of the ad.
    float seconds = 10;
    // When the close control appears; equal to seconds when the ad cannot be skipped.
    float closableAfter = 10;
    // Scripted player who closes the ad as soon as the control appears.
    bool closeEarly = false;
    // Once the ad is on screen.
    std::function<void()> onStarted;
    // Once the ad has played to its end (a rewarded video has earned its reward).
    std::function<void()> onWatched;
    // When the ad goes; watched tells whether it played to its end.
    std::function<void(bool watched)> onClosed;
};

}  // namespace sdk
