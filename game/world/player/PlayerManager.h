#pragma once
#include "core/framework/Singleton.h"
#include "engine/core/Ref.h"

class PlayerObject;
namespace engine {
class Transform;
}
namespace Interfaces {
class IOperable;
}

// Owns the player body and steps it into and out of equipment such as the checkout and the drink machines.
class PlayerManager : public Singleton<PlayerManager> {
public:
    engine::Ref<::PlayerObject> _playerObject;
    engine::Ref<engine::Transform> StartPlayerPosition;

    ::PlayerObject* PlayerObject() const { return _playerObject.get(); }

    void Start() override;
    // With lockControls: locks the body, hides the on-screen controls and walks to the equipment's standing
    // point looking at it. Without: unlocks, shows the controls and turns, from where the body stands,
    // towards the equipment.
    void MovePlayerToFixedPosition(Interfaces::IOperable* operated, bool lockControls);
};
