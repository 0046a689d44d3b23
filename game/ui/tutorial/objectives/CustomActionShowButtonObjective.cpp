/*
 * Waits for the product manager to announce a bought cart while the pointing hand sits on a chosen
 * button. Activation places the hand and subscribes; the purchase completes the step, and
 * HandleDone takes both back.
 */
#include "ui/tutorial/objectives/CustomActionShowButtonObjective.h"

#include "core/products/ProductManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<CustomActionShowButtonObjective>("CustomActionShowButtonObjective")
                     .Base<PlayerObjective>()
                     .Field("ButtonsToCheck", &CustomActionShowButtonObjective::ButtonsToCheck)
                     .Field("HandShift", &CustomActionShowButtonObjective::HandShift)
                     .Field("HandRotation", &CustomActionShowButtonObjective::HandRotation);
}

void CustomActionShowButtonObjective::SetActive() {
    auto* tutorial = TutorialManager::Instance.get();
    // The hand is only guidance: without a button or tutorial manager the step still subscribes
    // and can be completed.
    if (engine::ui::Button* button = ButtonsToCheck.get(); button && tutorial)
        tutorial->ShowGuiHand(button->GetComponent<engine::ui::RectTransform>(), HandShift, HandRotation);
    auto* products = ProductManager::Instance.get();
    if (!products) {
        engine::Log::Error("CustomActionShowButtonObjective: no product manager; the step waits");
        return;
    }
    // The purchase is what counts, not the press: pressing the button without buying leaves the
    // step open.
    products->OnStoreCartBought.Add(this, &CustomActionShowButtonObjective::OnCartBought);
    listening_ = true;
}

void CustomActionShowButtonObjective::HandleDone() {
    // Done before the listening_ check, since the hand may have been shown even when no product
    // manager was there to subscribe to.
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->HideGuiHand();
    if (!listening_) return;
    listening_ = false;
    if (auto* products = ProductManager::Instance.get())
        products->OnStoreCartBought.Remove(this, &CustomActionShowButtonObjective::OnCartBought);
}

void CustomActionShowButtonObjective::OnCartBought() {
    Complete();
}
