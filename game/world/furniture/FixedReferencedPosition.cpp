#include "world/furniture/FixedReferencedPosition.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "world/furniture/Furniture.h"

static const auto reg = engine::RegisterComponent<FixedReferencedPosition>("FixedReferencedPosition");

void FixedReferencedPosition::Init(engine::Transform* reference, Furniture* piece) {
    reference_ = reference;
    piece_ = piece;
    distance = std::max(distance, kMinDistance);
    Follow();
}

void FixedReferencedPosition::LateUpdate() {
    Follow();
}

void FixedReferencedPosition::Follow() {
    engine::Transform* reference = reference_.get();
    Furniture* piece = piece_.get();
    if (!reference || !piece) return;
    glm::vec3 forward = reference->forward();
    forward.y = 0.0f;
    if (glm::dot(forward, forward) < 1e-8f) return;
    forward = glm::normalize(forward);
    const glm::vec3 eye = reference->position();
    const float ahead = std::max(distance, kMinDistance);
    const float height = piece->ShouldBePlacedOnSurface() || piece->AllowedPlacing == Furniture::WallMask
                             ? piece->transform().position().y
                             : 0.0f;
    piece->transform().setPosition({eye.x + forward.x * ahead, height, eye.z + forward.z * ahead});
}
