#pragma once
#include <glm/vec2.hpp>

#include "core/input/PlayerControlsInput.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

// The look-drag area of the alternative look scheme: every drag on it is raised as a look delta scaled by
// the screen height, so a drag over the full height counts scaleFactor whatever the resolution.
class ControllerRotationAreaUI : public engine::Component,
                                 public engine::ui::IBeginDragHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IEndDragHandler {
public:
    // Raised on every drag with the scaled delta; the same event the interface hears as a look drag.
    static inline engine::Event<glm::vec2>& e_OnPlayerRotationControllerDrag =
        PlayerControlsInput::LookDragged;

    float RectHeight = 0;     // pixels; the screen height (480 when the screen reports less than 1)
    float scaleFactor = 300;  // drag scale

    void Start() override;
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData&) override {}

private:
    // Takes the screen height again; a desktop window changes size while the game runs.
    void ReadScreenHeight();
    int readHeight_ = -1;  // the screen height RectHeight was taken from
};
