/*
 * On Start, finds the drink machine, stands a new cup at its drop point and then starts the pour.
 * Without a machine or a cup nothing is poured.
 */
#include "demo/PourDemo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "world/machines/DrinkMachine.h"

static const auto reg = engine::RegisterComponent<PourDemo>("PourDemo")
                            .Field("machineObject", &PourDemo::machineObject)
                            .Field("cupTemplate", &PourDemo::cupTemplate);

void PourDemo::Start() {
    DrinkMachine* machine = machineObject ? machineObject->GetComponentInChildren<DrinkMachine>() : nullptr;
    if (!machine) {
        engine::Log::Error("PourDemo: no drink machine to pour with");
        return;
    }
    engine::GameObject* cup = engine::Instantiate(cupTemplate);
    if (!cup) return;
    const engine::Transform* spot = machine->dropPoint.get();
    // A machine with no drop point gets the cup at its own position. The cup is placed before Pour
    // is called.
    cup->transform().setPosition(spot ? spot->position() : machine->transform().position());
    machine->Pour(true);
}
