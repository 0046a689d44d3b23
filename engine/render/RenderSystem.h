#pragma once
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Light;
class Outline;
class RenderBackend;
class Renderer;

// The render phase of a scene: hands the scene to the active backend, or does nothing headless. It keeps the
// scene's enabled cameras, lights, renderers and outlines in lists that those components update as they are
// enabled and disabled (destroying one disables it first), so a frame never searches the scene.
class RenderSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void Render() override;

    // The backend every scene draws with; null (the default) renders nothing.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();

    // The enabled components, in no particular order; an entry may be waiting for the end of the frame to be
    // destroyed (check destroyPending()).
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Outline*>& outlines() const { return outlines_; }

    // What a frame would draw: visible renderers, enabled cameras by depth, enabled lights.
    std::vector<Renderer*> VisibleRenderers() const;
    std::vector<Camera*> Cameras() const;
    std::vector<Light*> Lights() const;
    long framesRendered() const { return framesRendered_; }

    // Called from the components' OnEnable and OnDisable.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Outline& outline);
    void Remove(Outline& outline);

private:
    long framesRendered_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Outline*> outlines_;
};

}  // namespace engine
