#include "world/interaction/InteractionSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "world/capabilities/IOperable.h"

static const auto reg = engine::RegisterComponent<InteractionSystem>("InteractionSystem").Order(-80);

glm::vec3 InteractionSystem::CalculateApproachPoint(Interfaces::IOperable* operable) {
    const glm::vec3 own = transform().position();
    if (!operable) return own;
    glm::vec3 look = operable->OperableLookAt();
    look.y = own.y;
    glm::vec3 back = own - look;
    const float length = glm::length(back);
    return length > 1e-5f ? look + back / length : own;
}
