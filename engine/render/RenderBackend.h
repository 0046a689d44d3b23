#pragma once

namespace engine {

class Scene;

// Something that draws a scene's cameras: the OpenGL renderer when a context exists.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void RenderScene(Scene& scene) = 0;
};

}  // namespace engine
