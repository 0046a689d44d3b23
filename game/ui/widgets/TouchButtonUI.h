#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Tells whether an element is held down: true from a pointer press on it until the release.
class TouchButtonUI : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
public:
    bool IsTouched() const { return touched_; }
    void SetIsTouched(bool touched) { touched_ = touched; }

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

private:
    bool touched_ = false;
};
