/*
 * Turns the aim ray and presses into a focused, grabbed or operated object and carries out the
 * action buttons on it. Update samples the button and FixedUpdate repeats the check; Check first
 * refreshes the focus with FocusSearch, then lets TapTest act on a press, and both pick their
 * target through RankedRaycast. Button actions arrive in PerformAction, which serves the held
 * object first and the operated equipment only when the hand is empty. The equipment list filled
 * by FindOutOperable is the one that stepping and the move-on action read.
 */
#include "world/interaction/InteractionSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "ExecutionOrder.h"
#include "core/actions/ActionPerformer.h"
#include "core/catalogue/ProductData.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundEngine.h"
#include "core/utils/MyExtensions.h"
#include "core/utils/Utils.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/capabilities/ActionAssets.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/IActable.h"
#include "world/capabilities/ICanInteractWithOthers.h"
#include "world/capabilities/IDisposable.h"
#include "world/capabilities/IFinishable.h"
#include "world/capabilities/IHasHoldPosition.h"
#include "world/capabilities/IOpenable.h"
#include "world/capabilities/IOperable.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/StoreClient.h"
#include "world/dirt/TrashBin.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/stations/Operable.h"
#include "world/stations/PriceLabel.h"
#include "world/store/Environment.h"
#include "world/store/ObjectSpawner.h"
#include "world/tuning/SettingsManager.h"

static const auto reg = engine::RegisterComponent<InteractionSystem>("InteractionSystem")
                            .Order(ExecutionOrder::InteractionSystem)
                            .Field("RayStart", &InteractionSystem::RayStart)
                            .Field("RayPoint", &InteractionSystem::RayPoint)
                            .Field("InteractionDistance", &InteractionSystem::InteractionDistance)
                            .Field("PlayerCamera", &InteractionSystem::PlayerCamera)
                            .Field("GrabPosition", &InteractionSystem::GrabPosition)
                            .Field("grabTime", &InteractionSystem::grabTime)
                            .Field("OperablePosition", &InteractionSystem::OperablePosition);

namespace {
// Builds one row of the hit ranking. The lambda looks for T on the object and its parents; a row
// marked as interaction counts only while something is held.
template <class T>
InteractionSystem::RankEntry Rank(const char* kind, int score, bool interaction) {
    return {kind,
            [](engine::GameObject* object) -> engine::Component* {
                return object ? object->GetComponentInParent<T>() : nullptr;
            },
            score, interaction};
}

// The object a hit stands for: the rigid body's when the collider belongs to one, else the collider's. The
// ranking, the placing-hint test and the candidate look-up all use it.
engine::GameObject* HitObject(const engine::RaycastHit& hit) {
    engine::Transform* transform = hit.transform();
    return transform ? transform->gameObject() : nullptr;
}

Interactable* InteractableOf(const engine::RaycastHit& hit) {
    engine::GameObject* object = HitObject(hit);
    return object ? object->GetComponentInParent<Interactable>() : nullptr;
}

// The unit vector of v, or zero for a vector of length up to 1e-5.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// A null object gives an empty list, so callers can loop over the result without a test.
template <class T>
std::vector<T*> ComponentsOf(engine::GameObject* object) {
    return object ? object->GetComponents<T>() : std::vector<T*>{};
}

engine::GameObject* ObjectOf(Interfaces::IOperable* operable) {
    // The interface is not itself a component, so this casts across to the component side; a null
    // operable gives none.
    auto* component = dynamic_cast<engine::Component*>(operable);
    return component ? component->gameObject() : nullptr;
}

PlayerObject* Body() {
    PlayerManager* manager = PlayerManager::Instance.get();
    return manager ? manager->PlayerObject() : nullptr;
}

// Which move-on action each counter-product category asks for, in the order they are tried.
const std::vector<std::pair<ProductCategory, ActionType>>& CategoryActions() {
    // The order decides when several categories are on offer: with both coffee and cake available
    // the answer is PREPARE_COFFEE.
    static const std::vector<std::pair<ProductCategory, ActionType>> table{
        {ProductCategory::COFFEE, ActionType::PREPARE_COFFEE},
        {ProductCategory::JUICE, ActionType::PREPARE_JUICE},
        {ProductCategory::CAKE, ActionType::BRING_CAKE},
        {ProductCategory::CHEESECAKE, ActionType::BRING_CAKE},
        {ProductCategory::ICE_CREAM, ActionType::BRING_CAKE},
        {ProductCategory::MUFFIN, ActionType::BRING_CAKE},
        {ProductCategory::SQUARE_CAKE, ActionType::BRING_CAKE},
        {ProductCategory::CROISSANT, ActionType::BRING_CAKE},
        {ProductCategory::DONUT, ActionType::BRING_CAKE},
        {ProductCategory::CUPCAKE, ActionType::BRING_CAKE},
    };
    return table;
}
}  // namespace

