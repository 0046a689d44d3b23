#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/catalogue/StorageType.h"
#include "core/framework/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"

namespace engine {
class GameObject;
}
class FurnitureData;
class CardboxGeneral;
class GeneralProduct;
class Furniture;
class FurnitureRecord;

// Knows the furniture and equipment catalogues, rebuilds every saved piece when the scene starts, brings a
// bought piece out of its box for placing and closes each move by raising OnNewFurniturePlaced.
class FurnitureManager : public Singleton<FurnitureManager> {
public:
    static constexpr int FlatSurfaceMask = 0x8000;
    // Seconds of the unpacking jump and growth; the move starts when they end.
    static constexpr float kUnpackTime = 0.4f;
    static constexpr float kUnpackJumpHeight = 0.6f;

    std::vector<FurnitureData*> furniture;
    // Machines and other equipment.
    std::vector<GeneralProduct*> equipment;
    // Metres in front of the player an unpacked piece lands.
    float forwardDifference = 1.2f;
    // The store volume; a loaded catalogue piece outside it goes to the origin. Empty = no check.
    engine::Bounds boundsOfMugwell;
    // The box whose piece is being placed.
    engine::Ref<engine::GameObject> currentCardbox;
    // The piece being moved.
    engine::Ref<Furniture> SpawnedFurniture;
    // The piece being moved came out of a box.
    bool hasNewFurniture = false;

    // Raised when a moved piece is put down: the piece, and whether it was just unpacked.
    static inline engine::Event<Furniture*, bool> OnNewFurniturePlaced;

    void Awake() override;
    void Start() override;

    // Equipment followed by furniture.
    std::vector<GeneralProduct*> AllFurnitureData() const;
    // The first furniture or equipment entry with the catalogue id; none when there is none.
    GeneralProduct* GetFurnitureDataById(int id) const;
    // The first furniture entry (from the end when reverse) that stores that kind; none when none does.
    FurnitureData* GetFurnitureByType(StorageType storageType, bool reverse) const;
    // Makes the entry's template at the pose, under the manager, with a new UUID; none (logged) without one.
    Furniture* SpawnProduct(GeneralProduct* product, const glm::vec3& position, const glm::quat& rotation);
    // Brings a bought piece out of its box in front of the player and starts moving it.
    engine::GameObject* SpawnProductForPlacement(GeneralProduct* product, const glm::vec3& position,
                                                 CardboxGeneral* box);
    // The piece starts following the player's view for placing.
    void SetFurnitureMoving(Furniture* piece, bool newItem);
    // The piece was put down: dropped onto what is below, the move closed, its box removed.
    void EndDragging(Furniture* piece);
    // A piece is being unpacked or moved: other grabs wait until it is put down.
    bool PlacementPending() const {
        return static_cast<bool>(SpawnedFurniture) || static_cast<bool>(currentCardbox);
    }
    // Ends the move of a piece that goes away without being put down (disposed of).
    void ForgetMoving(Furniture* piece);
    // The player's heading rounded to the nearest axis direction (halves to even), degrees.
    static float SnapYaw(float yawDegrees);
    // Restores every saved piece; runs once before the first frame.
    void LoadingFurniture();

private:
    bool loaded_ = false;
    // Builds the piece of one record (none when it is skipped).
    Furniture* RestorePiece(FurnitureRecord& record);
    // The piece a restored piece stood on: by parent UUID first, then by slot, then by static id.
    Furniture* FindParent(const Furniture* piece) const;
    // A scene piece disposed of in an earlier game is hidden and leaves the store's lists.
    void HideDisposedScenePiece(const FurnitureRecord& record);
};
