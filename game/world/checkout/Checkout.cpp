/*
 * Runs one counter from queue to payment. Customers join a list matched by index to fixed spots,
 * and StartCheckout clears the counter for the one to be served. AddProductToCheckout lists
 * products, and OnProductScanned adds the price of a listed one to currentPayment; once none is
 * listed and the customer wants no more, the customer is told to pay. StartPayment opens the card
 * or cash path, and both end in HandlePaymentCorrect, which frees the queue place and schedules
 * the display reset. Customers, products and models are held through references that can go empty,
 * so they are checked or filtered before use.
 */
#include "world/checkout/Checkout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "ui/MainUIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/ClientManager.h"
#include "world/customers/StoreClient.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerManager.h"
#include "world/products/ShopProduct.h"

namespace {
// Lists the configurable fields by name. The queue, the products on the counter and the running
// amounts are left out because they are state built up during play.
const auto reg = engine::RegisterComponent<Checkout>("Checkout")
                     .Base<Interactable>()
                     .Field("queuePositions", &Checkout::queuePositions)
                     .Field("CheckoutAction", &Checkout::CheckoutAction)
                     .Field("LeaveAction", &Checkout::LeaveAction)
                     .Field("toPayAmount", &Checkout::toPayAmount)
                     .Field("lookAt", &Checkout::lookAt)
                     .Field("viewLowering", &Checkout::viewLowering)
                     .Field("operableDistance", &Checkout::operableDistance)
                     .Field("CashPaymentView", &Checkout::CashPaymentView)
                     .Field("changeSpawnPoint", &Checkout::changeSpawnPoint)
                     .Field("changePoint", &Checkout::changePoint)
                     .Field("safetyChangeLimit", &Checkout::safetyChangeLimit)
                     .Field("PaymentCorrect", &Checkout::PaymentCorrect)
                     .Field("CardPaymentView", &Checkout::CardPaymentView)
                     .Field("TerminalValue", &Checkout::TerminalValue)
                     .Field("CardPos", &Checkout::CardPos);

// The pads reach the checkout the player operates through the interaction system.
const bool deskLinked = [] {
    // The lookup runs on every call rather than once here, since this initializer runs at static
    // initialization and the operated checkout changes during play.
    Interfaces::IPaymentDesk::current = []() -> Interfaces::IPaymentDesk* {
        auto* interaction = InteractionSystem::Instance.get();
        return interaction ? interaction->CurrentCheckout() : nullptr;
    };
    return true;
}();

// Amounts closer than this count as equal, because sums of float cents are rarely exact. It is
// well below one cent, so a real one-cent difference is still noticed.
constexpr float kPriceTolerance = 0.001f;
// Lower bound on the player's dollars after a payment that costs the player money; see
// ConfirmChange.
constexpr float kMinimumDollarsAfterChange = 10.0f;
constexpr float kChangeSpread = 0.03f;
constexpr float kChangeStep = 0.001f;
constexpr float kChangeFlyTime = 0.3f;
constexpr float kScannableDelay = 0.5f;
// Both limits bound the loop in GetCashReceived: it stops after three accepted values, or after
// ten draws when too many are refused.
constexpr int kMaxCashExtras = 3;
constexpr int kMaxCashDraws = 10;
const glm::vec3 kSignScale{0.26f, 0.45f, 0.1f};

// Returns none while there is no game manager, so callers test the result before using it.
MainUIManager* Hub() {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}

void PlayEffect(PlayerEffect effect) {
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayPlayerEffect(effect);
}

void Hint(InitialIteractionHint hint, bool shiftLeft) {
    if (auto* tutorial = TutorialManager::Instance.get())
        tutorial->ShowInitialInteractionHint(hint, shiftLeft);
}

std::string Dollars(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(amount));
    return text;
}

