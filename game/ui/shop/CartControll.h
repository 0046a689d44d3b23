#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The cart bar under the catalogue: boxes and price of the cart, Buy and Clear.
class CartControll : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Amount;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Button> BuyButton;
    engine::Ref<engine::ui::Button> ClearButton;

    void Awake() override;
    void OnDestroy() override;
    void UpdateContent(int amount, float price);
    // Pays and orders the cart and closes the shop; refused with the wrong sound when it cannot be paid.
    void Buy();
    void Clear();
};
