#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/StandIns.h"
#include "services/Orvane.h"
#include "services/ads/AdCallback.h"

// What the callbacks of the shows were called with, in order.
struct CallbackLog {
    std::vector<std::string> calls;
    orvane::AdCallback Completed() {
        return [this] { calls.push_back("completed"); };
    }
    orvane::AdCallback Failed() {
        return [this] { calls.push_back("failed"); };
    }
};

inline int CountOf(const std::deque<std::string>& calls, const std::string& line) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

// A scene and the stand-in SDKs, started afresh for each case; no services library run.
class AdsLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        loop.reset();
        sdk::ResetStandIns();
        orvane::Orvane::Reset();
    }
    void Fresh() {
        loop.reset();
        sdk::ResetStandIns();
        orvane::Orvane::Reset();
        loop = std::make_unique<engine::Loop>();
    }
    // Steps frames for about the given game seconds.
    void Run(float seconds, float delta = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += delta) loop->Step(delta);
    }

    std::unique_ptr<engine::Loop> loop;
};
