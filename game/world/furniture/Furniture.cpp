/*
 * Takes a piece from standing to being moved and back, or to its removal. StartMoving marks it
 * grabbed and hands it to FurnitureManager, which calls back into ShowForPlacing; from then on
 * FixedUpdate tests the position with rays and refreshes the tint and action list when the answer
 * changes. SetOnPlace undoes the placing look, lets the manager finish the drop through
 * TryToPlaceOnSomething, and saves afterwards. These steps share grabbed, checkingStay and
 * canPlace, so a change to one step has to keep the flags consistent for the others. Dispose can
 * end the cycle while the piece stands or while it is held.
 */
#include "world/furniture/Furniture.h"

#include <cmath>

#include "core/behaviours/MaterialSaver.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "ui/MainUIManager.h"
#include "world/capabilities/ActionAssets.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

static const auto reg = engine::RegisterComponent<Furniture>("Furniture")
                            .Base<GrabbedObject>()
                            .Field("requireLongClick", &Furniture::requireLongClick)
                            .Field("AllowedPlacing", &Furniture::AllowedPlacing)
                            .Field("staticProductId", &Furniture::staticProductId)
                            .Field("PlacingHintRenderers", &Furniture::PlacingHintRenderers)
                            .Field("availableActionTypes", &Furniture::availableActionTypes)
                            .Field("rotateActionTypes", &Furniture::rotateActionTypes);

// The order is fixed: CheckInsideShop pairs entry i with its ray origin i, and
// TryToPlaceOnSomething takes entry 4 as down.
const glm::vec3 Furniture::checkVectors[5] = {
    {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f}};