// RankedRaycast stops at the first row that matches an object, so the order matters as well as the
// scores. ShopProduct has two rows: with something held the first one gives 10, with an empty hand
// that row is skipped and the second gives 20.
InteractionSystem::InteractionSystem()
    : hitRank{Rank<ProductPositionsManager>("ProductPositionsManager", 30, false),
              Rank<ShopProduct>("ShopProduct", 10, true),
              Rank<ShopProduct>("ShopProduct", 20, false),
              Rank<Shelf>("Shelf", 25, true),
              Rank<PriceLabel>("PriceLabel", 15, false),
              Rank<Cupboard>("Cupboard", 5, false),
              Rank<Furniture>("Furniture", 5, false)} {}

void InteractionSystem::Awake() {
    Singleton<InteractionSystem>::Awake();
    // When another object is the instance, this one leaves the shared handler alone and builds no
    // action map.
    if (Instance.get() != this) return;
    // The action buttons reach whichever interaction system is the scene's instance when pressed.
    ActionPerformer::handler = [](ActionType type) {
        if (InteractionSystem* system = Instance.get())
            system->PerformAction(type);
        else
            engine::Log::Error("InteractionSystem: no instance to perform " + std::string(EnumName(type)));
    };
    // A list already filled in is kept; the shared assets are only the fallback.
    if (objectActions.empty()) objectActions = ActionAssets::Shared().All();
    actionsMap.clear();
    for (const ActionData* action : objectActions) {
        if (!action) continue;
        if (!actionsMap.emplace(action->ActionType(), action).second)
            engine::Log::Error("Action " + std::string(EnumName(action->ActionType())) +
                               " has more than one asset; the first is used");
    }
}

void InteractionSystem::Start() {
    // Every default action in the scene must have its asset; each missing one is logged once here.
    for (Interactable* interactable : scene()->FindObjectsOfType<Interactable>(true))
        GetAction(interactable->defaultAction);
    // The press scope is one hundredth of the screen width, 19.2 for 1920 pixels, unless it has
    // been set before.
    if (!pressScopeSet) {
        PressScope = static_cast<float>(engine::Screen::width()) / 100.0f;
        pressScopeSet = true;
    }
}

// The sampled flags stay in the members for the physics steps to read. A change is checked at
// once, so a press is handled even in a frame without a physics step, and clearing downConsumed
// lets the next sampled press tap again.
void InteractionSystem::Update() {
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool up = engine::Input::GetMouseButtonUp(0);
    const bool changed = down != previousDown || up != previousUp;
    previousDown = mouseButtonDown = down;
    previousUp = mouseButtonUp = up;
    downConsumed = false;
    if (changed) Check();
}

void InteractionSystem::FixedUpdate() {
    Check();
}

// The focus is refreshed before the tap, so a press acts on what is aimed at now. Locked input
// stops both, and also the end of a long click.
void InteractionSystem::Check() {
    if (inputLocked) return;
    if (aimShowing) FocusSearch();
    if (mouseButtonDown) {
        // One press taps once, however many physics steps see the sampled flag.
        if (downConsumed) return;
        downConsumed = true;
        TapTest();
    } else if (mouseButtonUp) {
        if (auto* ui = UI()) ui->EndLongClick();
    }
}

// May return null, so callers must test the result. Each missing type is remembered in
// reportedMissing, which keeps repeated focus checks from filling the log.
const ActionData* InteractionSystem::GetAction(ActionType type) {
    const auto it = actionsMap.find(type);
    if (it != actionsMap.end()) return it->second;
    if (std::find(reportedMissing.begin(), reportedMissing.end(), type) == reportedMissing.end()) {
        reportedMissing.push_back(type);
        engine::Log::Error("No action asset for " + std::string(EnumName(type)) +
                           "; nothing is offered for it");
    }
    return nullptr;
}

GrabbedObject* InteractionSystem::GetGrabbedObject() const {
    return CurrentGrabbedObject.get();
}

CardboxGeneral* InteractionSystem::GetGrabbedCardbox() const {
    return dynamic_cast<CardboxGeneral*>(CurrentGrabbedObject.get());
}

Shelf* InteractionSystem::GetCurrentShelf() const {
    return CurrentShelf.get();
}

Checkout* InteractionSystem::CurrentCheckout() const {
    return currentCheckout.get();
}

// Besides showing the aim point, the flag decides whether Check runs FocusSearch; with the aim
// hidden the focus is no longer updated.
void InteractionSystem::ShowAim(bool fl) {
    aimShowing = fl;
    if (RayPoint) RayPoint->gameObject()->SetActive(fl);
}

// Picks the hit with the highest score, not the nearest one: with an empty hand a product at 3
// metres (20) beats a plain cupboard at 1 metre (5). Equal scores go to the nearer hit. An object
// without a matching row scores 0 and can still win, so a true result does not promise an
// interactable.
bool InteractionSystem::RankedRaycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                      int mask, engine::RaycastHit& best) {
    const int count = engine::Physics::RaycastNonAlloc(origin, direction, raycastHitBuffer, distance, mask);
    if (count <= 0) return false;
    const bool holding = static_cast<bool>(CurrentGrabbedObject);
    int bestScore = -1;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = raycastHitBuffer[static_cast<size_t>(i)];
        engine::GameObject* object = HitObject(hit);
        int score = 0;
        for (const RankEntry& entry : hitRank) {
            if (entry.interaction && !holding) continue;
            engine::Component* found = entry.find(object);
            if (!found) continue;
            score = entry.score;
            // An outlined object gets 5 more, so furniture rises from 5 to 10 and the present
            // focus wins against an equal neighbour that is slightly nearer.
            if (auto* interactable = dynamic_cast<Interactable*>(found);
                interactable && interactable->IsOutlined())
                score += 5;
            break;
        }
        // The start score of -1 lets the first hit in even with score 0, so best.distance is read
        // only after best has been filled.
        if (score > bestScore || (score == bestScore && hit.distance < best.distance)) {
            bestScore = score;
            best = hit;
        }
    }
    return true;
}

