/*
 * Sets the target's active state to TurnObject when a collider enters, whichever collider it is;
 * an unset target is ignored, and leaving changes nothing.
 */
#include "world/stations/ObjectSwitch.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

static const auto reg = engine::RegisterComponent<ObjectSwitch>("ObjectSwitch")
                            .Field("ObjectToSwitch", &ObjectSwitch::ObjectToSwitch)
                            .Field("TurnObject", &ObjectSwitch::TurnObject);

void ObjectSwitch::OnTriggerEnter(engine::Collider*) {
    if (engine::GameObject* target = ObjectToSwitch.get()) target->SetActive(TurnObject);
}
