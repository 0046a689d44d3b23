#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
RenderBackend*& Active() {
    static RenderBackend* backend = nullptr;
    return backend;
}
}  // namespace

void RenderSystem::SetBackend(RenderBackend* backend) {
    Active() = backend;
}
RenderBackend* RenderSystem::backend() {
    return Active();
}

void RenderSystem::Render() {
    if (!Active()) return;
    Active()->RenderScene(scene_);
    ++framesRendered_;
}

std::vector<Renderer*> RenderSystem::VisibleRenderers() const {
    auto all = scene_.FindObjectsOfType<Renderer>();
    all.erase(std::remove_if(all.begin(), all.end(), [](Renderer* r) { return !r->enabled(); }), all.end());
    return all;
}

std::vector<Camera*> RenderSystem::Cameras() const {
    auto cameras = scene_.FindObjectsOfType<Camera>();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->enabled(); }),
                  cameras.end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<Light*> RenderSystem::Lights() const {
    auto lights = scene_.FindObjectsOfType<Light>();
    lights.erase(std::remove_if(lights.begin(), lights.end(), [](Light* l) { return !l->enabled(); }),
                 lights.end());
    return lights;
}

}  // namespace engine
