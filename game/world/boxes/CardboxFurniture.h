#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "world/boxes/CardboxGeneral.h"

// A box holding one furniture piece or machine, which comes out for placing when the box is opened.
class CardboxFurniture : public CardboxGeneral {
public:
    static constexpr float kSpawnDelay = 0.1f;
    static constexpr float kSinkTime = 0.5f;
    static constexpr float kShrinkDelay = 0.2f;
    static constexpr float kShrinkTime = 0.3f;

    // The piece is still inside; cleared when it comes out, so the box cannot bring out a second one.
    bool hasFurniture = true;

    std::string GetInfo() override;
    // A number of 0 is a box restored empty; no layouts are made.
    void Init(GeneralProduct* product, int number) override;
    ProductType GetProductType() const override { return ProductType::Furniture; }
    // One while the piece is inside or still being placed (a game left then finds it in the box again).
    int GetProductsNumber() const override;
    void Open() override;
    bool HasProducts() const override { return hasFurniture; }
    // After t seconds the player lets go of the box when it is the held object.
    void ScheduledLeave(float t);

private:
    void SpawnFurniture();
};
