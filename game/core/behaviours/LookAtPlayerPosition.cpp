#include "core/behaviours/LookAtPlayerPosition.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<LookAtPlayerPosition>("LookAtPlayerPosition");

std::function<engine::Transform*()>& LookAtPlayerPosition::PlayerCamera() {
    static std::function<engine::Transform*()> locate;
    return locate;
}

void LookAtPlayerPosition::UpdatePos() {
    if (!PlayerCamera()) return;
    if (engine::Transform* camera = PlayerCamera()()) transform().LookAt(camera->position());
}
