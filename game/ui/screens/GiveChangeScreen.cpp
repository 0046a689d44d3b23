/*
 * Forwards the pad's reset and confirm to the checkout that is current at the moment of the call.
 * The checkout holds the change and judges it; this screen only reacts to the verdict.
 */
#include "ui/screens/GiveChangeScreen.h"

#include "core/interfaces/IPaymentDesk.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<GiveChangeScreen>("GiveChangeScreen").Base<BaseUIScreen>();

Interfaces::IPaymentDesk* Desk() {
    auto* desk = Interfaces::IPaymentDesk::Current();
    if (!desk) engine::Log::Warning("GiveChangeScreen: no checkout to give change at");
    return desk;
}
}  // namespace

void GiveChangeScreen::ResetChange() {
    if (auto* desk = Desk()) desk->ResetChange();
}

void GiveChangeScreen::CofirmChange() {
    auto* desk = Desk();
    // Without a checkout the screen stays as it is; Desk has already logged the warning.
    if (!desk) return;
    auto* tutorial = TutorialManager::Instance.get();
    switch (desk->ConfirmChange()) {
        case GiveChangeResult::OK:
            Hide();
            break;
        case GiveChangeResult::NOT_ENOUGH:
            // Hide is not called after a refusal, so the change can still be corrected.
            if (tutorial) tutorial->ShowInteractionError(ErrorHint::WrongChange, true);
            break;
        case GiveChangeResult::TOO_MUCH:
            if (tutorial) tutorial->ShowInteractionError(ErrorHint::WrongChangeTooMuch, true);
            break;
    }
}