namespace {
Grocella* Store() {
    Environment* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

// The action assets of the kinds, in order; a kind without an asset is logged and left out.
void ResolveActions(const std::vector<ActionType>& kinds, std::vector<const ActionData*>& into,
                    const std::string& owner) {
    // A list that is already filled is left alone, so a repeated call adds no duplicates.
    if (!into.empty() || kinds.empty()) return;
    const std::vector<const ActionData*> all = ActionAssets::Shared().All();
    for (ActionType kind : kinds) {
        const ActionData* found = nullptr;
        // The loop does not stop at a match, so the last asset of a kind wins.
        for (const ActionData* action : all)
            if (action && action->ActionType() == kind) found = action;
        if (found)
            into.push_back(found);
        else
            engine::Log::Error("Furniture " + owner + ": no action asset for " + std::string(EnumName(kind)));
    }
}

bool IsPlacingHint(const Furniture& piece, const engine::Renderer* renderer) {
    for (const auto& hint : piece.PlacingHintRenderers)
        if (hint.get() == renderer) return true;
    return false;
}
}  // namespace

std::shared_ptr<engine::Material> Furniture::PlacingMaterial(bool valid) {
    // Made once: from the material assets when the game ships them, else plain translucent tints.
    static const std::shared_ptr<engine::Material> materials[2] = {
        [] {
            auto material = engine::Material::Named("PlacingFailFurnitureMaterial");
            // Pure white is taken to mean that the material has no colour of its own; another
            // colour is kept.
            if (material->color == glm::vec4(1.0f)) material->color = {0.95f, 0.2f, 0.2f, 0.55f};
            return material;
        }(),
        [] {
            auto material = engine::Material::Named("PlacingFurnitureMaterial");
            if (material->color == glm::vec4(1.0f)) material->color = {0.2f, 0.9f, 0.3f, 0.55f};
            return material;
        }()};
    return materials[valid ? 1 : 0];
}

// With the name "Shelf_Big" and a UUID of "1a2b3c4d" the label is "Shelf@1a2b4d": the name up to
// its first separator, then the first four and last two characters of the UUID. A name without a
// separator is used whole.
std::string Furniture::GetComment() const {
    const std::string& name = objectName();
    if (UUID.empty()) return name;
    const std::string stem = name.substr(0, name.find_first_of("_ -+(["));
    const std::string head = UUID.substr(0, 4);
    const std::string tail = UUID.size() >= 2 ? UUID.substr(UUID.size() - 2) : UUID;
    return stem + "@" + head + tail;
}

void Furniture::Awake() {
    GrabbedObject::Awake();
    ResolveActions(availableActionTypes, _availableActions, objectName());
    ResolveActions(rotateActionTypes, RotateActions, objectName());
}

// Tint and action list are touched only when validity flips, so ShowForPlacing has to show the
// first state itself.
void Furniture::FixedUpdate() {
    if (!checkingStay) return;
    const bool now = CheckInsideShop(this);
    if (now == canPlace) return;
    canPlace = now;
    ShowCanPlace();
}

// With requireLongClick set, a first press only starts the long-click check. Once HandleLongClick
// has set performLongClickAction, the next call here starts the move.
void Furniture::OnInteractionAction() {
    if (!requireLongClick || performLongClickAction) {
        StartMoving(false);
        return;
    }
    StartLongClickCheck();
}

void Furniture::HandleLongClick() {
    if (!requireLongClick) return;
    performLongClickAction = true;
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->HandleLongClicked(this);
}

void Furniture::StartMoving(bool newF) {
    if (grabbed) return;
    // Set before the manager is called: SetFurnitureMoving leads through ShowForPlacing to
    // GetAvailableActions, which would return the standing actions if the piece were not yet
    // marked as grabbed.
    grabbed = true;
    ReadyForInteraction = false;
    CanInteract = false;
    ShowOutline(false);
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->GrabObject(this, false);
    if (auto* manager = FurnitureManager::Instance.get()) {
        manager->SetFurnitureMoving(this, newF);
    } else {
        engine::Log::Error("Furniture: no FurnitureManager to move " + objectName());
    }
}

std::vector<const ActionData*> Furniture::GetAvailableActions() {
    if (!grabbed) return _availableActions;
    // Works on a copy, so adding the place action does not make RotateActions grow with each call.
    std::vector<const ActionData*> actions = RotateActions;
    if (canPlace) {
        auto* interaction = InteractionSystem::Instance.get();
        if (const ActionData* place = interaction ? interaction->GetAction(ActionType::PLACE) : nullptr)
            actions.push_back(place);
    }
    return actions;
}

// Trigger flags are remembered by position in the child collider list, so the restoring call must
// see the colliders in the same order. With flags {false, true} both become triggers while
// placing; afterwards the first is solid again and the second stays a trigger. Calls must
// alternate, since a second placing call in a row would record the temporary flags as the
// originals.
void Furniture::SetCollidersForPlacing(bool placing) {
    const auto colliders = gameObject()->GetComponentsInChildren<engine::Collider>(true);
    if (placing) triggerBefore.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        engine::Collider* collider = colliders[i];
        bool trigger = true;
        if (placing) {
            triggerBefore.push_back(collider->isTrigger);
        } else {
            // Colliders added since placing began are made solid.
            trigger = i < triggerBefore.size() && triggerBefore[i];
        }
        if (collider->isTrigger == trigger) continue;
        // The flag is switched while the collider is off, and the earlier enabled state is put
        // back, so a disabled collider stays disabled.
        const bool was = collider->enabled();
        collider->setEnabled(false);
        collider->isTrigger = trigger;
        collider->setEnabled(was);
    }
    if (!placing) triggerBefore.clear();
}

