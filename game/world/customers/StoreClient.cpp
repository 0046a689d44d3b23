/*
 * Drives a customer from its first wish to the checkout or the door: walk to a cupboard part, take
 * an item, decide again. Each step ends by starting a walk or a delayed callback;
 * OnDestinationReached and ScheduleNextAction are where those come back in. currentDestination is
 * the shared state that tells them what an arrival or a timer means, so it changes only once a
 * move has really begun. The callbacks hold engine::Ref handles and test them first, because the
 * customer or the item may be gone by then. What happens at the counter is in the same class's
 * checkout half.
 */
#include "world/customers/StoreClient.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/behaviours/Info3dObject.h"
#include "core/catalogue/ProductData.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/localization/LocalizationManager.h"
#include "world/checkout/Checkout.h"
#include "world/customers/ClientManager.h"
#include "world/customers/ClientModel.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/EmojiManager.h"
#include "world/customers/WalkingClient.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Shelf.h"
#include "world/shelves/ShelvesList.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/tuning/SettingsManager.h"

namespace {
// clientModel isn't registered because Awake looks it up among the children; walkingClient is, and
// Awake searches for it only when it is left unset.
const auto reg = engine::RegisterComponent<StoreClient>("StoreClient")
                     .Field("BoughtProductParent", &StoreClient::BoughtProductParent)
                     .Field("HandProductPos", &StoreClient::HandProductPos)
                     .Field("MoneyPos", &StoreClient::MoneyPos)
                     .Field("InfoPos", &StoreClient::InfoPos)
                     .Field("walkingClient", &StoreClient::walkingClient)
                     .Field("rotateSpeed", &StoreClient::rotateSpeed)
                     .Field("maxWents", &StoreClient::maxWents)
                     .Field("nextTryTimeout", &StoreClient::nextTryTimeout)
                     .Field("maxTries", &StoreClient::maxTries);

// The delays of taking an item: into the hand, then into the bag, then on.
constexpr float kToHand = 1.0f;
// Taking one item runs on these sums: it moves to the hand at 1.0 s, towards the bag at 2.0 s, and
// the next decision falls at 2.2 s.
constexpr float kHandMove = 0.1f;
constexpr float kToBag = 1.0f;
constexpr float kBagMove = 0.2f;
// After a refusal at a part: how long its text shows, and when the customer goes on.
constexpr float kTooExpensiveShow = 4.0f;
constexpr float kAfterRefusal = 3.0f;
constexpr float kInfoShrink = 0.3f;
// A move that arrives elsewhere than at a part waits this long before deciding again.
constexpr float kElsewhereWait = 1.0f;

Grocella* Store() {
    auto* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

// Erases one occurrence at most: crossing A off the list A, B, A leaves B, A. A product that isn't
// listed changes nothing.
void CrossOffFirst(std::vector<ProductData*>& list, const ProductData* product) {
    auto found = std::find(list.begin(), list.end(), product);
    if (found != list.end()) list.erase(found);
}
}  // namespace

void StoreClient::Awake() {
    if (!walkingClient) walkingClient = GetComponent<WalkingClient>();
    clientModel = GetComponentInChildren<ClientModel>();
}

// Creates the bubble over the model's head, or over the customer's own origin when there is no
// head, and shows the drawn mood. Without an emoji manager emoji stays null, which is why its
// users test it.
void StoreClient::Start() {
    auto* emojis = EmojiManager::Instance.get();
    if (!emojis) {
        engine::Log::Error("StoreClient '" + objectName() + "': no emoji manager; no bubbles");
        return;
    }
    ClientModel* model = clientModel.get();
    engine::Transform* head = model && model->head ? model->head.get() : &transform();
    emoji = emojis->CreateEmojiBubble(head, false);
    if (EmojiBubble* bubble = emoji.get()) bubble->ExpressYourFeeling({emojis->DrawYourMood()});
}

void StoreClient::OnDestroy() {
    ReturnPendingItem();
}

// Undoes a taking that was interrupted between BuyProduct and its second timer. Does nothing when
// no item is pending, so LeaveShop and OnDestroy can both call it.
void StoreClient::ReturnPendingItem() {
    ShopProduct* item = pendingItem_.get();
    Shelf* shelf = pendingShelf_.get();
    // Cleared before the item is handed on, so a second call can't put the same item back twice.
    pendingItem_ = nullptr;
    pendingShelf_ = nullptr;
    if (!item) return;
    if (shelf) {
        shelf->AddProduct(item, true);
        return;
    }
    engine::Log::Error("StoreClient '" + objectName() +
                       "': the shelf of a taken item is gone; the item is sold");
    RegisterProductAsBought(item);
}

// With grouped requests the answer may be empty even though wishes remain, since the group is
// filled only by AskForProductsIfAny.
std::vector<ProductData*> StoreClient::NextProductsToBuy() const {
    const auto* settings = SettingsManager::Instance.get();
    if (settings && settings->groupRequestsForSameCupboard) return productsToTakeFromCupboard;
    if (clientsShoppingList.empty()) return {};
    return {clientsShoppingList.front()};
}

bool StoreClient::StartShopping(const std::vector<ProductData*>& productsToBuys) {
    if (!UpdateShoppingList(productsToBuys)) return false;
    return GoToNextShelf();
}

// An empty list is refused and the old wishes stay, so this can't be used to clear the list.
bool StoreClient::UpdateShoppingList(const std::vector<ProductData*>& productsToBuys) {
    if (productsToBuys.empty()) return false;
    clientsShoppingList = productsToBuys;
    return true;
}

// Starts a walk that ends in OnDestinationReached. Returns false when no path is found; the
// walking animation then doesn't start, and the callers leave their state as it was.
bool StoreClient::Move(const glm::vec3& destination) {
    WalkingClient* walker = walkingClient.get();
    if (!walker) {
        engine::Log::Error("StoreClient '" + objectName() + "' has no WalkingClient");
        return false;
    }
    engine::Ref<StoreClient> self = this;
    const bool moving = walker->TryMove(
        destination,
        [self] {
            if (self) self->OnDestinationReached();
        },
        kMoveArea, kMoveCheck);
    if (moving) {
        if (ClientModel* model = clientModel.get()) model->PlayWalk();
    }
    return moving;
}

// Looks only for the first wish. The parts holding it are tried in random order until one can be
// walked to; if none can, the customer heads for the checkout with its wishes still listed. A true
// result can thus mean either kind of walk.
bool StoreClient::GoToNextShelf() {
    if (clientsShoppingList.empty()) return false;
    Grocella* store = Store();
    if (store) {
        const std::vector<ShelvesList*> parts =
            store->GetFullCupboardParts(true, {clientsShoppingList.front()});
        for (ShelvesList* part : MyExtensions::Randomized(parts)) {
            if (GoToCupboard(part)) return true;
        }
    }
    return GoToCheckout();
}

bool StoreClient::GoToCupboard(ShelvesList* board) {
    if (!board || !board->ClientPosition || !Move(board->ClientPosition->position())) return false;
    // Set after Move has succeeded, so a part without a path neither changes the goal nor uses up
    // one of the maxWents walks.
    currentDestination = ClientDestination::Shelf;
    nextCupboard = board;
    ++doneWents;
    return true;
}

// Arrival handler of shelf and queue walks alike; currentDestination decides which it was.
void StoreClient::OnDestinationReached() {
    if (currentDestination == ClientDestination::Checkout) {
        if (EmojiBubble* bubble = emoji.get()) bubble->StopMoodExpression();
        HandleCheckoutQueueReached();
        return;
    }
    ShelvesList* part = nextCupboard.get();
    if (currentDestination == ClientDestination::Shelf && part && part->ClientPosition) {
        glm::vec3 apart = part->ClientPosition->position() - transform().position();
        // Height is ignored, so a standing point above or below the customer's origin still
        // counts. The limit of 0.2 is wider than the 0.1 at which a move ends, which leaves room
        // for small differences.
        apart.y = 0;
        if (glm::length(apart) < kAtShelf) {
            HandleShelfReached();
            return;
        }
    }
    engine::Ref<StoreClient> self = this;
    withIn(kElsewhereWait, [self] {
        if (self) self->ScheduleNextAction();
    });
}

// Stops the walk animation and turns the customer about the vertical axis towards the target. It
// returns at once; the turn goes on in the returned tween.
engine::TweenHandle StoreClient::OrientAt(engine::Transform* target) {
    if (ClientModel* model = clientModel.get()) model->PlayIdle();
    // A zero-length turn to the present rotation, so callers get a handle even without a target.
    if (!target) return engine::Tweens::RotateQuaternion(&transform(), transform().rotation(), 0.0f);
    ClientModel* model = clientModel.get();
    const glm::vec3 from = model && model->head ? model->head->position() : transform().position();
    glm::vec3 direction = target->position() - from;
    direction.y = 0;
    float duration = 0.0f;
    glm::quat facing = transform().rotation();
    // A target straight above or below has no horizontal direction, and normalizing a zero vector
    // would give NaN; the customer then keeps its facing.
    if (glm::length(direction) > 1e-5f) {
        direction = glm::normalize(direction);
        glm::vec3 forward = transform().forward();
        forward.y = 0;
        // Rounding can push the dot product of two unit vectors just past 1, where acos returns
        // NaN, hence the clamp.
        const float angle = glm::length(forward) > 1e-5f
                                ? glm::degrees(std::acos(
                                      std::clamp(glm::dot(glm::normalize(forward), direction), -1.0f, 1.0f)))
                                : 0.0f;
        // A quarter turn at 360 degrees per second takes 90 / 360 = 0.25 s; a speed of zero or
        // less turns at once.
        duration = rotateSpeed > 0 ? angle / rotateSpeed : 0.0f;
        // Yaw is measured from +Z: direction (1, 0, 0) gives atan2(1, 0), a turn of 90 degrees.
        facing = glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
    }
    return engine::Tweens::RotateQuaternion(&transform(), facing, duration);
}

engine::TweenHandle StoreClient::OrientAtCheckout() {
    Checkout* queuedAt = checkout.get();
    return OrientAt(queuedAt ? &queuedAt->transform() : nullptr);
}

void StoreClient::HandleShelfReached() {
    ShelvesList* part = nextCupboard.get();
    engine::Ref<StoreClient> self = this;
    OrientAt(part ? &part->transform() : nullptr);
    BuyProduct();
}

// Tries to take the first wish from the part just reached. Both outcomes end in a timer that
// carries the visit on: the bagging below, or the refusal in CheckShowToExpensive.
void StoreClient::BuyProduct() {
    ShelvesList* part = nextCupboard.get();
    ProductData* wanted = clientsShoppingList.empty() ? nullptr : clientsShoppingList.front();
    ShopProduct* item = nullptr;
    if (part && wanted && part->HasProductsToBuy({wanted})) item = part->GetRandomProductToBuy({wanted});
    if (item) {
        if (ClientModel* model = clientModel.get()) model->PlayBuy();
        clientsShoppingList.erase(clientsShoppingList.begin());
        // Until it is taken the item stays where it stood, in the shelf's tree: a customer removed meanwhile
        // puts it back on that shelf.
        pendingItem_ = item;
        pendingShelf_ = item->FindOutShelf();
        engine::Ref<StoreClient> self = this;
        engine::Ref<ShopProduct> taken = item;
        withIn(kToHand, [self, taken] {
            if (!self || !taken || !self->HandProductPos) return;
            engine::Tweens::Move(&taken->transform(), self->HandProductPos->position(), kHandMove);
        });
        withIn(kToHand + kToBag, [self, taken] {
            if (!self || !taken) return;
            // From here the item belongs to the customer; left pending, it would go back to the
            // shelf when the customer leaves.
            self->pendingItem_ = nullptr;
            self->pendingShelf_ = nullptr;
            self->RegisterProductAsBought(taken.get());
            taken->MoveTo(self->BoughtProductParent.get(), kBagMove, true);
            self->withIn(kBagMove, [self] {
                if (self) self->ScheduleNextAction();
            });
        });
    } else {
        CheckShowToExpensive(part);
    }
    // The walk is over either way. The part was copied to a local above, so clearing the field
    // doesn't affect this call.
    nextCupboard = nullptr;
}

void StoreClient::RegisterProductAsBought(ShopProduct* prod) {
    if (!prod) return;
    boughtProducts.emplace_back(prod);
    CrossOffFirst(clientsShoppingList, prod->productData);
    CrossOffFirst(productsToTakeFromCupboard, prod->productData);
    // Fixes the price at the moment of taking, so it is settled before the item reaches the
    // counter.
    prod->SetCurrentPrice();
    if (BoughtProductParent) prod->transform().SetParent(BoughtProductParent.get());
}

// Explains a failed taking. The text appears only if the part still holds products; an empty part
// is passed over in silence.
void StoreClient::CheckShowToExpensive(ShelvesList* cup) {
    if (cup && cup->HasProducts()) {
        if (ProductData* first = cup->GetFirstProductData())
            ShowToExpensiveInfo(first->ProductClassName(), kTooExpensiveShow);
    }
    engine::Ref<StoreClient> self = this;
    // The customer moves on after 3 s while the text lasts 4 s, so the text travels with it for
    // the last second. With nothing bought so far, this refusal ends the visit even if other
    // wishes remain.
    withIn(kAfterRefusal, [self] {
        if (!self) return;
        if (!self->boughtProducts.empty()) {
            self->ScheduleNextAction();
        } else {
            self->Leave();
        }
    });
}

void StoreClient::ShowToExpensiveInfo(const std::string& product, float showFor) {
    ShowFailureInfo(LocalizationManager::GetLocalizedString("HINT_TOO_EXPENSIVE_HERE", product), showFor);
}

// Shows a red text at InfoPos, or at the customer's origin when that is unset, turned to track the
// player's camera if there is one. After showFor seconds it shrinks for 0.3 s and is destroyed.
void StoreClient::ShowFailureInfo(const std::string& lab, float showFor) {
    auto* environment = Environment::Instance.get();
    engine::Transform* at = InfoPos ? InfoPos.get() : &transform();
    Info3dObject* info = environment ? environment->CreateInfo(at->position()) : nullptr;
    if (!info) return;
    info->transform().SetParent(at);
    info->SetLabel("<color=red>" + lab + "</color>");
    const auto* interaction = InteractionSystem::Instance.get();
    if (interaction && interaction->PlayerCamera) info->SetTracking(&interaction->PlayerCamera->transform());
    engine::Ref<engine::GameObject> label = info->gameObject();
    withIn(showFor, [label] {
        if (!label) return;
        engine::Tweens::Scale(&label->transform(), 0.0f, kInfoShrink).OnComplete([label] {
            if (label) engine::Destroy(label.get());
        });
    });
}

// Chooses the next step of a customer still shopping: another shelf, the checkout, or the door if
// it has nothing to pay for.
void StoreClient::ScheduleNextAction() {
    // A late timer must not pull a customer that is already queueing or leaving back to the
    // shelves.
    if (currentDestination != ClientDestination::Shelf) return;
    if (!clientsShoppingList.empty() && doneWents < maxWents && GoToNextShelf()) return;
    if (boughtProducts.empty()) {
        Leave();
        return;
    }
    if (!GoToCheckout()) HandleCannotGoToCheckout(kTooExpensiveShow);
}

// Waits and tries again, returning true once the customer has given up. With the defaults it makes
// ten retries 8 s apart and leaves at the eleventh failure.
bool StoreClient::HandleCannotGoToCheckout(float showFor) {
    if (currentTriess >= maxTries) {
        Leave();
        return true;
    }
    ++currentTriess;
    if (ClientModel* model = clientModel.get()) model->PlayIdle();
    ShowFailureInfo(
        LocalizationManager::GetLocalizedString("HINT_IMPATIENCE_" + std::to_string(currentTriess % 2 + 1)),
        showFor);
    engine::Ref<StoreClient> self = this;
    withIn(nextTryTimeout, [self] {
        if (self) self->ScheduleNextAction();
    });
    return false;
}

// Leaving goes through the customer manager, which supplies the exit; LeaveShop is called directly
// only when there is no manager.
void StoreClient::Leave() {
    if (auto* clients = ClientManager::Instance.get()) {
        clients->LeaveShop(this);
        return;
    }
    engine::Log::Error("StoreClient '" + objectName() + "': no customer manager to leave through");
    LeaveShop(nullptr);
}
