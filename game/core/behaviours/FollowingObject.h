#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps its world position at a fixed offset from another transform (rotation untouched); stays put once
// that transform is gone.
class FollowingObject : public engine::Component {
public:
    engine::Ref<engine::Transform> followedTransform;
    glm::vec3 followDelta{0.0f};

    // Starts following tr from the present offset.
    void SetFollowed(engine::Transform* tr);
    void Update() override;
};
