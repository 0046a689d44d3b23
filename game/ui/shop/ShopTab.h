#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View.h"

// One tab of the shop: its toggle shows its page while on and hides it while off.
class ShopTab : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::View> page;

    void Awake() override;
    void OnDestroy() override;
    void OnToggle(bool on);
};
