#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows the on-screen controls of the active look scheme.
class PlayerControllersUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> _standardControllersGroup;
    engine::Ref<engine::GameObject> _alternativeControllersGroup;

    void Awake() override;
    void OnDestroy() override;
    // Shows the current scheme's group only while enabled.
    void OnPlayerObjectStateChanged(bool enabled);

private:
    void OnControllerTypeChanged(bool alternative);
    bool alternative_ = false;
};
