/*
 * Connects one key to its pad: Awake binds the button, Start labels the key and finds the pad, and
 * a press is forwarded with the key's type and number.
 */
#include "ui/screens/TerminalButton.h"

#include <string>

#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/TerminalScreen.h"

namespace {
const auto reg = engine::RegisterComponent<TerminalButton>("TerminalButton")
                     .Field("Number", &TerminalButton::Number)
                     .Field("ButtonType", &TerminalButton::ButtonType)
                     .Field("Label", &TerminalButton::Label);
}

void TerminalButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Add(this, &TerminalButton::HandlePressed);
}

void TerminalButton::Start() {
    // Other kinds of key keep the label they already have.
    if (ButtonType == TerminalButtonType::NUMBER && Label) Label->SetText(std::to_string(Number));
    // The leading :: is needed because the member of the same name hides the class inside this
    // scope.
    TerminalScreen = GetComponentInParent<::TerminalScreen>(true);
    if (!TerminalScreen)
        engine::Log::Error("TerminalButton " + gameObject()->name() + " is on no terminal pad");
}

void TerminalButton::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Remove(this, &TerminalButton::HandlePressed);
}

void TerminalButton::HandlePressed() {
    SoundEngine::PlayUI(UIClipType::TERMINAL_CLICK);
    // A key without a pad still clicks but types nothing.
    if (TerminalScreen) TerminalScreen->HandleButton(ButtonType, Number);
}
