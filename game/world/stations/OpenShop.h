#pragma once
#include <glm/vec3.hpp>

#include "core/interfaces/IOnOffStateable.h"
#include "engine/core/Ref.h"
#include "world/capabilities/Interactable.h"

class PlateModel;

// The door sign: a tap opens or closes the store, showing the "open" or the "closed" plate.
class OpenShop : public Interactable, public Interfaces::IOnOffStateable {
public:
    // The sign shows "open".
    bool shopOpen = false;
    // Rotations of the closed and the open sign; kept for the scene, nothing turns the sign by them.
    glm::vec3 closedRotation{0.0f};
    glm::vec3 openRotation{0.0f, 180.0f, 0.0f};
    engine::Ref<PlateModel> innerModelOpened;
    engine::Ref<PlateModel> innerModelClosed;
    // The action named while the store is open.
    ActionType closeAction = ActionType::CLOSE;

    const ActionData* GetDefaultAction() override;
    void OnInteractionAction() override;
    // Shows the plate of the state and opens or closes the store; opening brings the next customer soon.
    void ShowOpened(bool flag);
    bool IsOn() const override { return shopOpen; }
};