void Furniture::ShowForPlacing() {
    for (auto& hint : PlacingHintRenderers)
        if (engine::Renderer* renderer = hint.get()) renderer->gameObject()->SetActive(true);
    // Renderers added since the last move get a wrapper too; destroyed ones drop out.
    std::erase_if(rends, [](const engine::Ref<MaterialSaver>& saver) { return !saver || !saver->rend; });
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Hints get no wrapper and so keep their own look while the rest of the piece is tinted.
        if (IsPlacingHint(*this, renderer)) continue;
        bool wrapped = false;
        for (auto& saver : rends) wrapped = wrapped || saver->rend.get() == renderer;
        if (wrapped) continue;
        auto* saver = renderer->gameObject()->AddComponent<MaterialSaver>();
        saver->Init(renderer);
        rends.emplace_back(saver);
    }
    // The kept materials are those the renderers show now.
    for (auto& saver : rends) saver->Init(saver->rend.get());
    SetCollidersForPlacing(true);
    checkingStay = true;
    // Has to come after the Init calls above, because ShowCanPlace puts the tint on and Init would
    // then keep the tint as the material to restore.
    canPlace = CheckInsideShop(this);
    ShowCanPlace();
}

void Furniture::ShowCanPlace() {
    const auto material = PlacingMaterial(canPlace);
    for (auto& saver : rends)
        if (MaterialSaver* alive = saver.get()) alive->SetNewMaterial(material);
    auto* game = GameManager::Instance.get();
    if (MainUIManager* ui = game ? game->MainUIManager() : nullptr)
        ui->ShowAvailableActions(GetAvailableActions());
}

void Furniture::PerformAction(ActionType type) {
    float step = 0.0f;
    if (type == ActionType::ROTATE_LEFT || type == ActionType::ROTATE)
        step = -90.0f;
    else if (type == ActionType::ROTATE_RIGHT)
        step = 90.0f;
    else
        return;
    // Steps add to the target angle and not to the current one. From 0 degrees, two quick right
    // turns aim at 90 and then 180, even if the first had only reached 40.
    if (newAngle == -1.0f) newAngle = transform().eulerAngles().y;
    newAngle += step;
    // The earlier turn is stopped first, so that two tweens do not drive the same rotation.
    tw.Kill();
    // CheckInsideShop applies the bounds without the piece's rotation, so they are calculated
    // again once the turn has finished.
    tw = engine::Tweens::Rotate(&transform(), {0.0f, newAngle, 0.0f}, kTurnTime).OnComplete([this]() {
        CalculateLocalBounds();
    });
}

void Furniture::SetOnPlace() {
    grabbed = false;
    performLongClickAction = false;
    checkingStay = false;
    CanInteract = true;
    for (auto& hint : PlacingHintRenderers)
        if (engine::Renderer* renderer = hint.get()) renderer->gameObject()->SetActive(false);
    for (auto& saver : rends)
        if (MaterialSaver* alive = saver.get()) alive->RestoreOriginal();
    SetCollidersForPlacing(false);
    // Detached before EndDragging, since the drop in there may attach the piece to a new parent,
    // which a later detach would undo.
    transform().SetParent(nullptr, true);
    if (auto* manager = FurnitureManager::Instance.get()) manager->EndDragging(this);
    // Saved last, so the record gets the final height and the parent link found by the drop.
    SaveData(true);
}

void Furniture::SaveData(bool force) {
    if (DataSaver* saver = DataSaver::Instance.get()) saver->SaveFurniture(this, force);
}

// Picks the test by exact comparison of AllowedPlacing. A wall piece needs a wall within 0.1 on
// one of four sides, a flat-surface piece needs a surface within 0.1 below. Other values,
// including combinations such as 0x8800 (floor and flat surface), need a wall within 30 to the
// front, left and right.
bool Furniture::CheckInsideShop(Furniture* piece) {
    if (!engine::IsAlive(piece)) return false;
    const glm::vec3 p = piece->transform().position();
    const glm::vec3 c = piece->boundsInfo.center;
    const glm::vec3 e = piece->boundsInfo.extents;
    // Each ray starts at the side of the bounds it points out of. For position (2, 0, 3), centre
    // (0, 0.5, 0) and extents (1, 0.5, 0.25), ray 0 starts at (2, 0, 3.25), ray 1 at (1, 0, 3.25)
    // and ray 4 at (2, 0, 3).
    const glm::vec3 origins[5] = {{p.x, p.y, p.z + c.z + e.z},
                                  {p.x + c.x - e.x, p.y, p.z + c.z + e.z},
                                  {p.x + c.x + e.x, p.y, p.z + c.z - e.z},
                                  {p.x, p.y, p.z + c.z - e.z},
                                  {p.x, p.y + c.y - e.y, p.z}};
    auto cast = [&](int i, float length, int mask) {
        return engine::Physics::Raycast(origins[i], checkVectors[i], length, mask);
    };
    if (piece->AllowedPlacing == WallMask) {
        for (int i = 0; i < 4; ++i)
            if (cast(i, 0.1f, WallMask)) return true;
        return false;
    }
    if (piece->AllowedPlacing == FlatSurfaceMask) return cast(4, 0.1f, FlatSurfaceMask);
    for (int i = 0; i < 3; ++i)
        if (!cast(i, 30.0f, WallMask)) return false;
    return true;
}

