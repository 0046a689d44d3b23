/*
 * Turns a click into one bill or coin handed to the current checkout. ChangeVal and Dollars
 * together set the caption and the value in dollars, and Dollars also picks the sound. The
 * checkout decides whether the piece is accepted; a refusal shows an error hint instead.
 */
#include "ui/screens/ChangeButton.h"

#include <string>

#include "core/interfaces/IPaymentDesk.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<ChangeButton>("ChangeButton")
                     .Field("ChangeVal", &ChangeButton::ChangeVal)
                     .Field("Dollars", &ChangeButton::Dollars)
                     .Field("Label", &ChangeButton::Label)
                     .Field("moneyPrefab", &ChangeButton::moneyPrefab);
}

void ChangeButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Add(this, &ChangeButton::GiveChange);
}

void ChangeButton::Start() {
    if (!Label) return;
    std::string caption = Dollars ? "$" : "";
    caption += std::to_string(ChangeVal);
    if (!Dollars) caption += 'C';
    Label->SetText(caption);
}

void ChangeButton::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Remove(this, &ChangeButton::GiveChange);
}

// The desk is given dollars for both kinds, so a coin's cents are divided by 100: 25 becomes 0.25,
// while a 5 dollar bill stays 5.
float ChangeButton::GetChangeValue() const {
    return Dollars ? static_cast<float>(ChangeVal) : static_cast<float>(ChangeVal) / 100.0f;
}

void ChangeButton::GiveChange() {
    // Looked up at each click, so the piece goes to the checkout that is current then.
    auto* desk = Interfaces::IPaymentDesk::Current();
    if (!desk) {
        engine::Log::Warning("ChangeButton: no checkout to give change at");
        return;
    }
    const float v = GetChangeValue();
    if (desk->CanGiveMoreChange(v)) {
        desk->AddMoreChange(moneyPrefab, v);
        if (auto* sound = SoundEngine::Instance.get())
            sound->PlayPlayerEffect(Dollars ? PlayerEffect::BILL : PlayerEffect::COIN);
        return;
    }
    // Reached only when the desk refused the piece; the hint carries the desk's limit as its
    // argument.
    if (auto* tutorial = TutorialManager::Instance.get())
        tutorial->ShowInteractionError(ErrorHint::ToMuchChange, false, {desk->SafetyChangeLimit()});
}
