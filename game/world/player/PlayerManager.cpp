/*
 * Steps the player body into and out of equipment and keeps the on-screen controls in line with
 * the body's lock. A request changes the lock and the controls first, then picks a target point
 * and passes it to the body's scripted move. The UI hub is looked up again at each use and may be
 * absent, in which case the body is still locked and moved.
 */
#include "world/player/PlayerManager.h"

#include "ExecutionOrder.h"
#include "core/flow/GameManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/BaseUIScreen.h"
#include "ui/MainUIManager.h"
#include "world/capabilities/IOperable.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerControllersUI.h"
#include "world/player/PlayerObject.h"

static const auto reg = engine::RegisterComponent<PlayerManager>("PlayerManager")
                            .Order(ExecutionOrder::PlayerManager)
                            .Field("_playerObject", &PlayerManager::_playerObject)
                            .Field("StartPlayerPosition", &PlayerManager::StartPlayerPosition);

namespace {
::MainUIManager* Hub(engine::Scene* scene) {
    // The game manager's hub wins; the scene is searched only when the manager or its hub is
    // missing, so callers must accept null.
    if (auto* game = GameManager::Instance.get(); game && game->MainUIManager()) return game->MainUIManager();
    return scene ? scene->FindObjectOfType<::MainUIManager>() : nullptr;
}
}  // namespace

void PlayerManager::Start() {
    if (Instance.get() != this) return;
    // The on-screen controls travel with the player template; the hub, built elsewhere, hides and shows
    // them through their screen.
    ::MainUIManager* hub = Hub(scene());
    // A controls view that is already set is kept.
    if (!hub || hub->ControlsView) return;
    if (auto* controls = scene()->FindObjectOfType<PlayerControllersUI>())
        hub->ControlsView = controls->GetComponent<BaseUIScreen>();
}

void PlayerManager::MovePlayerToFixedPosition(Interfaces::IOperable* operated, bool lockControls) {
    ::PlayerObject* body = _playerObject.get();
    if (!body) {
        engine::Log::Error("PlayerManager: no player body to move");
        return;
    }
    ::MainUIManager* hub = Hub(scene());
    if (lockControls) {
        body->LockControls();
        if (hub) hub->HideControls();
    } else {
        body->UnlockControls();
        if (hub) hub->ShowControls();
    }
    // Tested after the lock has changed: a null operated still locks or unlocks the body and only
    // skips the walk.
    if (!operated) {
        engine::Log::Error("PlayerManager: no equipment to step to");
        return;
    }
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    // Starting from the body's own position means that without an interaction system the move
    // covers no distance and only the view turns.
    glm::vec3 target = body->transform().position();
    if (!interaction)
        engine::Log::Error("PlayerManager: no interaction system; the body stays where it is");
    else if (lockControls)
        target = interaction->CalculateApproachPoint(operated);
    else
        target = interaction->transform().position();
    body->MoveToAndLookAt(target, operated->OperableLookAt());
}
