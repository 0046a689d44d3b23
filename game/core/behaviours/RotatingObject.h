#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Spins about its own axes at rotateSpeed degrees per second (x, y, z).
class RotatingObject : public engine::Component {
public:
    glm::vec3 rotateSpeed{0.0f};
    void Update() override;
};
