/*
 * Turns pointer drags into look deltas relative to the screen height, which is cached and read
 * again when it changes.
 */
#include "world/player/ControllerRotationAreaUI.h"

#include "engine/core/ComponentType.h"
#include "engine/window/Screen.h"

static const auto reg = engine::RegisterComponent<ControllerRotationAreaUI>("ControllerRotationAreaUI")
                            .Field("scaleFactor", &ControllerRotationAreaUI::scaleFactor);

namespace {
constexpr float kFallbackHeight = 480;
}

void ControllerRotationAreaUI::Start() {
    ReadScreenHeight();
}

void ControllerRotationAreaUI::ReadScreenHeight() {
    readHeight_ = engine::Screen::height();
    // The fallback keeps OnDrag from dividing by 0.
    RectHeight = readHeight_ < 1 ? kFallbackHeight : static_cast<float>(readHeight_);
}

void ControllerRotationAreaUI::OnDrag(engine::ui::PointerEventData& data) {
    if (engine::Screen::height() != readHeight_) ReadScreenHeight();
    // At a height of 1080 and a scale of 300, a drag of 108 pixels is raised as 30.
    e_OnPlayerRotationControllerDrag.Raise(
        {scaleFactor * data.delta.x / RectHeight, scaleFactor * data.delta.y / RectHeight});
}
