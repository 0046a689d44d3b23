#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

// A world-space text label that grows in when it appears and keeps facing a tracked transform.
class Info3dObject : public engine::Component {
public:
    engine::Ref<engine::TextMesh> label;
    engine::Ref<engine::Transform> tracked;

    void Start() override;
    void Update() override;
    void SetLabel(const std::string& lab);
    // Sets the transform to face and turns to it at once.
    void SetTracking(engine::Transform* tr);
    void UpdateRotation();
};
