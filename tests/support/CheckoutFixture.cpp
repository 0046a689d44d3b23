/*
 * Plays a sale from the cashier's side: the customer and goods are placed directly, while stepping
 * in, scanning and payment go through simulated taps. A test seats a customer, steps behind the
 * counter, scans and then takes the money, because the taps land on whatever the scene shows at
 * that moment. Amounts are handled as whole cents, so float rounding cannot change which key or
 * coin is tapped.
 */
#include "CheckoutFixture.h"

#include <cmath>

#include "../game/GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "engine/scene/Instantiate.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"

namespace {
// Null until the game manager exists; the payment methods below need a running game.
MainUIManager* Hub() {
    return GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
}
}  // namespace

Checkout* CheckoutFixture::Counter() const {
    auto* store = loop ? loop->scene().FindObjectOfType<Grocella>() : nullptr;
    return store && !store->GetCheckouts().empty() ? store->GetCheckouts().front() : nullptr;
}

StoreClient* CheckoutFixture::SeatCustomer(Checkout* counter, CheckoutType pays,
                                           const std::vector<std::pair<ProductClass, float>>& items) {
    auto* client = loop->scene().CreateGameObject("Customer")->AddComponent<StoreClient>();
    client->currentCheckoutType = pays;
    client->checkout = counter;
    counter->AddToQueue(client);
    counter->StartCheckout(client);
    std::vector<ShopProduct*> made;
    for (const auto& [kind, price] : items) {
        const ProductData* data = GameCatalogue::Shared().FindProduct(static_cast<int>(kind));
        EXPECT_NE(data, nullptr);
        // A kind missing from the catalogue fails the test but the loop goes on, so the remaining
        // items still reach the counter.
        if (!data || !data->ProductPrefab()) continue;
        auto* item = engine::Instantiate(*data->ProductPrefab())->GetComponent<ShopProduct>();
        // The item points at the catalogue's own entry, not a copy, so a change made through it
        // would show for every user of that product.
        item->productData = const_cast<ProductData*>(data);
        item->currentPrice = price;
        made.push_back(item);
    }
    counter->AddProductToCheckout(made);
    Frames(60);
    return client;
}

void CheckoutFixture::StepBehindTheCounter(Checkout* counter) {
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    PlayerObject* body = Body();
    ASSERT_TRUE(interaction && body);
    // A failed ASSERT leaves only this method; the calling test carries on.
    ASSERT_FALSE(interaction->OperablePosition.empty()) << "the counter's standing point joined";
    glm::vec3 spot = interaction->OperablePosition.front()->position();
    // Keeps the body's own height, so the marker's height neither lifts nor sinks the player.
    spot.y = body->transform().position().y;
    body->MoveToAndLookAt(spot, counter->OperableLookAt());
    Frames(90);
    ASSERT_EQ(interaction->toInteract.get(), counter) << "the aim rests on the counter";
    TapCentre();
    ASSERT_TRUE(counter->playerInCheckout);
    Frames(60);
}

int CheckoutFixture::ScanCounter(Checkout* counter) {
    // Gathered before the first tap, since scanning may change the counter's list. Each Ref is
    // tested again on its turn in case the item has gone.
    std::vector<engine::Ref<ShopProduct>> waiting;
    for (const auto& item : counter->checkoutedProducts)
        if (item && item->CanInteract) waiting.emplace_back(item.get());
    int tapped = 0;
    for (const auto& item : waiting) {
        if (!item) continue;
        TapWorld(item->transform().position() + glm::vec3(0, 0.03f, 0));
        // An item destroyed by its tap counts as scanned too.
        EXPECT_TRUE(!item || !item->CanInteract) << "scanned";
        ++tapped;
    }
    return tapped;
}

int CheckoutFixture::Cents(std::string text) {
    if (!text.empty() && text.front() == '$') text.erase(0, 1);
    // Rounds because the product can fall just short: "$0.29" gives 28.999..., which a plain cast
    // would cut to 28. Text without a number makes stod throw.
    return static_cast<int>(std::lround(std::stod(text) * 100.0));
}

void CheckoutFixture::TypeOnTerminal(int cents) {
    const BaseUIScreen* pad = Hub()->TerminalScreen.get();
    // The two cent digits are written separately to keep a leading zero: 1205 becomes "12.05", not
    // "12.5".
    const std::string amount =
        std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
    for (char digit : amount) TapWidget(pad, digit == '.' ? "KeyDot" : std::string("Key") + digit);
    TapWidget(pad, "ConfirmKey");
}

void CheckoutFixture::GiveChange(int cents) {
    const BaseUIScreen* pad = Hub()->GiveChangeScreen.get();
    struct Piece {
        const char* key;
        int cents;
    };
    static constexpr Piece kPieces[] = {{"Bill50", 5000}, {"Bill20", 2000}, {"Bill10", 1000},
                                        {"Bill5", 500},   {"Bill1", 100},   {"Coin25", 25},
                                        {"Coin10", 10},   {"Coin5", 5},     {"Coin1", 1}};
    for (const Piece& piece : kPieces) {
        // Taking 6841 cents taps 50, 10, 5, 1, 1, 1, then 25, 10, 5, 1. The one-cent coin comes
        // last, so a positive amount ends at exactly zero; zero taps nothing.
        for (; cents >= piece.cents; cents -= piece.cents) TapWidget(pad, piece.key);
    }
}

void CheckoutFixture::CountOutChange(int cents) {
    GiveChange(cents);
    TapWidget(Hub()->GiveChangeScreen.get(), "ConfirmButton");
}