// Shrinks the model away while flying it to the point, then destroys it.
void FlyAway(engine::GameObject* model, const glm::vec3& to) {
    // The callback holds a reference instead of the raw pointer, because the model may be
    // destroyed by something else before the flight ends.
    engine::Ref<engine::GameObject> target = model;
    engine::Transform* t = &model->transform();
    engine::Tweens::Sequence(t)
        .Append(engine::Tweens::Scale(t, glm::vec3(0.0f), kChangeFlyTime))
        .Join(engine::Tweens::Move(t, to, kChangeFlyTime))
        .OnComplete([target] {
            if (target) engine::Destroy(target.get());
        });
}
}  // namespace

void Checkout::Awake() {
    Interactable::Awake();
    // Gives the pile a valid base before the first customer; StartCheckout sets it again for each
    // one.
    if (changePoint) currentChangePoint = changePoint->position();
}

const ActionData* Checkout::GetDefaultAction() {
    auto* interaction = InteractionSystem::Instance.get();
    return interaction ? interaction->GetAction(CheckoutAction) : nullptr;
}

// Empty unless the player operates this checkout, so playerInCheckout must be set before the
// actions are refreshed. The move-on action comes first and needs more than one operable; the
// leave action follows.
std::vector<const ActionData*> Checkout::GetAvailableActions() {
    std::vector<const ActionData*> actions;
    auto* interaction = InteractionSystem::Instance.get();
    if (!playerInCheckout || !interaction) return actions;
    if (interaction->GetOperableCount() > 1) {
        const ActionType moveOn = interaction->FindOutActionTypeForMoveOn();
        if (moveOn != ActionType::NONE) {
            if (const ActionData* action = interaction->GetAction(moveOn)) actions.push_back(action);
        }
    }
    if (const ActionData* leave = interaction->GetAction(LeaveAction)) actions.push_back(leave);
    return actions;
}

glm::vec3 Checkout::OperableLookAt() {
    return lookAt ? lookAt->position() : transform().position();
}

// Switches the listed products on when the player enters and off when the player leaves. Switching
// off also hides the outline, so a product aimed at during the exit does not stay highlighted.
void Checkout::SetProductsScannable(bool scannable) {
    for (const auto& product : checkoutedProducts) {
        ShopProduct* item = product.get();
        if (!item) continue;
        if (scannable) {
            item->SetCanBeScanned(true);
        } else {
            item->ReadyForInteraction = false;
            item->CanInteract = false;
            item->ShowOutline(false);
        }
    }
}

// Makes this the operated checkout. CanInteract goes off so that the counter itself cannot be
// tapped again while operated, and Leave turns it back on. It also runs from CheckoutProduct once
// the last product has landed, so it has to tolerate being called while the player is already
// here.
void Checkout::Enter() {
    CanInteract = false;
    playerInCheckout = true;
    if (auto* interaction = InteractionSystem::Instance.get()) {
        interaction->SetCurrentCheckout(this);
        interaction->FindOutOperable(static_cast<const ProductData*>(nullptr));
    }
    if (PlayerManager* manager = PlayerManager::Instance.get())
        manager->MovePlayerToFixedPosition(this, true);
    if (auto* ui = Hub()) {
        ui->RequestShowDelivery(true);
        ui->RequestShowTutorial(true);
    }
    // Comes after playerInCheckout is set; otherwise GetAvailableActions would return an empty
    // list.
    RefreshActions();
    // Drops products that no longer exist, so the emptiness test below does not show the scan hint
    // for a counter with nothing to scan.
    std::erase_if(checkoutedProducts, [](const auto& product) { return !product; });
    SetProductsScannable(true);
    if (!checkoutedProducts.empty()) Hint(InitialIteractionHint::TapToScan, false);
}

void Checkout::Leave() {
    CanInteract = true;
    playerInCheckout = false;
    SetProductsScannable(false);
}

void Checkout::RefreshActions() {
    if (auto* ui = Hub()) ui->ShowAvailableActions(GetAvailableActions());
}

