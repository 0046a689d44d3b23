#pragma once
#include "engine/core/Component.h"

// A standing point of equipment placed from a template: joins the interaction system's standing points when
// it is created and leaves them when it is destroyed, since a template cannot name the player's interaction
// system itself.
class OperableStandingPoint : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
