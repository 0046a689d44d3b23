/*
 * Computes a hopping path as a pure function of progress. Startup fixes both end points once, then
 * each ApplyAt builds the whole position from them and hands it to the setter, so no error builds
 * up between steps.
 */
#include "engine/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

JumpTweener::JumpTweener(TweenTarget target, Getter getter, Setter setter, const glm::vec3& end,
                         float jumpPower, int numJumps, float duration)
    : Tween(std::move(target), duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      endInput_(end),
      jumpPower_(jumpPower),
      jumps_(std::max(numJumps, 1)) {}

bool JumpTweener::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    end_ = relative_ ? start_ + endInput_ : endInput_;
    // Swapped after the relative sum, so a "from" tween runs from the computed point to the value
    // just read.
    if (from_) std::swap(start_, end_);
    return true;
}

void JumpTweener::ApplyAt(float t, int increments) {
    const float progress = Eased(t);
    const glm::vec3 offset = (end_ - start_) * static_cast<float>(increments);
    // Each hop is a rise and a fall of equal length; the rise eases out, the fall mirrors it.
    const int legs = jumps_ * 2;
    // Clamped because an ease may leave 0 to 1; x and z still follow the unclamped progress. With
    // 2 jumps, progress 0.6 gives 2.4: leg 2, a rise, at local 0.4 and 0.64 of the jump power.
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(legs);
    // At progress 1 the last leg is kept with local 1, which gives height 0.
    const int leg = std::min(static_cast<int>(std::floor(scaled)), legs - 1);
    const float local = scaled - static_cast<float>(leg);
    const float height = EasedWith(Ease::OutQuad, leg % 2 == 0 ? local : 1 - local) * jumpPower_;
    glm::vec3 value = start_ + offset;
    value.x += (end_.x - start_.x) * progress;
    value.z += (end_.z - start_.z) * progress;
    value.y += (end_.y - start_.y) * EasedWith(Ease::OutQuad, std::clamp(progress, 0.0f, 1.0f)) + height;
    setter_(value);
}

}  // namespace engine
