#pragma once
#include <string>

#include "ui/BaseUIScreen.h"

// The bottom info and error line.
class MessageScreen : public BaseUIScreen {
public:
    // The info line in the info colour, shifted left when asked.
    void ShowInteractionPossible(const std::string& label, bool left);
    void HideInfo();
    // The line in the error colour, hidden after time seconds when time > 0.
    void ShowError(const std::string& lab, bool left, float time);

    const std::string& shownText() const { return text_; }
    bool infoShown() const { return shown_; }
    bool errorShown() const { return error_; }

private:
    std::string text_;
    bool shown_ = false;
    bool error_ = false;
};
