#pragma once

namespace engine {
class Material;
}

// Shapes the visible liquid inside a container.
class IFiller {
public:
    virtual ~IFiller() = default;
    virtual void SetMaterial(engine::Material* material) = 0;
    // Shapes the liquid for a level 0..1; true at an end of filling.
    virtual bool Calculate(float level) = 0;
};
