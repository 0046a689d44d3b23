#pragma once
#include <string>

#include "ui/tutorial/objectives/PressButtonObjective.h"

namespace engine {
class Transform;
}

// A press of any control under parent whose name starts with ButtonsName, as present when the step starts.
class PressNamedButtonsObjective : public PressButtonObjective {
public:
    engine::Ref<engine::Transform> parent;
    std::string ButtonsName = "AddToCartButton";

    void SetActive() override;
};