// A destroyed customer leaves an empty reference in the queue. Dropping it keeps list indexes in
// line with the queue spots.
void Checkout::ForgetGoneClients() {
    std::erase_if(clientsQueue, [](const auto& client) { return !client; });
}

// Uses the count of living customers as the index of the free spot. With four spots and a queue of
// A, a gone customer and C, the length is 2, so the third spot is returned.
engine::Transform* Checkout::GetNextQueuePosition() const {
    const size_t queued = static_cast<size_t>(GetQueueLength());
    return queued < queuePositions.size() ? queuePositions[queued].get() : nullptr;
}

void Checkout::AddToQueue(StoreClient* cl) {
    if (!cl) return;
    // Compacts first, so the new customer's index equals the length GetNextQueuePosition counted.
    // In the example there, the newcomer lands at index 2.
    ForgetGoneClients();
    clientsQueue.emplace_back(cl);
}

// A checkout without any spots counts as full, since 0 >= 0.
bool Checkout::HasMaxQueue() const {
    return static_cast<size_t>(GetQueueLength()) >= queuePositions.size();
}

int Checkout::GetQueueLength() const {
    return static_cast<int>(
        std::count_if(clientsQueue.begin(), clientsQueue.end(), [](const auto& client) { return !!client; }));
}

// Skips gone customers, so the first living one is the head even before the list is compacted. A
// null customer is never the head.
bool Checkout::CheckCanCheckout(StoreClient* cl) const {
    for (const auto& client : clientsQueue) {
        if (client) return cl && client.get() == cl;
    }
    return false;
}

void Checkout::RemoveFromQueue(StoreClient* client) {
    // Gone entries are erased together with the customer, which is why the loop below can
    // dereference each remaining one. With a null client this is just a compaction.
    std::erase_if(clientsQueue, [client](const auto& queued) { return !queued || queued.get() == client; });
    for (size_t i = 0; i < clientsQueue.size() && i < queuePositions.size(); ++i) {
        clientsQueue[i]->MoveInQueue(queuePositions[i].get());
    }
}

engine::Transform* Checkout::GetCheckoutPosition() const {
    return queuePositions.empty() ? nullptr : queuePositions.front().get();
}

// Leftover products are consumed before their list is cleared, because the list is what leads to
// them. The spots are then released and the amounts zeroed, so nothing from the previous customer
// enters the new total.
void Checkout::StartCheckout(StoreClient* cl) {
    for (const auto& product : checkoutedProducts) {
        if (product) ShopProduct::Consume(product->gameObject());
    }
    checkoutedProducts.clear();
    if (auto* positions = ProductPositionsManager::Instance.get()) positions->CleanUp();
    currentPayment = 0.0f;
    UpdateToPay();
    changeModels.clear();
    currentChange = 0.0f;
    // Tells a ResetView still waiting from the previous payment to leave the amount alone;
    // otherwise it would zero the new customer's total up to a second later.
    resetingView = false;
    if (changePoint) currentChangePoint = changePoint->position();
    currentClient = cl;
}

// Joins the placements into one sequence, so the products move together and the caller can attach
// a completion to the whole batch. Products are listed at once, before they land. Without a spots
// manager the error is logged and they are still listed, with no spot.
engine::SequenceHandle Checkout::AddProductToCheckout(const std::vector<ShopProduct*>& products) {
    engine::SequenceHandle placement = engine::Tweens::Sequence(&transform());
    auto* positions = ProductPositionsManager::Instance.get();
    engine::Ref<Checkout> self = this;
    for (ShopProduct* product : products) {
        if (!product) continue;
        product->gameObject()->SetActive(true);
        engine::Transform* spot = positions ? positions->GetNextFreeSlot(product) : nullptr;
        if (!positions) engine::Log::Error("Checkout: no counter spots manager");
        placement.Join(product->PlaceOnSpot(spot, 0.1f, false));
        engine::Ref<ShopProduct> item = product;
        // The checkout or the product may be gone when the delay ends, hence the two checks.
        // playerInCheckout is read at that moment, so a player who left meanwhile does not get
        // tappable products.
        withIn(kScannableDelay, [self, item] {
            if (!self || !item) return;
            item->SetReadyForInteraction(self->playerInCheckout);
            item->myCheckout = self.get();
            if (self->playerInCheckout && self->checkoutedProducts.size() == 1)
                Hint(InitialIteractionHint::TapToScan, false);
        });
        checkoutedProducts.emplace_back(product);
    }
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
    return placement;
}

