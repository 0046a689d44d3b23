/*
 * Precomputes a list of swings in the constructor, as end times and offsets, and later
 * interpolates between neighbouring entries. The last offset is zero, so the value returns to what
 * Startup read. The two lists run in parallel and are never empty.
 */
#include "engine/tween/PunchTweener.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {
glm::vec3 ClampLength(const glm::vec3& v, float length) {
    const float current = glm::length(v);
    return current > length && current > 0 ? v * (length / current) : v;
}
}  // namespace

PunchTweener::PunchTweener(TweenTarget target, Getter getter, Setter setter, const glm::vec3& punch,
                           float duration, int vibrato, float elasticity)
    : Tween(std::move(target), duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = glm::length(punch);
    // Vibrato counts swings per second: 10 over 0.5 seconds gives 5. Two is the least that can go
    // out and come back.
    const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
    const float decay = strength / static_cast<float>(swings);
    // Later swings last longer: swing i takes a share proportional to i + 1.
    float total = 0;
    for (int i = 0; i < swings; ++i) total += static_cast<float>(i + 1);
    float end = 0;
    // With 4 swings, punch length 4 and elasticity 0.5, the ends are 0.1, 0.3, 0.6 and 1, and the
    // signed offsets 4, -1.5, 2 and 0.
    for (int i = 0; i < swings; ++i) {
        end += static_cast<float>(i + 1) / total;
        // Set to exactly 1, as the summed shares may round to slightly less or more.
        ends_.push_back(i == swings - 1 ? 1.0f : end);
        if (i == swings - 1) {
            offsets_.push_back(glm::vec3(0));
        } else if (i == 0) {
            offsets_.push_back(punch);
        } else if (i % 2 == 1) {
            // Only the opposite side is scaled by elasticity; at 0 these swings stop at the start
            // value.
            offsets_.push_back(-ClampLength(punch, strength * elasticity));
        } else {
            offsets_.push_back(ClampLength(punch, strength));
        }
        strength -= decay;
    }
}

bool PunchTweener::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    return true;
}

void PunchTweener::ApplyAt(float t, int /*increments*/) {
    t = std::clamp(t, 0.0f, 1.0f);
    size_t swing = 0;
    while (swing + 1 < ends_.size() && t > ends_[swing]) ++swing;
    const float begin = swing == 0 ? 0 : ends_[swing - 1];
    const float length = ends_[swing] - begin;
    // For t = 0.45 and ends 0.1, 0.3, 0.6, 1 this is halfway through the third swing.
    const float local = length > 0 ? (t - begin) / length : 1;
    const glm::vec3 from = swing == 0 ? glm::vec3(0) : offsets_[swing - 1];
    setter_(start_ + from + (offsets_[swing] - from) * Eased(local));
}

}  // namespace engine
