/*
 * Enters a renderer in its scene's render list while enabled and manages its materials. Shared
 * materials and private copies live in the same vector: materials() replaces the entries in place,
 * and instanced_ records that this has been done.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

static const auto reg = RegisterComponent<Renderer>("Renderer")
                            .Field("materials", &Renderer::sharedMaterials_)
                            .Field("sortingOrder", &Renderer::sortingOrder)
                            .Field("castShadows", &Renderer::castShadows)
                            .Field("receiveShadows", &Renderer::receiveShadows);

void Renderer::OnEnable() {
    if (Scene* owner = scene()) owner->System<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    // A scene without a render system has no list to leave.
    if (Scene* owner = scene())
        if (auto* system = owner->FindSystem<RenderSystem>()) system->Remove(*this);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    // The new entries are shared again, so the next call to materials() copies them.
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty())
        sharedMaterials_.push_back(std::move(material));
    else
        sharedMaterials_.front() = std::move(material);
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!instanced_) {
        for (auto& material : sharedMaterials_) {
            // Empty slots stay empty, which keeps every other material at its sub-mesh index.
            // After this loop sharedMaterials() returns the copies too.
            if (!material) continue;
            auto copy = std::make_shared<Material>(*material);
            copy->name += " (Instance)";
            material = std::move(copy);
        }
        instanced_ = true;
    }
    return sharedMaterials_;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list.front();
}

Bounds Renderer::bounds() const {
    // A box of no size at the object's position, for kinds that do not override this.
    return {transform().position(), glm::vec3(0.0f)};
}

}  // namespace engine
