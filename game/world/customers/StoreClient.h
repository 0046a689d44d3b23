#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/checkout/CheckoutType.h"
#include "world/customers/ClientDestination.h"
#include "world/customers/EmojiType.h"

class Checkout;
class ClientModel;
class EmojiBubble;
class PaymentObject;
class ProductData;
class Shelf;
class ShelvesList;
class ShopProduct;
class WalkingClient;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One customer inside the store: walks to the self-service parts holding what it wants, takes what it finds
// affordable, queues at the best checkout, asks the clerk for counter products, pays and leaves with a mood.
class StoreClient : public CoffeeBaseBehaviour {
public:
    // Arrival distance and test delay of every move.
    static constexpr float kMoveArea = 0.1f;
    static constexpr float kMoveCheck = 0.1f;
    // Horizontal distance from a part's standing point that counts as having reached it.
    static constexpr float kAtShelf = 0.2f;
    // Queue moves that find no path are tried this many times, a second apart, before the customer leaves.
    static constexpr int kQueueMoveTries = 3;
    // Seconds between polls of a head customer waiting for the clerk.
    static constexpr float kClerkPoll = 0.5f;

    // Where taken items go (the bag), where an item is held while taken, where the payment is held and
    // where failure texts appear.
    engine::Ref<engine::Transform> BoughtProductParent;
    engine::Ref<engine::Transform> HandProductPos;
    engine::Ref<engine::Transform> MoneyPos;
    engine::Ref<engine::Transform> InfoPos;
    engine::Ref<WalkingClient> walkingClient;
    engine::Ref<ClientModel> clientModel;
    // The cupboard part being walked to or taken from.
    engine::Ref<ShelvesList> nextCupboard;
    // The checkout queued at.
    engine::Ref<Checkout> checkout;
    ClientDestination currentDestination = ClientDestination::Shelf;
    float rotateSpeed = 360;  // degrees per second
    // The wanted products, first wanted first.
    std::vector<ProductData*> clientsShoppingList;
    // The counter products of the current request to the clerk (grouped requests only).
    std::vector<ProductData*> productsToTakeFromCupboard;
    // Items taken from shelves or handed over by the clerk.
    std::vector<engine::Ref<ShopProduct>> boughtProducts;
    CheckoutType currentCheckoutType = CheckoutType::Cash;
    int doneWents = 0;         // cupboard walks started
    int maxWents = 10;         // most cupboard walks
    float nextTryTimeout = 8;  // seconds before retrying to reach a checkout
    int maxTries = 10;         // most retries to reach a checkout
    int currentTriess = 0;     // retries made
    float noClerkTime = 0;     // engine time waiting for the clerk began; 0: not begun
    int noClerkStages = 0;     // impatience stages shown
    float noClerkMaxWait = 0;  // this customer's patience, s
    engine::Ref<EmojiBubble> emoji;
    // The card laid on the counter terminal.
    engine::Ref<engine::GameObject> cardObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The counter products the clerk is asked for now: the current group, or the first wish.
    std::vector<ProductData*> NextProductsToBuy() const;

    bool StartShopping(const std::vector<ProductData*>& productsToBuys);
    bool UpdateShoppingList(const std::vector<ProductData*>& productsToBuys);
    bool GoToNextShelf();
    bool GoToCupboard(ShelvesList* board);
    bool GoToCheckout();
    bool GoToCheckout(Checkout* ch);
    // Steps to the queue spot; a spot without a path is tried again a few times before the customer leaves.
    bool MoveInQueue(engine::Transform* pos);
    void OnDestinationReached();
    engine::TweenHandle OrientAt(engine::Transform* target);
    engine::TweenHandle OrientAtCheckout();

    void HandleShelfReached();
    void BuyProduct();
    // Takes the item: listed as bought, the next equal wish crossed off, its price fixed, into the bag.
    void RegisterProductAsBought(ShopProduct* prod);
    void CheckShowToExpensive(ShelvesList* cup);
    void ShowToExpensiveInfo(const std::string& product, float showFor);
    void ShowFailureInfo(const std::string& lab, float showFor);

    void ScheduleNextAction();
    bool HandleCannotGoToCheckout(float showFor);

    void HandleCheckoutQueueReached();
    bool CanRequest() const;
    bool HandleQueueImpatience();
    void AskForProductIfAny();
    void AskForProductsIfAny();
    bool AllProductsWereBrought() const { return productsToTakeFromCupboard.empty(); }
    static EmojiType FindOutEmoji(const std::vector<ProductData*>& products);

    // Holds out a card or cash for the player to tap.
    void StartPayment();
    CheckoutType GetCheckoutType() const;
    // The card is laid on the checkout's terminal and the card payment starts.
    void PayByCard(engine::Transform* card);
    void PayByCash();
    // Sent away by the customer manager: a last mood, the card taken back, the walk out.
    void LeaveShop(engine::Transform* leave);

private:
    bool Move(const glm::vec3& destination);
    void Leave();
    // Removes the wishes no station offers.
    void DropUnservableWishes();
    // Puts an item popped from a shelf but not yet taken back onto that shelf.
    void ReturnPendingItem();

    // The item popped from a shelf and not yet taken, with its shelf.
    engine::Ref<ShopProduct> pendingItem_;
    engine::Ref<Shelf> pendingShelf_;
    int queueMoveFailures_ = 0;
    // Gave up waiting for the clerk.
    bool leftFurious_ = false;
};
