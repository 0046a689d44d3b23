/*
 * Registers the store computer and turns a tap into GameManager's OpenComputer call; without a
 * manager the tap is only logged.
 */
#include "world/stations/Computer.h"

#include "core/flow/GameManager.h"
#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<Computer>("Computer").Base<Interactable>();

void Computer::OnInteractionAction() {
    if (GameManager* game = GameManager::Instance.get()) {
        game->OpenComputer();
        return;
    }
    engine::Log::Error("Computer: no GameManager to open the shop");
}
