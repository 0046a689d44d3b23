#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/View.h"

// Base of every screen: wraps the view on the same object and gives a common show, hide and visibility test.
class BaseUIScreen : public engine::Component {
public:
    engine::Ref<engine::ui::View> view;  // cached at creation; looked up again by Show when missing

    // Creation-time set-up: caches the view. Overrides run the base first.
    void Awake() override;
    // Activates the object when it is inactive in the hierarchy, then asks the view to show.
    virtual void Show();
    // Asks the view to hide; the object stays active.
    virtual void Hide();
    // True while the view shows or is visible.
    bool IsVisible() const;
};