void InteractionSystem::ClearFocus() {
    if (Interactable* focus = toInteract.get()) focus->ShowOutline(false);
    toInteract.Reset();
    // A destroyed shelf tests as empty, so WasDestroyed is asked too; otherwise the held object's
    // actions would not be refreshed after the shelf is gone.
    if (CurrentShelf || CurrentShelf.WasDestroyed()) UpdateCurrentShelf(nullptr);
}

// The ray starts at RayPoint and runs on in the direction from RayStart, so things between the two
// points are not focused. No hit clears the focus at once, but the message goes only when
// CanHideMessage allows it.
void InteractionSystem::FocusSearch() {
    if (!RayStart || !RayPoint) return;
    const glm::vec3 eye = RayStart->position();
    const glm::vec3 aim = RayPoint->position();
    const glm::vec3 direction = aim - eye;
    engine::RaycastHit hit;
    if (!RankedRaycast(aim, direction, InteractionDistance, InteractionLayerMask, hit)) {
        placingHint.Reset();
        ClearFocus();
        if (CanHideMessage()) HideInteractionInfo();
        return;
    }
    engine::GameObject* object = HitObject(hit);
    Interactable* candidate = nullptr;
    if (object && object->tag() == "PlacingHint") {
        // The candidate stays null here, so aiming at a hint leaves the current focus as it is.
        placingHint = hit.transform();
    } else {
        // The aim left the hint: the held piece no longer snaps to it.
        placingHint.Reset();
        // The aim has met an object, which lets CanHideMessage end the current message before its
        // hold time is over.
        foundInteracted = true;
        candidate = InteractableOf(hit);
    }
    // The same object again needs no new outline or text. A hit without an interactable also ends
    // here and keeps the old focus.
    if (!candidate || candidate == toInteract.get()) return;
    // Hidden behind something solid on the Default layer.
    if (engine::Physics::Raycast(eye, direction, glm::distance(eye, hit.point), 1)) return;

    auto* tool = dynamic_cast<ICanInteractWithOthers*>(CurrentGrabbedObject.get());
    // A held tool decides what it can be used on; without one the object itself decides.
    const bool usable = tool ? tool->CanInteractWith(candidate) : candidate->CanBeInteracted();
    if (!usable) {
        ClearFocus();
        // Three outcomes: a long-click object with an action shows the action's name, one without
        // an action leaves the present message alone, and the others hide it.
        const ActionData* action =
            candidate->ShouldDisplayLongClickInteractionHint() ? candidate->GetDefaultAction() : nullptr;
        if (action)
            ShowInteractionInfo(LocalizationManager::GetLocalizedString(action->ActionName(), false));
        else if (!candidate->ShouldDisplayLongClickInteractionHint())
            HideInteractionInfo();
        return;
    }
    // The old outline goes off before the reference is replaced, since afterwards nothing here
    // would reach the old object.
    if (Interactable* old = toInteract.get()) old->ShowOutline(false);
    toInteract = candidate;
    candidate->ShowOutline(true);
    ShowFocusInfo(candidate);
}

// A PUT_ON focus takes its text and actions from the held object through UpdateCurrentShelf. For
// other objects a tool's own key comes first and the action's name second; when both are empty the
// message is hidden.
void InteractionSystem::ShowFocusInfo(Interactable* focus) {
    const ActionData* action = focus->GetDefaultAction();
    if (action && action->ActionType() == ActionType::PUT_ON) {
        UpdateCurrentShelf(dynamic_cast<Shelf*>(focus));
        return;
    }
    std::string key;
    if (auto* tool = dynamic_cast<ICanInteractWithOthers*>(CurrentGrabbedObject.get()))
        key = tool->GetInteractionInfoKey(focus);
    if (key.empty() && action) key = action->ActionName();
    if (key.empty())
        HideInteractionInfo();
    else
        ShowInteractionInfo(LocalizationManager::GetLocalizedString(key, false));
}

