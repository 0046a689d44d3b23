// The customer at the checkout: queueing, asking for counter products, impatience, paying and leaving.
#include <algorithm>

#include "core/catalogue/ProductData.h"
#include "core/save/DataSaver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/ClientManager.h"
#include "world/customers/ClientModel.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/EmojiManager.h"
#include "world/customers/StoreClient.h"
#include "world/customers/WalkingClient.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/tuning/SettingsManager.h"

namespace {
constexpr float kQueueRetry = 1.0f;
constexpr float kCardMove = 0.5f;
constexpr float kCardBack = 0.5f;
// Shares of the patience after which the bubble changes, in order, with what it then shows.
struct ImpatienceStage {
    // Fraction of noClerkMaxWait, which differs from customer to customer.
    float share;
    EmojiType shows;
};
// Must stay in rising order: HandleQueueImpatience steps through the rows by index and won't show
// a row before the one above it.
constexpr ImpatienceStage kStages[] = {{0.3f, EmojiType::ANXIOUS},
                                       {0.5f, EmojiType::NONE},
                                       {0.75f, EmojiType::FURIOUS},
                                       {0.9f, EmojiType::NONE}};

Grocella* Store() {
    auto* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

void Hint(InitialIteractionHint hint) {
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->ShowInitialInteractionHint(hint, false);
}
}  // namespace

bool StoreClient::GoToCheckout() {
    Grocella* store = Store();
    Checkout* best = store ? store->GetBestCheckout(transform().position()) : nullptr;
    return best && GoToCheckout(best);
}

// Joins the queue only after the walk to its next free spot has begun, so a customer without a
// path never holds a place. The spot is asked for before AddToQueue, while this customer isn't yet
// in the line.
bool StoreClient::GoToCheckout(Checkout* ch) {
    engine::Transform* spot = ch ? ch->GetNextQueuePosition() : nullptr;
    if (!spot || !Move(spot->position())) return false;
    ch->AddToQueue(this);
    currentDestination = ClientDestination::Checkout;
    checkout = ch;
    return true;
}

bool StoreClient::MoveInQueue(engine::Transform* pos) {
    if (!pos) return false;
    if (Move(pos->position())) {
        queueMoveFailures_ = 0;
        currentDestination = ClientDestination::Checkout;
        return true;
    }
    // No path to the new spot: tried again a few times, then the customer gives up its place.
    if (++queueMoveFailures_ >= kQueueMoveTries) {
        // Kept in a local so that the place can be given up after Leave, whatever that does to the
        // checkout field.
        Checkout* queuedAt = checkout.get();
        Leave();
        if (queuedAt) queuedAt->RemoveFromQueue(this);
        return false;
    }
    engine::Ref<StoreClient> self = this;
    engine::Ref<engine::Transform> spot = pos;
    withIn(kQueueRetry, [self, spot] {
        // The customer may have left during the second of waiting; the destination test then drops
        // the retry.
        if (self && spot && self->currentDestination == ClientDestination::Checkout)
            self->MoveInQueue(spot.get());
    });
    return false;
}

// Runs on arrival at a queue spot and again at each clerk poll. A customer behind the head only
// looks around and schedules nothing; its next queue move brings it back here. The head either
// begins its checkout or waits for the clerk.
void StoreClient::HandleCheckoutQueueReached() {
    Checkout* queuedAt = checkout.get();
    if (!queuedAt) return;
    if (!queuedAt->CheckCanCheckout(this)) {
        Grocella* store = Store();
        OrientAt(store ? store->PickUpRandomSpotToLookAround() : nullptr);
        return;
    }
    if (CanRequest()) {
        auto* clients = ClientManager::Instance.get();
        // Counter wishes are drawn only now. UpdateShoppingList ignores an empty draw, so wishes
        // left over from the shelves then stay on the list.
        if (clients) UpdateShoppingList(clients->CreateShoppingList(true));
        DropUnservableWishes();
        // Nothing to pay for and nothing left to ask for: the place is freed and the customer goes
        // without a checkout being started.
        if (clientsShoppingList.empty() && boughtProducts.empty()) {
            queuedAt->RemoveFromQueue(this);
            Leave();
            return;
        }
        queuedAt->StartCheckout(this);
        OrientAtCheckout();
        std::vector<ShopProduct*> items;
        // Handles of items destroyed since they were taken are null and are left out.
        for (const auto& item : boughtProducts) {
            if (item) items.push_back(item.get());
        }
        queuedAt->AddProductToCheckout(items);
        AskForProductIfAny();
        return;
    }
    OrientAtCheckout();
    engine::Ref<StoreClient> self = this;
    withIn(kClerkPoll, [self] {
        if (!self) return;
        Checkout* at = self->checkout.get();
        // Impatience is tested before the next poll, and giving up ends the polling. Otherwise the
        // poll repeats every 0.5 s until CanRequest holds.
        if (self->HandleQueueImpatience()) {
            if (at) at->RemoveFromQueue(self.get());
        } else {
            self->HandleCheckoutQueueReached();
        }
    });
}

// Trims both lists to what the clerk can still bring. Without an interaction system nothing can be
// brought, so all wishes go.
void StoreClient::DropUnservableWishes() {
    // Wishes no station offers (sold out, too expensive on the self-service shelves, never stocked) would
    // keep the customer at the counter for good: it pays for what it has instead.
    auto* interaction = InteractionSystem::Instance.get();
    std::erase_if(clientsShoppingList, [interaction](ProductData* wish) {
        return !wish || !interaction || interaction->SortOutOrderOfOperable(wish).empty();
    });
    // Keeps the current group within the shopping list, so that AllProductsWereBrought doesn't
    // wait for a dropped wish.
    std::erase_if(productsToTakeFromCupboard, [this](ProductData* wish) {
        return std::find(clientsShoppingList.begin(), clientsShoppingList.end(), wish) ==
               clientsShoppingList.end();
    });
}

// A customer with no wishes left needs no clerk to begin. Otherwise the player must be standing in
// the checkout being operated.
bool StoreClient::CanRequest() const {
    if (clientsShoppingList.empty()) return true;
    const auto* interaction = InteractionSystem::Instance.get();
    const Checkout* operated = interaction ? interaction->CurrentCheckout() : nullptr;
    return operated && operated->playerInCheckout;
}

// Measures the wait for the clerk and returns true when the customer has walked out. The first
// call starts the clock and draws the patience; later calls compare against them.
bool StoreClient::HandleQueueImpatience() {
    if (noClerkTime <= 0) {
        noClerkTime = engine::Time::time();
        const auto* settings = SettingsManager::Instance.get();
        noClerkMaxWait = settings ? settings->impatienceDurationForNoClerk : 60.0f;
        if (noClerkMaxWait > 0) {
            noClerkMaxWait *= settings ? settings->impatienceFactor : 1.0f;
            // Adds up to half as much again, so customers don't all give up together. A base of 60
            // s with factor 1 and a draw of 0.5 gives 60 + 0.5 * 60 * 0.5 = 75 s.
            noClerkMaxWait += engine::Random::Value() * noClerkMaxWait * 0.5f;
        }
    }
    // A setting of zero or less turns impatience off: the customer waits without end.
    if (noClerkMaxWait <= 0) return false;
    const float waited = engine::Time::time() - noClerkTime;
    EmojiBubble* bubble = emoji.get();
    if (waited > noClerkMaxWait) {
        if (bubble) bubble->Say(EmojiType::FURIOUS, -1);
        // Set before Leave, because LeaveShop reads it to choose the parting mood.
        leftFurious_ = true;
        Leave();
        return true;
    }
    // With a patience of 75 s the bubble changes after 22.5, 37.5, 56.25 and 67.5 s, and the
    // customer leaves after 75 s. Each stage is shown once; after a long gap between polls several
    // pass in one call and the last one is what remains visible.
    for (int stage = 0; stage < static_cast<int>(std::size(kStages)); ++stage) {
        if (noClerkStages != stage || waited <= kStages[stage].share * noClerkMaxWait) continue;
        if (bubble) bubble->ThinkAbout(kStages[stage].shows, -1);
        ++noClerkStages;
    }
    return false;
}

// Makes the next request to the clerk. While a group is still being brought it only points the
// player at that group's next product; a new request starts once the group is empty.
void StoreClient::AskForProductIfAny() {
    auto* interaction = InteractionSystem::Instance.get();
    if (!productsToTakeFromCupboard.empty()) {
        if (interaction) interaction->FindOutOperable(productsToTakeFromCupboard.front());
        return;
    }
    EmojiBubble* bubble = emoji.get();
    if (bubble) bubble->Hide();
    const auto* settings = SettingsManager::Instance.get();
    if (settings && settings->groupRequestsForSameCupboard) {
        AskForProductsIfAny();
        return;
    }
    ProductData* next = clientsShoppingList.empty() ? nullptr : clientsShoppingList.front();
    if (next && bubble) bubble->Say(FindOutEmoji({next}), -1);
    // With no wish left a null product is passed on, so the interaction system is told that
    // nothing more is wanted.
    if (interaction) interaction->FindOutOperable(static_cast<const ProductData*>(next));
}

// Asks in one go for the largest group of wishes that one station can serve. The group is
// remembered in productsToTakeFromCupboard and shrinks as RegisterProductAsBought crosses items
// off.
void StoreClient::AskForProductsIfAny() {
    auto* interaction = InteractionSystem::Instance.get();
    if (!interaction) return;
    if (clientsShoppingList.empty()) {
        // FindOutOperable is also called with a station below; the cast marks this null as a
        // product.
        interaction->FindOutOperable(static_cast<const ProductData*>(nullptr));
        return;
    }
    auto [operable, products] = interaction->FindOutBiggestGroupOfProducts(clientsShoppingList);
    productsToTakeFromCupboard = products;
    if (EmojiBubble* bubble = emoji.get()) bubble->Say(FindOutEmoji(products), -1);
    interaction->FindOutOperable(operable);
    const ActionType next = interaction->FindOutActionTypeForMoveOn();
    if (next == ActionType::PREPARE_COFFEE) Hint(InitialIteractionHint::BringCoffee);
    if (next == ActionType::BRING_CAKE) {
        Hint(InitialIteractionHint::BringCake);
        // Before the first checkout the hand shows which button brings the cake.
        auto* tutorial = TutorialManager::Instance.get();
        DataSaver* saver = DataSaver::Instance.get();
        // The count is trusted only once the save is loaded, so a player with earlier checkouts
        // isn't taken for a beginner.
        if (tutorial && saver && saver->IsDataLoaded() && saver->GetCheckouts() == 0)
            tutorial->ShowHandOnAction(0);
    }
}

// Picks one icon for the whole request. Products are tried in order, each by class and then by
// category, so the first product's category icon wins over the second product's class icon.
EmojiType StoreClient::FindOutEmoji(const std::vector<ProductData*>& products) {
    const auto* emojis = EmojiManager::Instance.get();
    if (emojis) {
        for (const ProductData* product : products) {
            if (!product) continue;
            const EmojiType byClass = emojis->ProductClassToEmoji(product->Product());
            if (byClass != EmojiType::NONE) return byClass;
            const EmojiType byCategory = emojis->ProductCategoryToEmoji(product->Category());
            if (byCategory != EmojiType::NONE) return byCategory;
        }
    }
    return EmojiType::CATEGORY_CAKE;
}

// The first payment is in cash and the second by card, so the player meets both; after that a draw
// decides. Without a saver the count is taken as 0, which means cash.
CheckoutType StoreClient::GetCheckoutType() const {
    auto* saver = DataSaver::Instance.get();
    const int done = saver ? saver->GetCheckouts() : 0;
    if (done == 0) return CheckoutType::Cash;
    if (done == 1) return CheckoutType::Card;
    return engine::Random::Value() < 0.5f ? CheckoutType::Cash : CheckoutType::Card;
}

void StoreClient::StartPayment() {
    currentCheckoutType = GetCheckoutType();
    const bool card = currentCheckoutType == CheckoutType::Card;
    auto* environment = Environment::Instance.get();
    engine::GameObject* money =
        environment ? (card ? environment->CreateCard() : environment->CreateCash()) : nullptr;
    engine::Transform* hand = MoneyPos ? MoneyPos.get() : &transform();
    if (!money) {
        // Without the environment's models the payment is a bare object the player can still tap.
        engine::Log::Error("StoreClient '" + objectName() + "': no card or cash model");
        money = scene()->CreateGameObject(card ? "Card" : "Cash");
    }
    // Parented first and then reset, so the money sits exactly on the hand whatever placement it
    // was created with.
    money->transform().SetParent(hand, false);
    money->transform().setLocalPosition(glm::vec3(0.0f));
    money->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    auto* payment = money->GetComponent<PaymentObject>();
    // The bare fallback object has no PaymentObject, so one is added; a model that brings its own
    // keeps it.
    if (!payment) payment = money->AddComponent<PaymentObject>();
    // The type is set before Init, so it is already in place when the payment is tied to this
    // customer.
    payment->PaymentType = currentCheckoutType;
    payment->Init(this);
    if (ClientModel* model = clientModel.get()) model->PlayGiveMoney();
    Hint(card ? InitialIteractionHint::TapCard : InitialIteractionHint::TapMoney);
}

// The card lies on the terminal while the payment runs, and cardObj remembers it so that LeaveShop
// can take it back. Without a CardPos the card stays where it is, and the payment starts all the
// same.
void StoreClient::PayByCard(engine::Transform* card) {
    if (EmojiBubble* bubble = emoji.get()) bubble->Hide();
    if (ClientModel* model = clientModel.get()) {
        model->Resume();
        model->PlayIdle();
    }
    Checkout* queuedAt = checkout.get();
    if (card) {
        cardObj = card->gameObject();
        if (queuedAt && queuedAt->CardPos) {
            engine::Transform* pos = queuedAt->CardPos.get();
            // The parent is changed before the tweens start, because their targets are local: zero
            // offset and no rotation then mean the terminal's card position.
            card->SetParent(pos);
            engine::Tweens::LocalMove(card, glm::vec3(0.0f), kCardMove);
            engine::Tweens::LocalRotateQuaternion(card, glm::quat(1, 0, 0, 0), kCardMove);
            engine::Tweens::Scale(card, pos->localScale(), kCardMove);
        }
    }
    if (queuedAt) queuedAt->StartPayment(CheckoutType::Card);
}

void StoreClient::PayByCash() {
    if (EmojiBubble* bubble = emoji.get()) bubble->Hide();
    if (ClientModel* model = clientModel.get()) {
        model->Resume();
        model->PlayIdle();
    }
    if (Checkout* queuedAt = checkout.get()) queuedAt->StartPayment(CheckoutType::Cash);
}

// Ends the visit from any state: gives back an item not yet bagged, shows a parting mood, collects
// the card and starts the walk out, at whose end the customer is destroyed.
void StoreClient::LeaveShop(engine::Transform* leave) {
    ReturnPendingItem();
    if (EmojiBubble* bubble = emoji.get()) {
        if (leftFurious_) {
            // Whatever it took, a customer who gave up on the clerk leaves angry.
            bubble->ExpressYourFeeling({MoodType::ANGRY});
        } else if (!boughtProducts.empty()) {
            bubble->ExpressYourFeeling({MoodType::HAPPY, MoodType::NEUTRAL, MoodType::NEUTRAL});
        } else {
            bubble->ExpressYourFeeling({MoodType::ANGRY, MoodType::NEUTRAL});
        }
    }
    if (engine::GameObject* card = cardObj.get()) {
        // The card hangs under the terminal, so it is moved under the customer first; it then
        // glides to one unit above the customer's origin and is destroyed there.
        card->transform().SetParent(&transform());
        engine::Ref<engine::GameObject> taken = card;
        engine::Tweens::LocalMove(&card->transform(), glm::vec3(0, 1, 0), kCardBack).OnComplete([taken] {
            if (taken) engine::Destroy(taken.get());
        });
    }
    cardObj = nullptr;
    // Timers still running see this value and stop: ScheduleNextAction acts only on Shelf and the
    // queue retry only on Checkout.
    currentDestination = ClientDestination::Exit;
    // Holds the whole game object rather than this component, since the object is what is
    // destroyed on arrival.
    engine::Ref<engine::GameObject> self = gameObject();
    WalkingClient* walker = walkingClient.get();
    const bool walking = leave && walker &&
                         walker->TryMove(
                             leave->position(),
                             [self] {
                                 if (self) engine::Destroy(self.get());
                             },
                             kMoveArea, kMoveCheck);
    if (walking) {
        if (ClientModel* model = clientModel.get()) model->PlayWalk();
    }
}
