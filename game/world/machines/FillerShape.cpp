/*
 * Applies the two scene changes the fillers share, each skipped when an object it needs is null.
 */
#include "world/machines/FillerShape.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace FillerShape {

void LiftBottom(engine::Transform* bottom, float minY, float maxY, float x) {
    if (bottom) bottom->setLocalPosition({0.0f, minY + (maxY - minY) * x, 0.0f});
}

void ApplyMaterial(bool allowed, engine::MeshRenderer* target, engine::Material* material) {
    if (!allowed || !target || !material) return;
    // The target gets a material object of its own instead of sharing the source.
    target->setSharedMaterial(std::make_shared<engine::Material>(*material));
}

}  // namespace FillerShape
