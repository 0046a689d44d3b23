#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

namespace engine::ui {
class Button;
}

// Done when a cart of the shop is bought; the hand points at the button that does it.
class CustomActionShowButtonObjective : public PlayerObjective {
public:
    engine::Ref<engine::ui::Button> ButtonsToCheck;
    glm::vec3 HandShift{0.0f};
    glm::vec3 HandRotation{0.0f};

    void SetActive() override;
    void HandleDone() override;

private:
    void OnCartBought();
    bool listening_ = false;
};
