#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/IActable.h"
#include "world/capabilities/IDisposable.h"

class FurnitureRecord;
class GeneralProduct;
class MaterialSaver;
namespace engine {
class Renderer;
class Material;
}  // namespace engine

// FurnitureState bits of a piece (no flag uses 1). Only DISPOSED is read by the game.
namespace FurnitureState {
constexpr int NORMAL = 0;
constexpr int DIRTY = 2;
constexpr int BROKEN = 4;
constexpr int DISPOSED = 8;
constexpr int OPENED = 16;
constexpr int ATTACHED = 32;
}  // namespace FurnitureState

// A piece of furniture or equipment the player can buy, move, turn, place and dispose of. While moved it
// follows the view, shows a green or red placing tint for a valid or invalid position and offers the turns;
// once put down it drops onto the surface below, links itself to the piece it stands on and is saved.
class Furniture : public GrabbedObject, public Interfaces::IActable, public Interfaces::IDisposable {
public:
    static constexpr int FloorMask = 0x800;
    static constexpr int WallMask = 0x1000;
    static constexpr int FlatSurfaceMask = 0x8000;
    // Forward, left, right, back, down (world axes).
    static const glm::vec3 checkVectors[5];
    // Seconds of a 90-degree turn and of the disposal shrink.
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kDisposeTime = 0.2f;
    // Length of the drop ray.
    static constexpr float kDropRayLength = 5.0f;

    // Actions offered while the piece stands.
    std::vector<const ActionData*> _availableActions;
    // Actions offered while it is moved (the turns).
    std::vector<const ActionData*> RotateActions;
    // The kinds of the two lists as the template names them; their assets are looked up on creation.
    std::vector<ActionType> availableActionTypes;
    std::vector<ActionType> rotateActionTypes;
    // Parts shown only while placing.
    std::vector<engine::Ref<engine::Renderer>> PlacingHintRenderers;
    // One tint wrapper per other renderer, made on the first placing.
    std::vector<engine::Ref<MaterialSaver>> rends;
    // The current position is valid.
    bool canPlace = true;
    // The validity test runs every physics step.
    bool checkingStay = false;
    // A long press is needed to pick the piece up.
    bool requireLongClick = false;
    // The long press happened.
    bool performLongClickAction = false;
    // Layers the piece may stand on: floor, wall, flat surface.
    int AllowedPlacing = 0;
    // Target yaw of the turn, degrees; -1 = not yet turned.
    float newAngle = -1.0f;
    // The running turn.
    engine::TweenRef tw;
    // Save slot; -1 = never saved.
    int saveSlotId = -1;
    // Identity of a piece built into the scene (negative, not -1).
    int staticProductId = 0;
    // FurnitureState bits.
    int state = 0;
    // Fill levels kept for machines; shared with the save record.
    std::shared_ptr<std::vector<float>> refillLevel = std::make_shared<std::vector<float>>(4, 0.0f);
    // The parent piece's save slot or static id; -1 = none.
    int parentFurnitureIndex = -1;
    // The catalogue entry; none for scene pieces.
    GeneralProduct* productData = nullptr;
    std::string UUID;
    // The UUID of the piece it stands on.
    std::string parentUUID;

    void Awake() override;
    void FixedUpdate() override;

    void OnInteractionAction() override;
    bool SupportsLongClick() override { return requireLongClick; }
    std::vector<const ActionData*> GetAvailableActions() override;
    void HandleLongClick() override;
    void PerformAction(ActionType type) override;
    // Removes the piece (and, in the save, its children); the callback runs once it has shrunk away.
    void Dispose(std::function<void()> callback) override;

    // Picks the piece up for placing; newF for a piece just unpacked from a box. Nothing while held.
    void StartMoving(bool newF);
    // Placing hints shown, tint on, colliders triggers, validity checks running.
    virtual void ShowForPlacing();
    // Puts the held piece down, drops it onto what is below and saves it.
    virtual void SetOnPlace();
    // Writes the piece's record (a new slot for a piece never saved).
    virtual void SaveData(bool force);
    // The tint for the current validity and the current actions on the screen.
    void ShowCanPlace();
    bool ShouldBePlacedOnSurface() const { return (AllowedPlacing & FlatSurfaceMask) != 0; }
    // Drops the piece onto the floor or top below it and links it to the piece it lands on.
    void TryToPlaceOnSomething();
    // Whether the piece's current position is valid for its allowed placing.
    static bool CheckInsideShop(Furniture* piece);
    // Gives a restored piece what its record holds beyond the pose (a cupboard refills its shelves).
    virtual void RestoreContents(const FurnitureRecord& record) { (void)record; }
    // Readable label of the piece in its save record: the object name, or its stem with part of the UUID.
    std::string GetComment() const;

    // The placing tints; made on first use when the scene gives none.
    static std::shared_ptr<engine::Material> PlacingMaterial(bool valid);

private:
    // Colliders that were triggers before placing, kept so placing gives them back.
    std::vector<bool> triggerBefore;
    void SetCollidersForPlacing(bool placing);
};
