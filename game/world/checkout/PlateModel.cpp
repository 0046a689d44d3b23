/*
 * Shows and hides a sign plate through its scale alone, over 0.3 s; neither call switches the
 * object on or off.
 */
#include "world/checkout/PlateModel.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace {
const auto reg =
    engine::RegisterComponent<PlateModel>("PlateModel").Field("toOutline", &PlateModel::toOutline);
constexpr float kTime = 0.3f;
}  // namespace

void PlateModel::Show() {
    engine::Tweens::Scale(&transform(), glm::vec3(1.0f), kTime);
}

void PlateModel::Hide() {
    engine::Tweens::Scale(&transform(), glm::vec3(0.0f, 1.0f, 0.0f), kTime);
}