// With a focus, and an empty hand or a tool, the tap must hit that same focus. Without a focus it
// may reach objects that allow interaction without aim. A held object that is not a tool takes no
// taps here.
void InteractionSystem::TapTest() {
    if (Utils::IsInputOverUI() || engine::Time::time() < mutePeriod) return;
    if (PlacementPending()) return;
    engine::Camera* camera = PlayerCamera.get();
    if (!camera) return;
    const glm::vec2 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.0f));
    const float reach = InteractionDistance * kTapReachFactor;
    GrabbedObject* held = CurrentGrabbedObject.get();
    auto* tool = dynamic_cast<ICanInteractWithOthers*>(held);

    if (toInteract && (!held || tool)) {
        engine::RaycastHit hit;
        if (!RankedRaycast(ray.origin, ray.direction, reach, InteractionLayerMask, hit)) return;
        // The reference is a copy because OnInteraction may destroy the object or change
        // toInteract; it turns empty on destruction, where a plain pointer would dangle.
        engine::Ref<Interactable> focus = toInteract;
        if (InteractableOf(hit) != focus.get()) return;
        if (tool) {
            if (tool->CanInteractWith(focus.get())) tool->HandleInteractionOn(focus.get());
            return;
        }
        if (!focus->IsReadyForInteraction()) return;
        focus->OnInteraction();
        if (!focus) return;
        focus->ShowOutline(false);
        if (focus->AutoLoseFocusOnInteraction()) {
            // OnInteraction may already have set another focus, so only the object just used is
            // removed.
            if (toInteract.get() == focus.get()) toInteract.Reset();
        } else {
            HideInteractionInfo();
        }
        return;
    }
    if (held && !tool) return;
    engine::RaycastHit hit;
    if (!RankedRaycast(ray.origin, ray.direction, reach, InteractionLayerMask, hit)) return;
    engine::Ref<Interactable> tapped = InteractableOf(hit);
    if (!tapped || !tapped->CanInteractWithoutAim()) return;
    // While equipment is operated, a direct tap works only on outlined objects.
    if (currentlyOperated && !tapped->IsOutlined()) return;
    if (tool) {
        if (tool->CanInteractWith(tapped.get())) tool->HandleInteractionOn(tapped.get());
        return;
    }
    // Set before the interaction starts; until this time TapTest ignores further presses. Taps
    // made with a tool return earlier and set no pause.
    mutePeriod = engine::Time::time() + kDirectTapMute;
    tapped->OnInteraction();
    if (tapped) tapped->ShowOutline(false);
}

bool InteractionSystem::PlacementPending() {
    // A piece out of its box is on its way to the hand; nothing else is taken meanwhile.
    const FurnitureManager* furniture = FurnitureManager::Instance.get();
    if (!furniture || !furniture->PlacementPending()) return false;
    // The piece being placed may itself be in the hand, and then it blocks nothing. With an empty
    // hand or another held object the pending placement still blocks.
    return !CurrentGrabbedObject || furniture->SpawnedFurniture.get() != CurrentGrabbedObject.get();
}

// With defaultGrabHandling false the object is only registered, shown and announced; its parent,
// its pose and the player's body are then left to the caller.
void InteractionSystem::GrabObject(GrabbedObject* obj, bool defaultGrabHandling) {
    if (!obj) return;
    if (defaultGrabHandling) {
        const glm::vec3 shift = obj->GetGrabShift();
        engine::Transform* target = &obj->transform();
        // The parent comes before the tweens, because their targets are local to the grab
        // position.
        if (GrabPosition) target->SetParent(GrabPosition.get(), true);
        // An object with its own hold pose uses that position and rotation in place of the grab
        // shift and zero rotation.
        if (auto* pose = obj->gameObject()->GetComponent<IHasHoldPosition>()) {
            engine::Tweens::LocalMove(target, pose->LocalHoldPosition(), grabTime);
            engine::Tweens::LocalRotateQuaternion(target, pose->LocalHoldRotation(), grabTime);
        } else {
            engine::Tweens::Sequence(target)
                .Append(engine::Tweens::LocalMove(target, shift, grabTime))
                .Join(engine::Tweens::LocalRotate(target, glm::vec3(0.0f), grabTime));
        }
        if (PlayerObject* body = Body()) body->PrepareForGrabbed(true);
    }
    // Set before the event, so listeners that ask GetGrabbedObject already get the new object.
    CurrentGrabbedObject = obj;
    ShowAvailableActions(obj->GetAvailableActions());
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayPlayerEffect(PlayerEffect::PICK_UP);
    if (OnObjectGrabbed.HasListeners()) OnObjectGrabbed.Raise(obj);
}

// Acts only on the object now in the hand, so a late call for an earlier one does nothing. The
// object is released with a zero throw, and ResetGrabbed then raises the event.
void InteractionSystem::LeaveGrabbed(GrabbedObject* obj) {
    if (!obj || obj != CurrentGrabbedObject.get()) return;
    obj->ThrowAway(glm::vec3(0.0f));
    if (Environment* environment = Environment::Instance.get(); environment && environment->CardboxSpawner)
        obj->transform().SetParent(&environment->CardboxSpawner->transform(), true);
    ResetGrabbed();
}

void InteractionSystem::ResetGrabbed() {
    // The event comes before the reset, so listeners can still ask for the held object. If it was
    // destroyed, no event is raised, but the reference and the message are still cleared.
    if (GrabbedObject* held = CurrentGrabbedObject.get(); held && OnGrabbedThrowed.HasListeners())
        OnGrabbedThrowed.Raise(held);
    CurrentGrabbedObject.Reset();
    HideInteractionInfo();
}

