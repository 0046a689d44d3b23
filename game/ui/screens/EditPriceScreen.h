#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/BaseUIScreen.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class ProductData;
class ScaledObject;

// The price editor of one product: a slider between 0.01 and the product's maximum price, the profit per
// unit, and the premium currency that a price above the reference level costs.
class EditPriceScreen : public BaseUIScreen {
public:
    // The chosen price, "$" and two decimals; the confirmed price is read back from it.
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Text> Cost;
    // The market price with its caption; pulses while the editor is open.
    engine::Ref<engine::ui::Text> MarketPrice;
    engine::Ref<engine::ui::Text> Profit;
    engine::Ref<engine::ui::Text> ProductName;
    // Premium currency due for the chosen price.
    engine::Ref<engine::ui::Text> PremiumPrice;
    engine::Ref<engine::ui::Image> ProductImage;
    // Scene data without behaviour.
    engine::Ref<engine::ui::Text> ToChange;
    engine::Ref<engine::ui::Slider> Slider;
    // The pulse on the market price's object, found at every Init.
    engine::Ref<ScaledObject> scaled;
    // Lowest price on the slider.
    float minValue = 0.01f;
    // Highest price on the slider; replaced at every Init.
    float maxValue = 7.0f;
    // Price factor of the market price up to which no premium is due.
    float referencePriceFactor = 1.01f;
    // Premium currency due for the chosen price.
    int premiumValue = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Prepares the editor for a product; a product without a market price is refused.
    void Init(const ProductData* pd);
    const ProductData* product() const { return editedProduct; }
    void UpdateSlider(float val);
    // Shows the slider's value rounded to cents and the premium due for that value.
    void UpdatePrice();
    void UpdateProfit();
    void ValueChangeCheck();
    // The price as the label shows it.
    float GetInputPrice() const;
    // Charges the premium due and stores the price, or refuses with a message when the premium is short.
    void ConfirmPrice();

private:
    void SliderMoved(float value);
    void ShowPicture(const ProductData& pd);
    void Pulse(bool on);

    const ProductData* editedProduct = nullptr;
};
