/*
 * Measures a tutorial step by the checkout count in the save, not by a counter of its own, so
 * checkouts made before the step began count too. Activation either completes at once or
 * subscribes to the game's checkout event, and HandleDone unsubscribes.
 */
#include "ui/tutorial/objectives/CheckoutObjective.h"

#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<CheckoutObjective>("CheckoutObjective")
                     .Base<PlayerObjective>()
                     .Field("CheckoutsNumber", &CheckoutObjective::CheckoutsNumber);

int SavedCheckouts() {
    DataSaver* saver = DataSaver::Instance.get();
    return saver && saver->IsDataLoaded() ? saver->GetCheckouts() : 0;
}
}  // namespace

void CheckoutObjective::SetActive() {
    // With a goal of 20 and 20 already saved, the step ends here without subscribing, and
    // HandleDone then has nothing to remove.
    if (SavedCheckouts() >= CheckoutsNumber) {
        Complete();
        return;
    }
    if (auto* game = GameManager::Instance.get()) {
        game->OnCheckoutDone.Add(this, &CheckoutObjective::OnCheckout);
        listening_ = true;
    }
}

void CheckoutObjective::HandleDone() {
    if (!listening_) return;
    listening_ = false;
    if (auto* game = GameManager::Instance.get())
        game->OnCheckoutDone.Remove(this, &CheckoutObjective::OnCheckout);
}

void CheckoutObjective::OnCheckout() {
    // Set before notifying, because the manager asks whether the step is completed during that
    // call.
    if (SavedCheckouts() >= CheckoutsNumber) stepCompleted = true;
    // Every checkout updates the panel's count, the last one also completes the step.
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->NotifyObjectiveChanged();
}

std::string CheckoutObjective::GetDescription() {
    std::string count = std::to_string(SavedCheckouts()) + "/" + std::to_string(CheckoutsNumber);
    // The count alone is reversed, before it is joined to the description.
    if (LocalizationManager::HasRTLEnabled()) count = LocalizationManager::Reverse(count);
    return PlayerObjective::GetDescription() + " " + count;
}
