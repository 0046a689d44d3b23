/*
 * Displays the cart's totals and forwards Buy and Clear to the ProductManager, keeping no cart
 * state of its own. The numbers are pushed in through UpdateContent. A successful purchase also
 * closes the shop.
 */
#include "ui/shop/CartControll.h"

#include "core/flow/GameManager.h"
#include "core/products/ProductManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "ui/MainUIManager.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<CartControll>("CartControll")
                     .Field("Amount", &CartControll::Amount)
                     .Field("Price", &CartControll::Price)
                     .Field("BuyButton", &CartControll::BuyButton)
                     .Field("ClearButton", &CartControll::ClearButton);
}  // namespace

void CartControll::Awake() {
    if (BuyButton) BuyButton->onClick.Add(this, &CartControll::Buy);
    if (ClearButton) ClearButton->onClick.Add(this, &CartControll::Clear);
}

void CartControll::OnDestroy() {
    if (BuyButton) BuyButton->onClick.Remove(this, &CartControll::Buy);
    if (ClearButton) ClearButton->onClick.Remove(this, &CartControll::Clear);
}

void CartControll::UpdateContent(int amount, float price) {
    if (Price) Price->SetText(ShopText::TwoDecimalPrice(price));
    if (Amount) Amount->SetText(std::to_string(amount));
}

void CartControll::Buy() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    auto* products = ProductManager::Instance.get();
    // Checked before anything is bought, so a refusal leaves the cart as it was and the shop open.
    if (!products || !products->CanBuyCurrentCart()) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    products->BuyCurrentCart();
    // The shop closes however it was opened: from the computer back to the game, from the bank shortcut
    // back to the screen under it.
    GameManager* game = GameManager::Instance.get();
    MainUIManager* hub = game ? game->MainUIManager() : nullptr;
    // ShopScreen::Close knows how the shop was opened, so it is preferred; calling ShowInGame
    // directly would skip its return to the screen under the bank shortcut.
    if (hub && hub->ShopScreen) {
        hub->ShopScreen->Close();
    } else if (game) {
        game->ShowInGame();
    } else {
        engine::Log::Error("CartControll: no game manager to close the shop");
    }
}

void CartControll::Clear() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    // The bar is not redrawn here; its texts change only through UpdateContent.
    if (auto* products = ProductManager::Instance.get()) products->ClearCurrentCart();
}
