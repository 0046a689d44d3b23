#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/screens/TerminalButtonType.h"

class TerminalScreen;
namespace engine::ui {
class Text;
}

// One key of the card terminal pad; presses the button on its object to type.
class TerminalButton : public engine::Component {
public:
    // The digit(s) a number key appends.
    int Number = 1;
    TerminalButtonType ButtonType = TerminalButtonType::NUMBER;
    engine::Ref<engine::ui::Text> Label;
    // The pad of the key; found among its parents before the first frame.
    engine::Ref<::TerminalScreen> TerminalScreen;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandlePressed();
};
