/*
 * Shows one message line in an info or an error colour and can hide errors after a delay. Both
 * ways of showing cancel the pending hide, record the kind and share Show, so the latest message
 * replaces the one before. hide_ holds the running timer and shouldHide says whether it may still
 * act.
 */
#include "ui/screens/MessageScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {
const auto reg = engine::RegisterComponent<MessageScreen>("MessageScreen")
                     .Base<BaseUIScreen>()
                     .Field("ActionName", &MessageScreen::ActionName)
                     .Field("InteractionHint", &MessageScreen::InteractionHint)
                     .Field("infoColor", &MessageScreen::infoColor)
                     .Field("errorCOlor", &MessageScreen::errorCOlor);
}

bool MessageScreen::infoShown() const {
    return InteractionHint && InteractionHint->activeSelf();
}

void MessageScreen::ShowInteractionPossible(const std::string& label, bool left) {
    // Without this the timer of an earlier error would hide the new hint.
    CancelHide();
    error_ = false;
    Show(label, left, infoColor);
}

void MessageScreen::ShowError(const std::string& label, bool left, float time) {
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::Warning("MessageScreen: the message line is inactive; error \"" + label + "\" skipped");
        return;
    }
    CancelHide();
    error_ = true;
    Show(label, left, errorCOlor);
    // A time of zero or less leaves the error up until another call replaces or hides it.
    if (time > 0) {
        shouldHide = true;
        hide_ = StartRoutine(HideAfter(time));
    }
}

void MessageScreen::HideInfo() {
    CancelHide();
    if (InteractionHint && InteractionHint->activeSelf()) InteractionHint->SetActive(false);
}

void MessageScreen::ShiftMessageLeft(bool fl) {
    auto* rect = InteractionHint ? InteractionHint->GetComponent<engine::ui::RectTransform>() : nullptr;
    // The false case puts the line back to 0, undoing the shift of an earlier message.
    if (rect) rect->anchoredPosition.x = fl ? kLeftShift : 0.0f;
}

void MessageScreen::Show(const std::string& label, bool left, const engine::ui::Color& color) {
    ShiftMessageLeft(left);
    text_ = label;
    if (ActionName) {
        ActionName->SetText(label);
        ActionName->color = color;
    }
    if (InteractionHint)
        InteractionHint->SetActive(true);
    else
        engine::Log::Error("MessageScreen: no InteractionHint line to show \"" + label + "\" on");
}

void MessageScreen::CancelHide() {
    shouldHide = false;
    if (hide_) StopRoutine(hide_);
    hide_ = {};
}

engine::Routine MessageScreen::HideAfter(float time) {
    co_await engine::WaitForSeconds(time);
    // The routine is about to end, so its handle is dropped and a later CancelHide does not try to
    // stop it.
    hide_ = {};
    if (shouldHide && InteractionHint) InteractionHint->SetActive(false);
    shouldHide = false;
}
