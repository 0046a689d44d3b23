/*
 * Completes the step on the first value change that arrives while the slider is held. SetActive
 * points the hand at the slider and subscribes; HandleDone hides the hand and unsubscribes.
 */
#include "ui/tutorial/objectives/SliderChangeObjective.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<SliderChangeObjective>("SliderChangeObjective")
                     .Base<PlayerObjective>()
                     .Field("SliderToCheck", &SliderChangeObjective::SliderToCheck)
                     .Field("HandShift", &SliderChangeObjective::HandShift)
                     .Field("HandRotation", &SliderChangeObjective::HandRotation);
}

void SliderChangeObjective::SetActive() {
    engine::ui::Slider* slider = SliderToCheck.get();
    if (!slider) {
        engine::Log::Error("SliderChangeObjective: no slider to watch; the step waits");
        return;
    }
    if (auto* tutorial = TutorialManager::Instance.get())
        tutorial->ShowGuiHand(slider->GetComponent<engine::ui::RectTransform>(), HandShift, HandRotation);
    slider->onValueChanged.Add(this, &SliderChangeObjective::OnValueChanged);
    // Kept apart from SliderToCheck, so that HandleDone unsubscribes from the slider actually
    // listened to even if the public reference changes during the step.
    listened_ = slider;
}

void SliderChangeObjective::HandleDone() {
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->HideGuiHand();
    if (engine::ui::Slider* slider = listened_.get())
        slider->onValueChanged.Remove(this, &SliderChangeObjective::OnValueChanged);
    // With the reference cleared, a second HandleDone skips the removal.
    listened_ = nullptr;
}

void SliderChangeObjective::OnValueChanged(float) {
    // The player's changes come while the slider is pressed or dragged; code sets it without a press.
    engine::ui::Slider* slider = listened_.get();
    // One drag can raise many changes; the stepCompleted test lets only the first of them notify
    // the tutorial.
    if (stepCompleted || !slider || !slider->isPointerDown()) return;
    Complete();
}
