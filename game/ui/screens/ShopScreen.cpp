/*
 * Remembers the selected tab and the section list, and lets ShowBank pick its tab before opening a
 * closed shop.
 */
#include "ui/screens/ShopScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<ShopScreen>("ShopScreen").Base<BaseUIScreen>();
}

void ShopScreen::Show() {
    BaseUIScreen::Show();
}

void ShopScreen::ForceTab(int tab) {
    tab_ = tab;
}

void ShopScreen::ShowBank() {
    ForceTab(2);
    if (!IsVisible()) Show();
}

void ShopScreen::InitSections(const std::vector<const SectionData*>& secs) {
    // Copies the pointers only; the sections stay owned elsewhere.
    sections_ = secs;
}
