#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

// The checkout's cash display: cash received, change due and change being given, the last green when it
// matches the change due.
class ChangeLabels : public engine::Component {
public:
    engine::Ref<engine::TextMesh> Received;
    engine::Ref<engine::TextMesh> Change;
    engine::Ref<engine::TextMesh> Giving;
    // The change due.
    float requiredChange = 0.0f;
    glm::vec4 wrongColor{1, 0, 0, 1};
    glm::vec4 okColor{0, 1, 0, 1};

    void SetReceivedAndChange(float received, float change);
    // Shows the change given, green within 0.001 of the change due.
    void UpdateGiving(float val);
};