void Furniture::TryToPlaceOnSomething() {
    const glm::vec3 origin = transform().position();
    // The nearest hit that is not the piece itself or one of its children.
    engine::RaycastHit hits[8];
    // FloorMask is added so that a surface piece can also land on the floor. At most eight hits
    // fit the buffer, and the loop below does not rely on their order.
    const int count = engine::Physics::RaycastNonAlloc(origin, checkVectors[4], hits, kDropRayLength,
                                                       AllowedPlacing | FloorMask);
    const engine::RaycastHit* best = nullptr;
    for (int i = 0; i < count; ++i) {
        engine::Transform* hitTransform = hits[i].collider ? &hits[i].collider->transform() : nullptr;
        if (!hitTransform || hitTransform->IsChildOf(&transform())) continue;
        if (!best || hits[i].distance < best->distance) best = &hits[i];
    }
    if (!best) return;
    transform().setPosition({origin.x, best->point.y + 0.0005f, origin.z});
    // The old link is cleared first, so a piece that lands on something other than furniture ends
    // up with no parent.
    parentFurnitureIndex = -1;
    parentUUID.clear();
    Furniture* parent = best->collider->GetComponentInParent<Furniture>();
    if (!parent || parent == this) return;
    transform().SetParent(&parent->transform(), true);
    // The UUID is preferred, then the save slot, then the static id. A parent without a UUID in
    // slot 3 gives 3; one never saved, with static id -12, gives -12. FindParent tells the two
    // apart by sign.
    if (!parent->UUID.empty())
        parentUUID = parent->UUID;
    else if (parent->saveSlotId >= 0)
        parentFurnitureIndex = parent->saveSlotId;
    else
        parentFurnitureIndex = parent->staticProductId;
}

void Furniture::Dispose(std::function<void()> callback) {
    if (Grocella* store = Store()) store->RemoveIfNeeded(this);
    checkingStay = false;
    grabbed = false;
    if (auto* manager = FurnitureManager::Instance.get()) manager->ForgetMoving(this);
    // Children standing on the piece go with it, in the save too.
    for (Furniture* child : gameObject()->GetComponentsInChildren<Furniture>(true)) {
        // The child search returns the piece itself too; it is flagged and saved after its
        // children.
        if (child == this) continue;
        if (Grocella* store = Store()) store->RemoveIfNeeded(child);
        child->state |= FurnitureState::DISPOSED;
        child->SaveData(false);
    }
    state |= FurnitureState::DISPOSED;
    SaveData(true);
    // Colliders go before the shrink starts, so the vanishing piece does not block or catch rays
    // meanwhile.
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        engine::Destroy(collider);
    engine::GameObject* object = gameObject();
    // The object may be destroyed elsewhere before the tween ends, so it is looked up again
    // through the reference; the callback runs in both cases.
    engine::Ref<engine::GameObject> alive(object);
    engine::Tweens::Scale(&transform(), 0.0f, kDisposeTime).OnComplete([alive, callback]() {
        if (engine::GameObject* target = alive.get()) engine::Destroy(target);
        if (callback) callback();
    });
}
