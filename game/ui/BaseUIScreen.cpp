/*
 * Passes show and hide requests to the view on the same object, looking the view up again when the
 * cached reference is empty and logging an error if there is none.
 */
#include "ui/BaseUIScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<BaseUIScreen>("BaseUIScreen").Field("view", &BaseUIScreen::view);
}

void BaseUIScreen::Awake() {
    view = GetComponent<engine::ui::View>();
}

void BaseUIScreen::Show() {
    if (!gameObject()->activeInHierarchy()) {
        // Activating the parents too would change the scene's layout; only this object is switched on.
        gameObject()->SetActive(true);
    }
    if (!view) view = GetComponent<engine::ui::View>();
    if (!view) {
        engine::Log::Error("BaseUIScreen: " + objectName() + " has no view to show");
        return;
    }
    view->Show();
}

void BaseUIScreen::Hide() {
    if (!view) view = GetComponent<engine::ui::View>();
    if (!view) {
        engine::Log::Error("BaseUIScreen: " + objectName() + " has no view to hide");
        return;
    }
    view->Hide();
}

bool BaseUIScreen::IsVisible() const {
    // Does no lookup of its own, so it reads false until Awake, Show or Hide has found a view.
    return view && view->IsVisibleOrShowing();
}
