#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// Swings a vector away from its start value and back, each swing smaller than the last, ending at the
// start value. Each swing is eased with the tween's ease.
class PunchTweener : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    PunchTweener(TweenTarget target, Getter getter, Setter setter, const glm::vec3& punch, float duration,
                 int vibrato, float elasticity);

protected:
    bool Startup() override;
    void ApplyAt(float t, int increments) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 start_{0};
    // Offsets from the start value at the end of each swing, and where each swing ends in [0, 1].
    std::vector<glm::vec3> offsets_;
    std::vector<float> ends_;
};

}  // namespace engine
