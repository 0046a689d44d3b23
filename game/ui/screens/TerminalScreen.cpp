/*
 * Builds a payment amount as text from key presses and offers it to the current payment desk.
 * HandleButton edits the text and turns away keys that would spoil it, UpdateVal then normalizes
 * and displays it, and ConfirmPayment turns it into a number. The desk is looked up at each use
 * and may be absent.
 */
#include "ui/screens/TerminalScreen.h"

#include <charconv>
#include <cstdint>

#include "core/interfaces/IPaymentDesk.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<TerminalScreen>("TerminalScreen")
                     .Base<BaseUIScreen>()
                     .Field("Payment", &TerminalScreen::Payment);
// The typed amount never grows past this many characters.
constexpr size_t kMaxTyped = 7;
}  // namespace

void TerminalScreen::Show() {
    currentValue.clear();
    UpdateVal();
    BaseUIScreen::Show();
}

// A refused key returns at once and leaves text and displays alone; an accepted one breaks out of
// the switch to reach UpdateVal.
void TerminalScreen::HandleButton(TerminalButtonType type, int val) {
    const size_t n = currentValue.size();
    switch (type) {
        case TerminalButtonType::BACKSPACE:
            if (n == 0) return;
            currentValue.pop_back();
            break;
        case TerminalButtonType::DOT:
            // A dot needs a digit before it, may occur once and must fit the length.
            if (n < 1 || n >= kMaxTyped || currentValue.find('.') != std::string::npos) return;
            currentValue += '.';
            break;
        case TerminalButtonType::NUMBER: {
            const std::string digits = std::to_string(val);
            // A key of several digits is refused when it would pass the length.
            if (n >= kMaxTyped || n + digits.size() > kMaxTyped) return;
            currentValue += digits;
            break;
        }
        default:
            return;
    }
    UpdateVal();
}

void TerminalScreen::UpdateVal() {
    if (!currentValue.empty()) {
        const size_t dot = currentValue.find('.');
        if (dot != std::string::npos) {
            // Keeps the dot and two decimals by cutting, not rounding: "12.345" has its dot at 2
            // and is cut to five characters, "12.34".
            if (currentValue.size() > dot + 3) currentValue.resize(dot + 3);
        } else {
            // The round trip through a number drops leading zeros, so "05" becomes "5" and "00"
            // becomes "0". Text with a dot skips this, which keeps "0.5" as typed.
            int64_t number = 0;
            const char* end = currentValue.data() + currentValue.size();
            if (std::from_chars(currentValue.data(), end, number).ptr == end)
                currentValue = std::to_string(number);
        }
    }
    if (Payment) Payment->SetText(currentValue);
    if (auto* desk = Interfaces::IPaymentDesk::Current()) desk->UpdateTerminalVal(currentValue);
}

void TerminalScreen::ConfirmPayment() {
    float value = 0.0f;
    const char* end = currentValue.data() + currentValue.size();
    // The parse must reach the end of the text, so a partly numeric value is not accepted.
    // from_chars expects a dot whatever the locale.
    if (currentValue.empty() || std::from_chars(currentValue.data(), end, value).ptr != end) {
        engine::Log::Info("Invalid float format");
        return;
    }
    auto* desk = Interfaces::IPaymentDesk::Current();
    if (!desk) {
        engine::Log::Warning("TerminalScreen: no checkout to pay at");
        return;
    }
    // After a refusal the pad stays open with the amount still in it, ready to be corrected.
    if (desk->TryPayWithCard(value)) {
        Hide();
        return;
    }
    if (auto* tutorial = TutorialManager::Instance.get())
        tutorial->ShowInteractionError(ErrorHint::WrongPayment, false);
}
