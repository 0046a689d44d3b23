/*
 * Each update looks up the camera anew through the player manager and the player object; a null at
 * any of these steps skips the turn and leaves the rotation as it was.
 */
#include "core/behaviours/LookAtPlayerPosition.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

static const auto reg = engine::RegisterComponent<LookAtPlayerPosition>("LookAtPlayerPosition");

void LookAtPlayerPosition::UpdatePos() {
    PlayerManager* players = PlayerManager::Instance.get();
    PlayerObject* body = players ? players->PlayerObject() : nullptr;
    if (engine::Transform* camera = body ? body->CameraTransform() : nullptr)
        transform().LookAt(camera->position());
}
