#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Moves between its start and start + maxMove (local space) forever, moveTime seconds each way.
class MovingObject : public engine::Component {
public:
    glm::vec3 basePos{0.0f};
    glm::vec3 destPos{0.0f};
    float moveTime = 0.4f;
    glm::vec3 maxMove{0.0f, -1.0f, 0.0f};
    bool moveIn = false;

    void Start() override;
    // Reverses the motion; runs when a leg completes.
    void MoveBack();

private:
    void MoveTo(const glm::vec3& target);
};
