#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "ui/hud/ProgressBar.h"

// The store level label ("Level 4", number first in right-to-left locales) and its progress bar.
class StoreLevelView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<ProgressBar> progress;

    void Awake() override;
    void OnDestroy() override;
    // lev is the level as shown; val the progress to the next level, 0..1.
    void UpdateValue(int lev, float val);
    // Rebuilds the label in the new language and direction.
    void LocaleChanged(const engine::Locale& loc);

    int lastLevel() const { return lastLevel_; }
    float shownProgress() const { return shownProgress_; }

private:
    void ShowLabel();
    int lastLevel_ = 1;
    float shownProgress_ = 0;
};
