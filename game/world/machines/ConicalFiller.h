#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/capabilities/IFiller.h"

class DynamicConicalFrustum;
namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

// Shapes a cup's liquid by reshaping a procedural frustum: a widening disc over the first fifth of the
// level, then a body growing to the full height and top radius.
class ConicalFiller : public engine::Component, public IFiller {
public:
    engine::Ref<DynamicConicalFrustum> target;
    // Liquid radius at the end of the first fifth; the target's bottom radius on creation.
    float minRadius = 0.0f;
    // Top radius when full; the target's top radius on creation.
    float maxRadius = 0.0f;
    // Liquid height when full; the target's height on creation.
    float maxHeight = 0.0f;
    // Local height of bottom when empty and when full.
    float minYBottom = 0.0f;
    float maxYBottom = 0.0f;
    // Optional object lifted with the level.
    engine::Ref<engine::Transform> bottom;
    // Receives the poured liquid's material.
    engine::Ref<engine::MeshRenderer> materialTarget;
    bool allowForSourceMaterial = true;

    void Awake() override;

    void SetMaterial(engine::Material* material) override;
    bool Calculate(float level) override;
};
