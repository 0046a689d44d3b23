/*
 * Keeps each scene's lists of enabled components and passes the scene to a backend shared by all
 * scenes. Renderers store their own list index for quick removal, while cameras, lights and
 * outlines are found by a linear search. Adding twice or removing something absent has no effect.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
RenderBackend*& Active() {
    static RenderBackend* backend = nullptr;
    return backend;
}

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// Copies the list in its order, leaving out objects that are waiting to be destroyed.
template <class T>
std::vector<T*> Live(const std::vector<T*>& list) {
    std::vector<T*> live;
    live.reserve(list.size());
    for (T* item : list)
        if (!item->destroyPending()) live.push_back(item);
    return live;
}
}  // namespace

void RenderSystem::SetBackend(RenderBackend* backend) {
    Active() = backend;
}
RenderBackend* RenderSystem::backend() {
    return Active();
}

void RenderSystem::Render() {
    // Without a backend the frame is not counted either.
    if (!Active()) return;
    Active()->RenderScene(scene_);
    ++framesRendered_;
}

std::vector<Renderer*> RenderSystem::VisibleRenderers() const {
    return Live(renderers_);
}

std::vector<Camera*> RenderSystem::Cameras() const {
    auto cameras = Live(cameras_);
    // Lower depths come first, and cameras of equal depth keep their list order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<Light*> RenderSystem::Lights() const {
    return Live(lights_);
}

// Renderers are many and come and go with pooled objects: each knows its place in the list, so removal is a
// swap with the last one.
void RenderSystem::Add(Renderer& renderer) {
    if (renderer.renderListIndex_ >= 0) return;
    renderer.renderListIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    const int index = renderer.renderListIndex_;
    // The slot must really hold this renderer, so one that is listed elsewhere or not at all is
    // left alone.
    if (index < 0 || index >= static_cast<int>(renderers_.size()) || renderers_[index] != &renderer) return;
    Renderer* last = renderers_.back();
    renderers_[index] = last;
    // Removing B from A, B, C, D moves D into slot 1 and leaves A, D, C. When the renderer is
    // itself the last entry, this writes its old index back, so the reset to -1 has to come at the
    // end.
    last->renderListIndex_ = index;
    renderers_.pop_back();
    renderer.renderListIndex_ = -1;
}

void RenderSystem::Add(Camera& camera) {
    AddOnce(cameras_, camera);
}
void RenderSystem::Remove(Camera& camera) {
    RemoveFrom(cameras_, camera);
}
void RenderSystem::Add(Light& light) {
    AddOnce(lights_, light);
}
void RenderSystem::Remove(Light& light) {
    RemoveFrom(lights_, light);
}
void RenderSystem::Add(Outline& outline) {
    AddOnce(outlines_, outline);
}
void RenderSystem::Remove(Outline& outline) {
    RemoveFrom(outlines_, outline);
}

}  // namespace engine