// Takes the product off its shelf, registers it with the customer and sends it to the counter.
// Each completed placement asks whether the customer has everything: earlier ones stop there,
// while the last lets the customer ask for more and puts the player into operating mode. With no
// customer, Enter still runs.
Shelf* Checkout::CheckoutProduct(ShopProduct* product) {
    if (!product) return nullptr;
    Shelf* shelf = product->TakeFromShelf();
    if (StoreClient* client = currentClient.get()) client->RegisterProductAsBought(product);
    engine::Ref<Checkout> self = this;
    AddProductToCheckout({product}).OnComplete([self] {
        if (!self) return;
        StoreClient* client = self->currentClient.get();
        if (client && !client->AllProductsWereBrought()) return;
        if (client) client->AskForProductIfAny();
        self->Enter();
    });
    return shelf;
}

// Adds up the amount due. Scanning listed products of 3.50 and 3.80 takes currentPayment from 0 to
// 3.50 and then 7.30. A product that is not listed adds nothing, so the same one cannot be charged
// twice.
bool Checkout::OnProductScanned(ShopProduct* pr, bool consumeWhenDone, bool playSound) {
    if (!pr) return false;
    StoreClient* client = currentClient.get();
    if (!client) {
        std::string line = "Checkout: no customer to scan ";
        line += pr->objectName();
        engine::Log::Info(line);
        return false;
    }
    if (consumeWhenDone) ShopProduct::Consume(pr->gameObject());
    auto listed = std::find_if(checkoutedProducts.begin(), checkoutedProducts.end(),
                               [pr](const auto& product) { return product.get() == pr; });
    if (listed == checkoutedProducts.end()) return false;
    checkoutedProducts.erase(listed);
    std::erase_if(checkoutedProducts, [](const auto& product) { return !product; });
    currentPayment += pr->currentPrice;
    UpdateToPay();
    // An empty counter is not enough: the customer may still have products to buy, and payment
    // must wait until those are scanned too.
    if (checkoutedProducts.empty() && client->NextProductsToBuy().empty()) {
        client->StartPayment();
        if (auto* ui = Hub()) ui->ShowAvailableActions({});
    }
    if (playSound) PlayEffect(PlayerEffect::SCAN);
    return true;
}

void Checkout::ScanAll(bool consumeWhenDone, bool playSound) {
    // Works on a copy, because OnProductScanned erases from checkoutedProducts and would
    // invalidate the loop's iterators.
    const std::vector<engine::Ref<ShopProduct>> counter = checkoutedProducts;
    for (const auto& product : counter) {
        if (product) OnProductScanned(product.get(), consumeWhenDone, playSound);
    }
}

void Checkout::UpdateToPay() {
    if (toPayAmount) toPayAmount->setText(Dollars(currentPayment));
}

// Expects currentPayment to be final, since the change due is derived from it. The card path
// returns early and leaves the change amounts untouched.
void Checkout::StartPayment(CheckoutType type) {
    auto* ui = Hub();
    if (type == CheckoutType::Card) {
        if (CardPaymentView) CardPaymentView->SetActive(true);
        if (ui) ui->ShowTerminal();
        Hint(InitialIteractionHint::EnterPayment, true);
        PlayEffect(PlayerEffect::TERMINAL_START);
        return;
    }
    if (CashPaymentView) CashPaymentView->gameObject()->SetActive(true);
    currentChange = 0.0f;
    const float received = GetCashReceived(currentPayment);
    requiredChange = received - currentPayment;
    // Also puts the given amount back to 0.00, matching the currentChange reset above.
    if (CashPaymentView) CashPaymentView->SetReceivedAndChange(received, requiredChange);
    if (ui) ui->ShowGiveChange();
    Hint(InitialIteractionHint::GiveTheChange, true);
    PlayEffect(PlayerEffect::CASHIER_DRAWER);
}

