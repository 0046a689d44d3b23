/*
 * Steps through the available languages with a previous and a next button, wrapping at both ends.
 * Start runs a routine that finds the position of the current language; from then on each click
 * moves that position and selects the language there.
 */
#include "ui/localization/LanguageSelect.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<LanguageSelect>("LanguageSelect")
                     .Field("PrevButton", &LanguageSelect::PrevButton)
                     .Field("NextButton", &LanguageSelect::NextButton);
}

void LanguageSelect::Awake() {
    if (PrevButton) PrevButton->onClick.Add(this, &LanguageSelect::SetPrevLocaleSelected);
    if (NextButton) NextButton->onClick.Add(this, &LanguageSelect::SetNextLocaleSelected);
}

void LanguageSelect::OnDestroy() {
    if (PrevButton) PrevButton->onClick.Remove(this, &LanguageSelect::SetPrevLocaleSelected);
    if (NextButton) NextButton->onClick.Remove(this, &LanguageSelect::SetNextLocaleSelected);
}

void LanguageSelect::Start() {
    StartRoutine(FindSelected());
}

engine::Routine LanguageSelect::FindSelected() {
    // The selected language and the list are read only once localization has finished starting.
    co_await engine::WaitFor(engine::Localization::InitializationOperation());
    const engine::Locale* current = engine::Localization::SelectedLocale();
    const auto& locales = engine::Localization::AvailableLocales();
    for (size_t i = 0; current && i < locales.size(); ++i) {
        // Matched by code; without a match inited stays false and both buttons do nothing.
        if (locales[i].code == current->code) {
            selected = static_cast<int>(i);
            inited = true;
            break;
        }
    }
}

void LanguageSelect::SetNextLocaleSelected() {
    if (!inited) return;
    const int count = static_cast<int>(engine::Localization::AvailableLocales().size());
    if (count == 0) return;
    // With three languages, position 2 goes to 3 % 3 = 0.
    selected = (selected + 1) % count;
    Select();
}

void LanguageSelect::SetPrevLocaleSelected() {
    if (!inited) return;
    const int count = static_cast<int>(engine::Localization::AvailableLocales().size());
    if (count == 0) return;
    // Wraps by hand because -1 % count is -1 in C++; from 0 of three it goes to 2.
    selected = selected - 1 < 0 ? count - 1 : selected - 1;
    Select();
}

void LanguageSelect::Select() {
    const auto& locales = engine::Localization::AvailableLocales();
    if (selected < 0 || selected >= static_cast<int>(locales.size())) return;
    engine::Localization::SetSelectedLocale(locales[selected]);
}
