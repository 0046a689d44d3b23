#pragma once
#include "engine/core/Component.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"

// The language picker of the settings: two arrows step through the available locales, wrapping at both ends.
class LanguageSelect : public engine::Component {
public:
    // The caption's entry ("SETTINGS_LANGUAGE").
    engine::LocalizedString LanguageName{"GrocellaLocalization", "SETTINGS_LANGUAGE"};
    bool inited = false;                         // the selected locale was found in the list
    int selected = 0;                            // index of the selected locale among the available ones
    engine::Ref<engine::ui::Button> PrevButton;  // steps to the previous locale
    engine::Ref<engine::ui::Button> NextButton;  // steps to the next locale

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void SetNextLocaleSelected();
    void SetPrevLocaleSelected();

private:
    engine::Routine FindSelected();
    void Select();
};
