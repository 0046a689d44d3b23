#pragma once
#include <functional>
#include <utility>

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// How a value type is interpolated and offset. Specialise it for other types before tweening them.
template <class T>
struct TweenValueTraits {
    // Unclamped: eases such as Back and Elastic pass t outside [0, 1].
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenValueTraits<glm::quat> {
    // Shortest way round; t beyond 1 keeps turning (incremental loops, overshooting eases).
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        glm::quat to = glm::dot(a, b) < 0 ? -b : b;
        if (t >= 0 && t <= 1) return glm::normalize(glm::slerp(a, to, t));
        const glm::quat step = to * glm::inverse(a);
        return glm::normalize(glm::pow(step, t) * a);
    }
    // Relative rotations apply after the start rotation, in the start's own frame.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return glm::normalize(a * b); }
};

// Tweens one value through a getter and a setter: the start value is read when the tween starts (after
// its delay, or when its sequence reaches it), so chained tweens pick up where the previous one ended.
template <class T>
class ValueTweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = TweenValueTraits<T>;

    ValueTweener(TweenTarget target, Getter getter, Setter setter, T end, float duration)
        : Tween(std::move(target), duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endInput_(end),
          start_(end),
          end_(end) {}

    // Called once at start-up with the resolved start and end values (shortest-way rotations use it).
    std::function<void(T& start, T& end)> adjust;
    // When set, the end value is read again at every step (a look-at that follows its point).
    std::function<T()> dynamicEnd;

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        start_ = getter_();
        end_ = relative_ ? Traits::Add(start_, endInput_) : endInput_;
        if (from_) std::swap(start_, end_);
        if (adjust) adjust(start_, end_);
        return true;
    }
    void ApplyAt(float t, int increments) override {
        const T end = dynamicEnd ? dynamicEnd() : end_;
        setter_(Traits::Lerp(start_, end, static_cast<float>(increments) + Eased(t)));
    }

private:
    Getter getter_;
    Setter setter_;
    T endInput_;
    T start_;
    T end_;
};

}  // namespace engine
