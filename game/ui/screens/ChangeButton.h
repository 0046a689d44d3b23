#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine::ui {
class Text;
}

// One bill or coin button of the change pad; its button hands one piece over the counter.
class ChangeButton : public engine::Component {
public:
    // Face value: dollars for a bill, cents for a coin.
    int ChangeVal = 1;
    // A bill (dollars) or a coin (cents).
    bool Dollars = true;
    engine::Ref<engine::ui::Text> Label;
    // The bill or coin model the checkout puts on the counter.
    engine::TemplateRef moneyPrefab;

    void Awake() override;
    // Captions the button "$5" or "25C".
    void Start() override;
    void OnDestroy() override;
    // The face value in dollars.
    float GetChangeValue() const;
    void GiveChange();
};
