/*
 * Carries settings between the save, the controls on the overlay and the systems that obey them. A
 * loaded save enters through DataLoaded, which sets the controls silently and then applies the
 * values itself. A change by the player enters through the handlers bound in Awake and Start,
 * which update the saver and apply the new value at once. Those handlers do not call SaveData;
 * ConfirmSettigns does. The load listener and the control handlers are tracked by separate flags,
 * because listening may begin before Awake.
 */
#include "ui/screens/SettingsScreen.h"

#include "core/flow/GameManager.h"
#include "core/input/LookSettings.h"
#include "core/quality/QualityManager.h"
#include "core/save/DataSaver.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
const auto reg = engine::RegisterComponent<SettingsScreen>("SettingsScreen")
                     .Base<BaseUIScreen>()
                     .Field("MusicToggle", &SettingsScreen::MusicToggle)
                     .Field("SfxToggle", &SettingsScreen::SfxToggle)
                     .Field("DualJoystickToggle", &SettingsScreen::DualJoystickToggle)
                     .Field("LoweRes", &SettingsScreen::LoweRes)
                     .Field("SensitivitySlider", &SettingsScreen::SensitivitySlider)
                     .Field("ConfirmButton", &SettingsScreen::ConfirmButton)
                     .Field("PrivacyButton", &SettingsScreen::PrivacyButton)
                     .Field("HackButton", &SettingsScreen::HackButton);

// Looks the saver up on every call and logs when there is none, so callers only have to test for
// null and leave.
DataSaver* Saver() {
    DataSaver* saver = DataSaver::Instance.get();
    if (!saver) engine::Log::Error("SettingsScreen: no save system in the scene");
    return saver;
}

void ApplyMusic(bool on) {
    if (SoundEngine* sound = SoundEngine::Instance.get()) sound->SetMusic(on);
}
// At load only the switch is set (and a playing track stopped): the game flow starts the music once per load,
// after this screen has applied the setting.
void ApplyMusicSwitch(bool on) {
    SoundEngine* sound = SoundEngine::Instance.get();
    if (!sound) return;
    sound->playingMusic = on;
    if (!on) sound->StopMusic();
}
void ApplySound(bool on) {
    if (SoundEngine* sound = SoundEngine::Instance.get()) sound->playingSound = on;
}
// The argument is the opposite of the stored flag: the save records two joysticks, while the event
// reports the drag area. Callers therefore negate HasDoubleJoystick.
void ApplyLookScheme(bool dragArea) {
    LookSettings::ControllerTypeChanged.Raise(dragArea);
}
void ApplyLowerResolution(bool flag) {
    if (QualityManager* quality = QualityManager::Instance.get())
        quality->SetLowerResolution(flag);
    else
        engine::Log::Error("SettingsScreen: no quality manager in the scene");
}
}  // namespace

void SettingsScreen::Awake() {
    BaseUIScreen::Awake();
    // This may already have been done from outside; listening_ turns the second call into a no-op.
    ListenForLoad();
    if (MusicToggle) MusicToggle->onValueChanged.Add(this, &SettingsScreen::MusicSwitch);
    if (SfxToggle) SfxToggle->onValueChanged.Add(this, &SettingsScreen::SoundSwitch);
    if (DualJoystickToggle) DualJoystickToggle->onValueChanged.Add(this, &SettingsScreen::ControlsSwitch);
    if (LoweRes) LoweRes->onValueChanged.Add(this, &SettingsScreen::SwitchLower);
    if (ConfirmButton) ConfirmButton->onClick.Add(this, &SettingsScreen::ConfirmSettigns);
    if (PrivacyButton) PrivacyButton->onClick.Add(this, &SettingsScreen::ShowPrivacy);
    if (HackButton) HackButton->onClick.Add(this, &SettingsScreen::HandleHack);
    // Tells OnDestroy that there are control handlers to take off.
    controlsBound_ = true;
}

// The slider is bound here and not in Awake with the other controls, so a value it raises before
// Start does not reach SensitivityValueChange.
void SettingsScreen::Start() {
    if (SensitivitySlider)
        SensitivitySlider->onValueChanged.Add(this, &SettingsScreen::SensitivityValueChange);
}

void SettingsScreen::OnDestroy() {
    // Checked apart from controlsBound_, since ListenForLoad can have registered this screen
    // without Awake having run.
    if (listening_) DataSaver::OnDataLoaded.Remove(this, &SettingsScreen::DataLoaded);
    listening_ = false;
    if (!controlsBound_) return;
    if (MusicToggle) MusicToggle->onValueChanged.Remove(this, &SettingsScreen::MusicSwitch);
    if (SfxToggle) SfxToggle->onValueChanged.Remove(this, &SettingsScreen::SoundSwitch);
    if (DualJoystickToggle) DualJoystickToggle->onValueChanged.Remove(this, &SettingsScreen::ControlsSwitch);
    if (LoweRes) LoweRes->onValueChanged.Remove(this, &SettingsScreen::SwitchLower);
    if (SensitivitySlider)
        SensitivitySlider->onValueChanged.Remove(this, &SettingsScreen::SensitivityValueChange);
    if (ConfirmButton) ConfirmButton->onClick.Remove(this, &SettingsScreen::ConfirmSettigns);
    if (PrivacyButton) PrivacyButton->onClick.Remove(this, &SettingsScreen::ShowPrivacy);
    if (HackButton) HackButton->onClick.Remove(this, &SettingsScreen::HandleHack);
}

