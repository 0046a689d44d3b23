#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/checkout/CheckoutType.h"

class Checkout;
class PaymentObject;
class ProductData;
class ShopProduct;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A customer shopping in the store. Stand-in until customers are built: its wishes and the way it pays are
// set from outside; it steps along the queue at once, and pays with an object made at its own position.
class StoreClient : public CoffeeBaseBehaviour {
public:
    // The wanted products, first wanted first.
    std::vector<ProductData*> clientsShoppingList;
    // The counter products it still waits for.
    std::vector<ProductData*> NextProductsToBuy;
    // The counter products of the current request to the clerk.
    std::vector<ProductData*> productsToTakeFromCupboard;
    // Items taken from shelves or handed over by the clerk.
    std::vector<engine::Ref<ShopProduct>> boughtProducts;
    // How this customer pays.
    CheckoutType currentCheckoutType = CheckoutType::Cash;
    // The checkout queued at.
    engine::Ref<Checkout> checkout;
    // Where the payment object is held (the customer itself when unset).
    engine::Ref<engine::Transform> MoneyPos;
    // The card laid on the counter terminal.
    engine::Ref<engine::GameObject> cardObj;

    // Takes the item: listed as bought, its wish crossed off and its price fixed.
    void RegisterProductAsBought(ShopProduct* prod);
    bool AllProductsWereBrought() const { return productsToTakeFromCupboard.empty(); }
    // Asks for the next counter product, if any (the stand-in asks nothing).
    void AskForProductIfAny() {}
    // Steps to the queue spot (at once in the stand-in).
    bool MoveInQueue(engine::Transform* pos);
    // Holds out a card or cash object for the player to tap.
    void StartPayment();
    // The card is laid on the checkout's terminal and the card payment starts.
    void PayByCard(engine::Transform* card);
    void PayByCash();
    // Sent away by the customer manager.
    void LeaveShop(engine::Transform* leave);
};
