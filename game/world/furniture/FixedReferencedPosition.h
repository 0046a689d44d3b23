#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class Furniture;

// Keeps a held piece in front of a reference (the player): at a fixed distance along the reference's
// flattened forward direction, standing on the floor, until the component is removed.
class FixedReferencedPosition : public engine::Component {
public:
    // Metres from the reference to the piece; never less than kMinDistance so the piece stays ahead.
    float distance = 1.6f;
    static constexpr float kMinDistance = 0.5f;

    void Init(engine::Transform* reference, Furniture* piece);
    void LateUpdate() override;
    // Moves the piece to its place now.
    void Follow();

private:
    engine::Ref<engine::Transform> reference_;
    engine::Ref<Furniture> piece_;
};
