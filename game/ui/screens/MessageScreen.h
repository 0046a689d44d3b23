#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "ui/BaseUIScreen.h"

// The bottom message line above the controls: an info text or an error text, optionally shifted left; a
// timed error hides itself after its time unless something else was shown since.
class MessageScreen : public BaseUIScreen {
public:
    // How far a shifted line moves to the left, in canvas units.
    static constexpr float kLeftShift = -200.0f;

    engine::Ref<engine::ui::Text> ActionName;         // the line's text
    engine::Ref<engine::GameObject> InteractionHint;  // the line itself; active = visible
    engine::ui::Color infoColor{1, 1, 1, 1};
    engine::ui::Color errorCOlor{1, 0, 0, 1};
    bool shouldHide = false;  // a timed hide of an error is pending

    // The info text in the info colour; cancels a pending hide of an earlier error.
    void ShowInteractionPossible(const std::string& label, bool left);
    // The error text in the error colour, hidden after time seconds when time > 0 (each timed error starts
    // its own full wait); time <= 0 keeps it until replaced.
    void ShowError(const std::string& label, bool left, float time);
    void HideInfo();
    void ShiftMessageLeft(bool fl);

    const std::string& shownText() const { return text_; }
    bool infoShown() const;
    bool errorShown() const { return error_ && infoShown(); }

private:
    void Show(const std::string& label, bool left, const engine::ui::Color& color);
    void CancelHide();
    engine::Routine HideAfter(float time);

    std::string text_;
    bool error_ = false;
    engine::RoutineHandle hide_;
};
