#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/BaseUIScreen.h"
#include "ui/screens/TerminalButtonType.h"

namespace engine::ui {
class Text;
}

// The card terminal pad: the player types the amount due (at most 7 characters, two decimals) and confirms.
class TerminalScreen : public BaseUIScreen {
public:
    // The amount typed, as shown.
    engine::Ref<engine::ui::Text> Payment;
    // The amount typed.
    std::string currentValue;

    // Clears the typed amount, then shows.
    void Show() override;
    // One key press.
    void HandleButton(TerminalButtonType type, int val);
    // Normalizes the typed amount and shows it here and on the counter's terminal.
    void UpdateVal();
    // Asks the current checkout to take the typed amount; hides when it is accepted.
    void ConfirmPayment();
};
