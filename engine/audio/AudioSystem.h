#pragma once
#include "engine/core/SceneSystem.h"

namespace engine {

// Moves the null audio backend on with the frame clock (unscaled), once a frame.
class AudioSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void EndOfFrame() override;
};

}  // namespace engine
