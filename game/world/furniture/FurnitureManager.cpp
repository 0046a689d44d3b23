#include "world/furniture/FurnitureManager.h"

#include <cmath>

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
    if (furniture.empty()) furniture = catalogue.Furniture();
    if (equipment.empty()) {
        for (EquipmentData* item : catalogue.Equipment()) equipment.push_back(item);
    }
}

void FurnitureManager::Start() {
    if (!loaded_) LoadingFurniture();
}

std::vector<GeneralProduct*> FurnitureManager::AllFurnitureData() const {
    std::vector<GeneralProduct*> all = equipment;
    all.insert(all.end(), furniture.begin(), furniture.end());
    return all;
}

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
    piece->UUID = engine::Guid::NewText();
    return piece;
}

float FurnitureManager::SnapYaw(float yawDegrees) {
    return std::nearbyint(yawDegrees / 90.0f) * 90.0f;
}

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
    currentCardbox = box ? box->gameObject() : nullptr;
    piece->CanInteract = false;
    engine::Transform* pose = &piece->transform();
    const glm::vec3 scale = pose->localScale();
    const glm::vec3 landing{eye.x + forwardDifference * forward.x, 0.0f,
                            eye.z + forwardDifference * forward.z};
    pose->setLocalScale(glm::vec3(0.0f));
    engine::Tweens::Jump(pose, landing, kUnpackJumpHeight, 1, kUnpackTime);
    engine::Ref<Furniture> alive(piece);
    engine::Tweens::Scale(pose, scale, kUnpackTime).OnComplete([alive]() {
        if (Furniture* unpacked = alive.get()) unpacked->StartMoving(true);
    });
    return piece->gameObject();
}

void FurnitureManager::SetFurnitureMoving(Furniture* piece, bool newItem) {
    if (!engine::IsAlive(piece)) return;
    hasNewFurniture = newItem;
    SpawnedFurniture = piece;
    auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>();
    if (!follow) follow = piece->gameObject()->AddComponent<FixedReferencedPosition>();
    follow->Init(PlayerTransform(), piece);
    piece->ShowForPlacing();
}

void FurnitureManager::ForgetMoving(Furniture* piece) {
    if (!piece) return;
    if (auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>()) engine::Destroy(follow);
    if (SpawnedFurniture.get() != piece) return;
    SpawnedFurniture = nullptr;
    if (engine::GameObject* box = currentCardbox.get()) engine::Destroy(box);
    currentCardbox = nullptr;
    hasNewFurniture = false;
    if (Grocella* store = Store()) store->UpdateNavmesh();
}

void FurnitureManager::EndDragging(Furniture* piece) {
    if (!engine::IsAlive(piece)) return;
    if (piece->ShouldBePlacedOnSurface()) piece->TryToPlaceOnSomething();
    if (auto* follow = piece->gameObject()->GetComponent<FixedReferencedPosition>()) engine::Destroy(follow);
    if (Furniture* moving = SpawnedFurniture.get()) {
        if (auto* follow = moving->gameObject()->GetComponent<FixedReferencedPosition>())
            engine::Destroy(follow);
    }
    SpawnedFurniture = nullptr;
    if (engine::GameObject* box = currentCardbox.get()) engine::Destroy(box);
    currentCardbox = nullptr;
    const bool newOne = hasNewFurniture;
    hasNewFurniture = false;
    if (OnNewFurniturePlaced.HasListeners()) OnNewFurniturePlaced.Raise(piece, newOne);
}

Furniture* FurnitureManager::RestorePiece(FurnitureRecord& record) {
    if (record.UUID.empty()) {
        record.UUID = engine::Guid::NewText();
        engine::Log::Warning("Furniture was missing UUID, so generated new one " + record.UUID +
                             " for slot id " + std::to_string(record.FurnitureIndex));
    }
    Furniture* piece = nullptr;
    GeneralProduct* product = nullptr;
    if (record.FurnitureTypeId < 0) {
        Grocella* store = Store();
        piece = store ? store->FindFurnitureByStaticId(record.FurnitureTypeId) : nullptr;
    } else if ((product = GetFurnitureDataById(record.FurnitureTypeId))) {
        const glm::quat rotation(glm::radians(record.FurnitureRotation));
        piece = SpawnProduct(product, record.FurniturePosition, rotation);
        if (piece && boundsOfMugwell.extents != glm::vec3(0.0f) &&
            !boundsOfMugwell.Contains(record.FurniturePosition))
            piece->transform().setPosition(glm::vec3(0.0f));
    }
    if (!piece) {
        engine::Log::Error("Invalid slot id #" + std::to_string(record.FurnitureIndex) + " type id #" +
                           std::to_string(record.FurnitureTypeId) + " parent id #" +
                           std::to_string(record.ParentFurnitureIndex));
        return nullptr;
    }
    piece->UUID = record.UUID;
    piece->parentUUID = record.ParentUUID;
    piece->state = record.State;
    piece->parentFurnitureIndex = record.ParentFurnitureIndex;
    if (record.RefillLevel) piece->refillLevel = record.RefillLevel;
    if (Grocella* store = Store()) store->AddNewFurnitureIfNeeded(piece);
    piece->productData = product;
    piece->saveSlotId = record.FurnitureIndex;
    // A cup shows the level it was saved with.
    if (IFillable* cup = piece->cup()) cup->Refresh();
    return piece;
}

void FurnitureManager::LoadingFurniture() {
    loaded_ = true;
    DataSaver* saver = DataSaver::Instance.get();
    if (!saver) return;
    std::vector<std::shared_ptr<FurnitureRecord>> records = saver->FurnitureToLoad();
    for (auto& shelf : saver->ShelvesToLoad()) records.push_back(shelf);
    std::vector<Furniture*> onSurfaces;
    for (auto& record : records) {
        if (!record || (record->State & FurnitureState::DISPOSED)) continue;
        Furniture* piece = RestorePiece(*record);
        if (piece && piece->ShouldBePlacedOnSurface()) onSurfaces.push_back(piece);
    }
    Grocella* store = Store();
    for (Furniture* piece : onSurfaces) {
        if (piece->parentFurnitureIndex == -1 && piece->parentUUID.empty()) continue;
        Furniture* parent = store ? store->FindParentFurnitureOf(piece) : nullptr;
        if (!parent || parent == piece) {
            engine::Log::Warning("Furniture " + piece->UUID + " lost its parent; kept where it stands");
            continue;
        }
        if (piece->parentUUID.empty()) {
            piece->parentUUID = parent->UUID;
            engine::Log::Warning("Assigned missing parent UUID " + parent->UUID + " to " + piece->UUID +
                                 " which is " + piece->objectName());
        }
        const glm::vec3 stored = piece->transform().position();
        piece->transform().SetParent(&parent->transform(), true);
        piece->transform().setLocalPosition(stored);
    }
    if (store) store->UpdateNavmesh();
}
