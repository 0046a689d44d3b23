/*
 * Hands the frame's delta to each enabled Animation found in the scene; a disabled one stays where
 * it is.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/core/Scene.h"

namespace engine {

void AnimationSystem::Animate(float delta) {
    for (Animation* animation : scene_.FindObjectsOfType<Animation>()) {
        if (animation->enabled()) animation->Advance(delta);
    }
}

}  // namespace engine
