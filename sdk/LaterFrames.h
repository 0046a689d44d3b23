#pragma once
#include <cstddef>
#include <functional>

namespace sdk {

// The stand-in SDKs answer on a later frame, as the real platforms do: an answer posted during frame N runs
// in an update of frame N + 1 or later. The queue is pumped by a component on a persistent object that is
// made in the current scene on the first post; answers still queued when that scene ends are dropped.
class LaterFrames {
public:
    static void Post(std::function<void()> answer);
    // Posts an answer that runs once at least the given real seconds have passed, on a later frame.
    static void PostAfter(float seconds, std::function<void()> answer);
    static size_t Pending();
    // Drops every queued answer (a scene ended, or a test starts over).
    static void Clear();
    // Runs the answers posted before the current frame; the pump calls it once a frame.
    static void RunDue();
};

}  // namespace sdk
