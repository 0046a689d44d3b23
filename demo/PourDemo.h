#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
}

// Demo scene script: stands a cup under a drink machine's spout and starts the machine pouring into it.
class PourDemo : public engine::Component {
public:
    // The machine's object (the drink machine is on it or below it).
    engine::Ref<engine::GameObject> machineObject;
    engine::TemplateRef cupTemplate;

    void Start() override;
};
