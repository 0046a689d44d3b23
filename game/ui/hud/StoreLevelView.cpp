/*
 * Shows the store level as a localized word with a number, beside a progress bar. The level is
 * remembered so that a language change can rebuild the label without a new value from the game;
 * the bar needs no rebuild.
 */
#include "ui/hud/StoreLevelView.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<StoreLevelView>("StoreLevelView")
                     .Field("label", &StoreLevelView::label)
                     .Field("progress", &StoreLevelView::progress);
}

void StoreLevelView::Awake() {
    engine::Localization::SelectedLocaleChanged().Add(this, &StoreLevelView::LocaleChanged);
}

void StoreLevelView::OnDestroy() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &StoreLevelView::LocaleChanged);
}

void StoreLevelView::UpdateValue(int lev, float val) {
    lastLevel_ = lev;
    shownProgress_ = val;
    ShowLabel();
    if (progress) progress->UpdateValue(val);
}

void StoreLevelView::LocaleChanged(const engine::Locale&) {
    ShowLabel();
}

void StoreLevelView::ShowLabel() {
    if (!label) return;
    const std::string word = LocalizationManager::GetLocalizedString("UI_STORE_LEVEL");
    const std::string number = std::to_string(lastLevel_);
    // Level 4 gives the word, a space and "4", or "4" first when right-to-left is enabled.
    label->SetText(LocalizationManager::HasRTLEnabled() ? number + " " + word : word + " " + number);
}
