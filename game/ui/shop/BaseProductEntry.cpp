/*
 * Fills one catalogue cell and turns its buttons into cart requests. Init stores the item,
 * UpdateData asks whether it is unlocked, and ShowLocked decides whether the item's data is
 * written. The plus and minus buttons change currentAmount and then redraw the total and the count
 * from it. AddToCart passes the item and that count to the ProductManager, which holds the cart.
 */
#include "ui/shop/BaseProductEntry.h"

#include "core/catalogue/GeneralProduct.h"
#include "core/products/ProductManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "ui/shop/ShopPictures.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<BaseProductEntry>("BaseProductEntry")
                     .Field("ProductName", &BaseProductEntry::ProductName)
                     .Field("UnitPrice", &BaseProductEntry::UnitPrice)
                     .Field("CurrentAmount", &BaseProductEntry::CurrentAmount)
                     .Field("TotalPrice", &BaseProductEntry::TotalPrice)
                     .Field("ProductImage", &BaseProductEntry::ProductImage)
                     .Field("PlusButton", &BaseProductEntry::PlusButton)
                     .Field("MinusButton", &BaseProductEntry::MinusButton)
                     .Field("AddButton", &BaseProductEntry::AddButton);
}  // namespace

void BaseProductEntry::Awake() {
    // The buttons are optional. A handler added here has to be removed in OnDestroy with the same
    // object and method.
    if (PlusButton) PlusButton->onClick.Add(this, &BaseProductEntry::OnPlus);
    if (MinusButton) MinusButton->onClick.Add(this, &BaseProductEntry::OnMinus);
    if (AddButton) AddButton->onClick.Add(this, &BaseProductEntry::AddToCart);
}

void BaseProductEntry::OnDestroy() {
    if (PlusButton) PlusButton->onClick.Remove(this, &BaseProductEntry::OnPlus);
    if (MinusButton) MinusButton->onClick.Remove(this, &BaseProductEntry::OnMinus);
    if (AddButton) AddButton->onClick.Remove(this, &BaseProductEntry::AddToCart);
}

void BaseProductEntry::OnEnable() {
    // Subscribed from enable to disable, so a disabled entry gets no locale calls.
    engine::Localization::SelectedLocaleChanged().Add(this, &BaseProductEntry::LocaleChanged);
}

void BaseProductEntry::OnDisable() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &BaseProductEntry::LocaleChanged);
}

void BaseProductEntry::Init(GeneralProduct* product) {
    // The entry does not own the item, which must outlive its use here. With null, UpdateData
    // returns at once and the old texts stay.
    currentProduct = product;
    UpdateData();
}

void BaseProductEntry::UpdateData() {
    if (!currentProduct) return;
    ShowLocked(!currentProduct->IsUnlocked());
}

void BaseProductEntry::ShowLocked(bool flag) {
    // A locked item gets no data from this version; derived entries override it to show something
    // for one.
    if (!flag) UpdateCurrentProductData();
}

void BaseProductEntry::UpdateCurrentProductData() {
    if (!currentProduct) return;
    if (UnitPrice) UnitPrice->SetText(ShopText::ShortPrice(currentProduct->GetPrice()));
    if (ProductName) ProductName->SetText(currentProduct->GetName());
    // Set before UpdatePrice and UpdateAmount, which both read it. A locale change also comes
    // through here, so 5 chosen boxes of an unlocked item fall back to 1.
    currentAmount = 1;
    if (ProductImage) ProductImage->sprite = ShopPictures::Of(*currentProduct);
    UpdatePrice();
    UpdateAmount();
}

void BaseProductEntry::LocaleChanged(const engine::Locale&) {
    UpdateData();
}

void BaseProductEntry::UpdatePrice() {
    // The total is the box price times the boxes: 3 boxes at 12.50 come to 37.50. The unit price
    // shown beside it comes from GetPrice instead.
    if (TotalPrice && currentProduct)
        TotalPrice->SetText(
            ShopText::TwoDecimalPrice(currentProduct->GetBoxPrice() * static_cast<float>(currentAmount)));
}

void BaseProductEntry::UpdateAmount() {
    if (CurrentAmount) CurrentAmount->SetText(std::to_string(currentAmount));
}

void BaseProductEntry::OnPlus() {
    ++currentAmount;
    UpdatePrice();
    UpdateAmount();
    SoundEngine::PlayUI(UIClipType::CLICK);
}

void BaseProductEntry::OnMinus() {
    // The count stops at 0, a value that AddToCart refuses.
    if (currentAmount > 0) {
        --currentAmount;
        UpdatePrice();
        UpdateAmount();
    }
    SoundEngine::PlayUI(UIClipType::CLICK);
}

void BaseProductEntry::AddToCart() {
    if (!currentProduct) return;
    if (currentAmount <= 0 || !currentProduct->IsUnlocked()) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    if (auto* products = ProductManager::Instance.get())
        products->AddToCart(currentProduct, currentAmount);
    else
        engine::Log::Error("BaseProductEntry: no product manager holds the cart");
    SoundEngine::PlayUI(UIClipType::CLICK);
}
