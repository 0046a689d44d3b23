#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

namespace engine::ui {
class Selectable;
}

// Done on the first click of any of its controls (buttons, or toggles such as the shop's tabs); the hand
// points at one of them.
class PressButtonObjective : public PlayerObjective {
public:
    std::vector<engine::Ref<engine::ui::Selectable>> ButtonsToCheck;
    // The control the hand points at; -1: no hand.
    int ButtonIndexToFocus = 0;
    glm::vec3 HandShift{0.0f};
    glm::vec3 HandRotation{0.0f};

    void SetActive() override;
    void HandleDone() override;

private:
    void OnClicked();
    // The controls listened to, so that the listeners go even when the list changed meanwhile.
    std::vector<engine::Ref<engine::ui::Selectable>> listened_;
};
