#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GeneralProduct;

// One cell of a catalogue grid: name, unit price, the boxes chosen with their total, and the buttons that
// change the boxes and add them to the cart.
class BaseProductEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ProductName;
    engine::Ref<engine::ui::Text> UnitPrice;
    engine::Ref<engine::ui::Text> CurrentAmount;
    engine::Ref<engine::ui::Text> TotalPrice;
    engine::Ref<engine::ui::Image> ProductImage;  // may be absent
    engine::Ref<engine::ui::Button> PlusButton;
    engine::Ref<engine::ui::Button> MinusButton;
    engine::Ref<engine::ui::Button> AddButton;  // adds to the cart (the buy button of a licence)
    // Boxes chosen; back to 1 whenever the entry's data is refreshed.
    int currentAmount = 1;

    GeneralProduct* CurrentProduct() const { return currentProduct; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init(GeneralProduct* product);
    void UpdateData();
    virtual void ShowLocked(bool flag);
    virtual void UpdateCurrentProductData();
    virtual void LocaleChanged(const engine::Locale& locale);
    virtual void UpdatePrice();
    virtual void UpdateAmount();
    // Adds the chosen boxes to the cart; refused for 0 boxes and for a locked item.
    virtual void AddToCart();
    virtual void Reset() {}
    void OnPlus();
    void OnMinus();

protected:
    GeneralProduct* currentProduct = nullptr;
};
