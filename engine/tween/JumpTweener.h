#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// Moves a position to an end point in a number of hops: across (x, z) with the tween's ease, up and down
// by the jump power on each hop, and drifting in height to the end point's height.
class JumpTweener : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTweener(TweenTarget target, Getter getter, Setter setter, const glm::vec3& end, float jumpPower,
                int numJumps, float duration);

protected:
    bool Startup() override;
    void ApplyAt(float t, int increments) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 endInput_;
    glm::vec3 start_{0};
    glm::vec3 end_{0};
    float jumpPower_;
    int jumps_;
};

}  // namespace engine