// Adds random extras to the expense and returns the total handed over. A value must be below the
// running total, which grows, so larger ones can pass later. From 7.30, a 20 is refused, then 5,
// 10 and 0.25 give 12.30, 22.30 and 22.55, leaving 15.25 as change. A drawn 0 uses up one of the
// three extras, and an expense of 0 accepts nothing.
float Checkout::GetCashReceived(float expense) {
    constexpr int kValues = static_cast<int>(std::size(kCashValues));
    float added = 0.0f;
    int accepted = 0;
    for (int draws = 0; draws < kMaxCashDraws && accepted < kMaxCashExtras; ++draws) {
        const float value = kCashValues[engine::Random::Range(0, kValues)];
        if (value < expense && added + value < safetyChangeLimit) {
            expense += value;
            added += value;
            ++accepted;
        }
    }
    return expense;
}

bool Checkout::CanGiveMoreChange(float value) {
    // The limit itself is excluded: with 100, adding 5 to 90 is allowed, but adding 5 to 95 is
    // not.
    return currentChange + value < safetyChangeLimit;
}

// Counts the money and flies a model onto the pile. A missing prefab is logged and not counted,
// whereas the amount stands even if no model could be created. The limit is not tested here;
// CanGiveMoreChange is the separate test for it.
void Checkout::AddMoreChange(const engine::TemplateRef& money, float val) {
    const engine::Template* prefab = money.get();
    if (!prefab) {
        std::string line = "Checkout: no model for a change of ";
        line += Dollars(val);
        engine::Log::Error(line);
        return;
    }
    currentChange += val;
    engine::GameObject* model = engine::Instantiate(*prefab, changePoint.get());
    if (model) {
        engine::Transform* t = &model->transform();
        // The model is parented to the pile but starts at the spawn point, so the move below is
        // visible.
        if (changeSpawnPoint) t->setPosition(changeSpawnPoint->position());
        t->setRotation(glm::quat(1, 0, 0, 0));
        const glm::vec2 spread = engine::Random::InsideUnitCircle();
        const glm::vec3 landing{currentChangePoint.x + kChangeSpread * spread.x, currentChangePoint.y,
                                currentChangePoint.z + kChangeSpread * spread.y};
        engine::Tweens::Sequence(t)
            .Append(engine::Tweens::Move(t, landing, kChangeFlyTime))
            .Join(engine::Tweens::Rotate(t, {0.0f, engine::Random::Value() * 360.0f, 0.0f}, kChangeFlyTime));
        // Each piece lands slightly higher than the one before, so the models stack instead of
        // overlapping; the tenth lands 0.009 above the first.
        currentChangePoint.y += kChangeStep;
        changeModels.emplace_back(model);
    }
    if (CashPaymentView) CashPaymentView->UpdateGiving(currentChange);
}

// Takes back what was given but keeps requiredChange, so the player can start counting again for
// the same payment.
void Checkout::ResetChange() {
    const glm::vec3 back = changeSpawnPoint ? changeSpawnPoint->position() : transform().position();
    for (const auto& model : changeModels) {
        if (model) FlyAway(model.get(), back);
    }
    // The flights destroy their own models, so the list can be emptied at once and new change
    // starts with a fresh one.
    changeModels.clear();
    currentChange = 0.0f;
    if (CashPaymentView) CashPaymentView->UpdateGiving(0.0f);
}

