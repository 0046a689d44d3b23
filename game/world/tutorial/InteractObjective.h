#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

class Interactable;
namespace engine {
class Transform;
}

// Done when the player taps one of its objects; objects already switched on (an open store's door sign) are
// not waited for. The arrow stands over the first object.
class InteractObjective : public PlayerObjective {
public:
    std::vector<engine::Ref<Interactable>> InteractObjects;
    glm::vec3 ArrowPosDiff{0.0f, 0.2f, 0.0f};
    // The arrow stands over the top of the object's drawn box instead of at its origin.
    bool BaseOnBounds = true;

    void SetActive() override;
    void HandleDone() override;

    // The arrow's place over a target: the top centre of its bounds (or its position), plus the shift.
    static glm::vec3 GetArrowPos(const engine::Transform& target, bool baseOnBounds, const glm::vec3& shift);
    // The object's renderer bounds, or else the box around its direct children's bounds.
    static engine::Bounds GetBounds(const engine::Transform& target);

private:
    void OnInteracted();
    std::vector<engine::Ref<Interactable>> listened_;
};
