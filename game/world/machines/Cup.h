#pragma once
#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/capabilities/IFillable.h"

class IFiller;

// A cup the drink machines fill: it keeps its fill level, shapes its liquid through its filler and, when it
// is a furniture piece itself, keeps the level in that piece's record.
class Cup : public CoffeeBaseBehaviour, public IFillable {
public:
    // Above this level a cup that ended filling counts as full.
    static constexpr float kFullEnough = 0.5f;

    // The liquid visual, found on creation on the cup's object or its children.
    engine::Ref<IFiller> fillableComponent;
    // Fill level, 0..1.
    float level = 0.0f;
    // The cup counts as full; changes only when a fill ends.
    bool fullEnought = false;

    void Awake() override;

    void SetSubstance(engine::Material* material) override;
    bool Fill(float increment) override;
    bool IsFullEnough() override { return fullEnought; }
    // Takes the level kept in the cup's own furniture record, when there is one, and shows it.
    void Refresh() override;
    void Empty() override;
    bool CanFill() override { return static_cast<bool>(fillableComponent); }
};