// Only furniture reacts, and only with an empty hand and no placement under way. The focus is
// cleared afterwards, so the outline does not stay on the picked-up piece.
void InteractionSystem::HandleLongClicked(Interactable* inter) {
    auto* piece = dynamic_cast<Furniture*>(inter);
    if (!piece || CurrentGrabbedObject || PlacementPending()) return;
    piece->OnInteraction();
    ClearFocus();
}

// The checkout is also the operated equipment, so whatever was operated before gets its Leave
// call. Hiding the aim stops the focus search as well.
void InteractionSystem::SetCurrentCheckout(Checkout* check) {
    currentCheckout = check;
    SetCurrentOperable(check);
    ShowAim(false);
    HideInteractionInfo();
}

// Setting the same equipment again does not make it leave. The Leave calls run while
// currentlyOperated still names the old equipment.
void InteractionSystem::SetCurrentOperable(CoffeeBaseBehaviour* op) {
    CoffeeBaseBehaviour* operated = currentlyOperated.get();
    if (operated && operated != op) {
        for (auto* leave : ComponentsOf<Interfaces::IOperableLeave>(operated->gameObject())) leave->Leave();
    }
    currentlyOperated = op;
}

// Either the player stands in that checkout or it is the one in use; a null checkout is refused
// first, so an empty currentCheckout cannot match it.
bool InteractionSystem::CanScanProduct(Checkout* check) const {
    if (!check) return false;
    if (check->playerInCheckout) return true;
    return check == currentCheckout.get();
}

// Starts the hold of a message. It may be hidden after kMessageHold seconds, or sooner once the
// aim meets an object that is not a hint.
void InteractionSystem::ResetForNewMessage() {
    foundInteracted = false;
    messageTime = engine::Time::time();
}

bool InteractionSystem::CanHideMessage() const {
    return foundInteracted || engine::Time::time() - messageTime >= kMessageHold;
}

void InteractionSystem::ShowInteractionInfo(const std::string& text) {
    if (auto* ui = UI()) ui->ShowInteractionInfo(text, false);
}

void InteractionSystem::HideInteractionInfo() {
    if (auto* ui = UI()) ui->HideInteractionInfo();
}

// The shelf is stored first, so the held object can read it when asked for its actions and info.
// With an empty hand or held furniture only the shelf changes and the display stays as it is.
void InteractionSystem::UpdateCurrentShelf(Shelf* sh) {
    CurrentShelf = sh;
    GrabbedObject* held = CurrentGrabbedObject.get();
    if (!held || dynamic_cast<Furniture*>(held)) return;
    ShowAvailableActions(held->GetAvailableActions());
    const std::string info = held->GetInfo();
    if (info.empty())
        HideInteractionInfo();
    else
        ShowInteractionInfo(info);
}

void InteractionSystem::ShowAvailableActions(const std::vector<const ActionData*>& actions) {
    if (auto* ui = UI()) ui->ShowAvailableActions(actions);
}

// Gives none without a game manager, so each use tests the result and the rest of the logic runs
// without a UI.
MainUIManager* InteractionSystem::UI() const {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}

// ---- Actions and equipment stepping ----

