/*
 * Creates furniture from the catalogue, tracks the one piece being moved and rebuilds the saved
 * furniture at start. A purchase goes from SpawnProductForPlacement through Furniture::StartMoving
 * to SetFurnitureMoving, and ends in EndDragging when it is put down or in ForgetMoving when it is
 * disposed of. SpawnedFurniture, currentCardbox and hasNewFurniture describe that single move and
 * are reset together. Loading runs in two passes, first restoring pieces from their records and
 * then linking those that stand on others, because a parent may come later in the records than its
 * child.
 */
#include "world/furniture/FurnitureManager.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "ExecutionOrder.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/GeneralProduct.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Guid.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/capabilities/IFillable.h"
#include "world/furniture/FixedReferencedPosition.h"
#include "world/furniture/Furniture.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

static const auto reg =
    engine::RegisterComponent<FurnitureManager>("FurnitureManager").Order(ExecutionOrder::FurnitureManager);

namespace {
Grocella* Store() {
    Environment* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

engine::Transform* PlayerTransform() {
    const PlayerManager* players = PlayerManager::Instance.get();
    ::PlayerObject* player = players ? players->PlayerObject() : nullptr;
    return player ? &player->transform() : nullptr;
}
}  // namespace

void FurnitureManager::Awake() {
    Singleton<FurnitureManager>::Awake();
    const GameCatalogue& catalogue = GameCatalogue::Shared();
    // Lists that already have entries are kept; the catalogue fills only empty ones.
    if (furniture.empty()) furniture = catalogue.Furniture();
    if (equipment.empty()) {
        for (EquipmentData* item : catalogue.Equipment()) equipment.push_back(item);
    }
}

void FurnitureManager::Start() {
    // LoadingFurniture sets loaded_ but does not test it, so the guard sits here. A second run
    // would spawn the catalogue pieces again.
    if (!loaded_) LoadingFurniture();
}

std::vector<GeneralProduct*> FurnitureManager::AllFurnitureData() const {
    std::vector<GeneralProduct*> all = equipment;
    all.insert(all.end(), furniture.begin(), furniture.end());
    return all;
}

// Equipment is searched first, so it wins if an id appears in both lists.
GeneralProduct* FurnitureManager::GetFurnitureDataById(int id) const {
    for (GeneralProduct* entry : equipment) {
        if (entry && entry->productId == id) return entry;
    }
    for (FurnitureData* entry : furniture) {
        if (entry && entry->productId == id) return entry;
    }
    return nullptr;
}

FurnitureData* FurnitureManager::GetFurnitureByType(StorageType storageType, bool reverse) const {
    // The direction matters when several entries share a storage type: forward gives the first of
    // them, reverse the last.
    if (reverse) {
        for (auto it = furniture.rbegin(); it != furniture.rend(); ++it) {
            if (*it && (*it)->storageType == storageType) return *it;
        }
        return nullptr;
    }
    for (FurnitureData* entry : furniture) {
        if (entry && entry->storageType == storageType) return entry;
    }
    return nullptr;
}

// Returns null, with nothing left in the scene, when the product is null, has no template or its
// template carries no Furniture. The new piece sits under the manager until its owner moves it
// elsewhere.
Furniture* FurnitureManager::SpawnProduct(GeneralProduct* product, const glm::vec3& position,
                                          const glm::quat& rotation) {
    const engine::Template* source = product ? product->ProductPrefab() : nullptr;
    if (!source) {
        engine::Log::Error("FurnitureManager: no template to make " +
                           (product ? product->GetName() : std::string("nothing")));
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*source);
    if (!object) return nullptr;
    object->transform().setPosition(position);
    object->transform().setRotation(rotation);
    object->transform().SetParent(&transform(), true);
    Furniture* piece = object->GetComponent<Furniture>();
    if (!piece) {
        engine::Log::Error("FurnitureManager: the template of " + product->GetName() +
                           " is no furniture piece");
        engine::Destroy(object);
        return nullptr;
    }
    piece->productData = product;
    // A fresh identity for a new purchase; RestorePiece overwrites it with the saved one.
    piece->UUID = engine::Guid::NewText();
    return piece;
}

// Rounds to the nearest quarter turn without wrapping: 100 gives 90 and 350 gives 360. Under the
// default rounding mode exact halves go to the even multiple, so 45 gives 0 while 135 gives 180.
float FurnitureManager::SnapYaw(float yawDegrees) {
    return std::nearbyint(yawDegrees / 90.0f) * 90.0f;
}

// The piece starts at the given position at zero size, jumps to a point in front of the player
// while growing, and is picked up for placing when the growth ends. The player is checked before
// spawning, so a failure leaves no stray piece.
engine::GameObject* FurnitureManager::SpawnProductForPlacement(GeneralProduct* product,
                                                               const glm::vec3& position,
                                                               CardboxGeneral* box) {
    engine::Transform* player = PlayerTransform();
    if (!player) {
        engine::Log::Error("FurnitureManager: no player to unpack " +
                           (product ? product->GetName() : std::string("nothing")) + " for");
        return nullptr;
    }
    const glm::vec3 forward = player->forward();
    const glm::vec3 eye = player->position();
    const float yaw = SnapYaw(player->eulerAngles().y);
    Furniture* piece =
        SpawnProduct(product, position + 0.1f * forward, glm::quat(glm::radians(glm::vec3(0.0f, yaw, 0.0f))));
    if (!piece) return nullptr;
    // The box is only remembered here. It is destroyed when the move ends, in EndDragging or
    // ForgetMoving.
    currentCardbox = box ? box->gameObject() : nullptr;
    // Off during the jump, so the piece is not picked up before StartMoving does it; SetOnPlace
    // turns it on again.
    piece->CanInteract = false;
    engine::Transform* pose = &piece->transform();
    // Read before the scale is set to zero, as it is the size the piece grows back to.
    const glm::vec3 scale = pose->localScale();
    // The horizontal part of forward is not normalised, so looking up or down brings the landing
    // point closer. With forwardDifference 2 and forward (0.6, -0.8, 0) it lies 1.2 away, at
    // height 0.
    const glm::vec3 landing{eye.x + forwardDifference * forward.x, 0.0f,
                            eye.z + forwardDifference * forward.z};
    pose->setLocalScale(glm::vec3(0.0f));
    engine::Tweens::Jump(pose, landing, kUnpackJumpHeight, 1, kUnpackTime);
    // The piece may be gone before the tween ends, so the callback goes through a reference and
    // does nothing then.
    engine::Ref<Furniture> alive(piece);
    engine::Tweens::Scale(pose, scale, kUnpackTime).OnComplete([alive]() {
        if (Furniture* unpacked = alive.get()) unpacked->StartMoving(true);
    });
    return piece->gameObject();
}

// Called by Furniture::StartMoving once the piece is marked as grabbed. An existing follow
// component is reused, so repeated moves do not stack several on one object.
void FurnitureManager::SetFurnitureMoving(Furniture* piece, bool newItem) {
    if (!engine::IsAlive(piece)) return;
    hasNewFurniture = newItem;
    SpawnedFurniture = piece;
    auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>();
    if (!follow) follow = piece->gameObject()->AddComponent<FixedReferencedPosition>();
    follow->Initialize(PlayerTransform(), piece);
    piece->ShowForPlacing();
}

void FurnitureManager::ForgetMoving(Furniture* piece) {
    if (!piece) return;
    if (auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>()) engine::Destroy(follow);
    // Disposing of a piece other than the moved one stops here, which leaves the current move and
    // its box untouched.
    if (SpawnedFurniture.get() != piece) return;
    SpawnedFurniture = nullptr;
    if (engine::GameObject* box = currentCardbox.get()) engine::Destroy(box);
    currentCardbox = nullptr;
    hasNewFurniture = false;
    if (Grocella* store = Store()) store->UpdateNavmesh();
}

void FurnitureManager::EndDragging(Furniture* piece) {
    if (!engine::IsAlive(piece)) return;
    // The drop comes before the rest because it sets the position and parent link that
    // Furniture::SetOnPlace saves after this call returns.
    if (piece->ShouldBePlacedOnSurface()) piece->TryToPlaceOnSomething();
    if (auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>()) engine::Destroy(follow);
    if (Furniture* moving = SpawnedFurniture.get()) {
        if (auto* follow = moving->gameObject()->GetComponent<FixedReferencedPosition>())
            engine::Destroy(follow);
    }
    SpawnedFurniture = nullptr;
    if (engine::GameObject* box = currentCardbox.get()) engine::Destroy(box);
    currentCardbox = nullptr;
    // The flag is copied and the move state cleared before the event is raised. A listener
    // therefore finds no move in progress, and one it starts itself is not wiped afterwards.
    // Listeners run before the piece is saved.
    const bool newOne = hasNewFurniture;
    hasNewFurniture = false;
    if (OnNewFurniturePlaced.HasListeners()) OnNewFurniturePlaced.Raise(piece, newOne);
}

namespace {
// The record stored its position relative to the parent (see FurnitureRecord::Update).
bool StoredLocally(const FurnitureRecord& record) {
    // A parent UUID or a static id such as -12 means a relative position. An index of -1 (no
    // parent) or a slot such as 3 without a UUID means a world position, which the distance search
    // in FindParent depends on.
    return !record.ParentUUID.empty() || record.ParentFurnitureIndex < -1;
}
}  // namespace

// Tries the UUID first, then reads the index: 0 or more is a save slot, -1 is no parent, and lower
// values are static ids. A UUID that matches nothing falls through to the index.
Furniture* FurnitureManager::FindParent(const Furniture* piece) const {
    Grocella* store = Store();
    if (!store || !piece) return nullptr;
    const std::string& uuid = piece->parentUUID;
    const int index = piece->parentFurnitureIndex;
    if (!uuid.empty()) {
        if (Furniture* parent =
                store->FindFurnitureById([&](const Furniture& other) { return other.UUID == uuid; }))
            return parent;
    }
    if (index >= 0) {
        // Cupboards and other pieces number their slots in tables of their own, so one slot can name a piece
        // of each kind; the one under the child's stored world position is the piece it stood on.
        const glm::vec3 at = piece->transform().position();
        const Furniture* best = nullptr;
        float bestDistance = 0.0f;
        // The predicate returns false throughout so that the search goes on through the other
        // pieces while it notes the nearest one in best.
        store->FindFurnitureById([&](const Furniture& other) {
            if (&other == piece || other.saveSlotId != index) return false;
            glm::vec3 offset = other.transform().position() - at;
            // Height is ignored because the child stands on top of its parent. For a child at (2,
            // 1, 2), a candidate at (2, 0, 2.5) scores 0.25 and beats one at (6, 0, 2) with 16;
            // squared distances are enough for comparing.
            offset.y = 0.0f;
            const float distance = glm::dot(offset, offset);
            if (!best || distance < bestDistance) {
                best = &other;
                bestDistance = distance;
            }
            return false;
        });
        // best is a const pointer, so a second search by address fetches the same piece in
        // modifiable form.
        return best ? store->FindFurnitureById([best](const Furniture& other) { return &other == best; })
                    : nullptr;
    }
    if (index == -1) return nullptr;
    return store->FindFurnitureByStaticId(index);
}

// A scene piece exists again whenever the scene is loaded, so one that was disposed of has to be
// taken out of the store and switched off. A disposed catalogue piece is simply not spawned.
void FurnitureManager::HideDisposedScenePiece(const FurnitureRecord& record) {
    Grocella* store = Store();
    Furniture* piece = store ? store->FindFurnitureByStaticId(record.FurnitureTypeId) : nullptr;
    if (!piece) return;
    // The slot and state keep a later save of the piece in its own record.
    piece->saveSlotId = record.FurnitureIndex;
    piece->state = record.State;
    piece->UUID = record.UUID;
    store->RemoveIfNeeded(piece);
    piece->gameObject()->SetActive(false);
}

// A negative type id names a piece already in the scene, which is looked up and posed; other ids
// are spawned from the catalogue. Returns null after logging when neither gives a piece. Links to
// parents are only copied here, and LoadingFurniture resolves them later.
Furniture* FurnitureManager::RestorePiece(FurnitureRecord& record) {
    if (record.UUID.empty()) {
        // Written into the record itself, so record and piece carry the same new identity.
        record.UUID = engine::Guid::NewText();
        engine::Log::Warning("Furniture was missing UUID, so generated new one " + record.UUID +
                             " for slot id " + std::to_string(record.FurnitureIndex));
    }
    Furniture* piece = nullptr;
    GeneralProduct* product = nullptr;
    const glm::quat rotation(glm::radians(record.FurnitureRotation));
    if (record.FurnitureTypeId < 0) {
        Grocella* store = Store();
        piece = store ? store->FindFurnitureByStaticId(record.FurnitureTypeId) : nullptr;
        // A scene piece that was moved stands where it was put; a linked one is placed on its parent below.
        if (piece && !StoredLocally(record)) {
            piece->transform().setPosition(record.FurniturePosition);
            piece->transform().setRotation(rotation);
        } else if (piece) {
            piece->transform().setRotation(rotation);
        }
    } else if ((product = GetFurnitureDataById(record.FurnitureTypeId))) {
        piece = SpawnProduct(product, record.FurniturePosition, rotation);
        // Only world positions are checked against the store volume; a linked piece's is relative to its
        // parent.
        if (piece && !StoredLocally(record) && boundsOfMugwell.extents != glm::vec3(0.0f) &&
            !boundsOfMugwell.Contains(record.FurniturePosition))
            piece->transform().setPosition(glm::vec3(0.0f));
    }
    if (!piece) {
        engine::Log::Error("Invalid slot id #" + std::to_string(record.FurnitureIndex) + " type id #" +
                           std::to_string(record.FurnitureTypeId) + " parent id #" +
                           std::to_string(record.ParentFurnitureIndex));
        return nullptr;
    }
    piece->RestoreContents(record);
    piece->UUID = record.UUID;
    piece->parentUUID = record.ParentUUID;
    piece->state = record.State;
    piece->parentFurnitureIndex = record.ParentFurnitureIndex;
    // The vector is shared, so a level changed on the piece also changes in the record. Without
    // one the piece keeps its own four zero levels.
    if (record.RefillLevel) piece->refillLevel = record.RefillLevel;
    // A catalogue piece leaves the manager so the store keeps it under its furniture parents, where parent
    // look-ups find it.
    if (product) piece->transform().SetParent(nullptr, true);
    if (Grocella* store = Store()) store->AddNewFurnitureIfNeeded(piece);
    // Null for a scene piece, since product is set only in the catalogue branch.
    piece->productData = product;
    piece->saveSlotId = record.FurnitureIndex;
    // A cup shows the level it was saved with.
    if (IFillable* cup = piece->cup()) cup->Refresh();
    return piece;
}

void FurnitureManager::LoadingFurniture() {
    // Set before the saver is checked, so without a saver Start does not try again.
    loaded_ = true;
    DataSaver* saver = DataSaver::Instance.get();
    if (!saver) return;
    std::vector<std::shared_ptr<FurnitureRecord>> records = saver->FurnitureToLoad();
    for (auto& shelf : saver->ShelvesToLoad()) records.push_back(shelf);
    // A restored surface piece waiting for its parent, with its stored position and whether that
    // is relative to the parent.
    struct Linked {
        Furniture* piece;
        bool local;
        glm::vec3 stored;
    };
    std::vector<Linked> onSurfaces;
    for (auto& record : records) {
        if (!record) continue;
        // Disposed records restore nothing, but a scene piece still has to be hidden.
        if (record->State & FurnitureState::DISPOSED) {
            if (record->FurnitureTypeId < 0) HideDisposedScenePiece(*record);
            continue;
        }
        Furniture* piece = RestorePiece(*record);
        if (piece && piece->ShouldBePlacedOnSurface())
            onSurfaces.push_back({piece, StoredLocally(*record), record->FurniturePosition});
    }
    Grocella* store = Store();
    // Second pass, run once the records have been restored, so a parent is found wherever its
    // record came in the list.
    for (const Linked& linked : onSurfaces) {
        Furniture* piece = linked.piece;
        if (piece->parentFurnitureIndex == -1 && piece->parentUUID.empty()) continue;
        Furniture* parent = FindParent(piece);
        if (!parent || parent == piece) {
            engine::Log::Warning("Furniture " + piece->UUID + " which is " + piece->objectName() +
                                 " lost the piece it stood on; placed by its stored pose");
            continue;
        }
        // A parent found by slot or static id is noted by UUID from now on, which FindParent tries
        // first.
        if (piece->parentUUID.empty()) {
            piece->parentUUID = parent->UUID;
            engine::Log::Warning("Assigned missing parent UUID " + parent->UUID + " to " + piece->UUID +
                                 " which is " + piece->objectName());
        }
        piece->transform().SetParent(&parent->transform(), true);
        // Until now the relative position was used as a world one. With an unrotated, unscaled
        // parent at (4, 0, 2) and a stored (0.5, 1, 0), the piece moves to (4.5, 1, 2). A piece
        // stored in world space is already in place and only gets attached.
        if (linked.local) piece->transform().setLocalPosition(linked.stored);
    }
    // Done once at the end, when the pieces have their final positions.
    if (store) store->UpdateNavmesh();
}
