/*
 * Holds a first-in, first-out queue of scripted outcomes per ad unit, separately for loads and
 * shows. Two shared templates do the work; each public method picks the queue and, when taking,
 * the outcome to use if none is queued.
 */
#include "sdk/ads/AdsScript.h"

#include "engine/core/Log.h"

namespace sdk {

namespace {

// With 64 outcomes waiting, the next is logged and dropped, and those already queued stay as they
// are.
template <class T>
void Queue(std::map<std::string, std::deque<T>>& queues, const std::string& unit, T outcome) {
    auto& queue = queues[unit];
    if (queue.size() >= AdsScript::kMaxQueued) {
        engine::Log::Error("[Ads SDK script] too many outcomes queued for " + unit + "; refused");
        return;
    }
    queue.push_back(outcome);
}

// Looks up with find, so asking about an unscripted unit adds no entry. A queue that has been used
// up stays in the map, hence the extra test for empty.
template <class T>
T Take(std::map<std::string, std::deque<T>>& queues, const std::string& unit, T normal) {
    const auto found = queues.find(unit);
    if (found == queues.end() || found->second.empty()) return normal;
    const T outcome = found->second.front();
    found->second.pop_front();
    return outcome;
}

}  // namespace

void AdsScript::QueueLoad(const std::string& unit, Load outcome) {
    Queue(loads_, unit, outcome);
}

void AdsScript::QueueShow(const std::string& unit, Show outcome) {
    Queue(shows_, unit, outcome);
}

AdsScript::Load AdsScript::NextLoad(const std::string& unit) {
    return Take(loads_, unit, Load::Loaded);
}

AdsScript::Show AdsScript::NextShow(const std::string& unit) {
    return Take(shows_, unit, Show::Watched);
}

}  // namespace sdk
