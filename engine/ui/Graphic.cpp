/*
 * Ensures that a graphic has a RectTransform, adding one in Awake if needed, and looks it up on
 * each request instead of storing a pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Graphic>("Graphic")
                     .Field("color", &Graphic::color)
                     .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace engine::ui
