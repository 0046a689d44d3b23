#pragma once
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Light;
class RenderBackend;
class Renderer;

// The render phase of a scene: hands the scene to the active backend, or does nothing headless.
class RenderSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void Render() override;

    // The backend every scene draws with; null (the default) renders nothing.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();

    // What a frame would draw: visible renderers, enabled cameras by depth, enabled lights.
    std::vector<Renderer*> VisibleRenderers() const;
    std::vector<Camera*> Cameras() const;
    std::vector<Light*> Lights() const;
    long framesRendered() const { return framesRendered_; }

private:
    long framesRendered_ = 0;
};

}  // namespace engine
