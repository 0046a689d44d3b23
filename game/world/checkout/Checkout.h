#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/IPaymentDesk.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "world/capabilities/ILeavable.h"
#include "world/capabilities/IOperable.h"
#include "world/capabilities/Interactable.h"
#include "world/checkout/CheckoutType.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class ChangeLabels;
class Shelf;
class ShopProduct;
class StoreClient;

// A checkout counter: a queue of customers on fixed spots, the counter the head customer's products land
// on, scanning them into the amount due, and the card or cash payment with change that ends the checkout.
class Checkout : public Interactable,
                 public Interfaces::IOperable,
                 public ILeavable,
                 public Interfaces::IPaymentDesk {
public:
    // The queue spots, head first; their count is the queue capacity.
    std::vector<engine::Ref<engine::Transform>> queuePositions;
    // The action offered when aimed at (default action).
    ActionType CheckoutAction = ActionType::USE;
    // The leave action offered while operated.
    ActionType LeaveAction = ActionType::LEAVE;
    // The counter display of the amount due.
    engine::Ref<engine::TextMesh> toPayAmount;
    // The queued customers, head first.
    std::vector<engine::Ref<StoreClient>> clientsQueue;
    // The products on the counter not yet scanned.
    std::vector<engine::Ref<ShopProduct>> checkoutedProducts;
    // The amount due, in dollars.
    float currentPayment = 0.0f;
    // The customer being served; reads as none once that customer is gone.
    engine::Ref<StoreClient> currentClient;
    // The player operates this checkout.
    bool playerInCheckout = false;
    // The point the player's view is turned to while operating.
    engine::Ref<engine::Transform> lookAt;
    // How far the player's view is lowered while operating.
    float viewLowering = 0.15f;
    // Distance from the look-at point at which the player is placed.
    float operableDistance = 0.6f;

    // The counter display of a cash payment.
    engine::Ref<ChangeLabels> CashPaymentView;
    // Where bill and coin models appear and where taken-back ones fly to.
    engine::Ref<engine::Transform> changeSpawnPoint;
    // Parent and base point of the pile of given change.
    engine::Ref<engine::Transform> changePoint;
    // Where the next given bill or coin lands.
    glm::vec3 currentChangePoint{0.0f};
    // The bill and coin models now on the counter.
    std::vector<engine::Ref<engine::GameObject>> changeModels;
    // The change given so far.
    float currentChange = 0.0f;
    // The change due.
    float requiredChange = 0.0f;
    // Customer extras and the change given stay strictly below this.
    float safetyChangeLimit = 100.0f;
    // The sign shown after a correct payment.
    engine::Ref<engine::Transform> PaymentCorrect;
    // The counter terminal, shown during a card payment.
    engine::Ref<engine::GameObject> CardPaymentView;
    // The counter terminal's display of the typed amount.
    engine::Ref<engine::TextMesh> TerminalValue;
    // Where the customer's card is laid.
    engine::Ref<engine::Transform> CardPos;
    // A view reset after a payment is pending.
    bool resetingView = false;

    void Awake() override;

    // Operating (player side).
    void OnInteractionAction() override { Enter(); }
    const ActionData* GetDefaultAction() override;
    std::vector<const ActionData*> GetAvailableActions() override;
    glm::vec3 OperableLookAt() override;
    engine::Transform* GetApproachPosition() override { return nullptr; }
    float OperableDistance() override { return operableDistance; }
    float OperableViewLowering() override { return viewLowering; }
    std::vector<ProductData*> GetAvailableProducts() override { return {}; }
    void Enter() override;
    void Leave() override;
    void RefreshActions();

    // Queue (customer side).
    // The spot after the last queued customer; none when the queue is full.
    engine::Transform* GetNextQueuePosition() const;
    void AddToQueue(StoreClient* cl);
    virtual bool HasMaxQueue() const;
    virtual int GetQueueLength() const;
    // The customer is queued here and is the head.
    bool CheckCanCheckout(StoreClient* cl) const;
    // Removes the customer; the others walk to the spots of their new places.
    void RemoveFromQueue(StoreClient* client);
    engine::Transform* GetCheckoutPosition() const;

    // Serving a customer.
    // Clears the counter and the payment state for a new head customer.
    void StartCheckout(StoreClient* cl);
    // Jumps the products onto the counter spots; they become tappable 0.5 s after they are listed.
    engine::SequenceHandle AddProductToCheckout(const std::vector<ShopProduct*>& products);
    // The player hands a counter product to the served customer; returns the shelf it came from.
    virtual Shelf* CheckoutProduct(ShopProduct* product);
    // A tapped counter product: consumed, and its price added when it was listed; false when not listed.
    virtual bool OnProductScanned(ShopProduct* pr, bool consumeWhenDone, bool playSound);
    virtual void ScanAll(bool consumeWhenDone, bool playSound);
    // Shows the amount due as "$0.00".
    void UpdateToPay();

    // Payment.
    void StartPayment(CheckoutType type);
    // The cash the customer hands over for the expense: up to 3 extras in at most 10 draws.
    float GetCashReceived(float expense);
    bool CanGiveMoreChange(float value) override;
    void AddMoreChange(const engine::TemplateRef& money, float val) override;
    void ResetChange() override;
    GiveChangeResult ConfirmChange() override;
    bool TryPayWithCard(float value) override;
    void UpdateTerminalVal(const std::string& val) override;
    float SafetyChangeLimit() const override { return safetyChangeLimit; }
    // Sends the customer off, frees its place, shows the sign and reports the income.
    void HandlePaymentCorrect(float income);

    // Bill and coin values a customer may add, in draw order.
    static constexpr float kCashValues[] = {0.0f, 0.01f, 0.05f, 0.1f,  0.25f, 0.5f,
                                            1.0f, 5.0f,  10.0f, 20.0f, 50.0f};

private:
    engine::Routine ResetView(float time);
    void SetProductsScannable(bool scannable);
    void ForgetGoneClients();
};