void SettingsScreen::ListenForLoad() {
    if (listening_) return;
    DataSaver::OnDataLoaded.Add(this, &SettingsScreen::DataLoaded);
    listening_ = true;
}

// The toggles are set without raising their callbacks and each setting is applied once here, so nothing is
// applied twice and the music is not restarted by every handler.
void SettingsScreen::DataLoaded() {
    DataSaver* saver = Saver();
    // Leaving before dataLoaded is set means that slider moves are applied but still not stored.
    if (!saver) return;
    dataLoaded = true;
    const bool musicOff = saver->HasMusicOff();
    const bool sfxOff = saver->HasSoundOff();
    const bool twoJoysticks = saver->HasDoubleJoystick();
    // While the run count is 0 the stored choice is overwritten. This has to come before
    // HasLowerResolution is read below, so that the toggle and the quality manager both get the
    // forced value.
    if (saver->GetGameRuns() == 0) {
        engine::Log::Info("Forcing Android lower resolution, can be changed in settings");
        saver->SetLowerResolution(true);
    }
    const bool lower = saver->HasLowerResolution();
    if (MusicToggle) MusicToggle->SetIsOnWithoutNotify(!musicOff);
    if (SfxToggle) SfxToggle->SetIsOnWithoutNotify(!sfxOff);
    if (DualJoystickToggle) DualJoystickToggle->SetIsOnWithoutNotify(twoJoysticks);
    if (LoweRes) LoweRes->SetIsOnWithoutNotify(lower);

    float sensitivity = saver->GetRotationSensitivity();
    // A stored 0.1 becomes 1, while 0.3 itself is kept. The replacement goes to the slider and the
    // input but is not written back to the save here.
    if (sensitivity < kMinSensitivity) sensitivity = 1.0f;
    if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(sensitivity);
    // Needed because the silent slider update above raises no callback that would pass the value
    // on.
    ApplySensitivity(sensitivity);

    ApplyLowerResolution(lower);
    ApplyMusicSwitch(!musicOff);
    ApplySound(!sfxOff);
    ApplyLookScheme(!twoJoysticks);
}

// The save holds an "off" flag, so the value is inverted on the way in and again on the way out:
// toggle on stores false and applies true. Reading the flag back makes the sound follow what the
// save holds.
void SettingsScreen::MusicSwitch(bool toggleValue) {
    DataSaver* saver = Saver();
    if (!saver) return;
    saver->SetMusicOff(!toggleValue);
    ApplyMusic(!saver->HasMusicOff());
}

void SettingsScreen::SoundSwitch(bool toggleValue) {
    DataSaver* saver = Saver();
    if (!saver) return;
    saver->SetSfxOff(!toggleValue);
    ApplySound(!saver->HasSoundOff());
}

// Turning the toggle on stores true and raises the look scheme event with false, meaning no drag
// area.
void SettingsScreen::ControlsSwitch(bool toggleValue) {
    DataSaver* saver = Saver();
    if (!saver) return;
    saver->SetDoubleJoystick(toggleValue);
    ApplyLookScheme(!saver->HasDoubleJoystick());
}

// Unlike the music, sound and joystick switches, this one takes effect even without a saver; the
// choice is then just not stored.
void SettingsScreen::SwitchLower(bool toggleValue) {
    if (DataSaver* saver = Saver()) saver->SetLowerResolution(toggleValue);
    ApplyLowerResolution(toggleValue);
}

void SettingsScreen::SensitivityValueChange(float value) {
    ApplySensitivity(value);
    // Before a save is loaded the slider may affect the look but must not write, or its starting
    // value could replace the player's stored sensitivity.
    if (!dataLoaded) return;
    if (DataSaver* saver = Saver()) saver->SetRotationSensitivity(value);
}

void SettingsScreen::ApplySensitivity(float value) {
    LookSettings::RotationSensitivityChanged.Raise(value);
}

// The screen closes even when there is no saver to write with.
void SettingsScreen::ConfirmSettigns() {
    if (DataSaver* saver = Saver()) saver->SaveData();
    Hide();
}

void SettingsScreen::ShowPrivacy() {
    if (GameManager* game = GameManager::Instance.get())
        game->ShowGDPRFromOptions();
    else
        engine::Log::Error("SettingsScreen: no game manager for the privacy settings");
}

void SettingsScreen::HandleHack() {
    ++taps;
    // The count is not reset, so the level is raised on taps 5, 10, 15 and so on; taps 6 to 9 do
    // nothing.
    if (taps % kHackTaps != 0) return;
    if (GameManager* game = GameManager::Instance.get())
        game->HackStoreLevel();
    else
        engine::Log::Error("SettingsScreen: no game manager for the store level");
}
