#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save/SaveRecord.h"

// The save record of one placed piece of furniture (not a cupboard: see ShelfRecord).
class FurnitureRecord : public SaveRecord<FurnitureRecord> {
public:
    FurnitureRecord() = default;
    // A record filled from the piece (see Update).
    template <class Piece>
    FurnitureRecord(int furnitureIndex, Piece& fur) {
        Update(furnitureIndex, fur);
    }

    // Copies a piece into the record. The piece offers the furniture fields state, UUID, parentUUID,
    // refillLevel, parentFurnitureIndex, productData (with ProductId()), staticProductId, GetComment() and
    // transform(). A refillLevel held as a shared list is shared, not copied: later changes of the piece's
    // levels reach the database without another update.
    template <class Piece>
    void Update(int furnitureIndex, Piece& fur);

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("State", self.State) && field("FurnitureIndex", self.FurnitureIndex) &&
               field("FurnitureTypeId", self.FurnitureTypeId) &&
               field("FurniturePosition", self.FurniturePosition) &&
               field("FurnitureRotation", self.FurnitureRotation) && field("RefillLevel", self.RefillLevel) &&
               field("ParentFurnitureIndex", self.ParentFurnitureIndex) && field("UUID", self.UUID) &&
               field("ParentUUID", self.ParentUUID) && field("Comment", self.Comment);
    }

    int State = 0;            // FurnitureState bits
    int FurnitureIndex = 0;   // the piece's save slot
    int FurnitureTypeId = 0;  // catalogue id, or the (negative) static id of a piece built into the scene
    glm::vec3 FurniturePosition{0.0f};  // local to the parent when linked to one (see Update), else world
    glm::vec3 FurnitureRotation{0.0f};  // world Euler angles in degrees
    std::shared_ptr<std::vector<float>> RefillLevel = std::make_shared<std::vector<float>>(4, 0.0f);
    int ParentFurnitureIndex =
        -1;  // parent's slot or static id; -1 none; -2 and below also mean local position
    std::string UUID;
    std::string ParentUUID;
    std::string Comment;  // readable label; never read back by the game
};

template <class Piece>
void FurnitureRecord::Update(int furnitureIndex, Piece& fur) {
    State = static_cast<int>(fur.state);
    UUID = fur.UUID;
    ParentUUID = fur.parentUUID;
    if constexpr (std::is_same_v<std::decay_t<decltype(fur.refillLevel)>,
                                 std::shared_ptr<std::vector<float>>>) {
        RefillLevel = fur.refillLevel ? fur.refillLevel : std::make_shared<std::vector<float>>(4, 0.0f);
    } else {
        RefillLevel =
            std::make_shared<std::vector<float>>(std::begin(fur.refillLevel), std::end(fur.refillLevel));
    }
    ParentFurnitureIndex = fur.parentFurnitureIndex;
    const auto& transform = fur.transform();
    FurnitureRotation = transform.eulerAngles();
    FurnitureTypeId = fur.productData ? fur.productData->ProductId() : fur.staticProductId;
    FurniturePosition =
        (!ParentUUID.empty() || ParentFurnitureIndex < -1) ? transform.localPosition() : transform.position();
    Comment = fur.GetComment();
    FurnitureIndex = furnitureIndex;
}
