#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseUIScreen.h"

// The settings overlay: music, sound effects, the look scheme, lower resolution and look sensitivity, kept
// in the save's settings record and applied to the sound engine, the player input and the graphics quality
// whenever a save is loaded.
class SettingsScreen : public BaseUIScreen {
public:
    // A stored sensitivity below this reads as 1.
    static constexpr float kMinSensitivity = 0.3f;
    // Every this many taps on the hidden control raise the store level once.
    static constexpr int kHackTaps = 5;

    engine::Ref<engine::ui::Toggle> MusicToggle;
    engine::Ref<engine::ui::Toggle> SfxToggle;
    engine::Ref<engine::ui::Toggle> DualJoystickToggle;  // on: two joysticks; off: joystick and drag area
    engine::Ref<engine::ui::Toggle> LoweRes;
    engine::Ref<engine::ui::Slider> SensitivitySlider;
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::ui::Button> PrivacyButton;
    engine::Ref<engine::ui::Button> HackButton;  // the hidden store-level control
    bool dataLoaded = false;                     // the loaded save has been applied
    int taps = 0;                                // taps on the hidden control

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Listens for loaded saves; safe to call more than once. The hub calls it too, so a screen whose object
    // starts inactive still applies the settings of the first load.
    void ListenForLoad();

    // Applies the stored settings once per loaded save.
    void DataLoaded();
    void MusicSwitch(bool toggleValue);
    void SoundSwitch(bool toggleValue);
    void ControlsSwitch(bool toggleValue);
    void SwitchLower(bool toggleValue);
    void SensitivityValueChange(float value);
    // Writes the save, then hides.
    void ConfirmSettigns();
    void ShowPrivacy();
    void HandleHack();

private:
    void ApplySensitivity(float value);
    bool listening_ = false;
    bool controlsBound_ = false;
};
