#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A trigger that shows (TurnObject) or hides its target whenever a collider enters it.
class ObjectSwitch : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjectToSwitch;
    bool TurnObject = false;

    void OnTriggerEnter(engine::Collider* other) override;
};
