#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/capabilities/IOperable.h"

namespace engine {
class Transform;
}

// A work station beside the checkout that the player steps into to fetch counter products: it gives its
// standing and look-at points, gathers what its product providers offer, becomes the operated equipment
// when entered and shows its furniture piece's actions edited by its action providers.
class Operable : public CoffeeBaseBehaviour, public Interfaces::IOperable {
public:
    // Distance of the standing point from the look-at point.
    float operableDistance = 0.6f;
    // How far the standing point is lowered.
    float viewLowering = 0.1f;
    // Where the player looks while working here; the station itself when unset.
    engine::Ref<engine::Transform> lookAtPoint;
    // From where the player approaches; none lets the interaction system pick a standing point.
    engine::Ref<engine::Transform> approachPosition;

    glm::vec3 OperableLookAt() override;
    engine::Transform* GetApproachPosition() override { return approachPosition.get(); }
    float OperableDistance() override { return operableDistance; }
    float OperableViewLowering() override { return viewLowering; }
    // Every product of the station's product providers, once each.
    std::vector<ProductData*> GetAvailableProducts() override;
    // Steps the player in; nothing (logged) when the station is in no furniture piece.
    void Enter() override;
    // The furniture piece takes taps again; nothing (logged) without one.
    void Leave() override;
};