// Refused results leave the given change and its models in place, so the player can correct the
// amount. Too little is refused beyond the tolerance; too much is accepted as long as the player
// can afford it.
GiveChangeResult Checkout::ConfirmChange() {
    if (currentChange < requiredChange && requiredChange - currentChange >= kPriceTolerance) {
        PlayEffect(PlayerEffect::PAYMENT_WRONG);
        return GiveChangeResult::NOT_ENOUGH;
    }
    // The first two terms make up the cash received. With 22.55 received and 16.25 given back,
    // income is 6.30 instead of the 7.30 due, so the player bears the excess.
    const float income = requiredChange + currentPayment - currentChange;
    DataSaver* saver = DataSaver::Instance.get();
    const float dollars = saver ? saver->GetDollars() : 0.0f;
    // Giving 30 on 22.55 makes income -7.45. A player with 15 dollars would keep 7.55 and is
    // refused, while one with 20 keeps 12.55 and may go on. Without a saver the balance counts as
    // 0, so any negative income is refused.
    if (income < 0.0f && income + dollars < kMinimumDollarsAfterChange) return GiveChangeResult::TOO_MUCH;
    const StoreClient* client = currentClient.get();
    // Aims above the customer's origin, or above the counter when the customer is gone.
    const glm::vec3 to =
        (client ? client->transform().position() : transform().position()) + glm::vec3(0, 1.5f, 0);
    for (const auto& model : changeModels) {
        if (model) FlyAway(model.get(), to);
    }
    changeModels.clear();
    HandlePaymentCorrect(income);
    return GiveChangeResult::OK;
}

// A wrong amount changes nothing and leaves the terminal view open for another try: with 7.30 due,
// 7.31 is refused.
bool Checkout::TryPayWithCard(float value) {
    if (std::fabs(value - currentPayment) >= kPriceTolerance) return false;
    if (CardPaymentView) CardPaymentView->SetActive(false);
    HandlePaymentCorrect(value);
    return true;
}

void Checkout::UpdateTerminalVal(const std::string& val) {
    if (TerminalValue) TerminalValue->setText(val);
}

// Shared end of both payment kinds. The customer is sent off before the queue closes up, so those
// behind walk to their new spots, and the payment still completes when the customer no longer
// exists.
void Checkout::HandlePaymentCorrect(float income) {
    StoreClient* client = currentClient.get();
    if (auto* clients = ClientManager::Instance.get(); clients && client) clients->LeaveShop(client);
    RemoveFromQueue(client);
    if (CashPaymentView) CashPaymentView->gameObject()->SetActive(false);
    if (engine::Transform* sign = PaymentCorrect.get()) {
        sign->gameObject()->SetActive(true);
        sign->setLocalScale(glm::vec3(0.0f));
        // The sign grows for 0.3 s, holds, and shrinks from 0.7 s to 1.0 s, which is when
        // ResetView deactivates it. Changing one of these times means changing the other.
        engine::Tweens::Sequence(sign)
            .Append(engine::Tweens::Scale(sign, kSignScale, 0.3f))
            .Insert(0.7f, engine::Tweens::Scale(sign, glm::vec3(0.0f), 0.3f));
    }
    StartRoutine(ResetView(1.0f));
    if (auto* game = GameManager::Instance.get()) game->OnCheckoutCompleted(income, GetAvailableActions());
    PlayEffect(PlayerEffect::PAYMENT_OK);
}

// Leaves the paid amount on display for the given time. The sign is hidden in either case, but the
// amount is zeroed only if StartCheckout has not cleared resetingView meanwhile, because by then
// it belongs to the next customer.
engine::Routine Checkout::ResetView(float time) {
    resetingView = true;
    co_await engine::WaitForSeconds(time);
    if (PaymentCorrect) PaymentCorrect->gameObject()->SetActive(false);
    if (resetingView) {
        currentPayment = 0.0f;
        UpdateToPay();
    }
}