void InteractionSystem::PerformAction(ActionType actionType) {
    // Listeners hear of the action before it is carried out, even when nothing comes of it.
    if (OnActionDone.HasListeners()) OnActionDone.Raise(actionType);
    auto* sound = SoundEngine::Instance.get();
    // The copied reference notices when the object is destroyed during its own action. Each case
    // below returns, so the operated equipment gets nothing while the hand is full.
    if (engine::Ref<GrabbedObject> held = CurrentGrabbedObject; held) {
        switch (actionType) {
            case ActionType::THROW: {
                if (PlayerObject* body = Body()) {
                    body->PrepareForGrabbed(false);
                    body->HandleThrow();
                }
                held->ThrowAway(GetThrowDirection());
                if (Environment* environment = Environment::Instance.get();
                    environment && environment->CardboxSpawner)
                    held->transform().SetParent(&environment->CardboxSpawner->transform(), true);
                else
                    held->transform().SetParent(nullptr, true);
                // Raised while the object is still registered as held; the reference is cleared
                // right after.
                if (OnGrabbedThrowed.HasListeners()) OnGrabbedThrowed.Raise(held.get());
                CurrentGrabbedObject.Reset();
                HideInteractionInfo();
                ShowAvailableActions({});
                if (sound) sound->PlayPlayerEffect(PlayerEffect::THROW);
                return;
            }
            case ActionType::OPEN:
            case ActionType::CLOSE: {
                // An object without IOpenable is not changed, but the action list is still
                // refreshed and the sound still plays.
                if (auto* openable = held->gameObject()->GetComponent<IOpenable>()) {
                    if (actionType == ActionType::OPEN)
                        openable->Open();
                    else
                        openable->Close();
                }
                // Opening or closing may change what is on offer, so the actions are asked for
                // again; the test covers an object destroyed by the call.
                if (held) ShowAvailableActions(held->GetAvailableActions());
                if (sound) sound->PlayPlayerEffect(PlayerEffect::OPEN);
                return;
            }
            case ActionType::PLACE: {
                // Furniture is put down where it is and empties the hand, without a shelf. Other
                // objects need the current shelf and stay registered as held after placing.
                if (auto* piece = dynamic_cast<Furniture*>(held.get())) {
                    piece->SetOnPlace();
                    if (OnGrabbedThrowed.HasListeners()) OnGrabbedThrowed.Raise(held.get());
                    CurrentGrabbedObject.Reset();
                    HideInteractionInfo();
                    ShowAvailableActions({});
                    if (sound) sound->PlayPlayerEffect(PlayerEffect::DROP);
                    return;
                }
                Shelf* shelf = CurrentShelf.get();
                if (!shelf) return;
                // An empty text means the item may be placed; any other text is the reason shown
                // to the player, and nothing is placed.
                const std::string refusal = held->GetCanPlaceInfo(shelf);
                if (!refusal.empty()) {
                    ShowInteractionInfo(refusal);
                    return;
                }
                held->PlaceItem(shelf);
                // PlaceItem may have destroyed the object, so it is tested before its new info is
                // shown.
                if (held) ShowInteractionInfo(held->GetInfo());
                if (sound) sound->PlayPlayerEffect(PlayerEffect::PUT_ON_SHELF);
                return;
            }
            case ActionType::FINISH:
            case ActionType::DISPOSE: {
                // The body and the price tags are reset before the object finishes or is disposed
                // of. Unlike THROW, this path does not raise OnGrabbedThrowed itself.
                EmptyHandForTool();
                held->transform().SetParent(nullptr, true);
                if (actionType == ActionType::FINISH) {
                    if (auto* finishable = held->gameObject()->GetComponent<IFinishable>())
                        finishable->Finish();
                } else if (Interfaces::IDisposable* disposable = held->disposable()) {
                    disposable->Dispose(nullptr);
                }
                CurrentGrabbedObject.Reset();
                return;
            }
            default:
                // Any other action goes to each IActable on the held object.
                for (auto* actable : ComponentsOf<Interfaces::IActable>(held->gameObject()))
                    actable->PerformAction(actionType);
                return;
        }
    }
    switch (actionType) {
        case ActionType::ON_LEFT:
        case ActionType::MOVE_ON:
        case ActionType::PREPARE_COFFEE:
        case ActionType::PREPARE_JUICE:
        case ActionType::BRING_CAKE:
            // These five actions all step forward through the equipment list; ON_RIGHT steps back.
            // The hint that follows reacts only to coffee and cake.
            StepEquipment(+1);
            ShowOperableHint(actionType);
            return;
        case ActionType::ON_RIGHT:
            StepEquipment(-1);
            return;
        case ActionType::LEAVE: {
            if (auto* ui = UI()) {
                ui->RequestShowDelivery(true);
                ui->RequestShowTutorial(true);
            }
            CoffeeBaseBehaviour* operated = currentlyOperated.get();
            // Leaving needs operated equipment that has an operable. The player is moved first,
            // then the Leave calls run, and only then is the reference cleared, so handlers can
            // still see what is being left.
            if (Interfaces::IOperable* equipment = operated ? operated->operable() : nullptr) {
                if (PlayerManager* manager = PlayerManager::Instance.get())
                    manager->MovePlayerToFixedPosition(equipment, false);
                for (auto* leave : ComponentsOf<Interfaces::IOperableLeave>(operated->gameObject()))
                    leave->Leave();
                currentlyOperated.Reset();
                ShowAim(true);
                ShowAvailableActions({});
            }
            // The checkout is released even when no equipment was operated.
            currentCheckout.Reset();
            return;
        }
        default:
            if (CoffeeBaseBehaviour* operated = currentlyOperated.get()) {
                for (auto* actable : ComponentsOf<Interfaces::IActable>(operated->gameObject()))
                    actable->PerformAction(actionType);
            }
            return;
    }
}

void InteractionSystem::EmptyHandForTool() {
    if (PlayerObject* body = Body()) body->PrepareForGrabbed(false);
    ShowAvailableActions({});
    // The hand empties as after a throw, so the price tags take taps again.
    if (Environment* environment = Environment::Instance.get()) environment->TurnPriceColliders(true);
}

// Calls Leave on the present equipment and Enter on its neighbour. With a single entry in the list
// the neighbour is that same equipment, which is then left and entered again. This method does not
// set currentlyOperated itself.
void InteractionSystem::StepEquipment(int dir) {
    CoffeeBaseBehaviour* operated = currentlyOperated.get();
    if (!operated) {
        engine::Log::Warning("Stepping between equipment needs an operated equipment");
        return;
    }
    for (auto* leave : ComponentsOf<Interfaces::IOperableLeave>(operated->gameObject())) leave->Leave();
    Interfaces::IOperable* next = NextEquipmentTo(operated->operable(), dir);
    if (!next) return;
    for (auto* enter : ComponentsOf<Interfaces::IOperableEnter>(ObjectOf(next))) enter->Enter();
}

