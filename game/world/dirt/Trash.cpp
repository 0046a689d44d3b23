/*
 * Hands a tapped piece to the spawner held by the Environment singleton, which despawns it and
 * raises the collected event; without a spawner the tap only logs an error.
 */
#include "world/dirt/Trash.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "world/dirt/TrashSpawner.h"
#include "world/store/Environment.h"

namespace Systems::Interaction {

static const auto reg = engine::RegisterComponent<Trash>("Systems.Interaction.Trash").Base<Interactable>();

void Trash::OnInteractionAction() {
    Environment* environment = Environment::Instance.get();
    ::TrashSpawner* spawner = environment ? environment->TrashSpawner.get() : nullptr;
    if (!spawner) {
        engine::Log::Error("Trash: no trash spawner collects it");
        return;
    }
    spawner->Collect(this);
}

}  // namespace Systems::Interaction
