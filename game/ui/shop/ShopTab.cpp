/*
 * Ties a tab's toggle to its page: Awake subscribes OnToggle, OnDestroy removes it, and each
 * reported change shows or hides the page.
 */
#include "ui/shop/ShopTab.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<ShopTab>("ShopTab")
                     .Field("toggle", &ShopTab::toggle)
                     .Field("page", &ShopTab::page);
}

void ShopTab::Awake() {
    // An assigned toggle is kept; only an empty one is looked up here.
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
    if (toggle) toggle->onValueChanged.Add(this, &ShopTab::OnToggle);
}

void ShopTab::OnDestroy() {
    if (toggle) toggle->onValueChanged.Remove(this, &ShopTab::OnToggle);
}

void ShopTab::OnToggle(bool on) {
    if (!page) return;
    if (on)
        page->Show();
    else
        page->Hide();
}
