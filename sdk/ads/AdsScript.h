#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace sdk {

// How a stand-in ad SDK answers: its timings, and queued outcomes per ad unit that tests set. A unit with no
// queued outcome loads and plays normally.
class AdsScript {
public:
    enum class Load { Loaded, Failed };
    // Watched: the ad plays to its end. ClosedEarly: the player closes it as soon as that is allowed (or at
    // once where the ad cannot be skipped). DisplayFailed: the ad never comes on screen.
    enum class Show { Watched, ClosedEarly, DisplayFailed };

    // Most outcomes queued per unit; more are refused (logged).
    static constexpr size_t kMaxQueued = 64;

    float initDelaySeconds = 0.5f;
    bool initFails = false;
    float loadSeconds = 1.0f;

    void QueueLoad(const std::string& unit, Load outcome);
    void QueueShow(const std::string& unit, Show outcome);
    // The next queued outcome of the unit, taken off the queue; the normal one when none is queued.
    Load NextLoad(const std::string& unit);
    Show NextShow(const std::string& unit);

private:
    std::map<std::string, std::deque<Load>> loads_;
    std::map<std::string, std::deque<Show>> shows_;
};

}  // namespace sdk
