#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

namespace engine::ui {
class Slider;
}

// Done when the player moves the slider; a value set by a screen as it opens does not count.
class SliderChangeObjective : public PlayerObjective {
public:
    engine::Ref<engine::ui::Slider> SliderToCheck;
    glm::vec3 HandShift{0.0f};
    glm::vec3 HandRotation{0.0f};

    void SetActive() override;
    void HandleDone() override;

private:
    void OnValueChanged(float value);
    engine::Ref<engine::ui::Slider> listened_;
};