// Adds lift to the aim direction and does not normalise the sum: a level aim of (0, 0, 1) gives
// (0, 1, 1), which is 45 degrees upward. With a focused bin the direction runs from the eye to its
// trash point with a lift of 0.9. Without a RayPoint the throw goes straight up.
glm::vec3 InteractionSystem::GetThrowDirection() {
    const glm::vec3 eye = RayStart ? RayStart->position() : transform().position();
    if (Interactable* focus = toInteract.get()) {
        if (TrashBin* bin = focus->trashBin(); bin && bin->trashPoint)
            return NormalizedOrZero(bin->trashPoint->position() - eye) + 0.9f * glm::vec3(0.0f, 1.0f, 0.0f);
    }
    const glm::vec3 aim = RayPoint ? RayPoint->position() : eye;
    return NormalizedOrZero(aim - eye) + glm::vec3(0.0f, 1.0f, 0.0f);
}

void InteractionSystem::ShowOperableHint(ActionType actionType) {
    auto* tutorial = TutorialManager::Instance.get();
    if (!tutorial) return;
    if (actionType == ActionType::PREPARE_COFFEE) {
        tutorial->ShowInitialInteractionHint(InitialIteractionHint::TakeCoffee, false);
    } else if (actionType == ActionType::BRING_CAKE) {
        tutorial->HideGuiHand();
        tutorial->ShowInitialInteractionHint(InitialIteractionHint::ChooseCake, false);
    }
}

// Lists stations from the nearest to the farthest, measured from this object: distances 4, 1.5 and
// 3 come out as 1.5, 3, 4. With a product only stations that offer the same productClass stay, so
// a different product of that class also counts. Null means every station with an operable.
std::vector<Interfaces::IOperable*> InteractionSystem::SortOutOrderOfOperable(const ProductData* nextToBuy) {
    struct Candidate {
        Interfaces::IOperable* operable;
        float distance;
    };
    std::vector<Candidate> found;
    const glm::vec3 here = transform().position();
    for (Operable* station : gameObject()->scene()->FindObjectsOfType<Operable>()) {
        Interfaces::IOperable* operable = station->operable();
        if (!operable) continue;
        if (nextToBuy) {
            const auto offered = station->GetAvailableProducts();
            const bool offers = std::any_of(offered.begin(), offered.end(), [&](const ProductData* product) {
                return product && product->productClass == nextToBuy->productClass;
            });
            if (!offers) continue;
        }
        found.push_back({operable, glm::distance(here, station->transform().position())});
    }
    // The stable sort keeps stations at equal distance in the order the search found them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<Interfaces::IOperable*> ordered;
    ordered.reserve(found.size());
    for (const Candidate& candidate : found) ordered.push_back(candidate.operable);
    return ordered;
}

// The checkout comes first, and nulls and repeats are dropped: checkout C with A, C, null, A, B
// gives C, A, B.
std::vector<Interfaces::IOperable*> InteractionSystem::IncludeCheckoutToo(
    const std::vector<Interfaces::IOperable*>& operables) {
    std::vector<Interfaces::IOperable*> list;
    if (Checkout* checkout = currentCheckout.get()) list.push_back(checkout);
    for (Interfaces::IOperable* operable : operables) {
        if (operable && std::find(list.begin(), list.end(), operable) == list.end()) list.push_back(operable);
    }
    return list;
}

// An empty list counts as built too, so GetOperableCount does not search again for it.
void InteractionSystem::SetOperableEquipment(const std::vector<Interfaces::IOperable*>& list) {
    operableEquipment.assign(list.begin(), list.end());
    operableBuilt = true;
}

// Narrows the list to the checkout and this one operable. The list is set before RefreshActions,
// so the checkout works with the new one.
void InteractionSystem::FindOutOperable(Interfaces::IOperable* operable) {
    SetOperableEquipment(IncludeCheckoutToo({operable}));
    if (Checkout* checkout = currentCheckout.get()) checkout->RefreshActions();
}

void InteractionSystem::FindOutOperable(const ProductData* nextToBuy) {
    const ProductData* product = nextToBuy;
    // Without a given product the first one the current client wants next is used. With no client,
    // or nothing left to buy, product stays null and all stations are listed.
    if (!product) {
        Checkout* checkout = currentCheckout.get();
        StoreClient* client = checkout ? checkout->currentClient.get() : nullptr;
        if (client && !client->NextProductsToBuy().empty()) product = client->NextProductsToBuy().front();
    }
    SetOperableEquipment(IncludeCheckoutToo(SortOutOrderOfOperable(product)));
    if (Checkout* checkout = currentCheckout.get()) checkout->RefreshActions();
}

// Skips entries destroyed since the list was built. Positions in the result can therefore differ
// from those in operableEquipment.
std::vector<Interfaces::IOperable*> InteractionSystem::OperableEquipment() const {
    std::vector<Interfaces::IOperable*> alive;
    for (const auto& operable : operableEquipment) {
        if (operable) alive.push_back(operable.get());
    }
    return alive;
}

int InteractionSystem::GetOperableCount() {
    // The cast chooses the product overload; a bare nullptr would fit both versions and not
    // compile.
    if (!operableBuilt) FindOutOperable(static_cast<const ProductData*>(nullptr));
    return static_cast<int>(OperableEquipment().size());
}

