#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "world/tutorial/ActioneDoneObjective.h"

namespace engine {
class Transform;
}

// An action to do, with the arrow over the first object under ObjectsParent whose name starts with
// ObjectNameLike (the last one when FromFirst is false).
class ActioneDoneWithArrowObjective : public ActioneDoneObjective {
public:
    engine::Ref<engine::Transform> ObjectsParent;
    std::string ObjectNameLike = "Cupboard";
    glm::vec3 ArrowPosDiff{0.0f, 0.2f, 0.0f};
    bool FromFirst = true;
    bool BaseOnBounds = true;

    void SetActive() override;
    void HandleDone() override;
};
