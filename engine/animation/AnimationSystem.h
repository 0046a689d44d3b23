#pragma once
#include "engine/core/SceneSystem.h"

namespace engine {

// The animation phase: advances every active animation component of the scene.
class AnimationSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void Animate(float delta) override;
};

}  // namespace engine