// Steps around the list in a circle. Equipment that is not in the list, or null, gets index -1, so
// a forward step starts at the first entry.
Interfaces::IOperable* InteractionSystem::NextEquipmentTo(Interfaces::IOperable* current, int dir) {
    const std::vector<Interfaces::IOperable*> list = OperableEquipment();
    if (list.empty()) return nullptr;
    const auto it = current ? std::find(list.begin(), list.end(), current) : list.end();
    const int index = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    const int count = static_cast<int>(list.size());
    // The remainder of a negative number is not positive in C++, so count is added before the
    // second one: with three entries, a step back from index 0 gives (-1 + 3) % 3 = 2, the last.
    const int wrapped = ((index + dir) % count + count) % count;
    return list[static_cast<size_t>(wrapped)];
}

// Gives each product to the nearest station that offers it, then returns one group. If P1 and P2
// belong to station A and P3 to B, the result is A with two products when bigger requests go
// first, otherwise B with one. Without any group the station is null and the list empty.
std::pair<Interfaces::IOperable*, std::vector<ProductData*>> InteractionSystem::FindOutBiggestGroupOfProducts(
    const std::vector<ProductData*>& products) {
    std::vector<std::pair<Interfaces::IOperable*, std::vector<ProductData*>>> groups;
    for (ProductData* product : products) {
        const auto stations = SortOutOrderOfOperable(product);
        // A product no station offers cannot be fetched from anywhere: it joins no group.
        if (stations.empty()) continue;
        Interfaces::IOperable* station = stations.front();
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == station; });
        if (group == groups.end())
            groups.push_back({station, {product}});
        else
            group->second.push_back(product);
    }
    if (groups.empty()) return {nullptr, {}};
    const auto* settings = SettingsManager::Instance.get();
    const bool biggerFirst = settings ? settings->biggerRequestsFirst : true;
    // Groups of equal size keep the order in which their first products came, so ties are settled
    // by the input. Without settings the bigger group wins.
    std::stable_sort(groups.begin(), groups.end(), [biggerFirst](const auto& a, const auto& b) {
        return biggerFirst ? a.second.size() > b.second.size() : a.second.size() < b.second.size();
    });
    return groups.front();
}

// Stepping makes sense only with more than one entry and a client who has a shopping list;
// otherwise the answer is NONE. GetOperableCount runs first because it builds the list when there
// is none yet.
ActionType InteractionSystem::FindOutActionTypeForMoveOn() {
    if (GetOperableCount() <= 1) return ActionType::NONE;
    Checkout* checkout = currentCheckout.get();
    StoreClient* client = checkout ? checkout->currentClient.get() : nullptr;
    if (!client || client->clientsShoppingList.empty()) return ActionType::NONE;
    const std::vector<Interfaces::IOperable*> equipment = OperableEquipment();
    std::vector<std::vector<ProductData*>> offered;
    offered.reserve(equipment.size());
    for (Interfaces::IOperable* operable : equipment) offered.push_back(operable->GetAvailableProducts());
    // Categories form the outer loop, so their order in the table decides and not the order of the
    // stations.
    for (const auto& [category, action] : CategoryActions()) {
        for (const auto& products : offered) {
            // The category is copied under its own name, because a C++17 lambda may not capture a
            // structured binding directly.
            if (std::any_of(products.begin(), products.end(),
                            [category = category](const ProductData* product) {
                                return product && product->productCategory == category;
                            }))
                return action;
        }
    }
    return ActionType::NONE;
}

// Finds where to stand in front of an operable, starting from its approach position or else from
// the nearest listed spot. Without either the present position is the base, and a null operable
// gives the present position unchanged.
glm::vec3 InteractionSystem::CalculateApproachPoint(Interfaces::IOperable* operable) {
    if (!operable) return transform().position();
    const glm::vec3 look = operable->OperableLookAt();
    const float lowering = operable->OperableViewLowering();
    const glm::vec3 here = transform().position();
    glm::vec3 base = here;
    if (engine::Transform* approach = operable->GetApproachPosition()) {
        base = MyExtensions::AlignWithHeight(approach->position(), here);
    } else {
        // Nearest is measured to the point looked at, not to the player. Empty spots are skipped.
        const engine::Transform* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (const auto& spot : OperablePosition) {
            if (!spot) continue;
            const float distance = glm::distance(spot->position(), look);
            if (!nearest || distance < nearestDistance) {
                nearest = spot.get();
                nearestDistance = distance;
            }
        }
        if (nearest) base = MyExtensions::AlignWithHeight(nearest->position(), here);
    }
    const glm::vec3 dir = NormalizedOrZero(look - base);
    // Goes back from the look point towards the base: look (0, 1, 5), base (0, 1, 0) and distance
    // 2 give (0, 1, 3), and a lowering of 0.25 makes it (0, 0.75, 3). If the base lies on the look
    // point, the direction is zero and only the lowering applies.
    glm::vec3 point = look - dir * operable->OperableDistance();
    point.y -= lowering;
    return point;
}
