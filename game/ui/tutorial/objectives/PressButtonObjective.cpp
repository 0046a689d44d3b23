/*
 * Subscribes one handler to every usable control in the list and completes the step on the first
 * click or toggle change. SetActive records each control it subscribed to, and HandleDone walks
 * that record to unsubscribe before it hides the hand. A missing or unsuitable control is logged
 * and skipped, so the others still work.
 */
#include "ui/tutorial/objectives/PressButtonObjective.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<PressButtonObjective>("PressButtonObjective")
                     .Base<PlayerObjective>()
                     .Field("ButtonsToCheck", &PressButtonObjective::ButtonsToCheck)
                     .Field("ButtonIndexToFocus", &PressButtonObjective::ButtonIndexToFocus)
                     .Field("HandShift", &PressButtonObjective::HandShift)
                     .Field("HandRotation", &PressButtonObjective::HandRotation);
}

void PressButtonObjective::SetActive() {
    for (const auto& control : ButtonsToCheck) {
        engine::ui::Selectable* selectable = control.get();
        // A null reference fails both casts and so ends in the error branch, like a control of
        // another kind.
        if (auto* button = dynamic_cast<engine::ui::Button*>(selectable)) {
            button->onClick.Add(this, &PressButtonObjective::OnClicked);
        } else if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(selectable)) {
            // The new state does not matter, so switching a toggle off counts as much as switching
            // it on. The lambda cannot be named again later, which is why HandleDone removes this
            // listener by its owner alone.
            toggle->onValueChanged.Add(this, [this](bool) { OnClicked(); });
        } else {
            engine::Log::Error("PressButtonObjective: a control to press is missing or cannot be clicked");
            continue;
        }
        listened_.push_back(control);
    }
    if (ButtonsToCheck.empty())
        engine::Log::Error("PressButtonObjective: no control to press; the step waits");
    if (ButtonIndexToFocus == -1) return;
    // With 3 controls the valid indexes are 0 to 2. An index of 3 or -2 is logged and the step
    // runs without a hand, its listeners already in place.
    if (ButtonIndexToFocus < 0 || ButtonIndexToFocus >= static_cast<int>(ButtonsToCheck.size())) {
        engine::Log::Error("PressButtonObjective: no control " + std::to_string(ButtonIndexToFocus) +
                           " for the hand");
        return;
    }
    engine::ui::Selectable* focus = ButtonsToCheck[static_cast<size_t>(ButtonIndexToFocus)].get();
    if (auto* tutorial = TutorialManager::Instance.get(); tutorial && focus)
        tutorial->ShowGuiHand(focus->GetComponent<engine::ui::RectTransform>(), HandShift, HandRotation);
}

void PressButtonObjective::HandleDone() {
    for (const auto& control : listened_) {
        engine::ui::Selectable* selectable = control.get();
        if (auto* button = dynamic_cast<engine::ui::Button*>(selectable))
            button->onClick.Remove(this, &PressButtonObjective::OnClicked);
        else if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(selectable))
            toggle->onValueChanged.Remove(this);
    }
    listened_.clear();
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->HideGuiHand();
}

void PressButtonObjective::OnClicked() {
    // Further clicks can arrive before HandleDone removes the listeners; only the first notifies
    // the tutorial.
    if (stepCompleted) return;
    Complete();
}
