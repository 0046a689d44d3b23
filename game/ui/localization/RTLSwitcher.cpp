/*
 * Carries the locale's direction over to one text element: the routine begun in Start reads the
 * locale once initialization is done, and the change event covers later switches. Both end in
 * SetRTL.
 */
#include "ui/localization/RTLSwitcher.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<RTLSwitcher>("RTLSwitcher");
}

void RTLSwitcher::Start() {
    label = GetComponent<engine::ui::Text>();
    engine::Localization::SelectedLocaleChanged().Add(this, &RTLSwitcher::OnLocaleChanged);
    StartRoutine(WaitForInitialization());
}

void RTLSwitcher::OnDestroy() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &RTLSwitcher::OnLocaleChanged);
}

engine::Routine RTLSwitcher::WaitForInitialization() {
    co_await engine::WaitFor(engine::Localization::InitializationOperation());
    const engine::Locale* locale = engine::Localization::SelectedLocale();
    if (locale && locale->code == "ar") SetRTL(true);
}

void RTLSwitcher::OnLocaleChanged(const engine::Locale& loc) {
    SetRTL(loc.code == "ar");
}

void RTLSwitcher::SetRTL(bool fl) {
    // Without a label nothing is recorded in rtl, so it keeps matching what was last written to a
    // label.
    if (!label || fl == rtl) return;
    label->isRightToLeftText = fl;
    rtl = fl;
}
