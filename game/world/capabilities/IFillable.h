#pragma once

namespace engine {
class Material;
}

// A container that can be filled with a drink (a cup).
class IFillable {
public:
    virtual ~IFillable() = default;
    virtual void SetSubstance(engine::Material* material) = 0;
    // Adds to the fill level; true when a fill has ended.
    virtual bool Fill(float increment) = 0;
    virtual bool IsFullEnough() = 0;
    virtual void Refresh() = 0;
    virtual void Empty() = 0;
    virtual bool CanFill() = 0;
};
